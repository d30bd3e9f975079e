/*
 * Builds the list of options afresh from two templates at each opening and destroys it at closing.
 * Activate instantiates the list, adds an entry per option, then sizes and places the panel. A
 * picked entry closes the list and goes through SetValue, which alone notifies the listeners.
 */
#include "engine/widgets/controls/dropdown.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"

namespace engine {
namespace {

constexpr float TALLEST_LIST = 760;

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    std::string listed;
    fields.Read("options", listed);
    if (!listed.empty())
        for (const std::string_view option : Split(listed, '|')) options.emplace_back(option);
    FIELDS(fields, value, caption, listTemplate, entryTemplate);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> captions) {
    Close();
    options = std::move(captions);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Of three options, 5 becomes 2 and -1 becomes 0. With no options the inner min gives -1 and
    // the outer max lifts it to 0, an index that ShowChoice still has to check.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    ShowChoice();
}

void Dropdown::Activate() {
    if (options.empty()) return;
    list = GetWorld().Instantiate(listTemplate, &Object());
    list->Require<Button>().onClick.Add([this] { Close(); });

    const Ref view = list->GetInChildren<ScrollView>();
    for (int index = 0; index < std::ssize(options); ++index) AddEntry(view->content->Object(), index);
    // The entries must be in before the content is measured. Subtracting sizeDelta.y adds back the
    // insets of a view stretched over its panel: 300 of content with a delta of -20 needs a panel
    // of 320.
    PlaceList(RectTransform::Of(*view->Object().Parent()), view->content->Size().y - view->GetRect().sizeDelta.y);
    if (GameObject* chosen = view->content->Object().FindChild(fmt::format("Option_{}", value)))
        view->ScrollIntoView(*chosen);
}

void Dropdown::AddEntry(GameObject& content, int index) {
    GameObject& entry = GetWorld().Instantiate(entryTemplate, &content);
    entry.SetName(fmt::format("Option_{}", index));
    // Set once is enough, as the next opening builds new entries.
    Ref(entry.FindChild("Mark"))->SetActive(index == value);
    Button& button = entry.Require<Button>();
    button.Caption().SetText(options[static_cast<size_t>(index)]);
    button.onClick.Add([this, index] {
        // Closing first means that the listeners of onValueChanged find the list already let go.
        Close();
        SetValue(index);
    });
}

void Dropdown::PlaceList(RectTransform& panel, float contentHeight) {
    RectTransform& canvas = RectTransform::Of(*list);
    const Rect onScreen = GetRect().ScreenRect();
    // Both corners go through the screen because the dropdown and the list's canvas have different
    // local spaces.
    const Rect own{canvas.ScreenToLocal(onScreen.min), canvas.ScreenToLocal(onScreen.max)};
    const float height = std::min(contentHeight, TALLEST_LIST);
    // With y pointing up, a lower edge at -100 and a height of 300 reach -400; above a canvas
    // bottom of -640 that fits, and the panel's centre goes to -250.
    const bool fitsBelow = own.min.y - height >= canvas.LocalRect().min.y;
    panel.Pin({own.Size().x, height});
    panel.SetAnchoredPosition({own.Center().x, fitsBelow ? own.min.y - height / 2 : own.max.y + height / 2});
}

void Dropdown::ShowChoice() {
    if (caption) caption->SetText(value >= 0 && value < std::ssize(options) ? options[static_cast<size_t>(value)] : "");
}

void Dropdown::Close() {
    if (list) list->Destroy();
    list = nullptr;
}

}  // namespace engine
