/*
 * Checks which parts of a modular figure are visible for a given gender, hair style and set of
 * worn models. Each test hangs its own parts into the figure's containers, has the body list its
 * parts, then shows a style or equipment and reads which objects are active. The list must be
 * built after the parts are added, or the body would not know them.
 */
#include <gtest/gtest.h>

#include "foundation/co.h"
#include "support/combat_stage.h"

namespace support {
namespace {

/// Adds parts of its own to the hero's containers, so that it does not depend on the art.
struct BodyParts : testing::Test, CombatStage {
    GameObject& Part(std::string_view container, std::string name) {
        return Create(std::move(name), figure.FindDescendant(container));
    }

    GameObject& figure = Instantiate(Hero().GetCharacterTemplatePath());
    ModularBody& body = figure.Require<ModularBody>();
};

TEST_F(BodyParts, FollowGenderAndAHelmetThatCoversTheHead) {
    const GameObject& hair = Part("All_01_Hair", "Chr_Hair_02");
    const GameObject& maleHead = Part("Male_Head_All_Elements", "Chr_Head_Male_00");
    const GameObject& femaleHead = Part("Female_Head_All_Elements", "Chr_Head_Female_00");
    const GameObject& bucket = Part("Female_Head_No_Elements", "Bucket");
    const auto shown = [&] {
        return std::array{hair.IsActive(), maleHead.IsActive(), femaleHead.IsActive(), bucket.IsActive()};
    };
    PlayerProfile profile;
    profile.HairStyleIndex = 1;
    body.BuildCharacterPartsList();
    body.ShowStyle(profile);
    // A fresh profile counts as male, so the male head shows and the female one does not.
    EXPECT_EQ(shown(), (std::array{true, true, false, false}));

    profile.GenderType = GenderType::Female;
    body.ShowStyle(profile);
    EXPECT_EQ(shown(), (std::array{true, false, true, false}));

    WornModels worn;
    worn.helmet = "Bucket";
    body.ShowEquipment(worn, profile.GenderType);
    // Listing the parts anew and showing the style again must not bring back the hair and head
    // that the helmet covers.
    body.BuildCharacterPartsList();
    body.ShowStyle(profile);
    EXPECT_EQ(shown(), (std::array{false, false, false, true}));

    // An empty set takes the helmet off, and hair and head must return without another call to
    // ShowStyle.
    body.ShowEquipment({}, profile.GenderType);
    EXPECT_EQ(shown(), (std::array{true, false, true, false}));
}

TEST_F(BodyParts, TheLeftHandGripsOnlyTheWeaponThatShows) {
    // The attach point is a child of the weapon part, so it counts only as long as that weapon is
    // the one shown.
    GameObject& grip = Create("AttachPoint", &Part("WeaponAreaRight", "Pike"));
    body.BuildCharacterPartsList();
    WornModels worn;
    worn.weapon = "Pike";
    body.ShowEquipment(worn, GenderType::Male);
    EXPECT_EQ(body.GetActiveWeaponAttachPoint(), &grip);
    body.ShowEquipment({}, GenderType::Male);
    EXPECT_EQ(body.GetActiveWeaponAttachPoint(), nullptr);
}

}  // namespace
}  // namespace support
