#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/monster_book/monster_page.h"

namespace zorvi {

/// A grid of every kind of enemy. Those that the character has defeated show their picture and open their page.
class MonsterBookDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    void ShowDialog() { Open(); }

private:
    void AttachEvent() override;
    void OnOpen() override;

    /// Adds the icons that are missing, one a frame. No kill happens in town, so those that are there stay right.
    Task BuildList();
    void AddIcon(size_t listIndex);
    void OnClickEnemyIcon(size_t listIndex);
    void ShowInfoPage(bool isShown);
    const EnemyCharacterManager& Enemies() const { return PlayerCharacter().EnemyCharacterManager; }

    std::string templateButtonEnemyIcon;
    Ref<GameObject> dialogEnemyList, enemyListContent;
    Ref<MonsterPage> dialogEnemyInfo;
    Ref<ScrollView> enemyList;
    Ref<Slider> sliderCompletion;
    Ref<Text> textEnemyListDialogTitle, textEnemyInfoDialogTitle, textCompletion;
    Ref<Button> buttonBackToEnemyList;
    TaskHandle buildTask;
};

}  // namespace zorvi
