/*
 * Checks items from bag to body: refining, prices, stacking, sorting, use, storage as text, rare
 * contents and the bonuses of worn gear. Items, Equipment and RareContents are aliases of one
 * fixture, so each test gets a new hero and bag, and the aliases only group the test names. Give
 * puts an item in the hero's bag and hands it back, and random.draws scripts chance for refining
 * and rarity. Most expected numbers rest on the fixture's rows, so an edit there can move them.
 */
#include "engine/widgets/text/line_breaks.h"
#include "model/items/item_line.h"
#include "model/rules_fixture.h"

namespace zorvi {
namespace {

using Items = RulesTest;
using Equipment = RulesTest;
using RareContents = RulesTest;

std::vector<std::string> Names(const ItemManager& items) {
    std::vector<std::string> names;
    for (const ItemPtr& item : items.ListItem) names.push_back(item->Name());
    return names;
}

TEST_F(Items, RefiningRaisesValuesAndGetsRiskyPastTheSafeLevel) {
    const struct {
        int level, atk, def, percent;
    } cases[] = {{0, 33, 7, 100}, {1, 37, 9, 100}, {2, 40, 10, 100},  {6, 63, 20, 100},
                 {7, 73, 24, 80}, {9, 96, 34, 40}, {11, 146, 55, 30}, {12, 192, 75, 30}};
    for (const auto [level, atk, def, percent] : cases) {
        SCOPED_TRACE(level);
        const auto sword = Give(hero, SWORD, level)->As<ItemWeapon>();
        EXPECT_EQ(sword->ATK(), atk);
        EXPECT_EQ(Give(hero, ARMOR, level)->As<ItemProtector>()->DEF(), def);
        EXPECT_EQ(sword->GetRefiningSuccessRate(), percent);
    }

    const ItemPtr sword = Give(hero, SWORD, 7);
    // An attempt succeeds when the draw is below the rate. At level 7 the rate is 80, so 80 fails
    // and 79 succeeds. The name then reads + 8: the failure cost no level, and a clone keeps its
    // refining.
    random.draws = {80, 79};
    EXPECT_FALSE(sword->TryRefining());
    EXPECT_TRUE(sword->TryRefining());
    EXPECT_EQ(sword->Clone()->NameWithRarity(), "[N] Sword + 8");
}

TEST_F(Items, PricesAndTemplateNames) {
    EXPECT_EQ(Give(hero, POTION)->SellPrice(), 2);
    EXPECT_EQ(Give(hero, ANTIDOTE)->SellPrice(), 3);
    const auto sword = Give(hero, SWORD)->As<ItemWeapon>();
    for (const auto& [level, crystals] :
         {std::pair{1, 5}, {49, 5}, {50, 10}, {119, 10}, {120, 15}, {180, 20}, {235, 20}, {236, 25}}) {
        sword->RequiredLevel = level;
        EXPECT_EQ(sword->ElementChangeCrystalCount(), crystals) << "level " << level;
    }
    sword->ID = "0105003";
    EXPECT_EQ(sword->GetWeaponLogicTemplatePath(3), "Prefabs/WeaponLogic/Weapon_0100002");
    EXPECT_EQ(sword->GetWeaponLogicTemplateName(0), "Weapon_0100000");
}

TEST_F(Items, GeneralItemsStackAndCopiesTakeTheLowestFreeSubID) {
    ItemManager& bag = hero.ItemManager;
    bag.AddCopies(*masters->ItemManagerMaster.GetItem(POTION), 3);
    const ItemPtr first = Give(hero, SWORD), second = Give(hero, SWORD);
    EXPECT_EQ(std::tuple(bag.ListItem.Count(), bag.GetSameItemIDCount(POTION), second->SubID), std::tuple(3, 3, 1));

    bag.RemoveItem(*first);
    EXPECT_EQ(Give(hero, SWORD)->SubID, 0);
    // The pointer kept the removed sword alive with SubID 0, which the new sword has since taken.
    // With 0 and 1 in use it must come back as 2, or two swords would share one identity.
    bag.ListItem.Insert(0, first);
    EXPECT_EQ(first->SubID, 2) << "its old one has been taken";

    bag.DecrementItemCount(*bag.GetItem(POTION), 5);
    EXPECT_EQ(bag.GetItem(POTION), nullptr);
}

TEST_F(Items, SortingGoesRoundAllSixOrders) {
    for (const char* id : {ARMOR, TONIC, POTION}) Give(hero, id);
    Give(hero, SWORD, 0, "might0,");
    // The orders come in pairs, low then high. The second pair follows the rows' 12, 100, 400 and
    // 900. In the third, might0 lifts the sword above the rest, while the other three tie and stay
    // Potion, Tonic, Armor both ways: ties do not turn round with the order.
    const std::vector<std::string> orders[] = {
        {"Potion", "Tonic", "Sword", "Armor"}, {"Armor", "Sword", "Tonic", "Potion"},
        {"Potion", "Armor", "Sword", "Tonic"}, {"Tonic", "Sword", "Armor", "Potion"},
        {"Potion", "Tonic", "Armor", "Sword"}, {"Sword", "Potion", "Tonic", "Armor"}};
    hero.ItemManager.FirstSort();
    for (const auto& order : orders) {
        EXPECT_EQ(Names(hero.ItemManager), order) << hero.ItemManager.SortName();
        hero.ItemManager.NextSort();
    }
    EXPECT_EQ(hero.ItemManager.SortName(), "SORT_TITLE_ITEM_TYPE [SORT_ORDER_LOW]");
}

TEST_F(Items, TheLastPieceStillHealsAndCures) {
    status.VIT = 15;
    status.SetHP(1);
    for (const char* id : {POTION, ANTIDOTE}) {
        // The reference does not keep the item alive, and using the last piece takes it out of the
        // bag, so UseItem cannot rely on its caller for the item's lifetime.
        const ItemBase& item = *Give(hero, id);  // Only the inventory holds it.
        hero.ItemManager.UseItem(item, hero.BuffManager, &body);
    }
    // The potion's row heals 50, which comes to 58 with VIT at 15. Drink is played once because
    // the antidote's row has -1 in that cell.
    EXPECT_EQ(status.HP(), 1 + 58);
    EXPECT_THAT(body.played, ElementsAre("Drink"));
    EXPECT_THAT(body.cured, ElementsAre(BadStatusType::Poison, BadStatusType::Stun));
    EXPECT_EQ(hero.ItemManager.ListItem.Count(), 0);
    EXPECT_TRUE(hero.BuffManager.Items.empty());
}

TEST_F(Items, AnOwnedItemIsStoredAsOneLine) {
    const auto read = [&](const char* line) {
        return GetItemInstanceForOwnItem(line,
                                         [&](std::string_view id) { return masters->ItemManagerMaster.NewItem(id); });
    };
    for (const char* line :
         {"1000000|12|False|True|", "4000000|1|True|False|0|-1|", "2100000|1|False|True|3|might0,fire1,|Fire|"})
        EXPECT_EQ(ToOwnItemLine(*read(line)), line);
    // A weapon line that lacks the last cell takes the element of its row, here Water. The flags
    // are read whatever their case and written in one form.
    EXPECT_EQ(ToOwnItemLine(*read("2500000|1|false|TRUE|0|-1|")), "2500000|1|False|True|0|-1|Water|");
    EXPECT_THAT([&] { read(""); }, FailsWith("GetItemInstance invalid line count"));
    // Five ids are refused for their count, before it matters that no content is called a.
    EXPECT_THAT([&] { read("2100000|1|False|True|0|a,a,a,a,a,|None|"); }, FailsWith("Invalid rare content id count"));
}

TEST_F(RareContents, JoinTheItemAndItsDescription) {
    const ItemPtr sword = Give(hero, SWORD, 0, "fire1,slash9,venom3,might0,");
    const std::string expected = "Sharp\nLight\n[Atk+5] RARE_DESCRIPTION_WEAPON(" +
                                 KeepTogether("CAPTION_BAD_STATUS_POISON") + " " + KeepTogether("12.5") +
                                 ") [Slash:Lv3] [Fire+15] ";
    EXPECT_EQ(sword->ItemRarity, ItemRarity::SSR);
    EXPECT_EQ(sword->Description(), expected);
    sword->RefreshDescription();
    EXPECT_EQ(sword->Description(), expected) << "the old bonus line is replaced";
    // slash9 gave this sword a skill. The master it was copied from must stay bare, or later
    // swords would inherit it.
    EXPECT_FALSE(masters->ItemManagerMaster.GetItem(SWORD)->HasAutoSkill());
}

TEST_F(RareContents, OptionsAddUpFromTheSameBase) {
    const EquipOptionManager& sword = Give(hero, SWORD, 0, "fire1,crit1,leech1,leech1,")->EquipOptionManager;
    EXPECT_EQ(sword.GetTotalIncDamage(200, false, ElementType::Fire), 30);
    EXPECT_EQ(sword.GetTotalIncDamage(33, true, ElementType::Earth), 3);
    // Fire adds 15 percent of 200 and the critical 10 percent, so 30 + 20 = 50. Both start from
    // 200; compounding would give 30 + 23. Fractions are dropped, as in the call above, where 10
    // percent of 33 gives 3.
    EXPECT_EQ(sword.GetTotalIncDamage(200, true, ElementType::Fire), 50);
    EXPECT_EQ(std::pair(sword.GetTotalRecoveryValueHP(), sword.GetTotalRecoveryValueSP()), std::pair(14, 0));

    const EquipOptionManager& armor = Give(hero, ARMOR, 0, "ward1,stun1,haste1,haste1,")->EquipOptionManager;
    EXPECT_EQ(armor.GetTotalDecDamage(99, ElementType::Water), 24);
    EXPECT_EQ(armor.GetTotalDecDamage(99, ElementType::Fire), 0);
    EXPECT_FLOAT_EQ(armor.GetTotalDelayCutSec(5), 1);
    std::vector<BadStatusEffectInfo> counters;
    armor.GetAllBadstatusEffectInfo(counters);
    EXPECT_THAT(counters, ElementsAre(BadStatusEffectInfo{BadStatusType::Stun, 20, 8}));
}

TEST_F(RareContents, AreDrawnByDifficultyAndByWhatTheWeaponCanCast) {
    const auto drawn = [&](ItemWeaponType weapon, Difficulty difficulty) {
        std::set<std::string> ids;
        for (int draw = 0; draw < 200; ++draw)
            ids.insert(masters->RareContentManager.GetRandomID({ItemType::Weapon, weapon}, difficulty));
        return ids;
    };
    EXPECT_THAT(drawn(ItemWeaponType::Sword, Difficulty::Hell), ElementsAre("life6", "slash9"));
    // slash9 grants slash, whose skill row lists Sword and axe, so a staff cannot draw it.
    EXPECT_THAT(drawn(ItemWeaponType::Staff, Difficulty::Hell), ElementsAre("life6"));
    EXPECT_THAT(drawn(ItemWeaponType::Sword, Difficulty::Hard), ElementsAre("life6", "venom3"));
    EXPECT_THAT(drawn(ItemWeaponType::Sword, Difficulty::Normal),
                ElementsAre("crit1", "fire1", "leech1", "life6", "might0", "venom3"));
}

TEST_F(RareContents, RarityIsDrawnFromTheTopDown) {
    const struct {
        std::deque<float> rolls;
        bool isRareOnly, isSRorHigher;
        ItemRarity rarity;
    } cases[] = {{{4}, false, false, ItemRarity::SSR},
                 {{5, 9}, false, false, ItemRarity::SR},
                 {{5, 10, 19}, false, false, ItemRarity::R},
                 {{5, 10, 20, 39}, false, false, ItemRarity::HN},
                 {{5, 10, 20, 40}, false, false, ItemRarity::N},
                 {{99, 99, 99}, true, false, ItemRarity::HN},
                 {{99}, false, true, ItemRarity::SR}};
    // Rolls go from the highest rarity down, and one below the bound wins: 5 for SSR, 10 for SR,
    // 20 for R, 40 for HN. Rolls of 5, 10 and 19 thus miss twice and give R. A flag sets the
    // lowest result, HN or SR, which is reached without a roll of its own.
    for (const auto& [rolls, isRareOnly, isSRorHigher, rarity] : cases) {
        random.draws = rolls;
        const ItemPtr drop =
            masters->ItemManagerMaster.GetLotteryRarityItem(ARMOR, isRareOnly, isSRorHigher, Difficulty::Hell);
        EXPECT_EQ(drop->ItemRarity, rarity);
        EXPECT_EQ(drop->BuffInfo.Items.size(), static_cast<size_t>(rarity));
    }
}

TEST_F(Equipment, BonusesComeAndGoWithTheItem) {
    EquipManager& equip = hero.EquipManager;
    const auto sword = Give(hero, SWORD, 1, "might0,")->As<ItemWeapon>();
    std::vector<ItemWeaponType> announced;
    equip.UpdateBuffWhenChangeWeapon = [&](ItemWeaponType type) { announced.push_back(type); };

    equip.ChangeWeapon(sword);
    EXPECT_EQ(status.Addition(StatusType::Atk), 37 + 5);
    // Changing to the weapon already worn takes it off, and that is announced as Unarmed.
    equip.ChangeWeapon(sword);
    EXPECT_TRUE(equip.IsWeaponUnarmed());
    equip.EquipItem(Give(hero, STAFF));
    EXPECT_EQ(std::pair(status.Addition(StatusType::Atk), status.Addition(StatusType::Matk)), std::pair(0, 40));
    EXPECT_THAT(announced, ElementsAre(ItemWeaponType::Sword, ItemWeaponType::Unarmed, ItemWeaponType::Staff));

    equip.EquipItem(Give(hero, SHIELD));
    equip.EquipItem(Give(hero, ARMOR, 0, "venom3,"));
    // The shield's row gives 10 and venom3 on the armor 12.5; resistances from separate pieces add
    // up.
    EXPECT_FLOAT_EQ(equip.GetProtectorResistancePercentOfBadStatus(BadStatusType::Poison), 22.5f);
    EXPECT_THAT([&] { equip.EquipItem(Give(hero, POTION)); }, FailsWith("Invalid Equip type"));
}

TEST_F(Equipment, AShieldAndATwoHandedWeaponTakeEachOtherOff) {
    EquipManager& equip = hero.EquipManager;
    const ItemPtr shield = Give(hero, SHIELD), axe = Give(hero, AXE), sword = Give(hero, SWORD);
    const auto bonuses = [&] { return std::pair(status.Addition(StatusType::Atk), status.Addition(StatusType::Def)); };
    equip.EquipItem(shield);
    // The axe pushes the shield off and loses its 50 Def; the shield then pushes the axe off and
    // loses its 100 Atk. The sword leaves the shield in place, so both bonuses count.
    equip.EquipItem(axe);
    EXPECT_EQ(bonuses(), std::pair(100, 0));
    equip.EquipItem(shield);
    EXPECT_EQ(bonuses(), std::pair(0, 50));
    equip.EquipItem(sword);
    EXPECT_EQ(bonuses(), std::pair(33, 50));
}

}  // namespace
}  // namespace zorvi
