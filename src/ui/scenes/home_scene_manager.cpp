/*
 * Brings the town up behind a black screen and settles how the hero enters it. OnStart wires the
 * menu and starts the version check, whose callback either offers to go on with an unfinished
 * dungeon or runs NormalInitProcess. That hands out the first equipment or welcomes the hero back,
 * lifts the black screen, heals and saves, and then starts a task that prepares the dialogs'
 * pictures. RefreshBadge stands apart from this path, as the menu's dialogs also call it when they
 * close.
 */
#include "ui/scenes/home_scene_manager.h"

#include "foundation/co.h"
#include "foundation/consent/ads_manager.h"
#include "foundation/consent/app_review_manager.h"
#include "ui/common/safe_area.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {
namespace {

constexpr char INITIAL_WEAPON_ID[] = "2000000";
constexpr char INITIAL_ITEM_ID[] = "1000000";
constexpr int INITIAL_ITEM_COUNT = 10;

// The text is written even when the badge is about to be hidden: a count of 3 shows "3", while 0
// hides the badge.
void ShowBadge(GameObject& badge, int count) {
    badge.GetInChildren<Text>()->SetText(std::to_string(count));
    badge.SetActive(count > 0);
}

std::string WeaponGiftMessage(const TextManager& texts, const ItemBase& weapon) {
    return texts.Format(KEY::MSG_TEMPLATE_TUTORIAL_PRESENT_INITIAL_EQUIP_1,
                        {{CO::MSG_REPLACE_KEY_STRING, weapon.Name()}}) +
           "\n" +
           texts.Format(KEY::MSG_TEMPLATE_TUTORIAL_PRESENT_INITIAL_EQUIP_2,
                        {{CO::MSG_REPLACE_KEY_STRING, texts.Get(KEY::CAPTION_HERO)}});
}

// The second sentence has two gaps and so uses the numbered keys, where a text with one gap uses
// the plain key.
std::string ItemGiftMessage(const TextManager& texts, const ItemBase& item) {
    return texts.Format(KEY::MSG_TEMPLATE_TUTORIAL_PRESENT_INITIAL_ITEM_1,
                        {{CO::MSG_REPLACE_KEY_STRING, item.Name()}}) +
           "\n" +
           texts.Format(KEY::MSG_TEMPLATE_TUTORIAL_PRESENT_INITIAL_ITEM_2,
                        {{CO::MSG_REPLACE_KEY_STRING_1, texts.Get(KEY::CAPTION_HERO)},
                         {CO::MSG_REPLACE_KEY_STRING_2, texts.Get(KEY::CAPTION_SHORTCUT_ITEM)}});
}

}  // namespace

void HomeSceneManager::Describe(Fields& fields) {
    BIND(fields, canvasDialog, imageInitScreen, playerInfoAreaManager, versionUpDialogManager,
         networkErrorDialogManager);
    BIND(fields, imageBadgeStatusPoint, imageBadgeSkillPoint, imageBadgeCompletedQuestCount);
    BindMenu(fields);
}

void HomeSceneManager::OnStart() {
    Game().UpdateLastLoginDateTime();
    LowerBelowNotch(*canvasDialog, "ImageBG/TopButtonArea");
    RaiseAboveBottomBar(*canvasDialog, "ImageBG/BottomButtonArea");
    AttachEvent();
    // Must come before the version check: if its callback ran at once, a later call would cover
    // the town again after NormalInitProcess had uncovered it.
    FillScreenBlack(true);
    versionUpDialogManager->CheckNewVersion(
        [this] { PlayerCharacter().IsInDungeon ? ContinuePlayingProcess() : NormalInitProcess(); });
    RefreshBadge();
    AudioManager::Instance(*this)->PlayBGM(BGMType::Home);
    networkErrorDialogManager->CheckNetwork();
}

