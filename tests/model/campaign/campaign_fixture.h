/*
 * Loads the master data once for each test and gives the tests short ways to dungeons, enemies and
 * items. Table text is read from the resources and deciphered, while the English texts are read as
 * they are. The members build on one another in the order of their declaration, from resources and
 * cipher to tables, context and master data, so they must not be reordered.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/release_settings.h"
#include "engine/resources/resources.h"
#include "foundation/cipher/text_cipher.h"
#include "foundation/co.h"
#include "model/characters/master_data.h"

namespace zorvi {

/// The tables that the game ships, as built and enciphered, read by the game's own loaders.
class CampaignFixture : public testing::Test {
protected:
    const std::vector<DungeonInfo>& Dungeons() const { return masters.DungeonManagerMaster.Items; }
    const auto& Enemies() const { return masters.EnemyCharacterManagerMaster.Items; }
    const ItemManager& Items() const { return masters.ItemManagerMaster; }

    static const std::vector<EnemyPlacementInfo>& Floor(const DungeonInfo& dungeon, int floor) {
        return dungeon.EnemyPlacementInfoManager->GetEnemyPlacementInfoList(floor);
    }

    const EnemyCharacter& EnemyOf(const EnemyPlacementInfo& entry) const {
        const auto enemy = masters.EnemyCharacterManagerMaster.GetEnemy(entry.EnemyCharacterID);
        // An unknown ID ends the test with its name instead of a null access.
        if (!enemy) throw std::runtime_error("unknown enemy " + entry.EnemyCharacterID);
        return *enemy;
    }

private:
    // Runs while the fixture is still being built, so it may use only resources, which is declared
    // before texts.
    TextManager EnglishTexts() const {
        TextManager english([this](std::string_view path) { return resources.ReadText(path); });
        english.Init(Language::English);
        return english;
    }

    Resources resources;
    ReleaseSettings settings = ReleaseSettings::Load(InstallFolder() / "config/release.json");
    TextCipher cipher{settings.AES128_KEY, settings.AES128_IV};
    MasterTables tables{[this](std::string_view path) { return cipher.Decode(resources.ReadText(path)); }};
    TextManager texts = EnglishTexts();
    // A fixed seed and a clock that stands at 0 make each load repeatable.
    Random random{1};
    GameClock clock{[] { return 0.0; }};
    ModelContext context{texts, random, clock};

protected:
    MasterData masters{context, tables, [this](const std::string& path) { return resources.Exists(path, ".xml"); }};
};

}  // namespace zorvi
