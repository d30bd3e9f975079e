#pragma once

#include <string>
#include <vector>

#include "engine/widgets/controls/control.h"
#include "engine/widgets/text.h"

namespace engine {

/// One choice out of a list that opens over everything else. The list's entries are named "Option_0" and on.
class Dropdown final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowChoice(); }
    void OnDisable() override;

    const std::vector<std::string>& Options() const { return options; }
    /// The choice goes back to the first; nobody hears of it.
    void SetOptions(std::vector<std::string> captions);

    int Value() const { return value; }
    /// Clamped to the options. The listeners hear of a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Listeners<int> onValueChanged;

private:
    void Activate() override;
    void AddEntry(GameObject& content, int index);
    void PlaceList(RectTransform& panel, float contentHeight);
    void ShowChoice();
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// A canvas with a button behind a scroll view; and a button with a caption and a "Mark".
    std::string listTemplate, entryTemplate;
    Ref<GameObject> list;
};

}  // namespace engine
