/*
 * Switches between a list of enemies with the player's progress and the page of a single enemy.
 * OnOpen refreshes the totals, returns to the list and starts BuildList, which adds icons over
 * several frames. Icons survive from one opening to the next, so their number tells where to
 * continue. An icon keeps only its index into Enemies().Items, which ties the grid to the order of
 * that list.
 */
#include "ui/dialogs/monster_book/monster_book_dialog_manager.h"

#include "engine/scene/world.h"
#include "foundation/co.h"

namespace zorvi {

void MonsterBookDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    FIELDS(fields, templateButtonEnemyIcon);
    BIND(fields, dialogEnemyList, textEnemyListDialogTitle, sliderCompletion, textCompletion, enemyList,
         enemyListContent);
    BIND(fields, dialogEnemyInfo, textEnemyInfoDialogTitle, buttonBackToEnemyList);
}

void MonsterBookDialogManager::AttachEvent() {
    AttachCloseButton();
    buttonBackToEnemyList->onClick.Add([this] { ShowInfoPage(false); });
}

void MonsterBookDialogManager::OnOpen() {
    const float percent = Enemies().GetPercentageOfMonsterTypeKill();
    const std::string title = Texts().Format(KEY::CAPTION_MONSTER_BOOK_DIALOG_TITLE,
                                             {{CO::MSG_REPLACE_KEY_NUMBER, fmt::format("{:.1f}", percent)}});
    textEnemyListDialogTitle->SetText(title);
    textEnemyInfoDialogTitle->SetText(title);
    // The slider takes a fraction: 42.5 percent appears as 42.5 in the titles and becomes 0.425
    // here.
    sliderCompletion->SetValue(percent / 100);
    const auto killed = std::ranges::count_if(Enemies().Items, &EnemyCharacter::IsKilled);
    textCompletion->SetText(fmt::format("{} / {}", killed, Enemies().Items.size()));

    ShowInfoPage(false);
    enemyList->ScrollToTop();
    // A build from an earlier opening may still be under way. Two running together would each add
    // the same missing icons.
    buildTask.Stop();
    buildTask = StartTask(BuildList());
}

Task MonsterBookDialogManager::BuildList() {
    // With 30 icons present and 80 enemies, this starts at index 30 and adds 50. All children are
    // counted, so enemyListContent must hold nothing but these icons.
    for (size_t index = enemyListContent->Children().size(); index < Enemies().Items.size(); ++index) {
        AddIcon(index);
        co_await Frames(1);
    }
}

void MonsterBookDialogManager::AddIcon(size_t listIndex) {
    const EnemyCharacter& enemy = *Enemies().Items[listIndex];
    GameObject& icon = GetWorld().Instantiate(templateButtonEnemyIcon, enemyListContent);
    const auto part = [&icon](std::string_view name) { return Ref(icon.FindDescendant(name)); };
    // The object's name carries the index from 0, while the visible number starts at 1.
    icon.SetName(CO::PRIFIX_ENEMY_LIST_BUTTON_NAME + std::to_string(listIndex));
    part(CO::PRIFIX_ENEMY_LIST_ICON)->Require<Image>().SetSprite(enemy.GetThumbnailImagePath(false));
    part("TextNumber")->Require<Text>().SetText(std::to_string(listIndex + 1));
    part("ImageBoss")->SetActive(enemy.IsBoss);
    // The aura of an enemy not yet killed is fully transparent rather than switched off.
    part("ImageAura")->Require<Image>().color = AuraOf(enemy).WithAlpha(enemy.IsKilled() ? 1 : 0);

    auto& button = icon.Require<Button>();
    button.interactable = enemy.IsKilled();
    button.onClick.Add([this, listIndex] { OnClickEnemyIcon(listIndex); });
}

void MonsterBookDialogManager::OnClickEnemyIcon(size_t listIndex) {
    // The page is filled before it is shown, so the previous enemy does not appear on it.
    dialogEnemyInfo->Show(*Enemies().Items.at(listIndex));
    ShowInfoPage(true);
}

void MonsterBookDialogManager::ShowInfoPage(bool isShown) {
    dialogEnemyInfo->Object().SetActive(isShown);
    dialogEnemyList->SetActive(!isShown);
}

}  // namespace zorvi
