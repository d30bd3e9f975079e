// Everything that the tables, the constants and the XML name is there and loads.

#include <gtest/gtest.h>

#include "app/components.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/co.h"
#include "resource_check.h"
#include "support/started_game.h"

namespace zorvi {
namespace {

// Starts the game with the components of the later layers too, since the shipped templates use
// them. The world must be declared first, because the other two members refer to it.
class ShippedResources : public testing::Test {
protected:
    support::StartedGame world{{.registerComponents = RegisterGameComponents}};
    const MasterData& masters = world.Game().Masters();
    ResourceCheck check{world};
};

TEST_F(ShippedResources, EveryItemHasItsPicturesPickupWeaponLogicAndFeedback) {
    // One instance of the hero's template serves for the whole loop; feedbacks are looked up in it
    // by name.
    const GameObject& feedbacks =
        *world.Instantiate(world.Hero().GetCharacterTemplatePath()).FindChild("Model/Feedbacks");
    for (const ItemPtr& item : masters.ItemManagerMaster.ListItem) {
        check.Load(item->GetImagePath());
        check.Load(item->GetIconTemplatePath());
        if (!item->IsEquipment() && item->BuffInfo.BuffTimeType == BuffTimeType::TargetSec)
            check.Load(item->GetBuffIconImagePath());
        // The logic template depends on the weapon and on the skill's combo count, so each weapon
        // is paired with the skills that accept its type. Pairs that lead to the same path cost
        // little, as the check loads a path once.
        if (const auto weapon = item->As<ItemWeapon>())
            for (const SkillInfo& skill : masters.SkillManagerMaster.Items)
                if (skill.TargetWeaponType.contains(weapon->ItemWeaponType))
                    check.Load(weapon->GetWeaponLogicTemplatePath(skill.ComboCount));
        if (item->IsUseFeedback()) {
            EXPECT_TRUE(feedbacks.FindChild(item->UseFeedbackName)) << item->UseFeedbackName;
        }
    }
}

TEST_F(ShippedResources, EveryStateOfAnItemHasItsPicture) {
    const auto bareHands = masters.ItemManagerMaster.GetNotEquipWeapon();
    check.Load(bareHands->GetBackGroundImagePath());
    check.Load(bareHands->GetWeaponLogicTemplatePath(1));
    // A clone, so that changing its rarity and lock leaves the shared tables alone.
    const ItemPtr item = masters.ItemManagerMaster.ListItem[0]->Clone();
    for (const ItemRarity rarity : EnumValues<ItemRarity>()) {
        item->ItemRarity = rarity;
        // Flips with each rarity, so two rarities are enough to see both lock pictures.
        item->IsLock = !item->IsLock;
        check.Load(item->GetBackGroundImagePath());
        check.Load(item->GetLockButtonImagePath());
    }
}

TEST_F(ShippedResources, EveryEnemyHasItsPicturesTemplateAndWeapons) {
    for (const auto& enemy : masters.EnemyCharacterManagerMaster.Items) {
        check.Load(enemy->GetThumbnailImagePath(true));
        check.Load(enemy->GetMonsterBookDetailImagePath());
        check.Load(enemy->GetCharacterTemplatePath());
        // The table holds a bare template name, which becomes a path only with this folder in
        // front.
        for (const EnemyWeaponInfo& weapon : enemy->EnemyWeaponInfoManager.Items)
            check.Load(CO::DIR_PATH_ENEMY_WEAPON_TEMPLATE + weapon.TemplateName);
    }
}

TEST_F(ShippedResources, EveryDungeonHasItsThemeStageCardAndMusic) {
    for (const DungeonInfo& dungeon : masters.DungeonManagerMaster.Items) {
        check.Load(dungeon.GetDungeonThemePath());
        // Arenas share one level template, while another dungeon names its own boss level. Arenas
        // are also excused from the card picture below.
        check.Load(dungeon.IsArena() ? DungeonInfo::GetArenaLevelTemplatePath() : dungeon.GetBossLevelTemplatePath());
        if (!dungeon.IsArena()) check.Load("Images/Dungeons/" + dungeon.ID);
        // The dungeon type picks the piece of music, and a result above zero is taken as proof
        // that one was found.
        EXPECT_GT(AudioManager::Instance(world)->PlayBGM(BGMType::Dungeon, static_cast<int>(dungeon.DungeonType)), 0);
    }
}

TEST_F(ShippedResources, EverySkillAndEveryLookOfTheHeroHasItsPicture) {
    for (const SkillInfo& skill : masters.SkillManagerMaster.Items) check.Load(skill.GetImagePath());
    // A copy of the profile, so trying on looks does not change the world's hero.
    PlayerProfile hero = world.Hero();
    check.Load(hero.GetCharacterTemplatePath());
    for (const GenderType gender : EnumValues<GenderType>()) {
        hero.GenderType = gender;
        // The loop counts in the profile's own field, because the three getters read the hair
        // style from there. Body and head paths that do not change with the hair are loaded once.
        for (hero.HairStyleIndex = 0; hero.HairStyleIndex < std::ssize(CO::HAIR_STYLE_ARRAY); ++hero.HairStyleIndex)
            for (const std::string& layer : {hero.CharacterBody(), hero.CharacterHead(), hero.CharacterHair()})
                check.Load(layer);
    }
}

TEST_F(ShippedResources, EveryConstantAndSoundNameLoads) {
    for (const char* path :
         {CO::FILE_PATH_ELEMENT_ICON_NONE, CO::FILE_PATH_ELEMENT_ICON_FIRE, CO::FILE_PATH_ELEMENT_ICON_EARTH,
          CO::FILE_PATH_ELEMENT_ICON_WATER, CO::FILE_PATH_ENEMY_CHARACTER_ICON_IMAGE_SECRET, CO::FILE_PATH_LOCK})
        check.Load(path);
    // File names are made from the names of the enum values, so a new or renamed value needs a
    // file to match.
    for (const SoundType sound : EnumValues<SoundType>()) check.Load(fmt::format("Audio/Sounds/{}", EnumName(sound)));
    // These three have no file under their own name. Dungeon music is tried for each dungeon in
    // the test above.
    for (const BGMType music : EnumValues<BGMType>())
        if (music != BGMType::Dungeon && music != BGMType::Current && music != BGMType::None)
            check.Load(fmt::format("Audio/Music/{}", EnumName(music)));
}

// Goes by the folder's content and not by the tables, so a blank picture that nothing names is
// found too.
TEST_F(ShippedResources, EveryPictureDraws) {
    for (const char* extension : {".svg", ".png"})
        for (const std::string& path : world.resources.List("Images", extension)) check.Load(path);
}

TEST_F(ShippedResources, EveryTemplateAndSceneBuildsWithAllThatItNames) {
    // Scenes come first, because the templates they build are noted in the check. One that cannot
    // stand alone, and is used by a scene but by no other template, would fail if the folder were
    // judged before.
    for (const std::string& path : world.resources.List("Scenes", ".xml")) check.Load(path);
    check.LoadTemplatesIn("Prefabs");
}

}  // namespace
}  // namespace zorvi
