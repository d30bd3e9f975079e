#pragma once

#include <optional>

#include "engine/animation/limb_reach.h"
#include "model/characters/player_profile.h"
#include "model/items/equip_manager.h"
#include "runtime/character/looks/part_lists.h"

namespace zorvi {

/// The names of the parts that show what is worn.
struct WornModels {
    std::string weapon, shield, helmet, armor, pants, boots;

    static WornModels Of(const EquipManager& equipment);
};

/// Dresses the hero's model by switching its parts on and off.
class ModularBody : public Component {
public:
    std::optional<CharacterObjectListsAllGender> characterObjectListAllGender;
    std::optional<CharacterObjectGroups> characterObjectListMale, characterObjectListFemale;

    void Describe(Fields& fields) override;

    /// Hides every part, the first time only. It comes before all else.
    void BuildCharacterPartsList();

    /// Gender, hair and colours. The materials are shared, so the body styled last colours all of them.
    void ShowStyle(const PlayerProfile& profile);
    void ShowEquipment(const WornModels& worn, GenderType gender);

    /// Where the left hand holds the weapon that shows; null when it does not.
    GameObject* GetActiveWeaponAttachPoint() const;
    void SetWeaponIK();

private:
    const CharacterObjectGroups& GroupOf(GenderType gender) const;
    void Colour(const PlayerProfile& profile) const;

    /// The path of the material that takes all four colours.
    std::string material;
    Ref<GameObject> characterModel, characterHumanoidRoot;
    /// The outermost objects whose names begin "Male_" and "Female_".
    std::vector<Ref<GameObject>> characterModelMalePartsRoot, characterModelFemalePartsRoot;
    Ref<LimbReach> WeaponIK;
};

}  // namespace zorvi
