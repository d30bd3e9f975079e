/*
 * Checks what lies about on a dungeon floor: drops that fall, fly to the hero, are taken or
 * refused, and chests that open when struck. Each test enters the first dungeon, places drops or
 * blades relative to the hero, lets game time run and looks at the inventory, the gold, the
 * messages and the objects left. References to drops and chests turn empty when the object is
 * destroyed, which is how a test sees that it is gone.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "runtime/combat/zorvi_damage_on_touch.h"
#include "runtime/level/dungeon_visit.h"
#include "runtime/level/pick_up_rules.h"
#include "runtime/level/zorvi_drop_item.h"
#include "runtime/level/zorvi_treasure_box.h"

namespace zorvi {
namespace {

struct FloorObjectsTest : testing::Test {
    FloorObjectsTest() {
        game.Depart(DungeonType::Dungeon_001, 1);
        game.Enter();
    }

    ItemPtr Item(std::string_view id) { return game.Game().ItemManagerMaster().NewItem(id); }

    GameObject& Near(Vec3 offset) {
        GameObject& spot = game.Create("Spot");
        spot.transform.SetPosition(game.Body().GetTransform().Position() + offset);
        return spot;
    }

    int DropCount() const {
        // Looks at root objects alone, so a drop that hangs below another object is not counted.
        return static_cast<int>(
            std::ranges::count_if(game.Roots(), [](auto* root) { return root->template Get<ZorviDropItem>(); }));
    }

    DungeonVisit game;
};

TEST_F(FloorObjectsTest, ItemsAreTakenAsFarAsThereIsRoom) {
    const struct {
        const char* id;
        int owned, dropped, expected;
    } cases[] = {{"0003000", 95, 10, 99}, {"0003010", 99, 1, 99}, {"0003020", 0, 7, 7},
                 {"2100000", 29, 1, 30},  {"3000000", 30, 1, 30}, {"1001000", 30, 1, 30}};
    ItemManager& items = game.Hero().ItemManager;
    // With 95 owned and 10 dropped, 4 fit and the total stops at 99. With 99 owned nothing fits,
    // so the drop is not taken.
    for (const auto& [id, owned, dropped, expected] : cases) {
        const ItemPtr drop = Item(id);
        items.AddCopies(*drop, owned);
        drop->Count = dropped;
        const PickUpResult result = PickUp(*drop, game.Hero(), game.Game().PlayerInfo(), game.Get<TextManager>());
        EXPECT_EQ(items.GetSameItemIDCount(id), expected) << id;
        EXPECT_EQ(result.isTaken, expected > owned) << id;
        // The message names the number that went in, not the number dropped: 4 in the first case.
        const bool counts = drop->IsCrystal() && result.isTaken;
        EXPECT_THAT(result.message,
                    testing::HasSubstr((counts ? fmt::format("{} ", expected - owned) : "") + drop->Name()));
    }
    EXPECT_FALSE(items.GetItem("2100000", 29)->IsConfirmed);
}

TEST_F(FloorObjectsTest, ADropIsCreditedOnceEvenWhenTouchedTwiceInAStep) {
    // The twin sits on the hero with the same tag and radius, so the drop meets two players in the
    // same step.
    GameObject& twin = game.Create("Twin", &game.Body().Object());
    twin.SetTag("Player");
    twin.Add<SphereCollider>().radius = 4;
    game.Body().Object().Add<SphereCollider>().radius = 4;
    const int gold = game.Game().PlayerInfo().Gold;
    GenerateItem(game.Body().Object(), *Item("0002000"), {.gem = 3, .gold = 25});
    game.RunSeconds(0.35f);
    // The drop must still lie there after 0.35 seconds and be gone after 0.5.
    EXPECT_EQ(DropCount(), 1);
    game.RunSeconds(0.15f);
    EXPECT_EQ(DropCount(), 0);
    // Credited twice, the gold would have grown by 50.
    EXPECT_EQ(game.Game().PlayerInfo().Gold, gold + 25);
    EXPECT_EQ(game.ui.top.size(), 1u);
}

TEST_F(FloorObjectsTest, NoDropComesToRestOnAChest) {
    const Vec3 chest = Near(RIGHT * 3.0f).transform.Position();
    game.Instantiate("Prefabs/Dungeons/Chest", chest);
    GameObject& beside = Near(Vec3(0));
    std::vector<Ref<GameObject>> swords;
    for (int count = 0; count < 200; ++count) {
        // The drops start from 1 to just under 1.8 units from the chest, in steps of 0.004, to
        // cover many landing spots close to it.
        const float distance = 1 + 0.004f * static_cast<float>(count);
        beside.transform.SetPosition(chest + FORWARD * distance);
        swords.emplace_back(GenerateItem(beside, *Item("2100000"), {}));
    }
    game.RunSeconds(3);
    // A sword that is gone passes; one that remains must lie at floor height and not on top of the
    // chest.
    for (const GameObject* sword : swords) ASSERT_TRUE(!sword || sword->transform.Position().y == 0);
}

TEST_F(FloorObjectsTest, DropsLandOnTheFloorAndOnlyMoneyFliesToTheHero) {
    const Ref gems = &GenerateItem(Near(RIGHT * 4.0f), *Item("0001000"), {});
    const Ref sword = &GenerateItem(Near(RIGHT * 4.0f), *Item("2100000"), {});
    game.RunSeconds(1.9f);
    EXPECT_EQ(gems->transform.Position().y, 0);
    // 3.4 seconds after the drop the gems have reached the hero, while the sword still lies on the
    // floor.
    game.RunSeconds(1.5f);
    EXPECT_FALSE(gems);
    EXPECT_TRUE(game.Level().CurrentFloor()->Contains(sword->transform.Position()));
}

TEST_F(FloorObjectsTest, ARefusedDropStaysAndRefusesAgain) {
    // The hero already holds the full 99, so this drop cannot be taken.
    game.Hero().ItemManager.AddCopies(*Item("0003000"), 99);
    const Vec3 start = game.Body().GetTransform().Position();
    const Ref drop = &GenerateItem(Near(RIGHT * 4.0f), *Item("0003000"), {});
    game.RunSeconds(4);
    game.Body().GetTransform().SetPosition(start - RIGHT * 3.0f);
    game.RunSeconds(2);
    // One refusal gives one message, however long the drop lies there. Walking onto it again must
    // give a second.
    EXPECT_EQ(game.ui.center.size(), 1u);
    game.Body().GetTransform().SetPosition(Flat(drop->transform.Position()));
    game.RunSeconds(0.1f);
    EXPECT_EQ(game.ui.center.size(), 2u);
}

TEST_F(FloorObjectsTest, OnlyTheHeroOpensAChestAndOnlyOnce) {
    const Ref chest = game.FindComponent<ZorviTreasureBox>();
    const auto strike = [&](GameObject& owner) {
        // Two blades touch the chest at once, so a chest that opened for each would leave two
        // drops.
        for (int blade = 0; blade < 2; ++blade) {
            GameObject& volume = game.Create("Blade");
            volume.transform.SetPosition(chest->GetTransform().Position());
            volume.Add<ZorviDamageOnTouch>().owner = owner;
            volume.Add<SphereCollider>().isTrigger = true;
        }
        game.RunFrames(3);
    };
    strike(game.Enemies()[0]->Object());
    EXPECT_FALSE(chest->IsOpened());
    strike(game.Body().Object());
    EXPECT_EQ(DropCount(), 1);
    // The opened chest stays for a while and is then removed.
    game.RunSeconds(2.1f);
    EXPECT_FALSE(chest);
}

TEST_F(FloorObjectsTest, EveryItemHasADropTemplate) {
    std::set<std::string> built;
    for (const ItemPtr& item : game.Game().ItemManagerMaster().ListItem)
        if (built.insert(item->GetIconTemplatePath()).second) GenerateItem(Near(RIGHT * 4.0f), *item, {});
    // Long enough for the drops to be built, yet too short for the money to reach the hero and
    // lower the count.
    game.RunSeconds(1.5f);
    EXPECT_EQ(DropCount(), std::ssize(built));
}

}  // namespace
}  // namespace zorvi