void HomeSceneManager::RefreshBadge() {
    zorvi::PlayerCharacter& hero = PlayerCharacter();
    const DungeonInfo& firstDungeon = *hero.DungeonManager.GetDungeonInfo(DungeonType::Dungeon_001);
    // The quests hear of the level reached in the first dungeon before the completed ones are
    // counted below, so a quest that this completes is already in the badge.
    hero.QuestManager.ReachDungeon(firstDungeon.ReachedLevel(), firstDungeon.DungeonType);
    ShowBadge(*imageBadgeStatusPoint, hero.StatusManager->RemainingStatusPoint);
    ShowBadge(*imageBadgeSkillPoint, hero.SkillManager.RemainingSkillPoint);
    ShowBadge(*imageBadgeCompletedQuestCount, hero.QuestManager.CompletedQuestCount());
}

void HomeSceneManager::FillScreenBlack(bool isFill) {
    imageInitScreen->SetActive(isFill);
    playerInfoAreaManager->SetVisible(!isFill);
}

// Going on loads the dungeon with the screen still black, and without the healing and the save of
// a normal entry. Declining is what leads into the town.
void HomeSceneManager::ContinuePlayingProcess() {
    Ask(
        KEY::MSG_TEMPLATE_PLAY_FROM_CONTINUE,
        [this] { ZorviSceneLoadingManager::LoadScene(GetWorld(), "DungeonScene"); }, [this] { NormalInitProcess(); });
}

void HomeSceneManager::NormalInitProcess() {
    if (AdsManager* ads = AdsManager::Instance(*this)) ads->InterstitialAdShow();
    // The gifts come before the recovery, because the save in there is the one that stores them
    // together with the mark that they were received.
    PlayerCharacter().IsReceivedInitialEquip ? WelcomeBack() : GiveInitialEquip();
    FillScreenBlack(false);
    PlayerCharacterRecoveryProcess();
    StartTask(PrepareMenuDialogs());
}

Task HomeSceneManager::PrepareMenuDialogs() {
    // The frame that first shows the town has its own drawing to do.
    co_await Frames(2);
    // Nothing is awaited inside the loop, so all these dialogs prepare their pictures within one
    // frame.
    for (DialogManager* dialog : std::initializer_list<DialogManager*>{
             characterDialogManager.Get(), itemListDialogManager.Get(), statusDialogManager.Get(),
             skillTreeDialogManager.Get(), itemShopDialogManager.Get(), blacksmithDialogManager.Get(),
             questDialogManager.Get(), monsterBookDialogManager.Get(), optionDialogManager.Get(),
             helpDialogManager.Get(), selectDungeonDialogManager.Get()})
        dialog->PreparePictures();
}

void HomeSceneManager::WelcomeBack() {
    presentItemDialogManager->CheckPresentAndShowPresentItemDialog();
    // Presents are checked at any level; the level only holds back the request for a review.
    if (PlayerCharacter().StatusManager->Level < CO::REVIEW_SHOW_PLAYER_MIN_LV) return;
    if (AppReviewManager* review = AppReviewManager::Instance(*this)) review->RequestAppReview();
}

void HomeSceneManager::GiveInitialEquip() {
    const ItemPtr weapon = Game().ItemManagerMaster().NewItem(INITIAL_WEAPON_ID);
    const ItemPtr item = Game().ItemManagerMaster().NewItem(INITIAL_ITEM_ID);
    PlayerCharacter().ItemManager.AddCopies(*weapon);
    PlayerCharacter().ItemManager.AddCopies(*item, INITIAL_ITEM_COUNT);
    // Sets what NormalInitProcess tests, so that later entries go to WelcomeBack and the gifts are
    // given once.
    PlayerCharacter().ReceivedInitialEquip();

    // Boxes stack, so the last is read first.
    Tell(KEY::MSG_TEMPLATE_TUTORIAL_MESSAGE);
    Tell(ItemGiftMessage(Texts(), *item));
    Tell(WeaponGiftMessage(Texts(), *weapon));
}

// The order matters: timed buffs go first, so that the recovery works on the hero without them;
// the save then stores the healed hero, and the info area is redrawn last to show the result.
void HomeSceneManager::PlayerCharacterRecoveryProcess() {
    PlayerCharacter().BuffManager.RemoveTimeLimitBuff();
    PlayerCharacter().StatusManager->FullRecovery();
    Game().Save(SavePoint::Town);
    playerInfoAreaManager->RefreshPlayerInfoArea(nullptr, false);
}

}  // namespace zorvi
