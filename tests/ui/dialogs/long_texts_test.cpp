/*
 * Runs each skill and each monster through its page in five languages and fails on any text that
 * overflows. The pages are opened once by taps, then refilled directly from the hero's lists.
 */
#include "support/playtest/played_test.h"
#include "ui/dialogs/growth/skill_description.h"
#include "ui/dialogs/monster_book/monster_page.h"

namespace playtest {
namespace {

/// The pages that show any row of a table have to hold every one of them.
class LongTexts : public PlayedTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    LongTexts() {
        // The language is set before the scene is entered, so that the scene's texts are built in
        // it.
        session.device.language = GetParam();
        Play({"given hero", "given difficulty Hell", "given kills 101000", "scene HomeScene", "until ButtonSkill"});
    }

    void ExpectAllFit(const GameObject& page) {
        // The overflowing text itself is printed, which tells the row and language apart without a
        // debugger.
        for (Text* text : page.GetAllInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
};

TEST_P(LongTexts, EverySkillAndMonsterFitsItsPage) {
    Play({"tap ButtonSkill", "tap ButtonSkillIconList_0"});
    GameObject& description = player.Require("SkillDescriptionArea");
    for (const SkillInfo& skill : Hero().SkillManager.Items) {
        // Calling Show on the open page covers entries whose icons would otherwise each need a
        // tap.
        description.Require<SkillDescription>().Show(skill);
        ExpectAllFit(description);
    }
    ExpectAllFit(player.Require("SkillListContent"));

    Play({"tap ButtonClose", "tap ButtonMonsterBook", "tap ButtonEnemyIcon_0"});
    GameObject& page = player.Require("DialogEnemyInfo");
    for (const auto& enemy : Hero().EnemyCharacterManager.Items) {
        page.Require<MonsterPage>().Show(*enemy);
        ExpectAllFit(page);
    }
}

INSTANTIATE_TEST_SUITE_P(, LongTexts,
                         testing::Values(SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Korean,
                                         SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional));

}  // namespace
}  // namespace playtest
