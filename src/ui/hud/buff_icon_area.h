#pragma once

#include <optional>

#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// Holds the icons of the hero's timed buffs as its children, at most one for a skill or item.
class BuffIconArea : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Without `remainingSec` the buff has just begun.
    void AddSkillBuffIconToBuffIconArea(const SkillInfo& skill, std::optional<float> remainingSec = {});
    void AddItemBuffIconToBuffIconArea(const ItemBase& item, std::optional<float> remainingSec = {});
    /// For the buffs that the character brought along.
    void AddRunningBuffIcons();

    void RemoveBuffIconFromBuffIconArea(const std::vector<std::string>& ids);
    void RemoveAllBuffIconFromBuffIconArea() { Object().DestroyChildren(); }

private:
    void AddBuffIconToBuffIconArea(const std::string& id, int totalSec, std::optional<float> remainingSec,
                                   std::string_view iconPath);

    std::string templateBuffIconObject;
};

}  // namespace zorvi
