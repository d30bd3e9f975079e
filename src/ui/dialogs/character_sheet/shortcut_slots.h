#pragma once

#include "engine/widgets/controls/button.h"
#include "ui/common/item_icon.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// The sheet's item slots, and one page of its skill slots. It empties slots and turns the page by itself.
class ShortcutSlots : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Refresh();

    /// The player wants to fill this slot.
    Listeners<ShortcutType, int> onChoose;

private:
    ShortcutManager& Shortcuts() const { return PlayerCharacter().ShortcutManager; }
    void Attach(ShortcutType type, std::span<const Ref<Button>> buttons);
    void OnClickButtonClearShortcut(ShortcutType type, int index);

    std::array<Ref<Button>, ShortcutManager::ITEM_SHORTCUT_COUNT> buttonItemShortcutArray;
    std::array<Ref<Button>, ShortcutManager::SKILL_SHORTCUT_COUNT> buttonSkillShortcutArray;
    Ref<Button> buttonRotateSkillShortcutPage;
    Ref<Text> textSkillShortcutPageNo;
};

}  // namespace zorvi
