/*
 * Checks that the hero's model has the art the game data asks for: weapons, protectors, hair,
 * portraits and animation clips. The tests change the hero's data, let the body show it, and then
 * look at the active objects, the mesh or the clip being played. Names are the link between data
 * and model, so a missing or misspelt part shows up as zero shapes. ShowStyle and ShowEquipment
 * have to follow each change, since the data alone does not alter the body.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/model/mesh.h"
#include "engine/render/model/model.h"
#include "engine/render/model_renderer.h"
#include "foundation/co.h"
#include "support/combat_stage.h"

namespace support {
namespace {

constexpr int TIERS = 14;

struct HeroArt : testing::Test, CombatStage {
    Animator& Animation() { return *hero->Object().GetInChildren<Animator>(); }
    ModelRenderer& Renderer() { return Animation().Object().Require<ModelRenderer>(); }
    // Without a clip this gives a readable word, so a failed comparison prints it instead of
    // reading through a null pointer.
    std::string Playing() { return Animation().CurrentClip() ? Animation().CurrentClip()->name : "nothing"; }

    /// How many shapes are active under the objects of this name.
    size_t ShapesShownAs(const std::string& part) {
        size_t shapes = 0;
        for (const GameObject* object : Objects(Animation().Object()))
            if (object->Name() == part && object->IsActive())
                shapes += Renderer().GetModel()->Nodes()[Renderer().NodeOf(*object)].shapes.size();
        return shapes;
    }

    static std::vector<const GameObject*> Objects(const GameObject& root) {
        std::vector<const GameObject*> objects{&root};
        // Walks the tree level by level while the list grows. It uses an index because push_back
        // may move the storage, which would break iterators.
        for (size_t next = 0; next < objects.size(); ++next)
            for (const GameObject* child : objects[next]->Children()) objects.push_back(child);
        return objects;
    }
};

TEST_F(HeroArt, EveryWeaponAndProtectorShowsOnBothBodies) {
    for (const GenderType gender : {GenderType::Male, GenderType::Female}) {
        Hero().GenderType = gender;
        hero->Body().ShowStyle(Hero());
        for (const int kind : {20, 21, 22, 23, 24, 25, 30, 40, 50, 60, 70}) {
            for (int tier = 0; tier < TIERS; ++tier) {
                // Kind 22 at tier 3 gives "Weapon_2203000", and kind 40 at tier 0 gives
                // "Protector_4000000".
                const std::string part = fmt::format("{}_{}{:02}000", kind < 30 ? "Weapon" : "Protector", kind, tier);
                // Puts the same name in all six slots, so the test need not know which slot a kind
                // belongs to.
                hero->Body().ShowEquipment({part, part, part, part, part, part}, gender);
                EXPECT_GT(ShapesShownAs(part), 0u) << part;
                // Only kinds 22 and 23 have an attach point on the body; for the others it must be
                // null, also right after one of those two was shown.
                EXPECT_EQ(hero->Body().GetActiveWeaponAttachPoint() != nullptr, kind == 22 || kind == 23) << part;
            }
        }
    }
}

TEST_F(HeroArt, AHelmetTakesTheTopknotAwayUntilItComesOff) {
    const auto triangles = [&](int hairStyle, const char* helmet) {
        Hero().HairStyleIndex = hairStyle;
        hero->Body().ShowStyle(Hero());
        hero->Body().ShowEquipment({"", "", helmet, "", "", ""}, Hero().GenderType);
        return Renderer().CurrentMesh().TriangleCount();
    };
    // The helmet adds its own triangles to either style. With the topknot it also removes the hair
    // that would stick out, so the gain must be smaller than with the bob.
    const auto addedByHelmet = [&](int style) { return triangles(style, "Protector_3000000") - triangles(style, ""); };
    constexpr int BOB = 3, TOPKNOT = 8;
    EXPECT_LT(addedByHelmet(TOPKNOT), addedByHelmet(BOB));
}

TEST_F(HeroArt, EveryHairStyleShowsAndHasItsPortraits) {
    for (const GenderType gender : {GenderType::Male, GenderType::Female}) {
        Hero().GenderType = gender;
        for (int style = 0; style < std::ssize(CO::HAIR_STYLE_ARRAY); ++style) {
            Hero().HairStyleIndex = style;
            hero->Body().ShowStyle(Hero());
            EXPECT_GT(ShapesShownAs(CO::HAIR_STYLE_ARRAY[style]), 0u) << style;
            // The three layer names are asked for after gender and style are set, so they belong
            // to the combination under test.
            for (const std::string& layer : {Hero().CharacterBody(), Hero().CharacterHead(), Hero().CharacterHair()})
                EXPECT_TRUE(resources.Exists(layer, ".png")) << layer;
        }
    }
}

TEST_F(HeroArt, EachKindOfWeaponIsCarriedAndSwungItsOwnWay) {
    // The two-handed ones come after a one-handed one, whose number stays behind in "RightWeapon".
    const struct {
        const char* item;
        int pose;
    } cases[] = {{nullptr, 0},   {"2000000", 13}, {"2100000", 9}, {"2200000", 1},
                 {"2300000", 3}, {"2400000", 4},  {"2500000", 11}};
    for (const auto [item, pose] : cases) {
        // The first case equips nothing and so checks the pose the hero starts with.
        if (item) Equip(item);
        RunSeconds(0.1f);
        EXPECT_EQ(Playing(), fmt::format("Idle{}", pose));
        hero->HandleWeapon().ShootStart();
        RunSeconds(0.1f);
        // For "2200000" the clips are Idle1, then Attack1_1 shortly after the shot starts, and
        // Idle1 again 1.5 seconds later.
        EXPECT_EQ(Playing(), fmt::format("Attack{}_1", pose));
        RunSeconds(1.5f);
        EXPECT_EQ(Playing(), fmt::format("Idle{}", pose));
    }
}

}  // namespace
}  // namespace support
