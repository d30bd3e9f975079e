#pragma once

#include "model/characters/shortcut_manager.h"
#include "ui/hud/button_layout.h"
#include "ui/hud/cooldown_button.h"
#include "ui/hud/item_button.h"

namespace zorvi {

/// The action buttons of one hand. Both hands' always exist and are kept alike; only one is shown.
class HudButtonSet : public Component {
public:
    void Describe(Fields& fields) override;
    void ReflectDungeonButtonInfo(const DungeonButtonInfoManager& layout);

    bool isLeftHander = false;
    Ref<ItemButton> buttonAttack;
    Ref<CooldownButton> buttonDash;
    Ref<Button> buttonRotateSkillShortcutPage;
    Ref<Text> textSkillShortcutPageNo;
    std::array<Ref<CooldownButton>, ShortcutManager::SKILL_SHORTCUT_COUNT> buttonSkillShortcutArray;
    std::array<Ref<ItemButton>, ShortcutManager::ITEM_SHORTCUT_COUNT> buttonItemShortcutArray;
};

}  // namespace zorvi
