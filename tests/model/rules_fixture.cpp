/*
 * Builds the small game that the rule tests run on, from tables held as text in memory.
 * SmallTables writes them in a compact notation, LoadMasters expands that notation as MasterData
 * asks for each path, and KeyTexts supplies texts that show their own keys. The constructor chains
 * these steps, ending with a hero made from the masters. A test that wants other rules calls Edit
 * and then LoadMasters, since masters already built do not follow the text.
 */
#include "model/rules_fixture.h"

#include "foundation/co.h"
#include "foundation/text/placeholders.h"

namespace zorvi {
namespace {

/// "@" stands for a name or description in the four languages after English.
std::map<std::string, std::string> SmallTables() {
    std::string levels, costs;
    // Level 1 becomes "1 150 50 1000 0 5 5" and level 60 "60 740 50 1000 59000 5 300".
    for (int level = 1; level <= 60; ++level)
        levels += fmt::format("{} {} 50 1000 {} 5 {};", level, 140 + level * 10, (level - 1) * 1000, level * 5);
    // Integer division raises the second cell by one every ten values: 0 to 9 give 1, 10 gives 2,
    // 200 gives 21.
    for (int value = 0; value <= 200; ++value) costs += fmt::format("{} {};", value, value / 10 + 1);

    // A space always ends a cell, so no name or description here may contain one; #BR# serves for
    // a line break. Upper and lower case are mixed between rows, as in Weapon and weapon or ALL
    // and all, so loading these tables also exercises readers that must accept both. Tests rely on
    // exact numbers, ids and row order, so a change here can reach far from the table it is made
    // in.
    return {
        {CO::FILE_PATH_PLAYER_BASE_STATUS_INFO, levels},
        {CO::FILE_PATH_NEED_STATUS_POINT_INFO, costs},
        {CO::FILE_PATH_PLAYER_BASE_INFO, "100000 1.5 1 1,1,5 2 2 2 2 2"},
        {CO::FILE_PATH_EQUIP_OPTION,
         "fire DamageUpElement EquipmentOptionDamageUpElementFire [Fire+#NUMBER#] @;"
         "crit damageupcritical EquipmentOptionDamageUpCritical crit @;"
         "ward DamageDownElement EquipmentOptionDamageDownElementWater ward @;"
         "stun BadStatusAttack EquipmentOptionBadStatusAttackStun stun @;"
         "haste DelayCut EquipmentOptionDelayCut haste @;"
         "leech RecoveryHP EquipmentOptionRecoveryHP leech @"},
        {CO::FILE_PATH_RARE_CONTENT,
         "might0 Weapon Atk,Numeric,5,5 Infinity 0 -1 None,0,0 -1;"
         "life6 weapon,protector MaxHP,Numeric,100,100 Infinity 0 -1 None,0,0 -1;"
         "slash9 Weapon -1 OneTime 0 slash,3,10 None,0,0 -1;"
         "venom3 Weapon,Protector -1 OneTime 0 -1 Poison,10,12.5 -1;"
         "fire1 Weapon -1 OneTime 0 -1 None,0,0 fire,15;"
         "crit1 Weapon -1 OneTime 0 -1 None,0,0 crit,10;"
         "leech1 Weapon -1 OneTime 0 -1 None,0,0 leech,7;"
         "ward1 Protector -1 OneTime 0 -1 None,0,0 ward,25;"
         "stun1 Protector -1 OneTime 0 -1 None,0,0 stun,20;"
         "haste1 Protector -1 OneTime 0 -1 None,0,0 haste,10"},
        {CO::FILE_PATH_ITEM_GENERAL,
         "0001000 General 1 N 0 0 Gem -1 -1 OneTime 0 -1 None,0,0 Gem @ Shiny @;"
         "0002000 General 1 N 0 0 Gold -1 -1 OneTime 0 -1 None,0,0 Gold @ Heavy @;"
         "0003010 General 1 N 0 0 Crystal -1 -1 OneTime 0 -1 None,0,0 Crystal @ Warm @;"
         "1000000 General 1 N 12 1 Flask Drink HP,Numeric,50,50 OneTime 0 -1 None,0,0 Potion @ Heals @;"
         "1000010 General 1 N 13 1 Flask -1 -1 OneTime 0 -1 Poison,0,100|Stun,0,100 Antidote @ Cures @;"
         "1000020 General 1 N 900 1 Flask -1 atk,numeric,5,10 targetsec 10 -1 None,0,0 Tonic @ Boosts @"},
        {CO::FILE_PATH_ITEM_WEAPON,
         "2100000 Weapon 1 N 400 2 Blade -1 -1 OneTime 0 -1 None,0,0 Sword @ Sharp#BR#Light @ Sword None 33 1;"
         "2300000 Weapon 1 N 500 2 Blade -1 -1 OneTime 0 -1 None,0,0 Axe @ Heavy @ Axe None 100 1;"
         "2400000 Weapon 1 N 300 2 Blade -1 -1 OneTime 0 -1 None,0,0 Bow @ Long @ Bow None 20 1;"
         "2500000 Weapon 1 N 200 2 Blade -1 -1 OneTime 0 -1 None,0,0 Staff @ Old @ Staff Water 40 1"},
        {CO::FILE_PATH_ITEM_PROTECTOR,
         "4000000 Protector 1 N 100 3 Mail -1 -1 OneTime 0 -1 None,0,0 Armor @ Stiff @ Armor None 7 1;"
         "7000000 Protector 1 N 100 3 Mail -1 -1 OneTime 0 -1 Poison,0,10 Shield @ Round @ Shield None 50 1"},
        {CO::FILE_PATH_ITEM_SHOP, "2100000;1000000"},
        {CO::FILE_PATH_SKILL_MASTER,
         "mastery -1 0 0 0 5 0 Passive Player Sword False Buff SkillMasterSword Mastery @ d @;"
         "combo2 mastery 0 0 0 5 3 Passive Enemy Sword False Combo_2 SkillDoNothing Two @ d @;"
         "combo3 combo2 0 0 0 5 1 Passive Enemy Sword False Combo_3 SkillDoNothing Three @ d @;"
         "slash -1 8 0.4 10 10 0 Active Enemy Sword,axe False Melee SkillSunshineForce Slash @ d @;"
         "berserk -1 10 0.5 60 10 0 Active Player Sword,Axe True Buff SkillBerserk Berserk @ d @;"
         "quick -1 5 0.5 20 10 0 Active Player all true Buff SkillQuickBreath Quick @ d @;"
         "guard -1 5 0.5 20 10 0 Active Player SHIELD True Buff SkillMagicGuard Guard @ d @;"
         "heal -1 20 0.5 12 10 0 Active Player ALL False Buff SkillHeal Heal @ d @;"
         "regen -1 0 0 0 10 0 Passive Player ALL False NatureRecoveryHP SkillIncRecoveryHP Regen @ d @"},
        {CO::FILE_PATH_DUNGEON_INFO,
         "100000 Dungeon_001 Cave 3 FFEEDD 1 10203080 4 0.9 Cellar @;"
         "800000 Dungeon_008 Cave 3 FFFFFF 1 000000 4 0.9 Peak @;"
         "9000000 arena Cave 3 FFFFFF 1 000000 4 0.9 Arena @;"
         "1000000 Dungeon_009 Cave 3 FFFFFF 1 000000 4 0.9 Abyss @"},
        {"Texts/Dungeons/100000", "toad,10;toad,40 imp,5;imp,1"},
        {"Texts/Dungeons/800000", "toad,1;toad,1;imp,1"},
        {"Texts/Dungeons/9000000", "toad,1;toad,1;imp,1"},
        {"Texts/Dungeons/1000000", "toad,1;toad,1;imp,1"},
        {CO::FILE_PATH_QUEST_MASTER,
         "floors ReachDungeon None Normal Beginner 10 0001000 -1 5;"
         "daily DefeatEnemy Normal None Daily 2 0001000 -1 5;"
         "weekly DefeatEnemy Boss None Weekly 1000 0001000 -1 5;"
         "arena ChallengeDungeon None Arena Daily 1 0001000 -1 5"},
        {CO::FILE_PATH_ENEMY_INFO,
         "toad Bite,100,100,None,1,1,0,1,2,2,None,0,0 -1 -1 11,101,10,100,50,60,10,33,20,10,20,10,10,0,none "
         "2 4 1000000,1000010,2100000,2300000,2400000,4000000 0 100 0 Toad @;"
         "imp Claw,70,100,Fire,1,1,0,1,2,3,Poison,5,20 Spit,30,80,Fire,1,1,0,1,6,7,Stun,2,10 -1 "
         "120,500,10,100,50,0,0,1000,1,1,1,1,1,0,Fire 3 5 1000000,1000010,2100000,2300000,2400000,4000000 100 10 1 Imp "
         "@"},
    };
}

/// Each key stands for itself, with its marks after it.
std::string KeyTexts(std::string_view) {
    std::string file;
    for (const std::string_view key : TextManager::KeyNames()) {
        // These keys get marks so that a test can see which values were filled in:
        // RARE_DESCRIPTION_WEAPON shows the status name and 12.5 in its brackets. Other keys come
        // out as the bare key, whatever the language.
        const bool hasMarks =
            key.starts_with("RARE_") || key.starts_with("QUEST_TITLE") || key.ends_with("ATTACK_DESCRIPTION");
        file += fmt::format("{0}\t{0}{1}\n", key, hasMarks ? "(#STRING# #NUMBER#)" : "");
    }
    return file;
}

TextManager LoadedTexts() {
    TextManager texts(KeyTexts);
    texts.Init(Language::English);
    return texts;
}

}  // namespace

// Members are built in the order the header declares them, not the order written here. LoadMasters
// reads tables and context, and the hero needs the masters, so masters must stay declared after
// the first two and before hero.
RulesTest::RulesTest()
    : tables(SmallTables()), texts(LoadedTexts()), masters(LoadMasters()), hero(*masters, 0, "100000", "Wren") {}

std::unique_ptr<MasterData> RulesTest::LoadMasters() const {
    const MasterTables source([this](std::string_view path) {
        // None of the replacements contains a space, ';' or '@', so the order of the three does
        // not matter. A path without a table makes at() throw, so a missing table cannot pass for
        // an empty one.
        return ZorviUtil::Replace(tables.at(std::string(path)), {{" ", "\t"}, {";", "\n"}, {"@", "ja\tkan\than\tkr"}});
    });
    // The callback recognises just the theme that the dungeon rows name, Cave. A row with another
    // theme needs its path added here.
    return std::make_unique<MasterData>(context, source,
                                        [](const std::string& path) { return path == "DungeonThemes/Cave"; });
}

void RulesTest::Edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string& text = tables.at(path);
    // Replaces the first match only, so the old text must be long enough to be unique. It is
    // matched in the compact notation, before any expansion. If it is not found, find returns npos
    // and replace throws std::out_of_range, so an outdated edit stops the test.
    text.replace(text.find(from), from.size(), to);
}

std::shared_ptr<EnemyCharacter> RulesTest::Enemy(std::string_view id) const {
    // The clone lets a test wound or change its enemy without altering the master that later calls
    // copy.
    return masters->EnemyCharacterManagerMaster.GetEnemy(id)->Clone();
}

}  // namespace zorvi
