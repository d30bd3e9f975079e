#pragma once

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"
#include "framework/health/health_bar.h"

namespace zorvi {

/// An enemy's health bar, with its name and element. The template lays them out on a canvas that faces the camera.
class ZorviHealthBar : public HealthBar {
public:
    void Describe(Fields& fields) override {
        HealthBar::Describe(fields);
        FIELDS(fields, keepsName);
        BIND(fields, textCharacterName, imageCharacterElement);
    }

    void SetCharacterName(std::string name) { textCharacterName->SetText(std::move(name)); }
    const std::string& GetCharacterName() const { return textCharacterName->GetText(); }
    void SetCharacterElementIcon(std::string_view sprite) { imageCharacterElement->SetSprite(sprite); }

protected:
    /// In a scrum the names would cover each other and the numbers, so each makes way once its bearer is hit.
    void OnLoss() override {
        HealthBar::OnLoss();
        if (!keepsName) textCharacterName->Object().SetActive(false);
    }

private:
    bool keepsName = false;
    Ref<Text> textCharacterName;
    Ref<Image> imageCharacterElement;
};

}  // namespace zorvi
