/*
 * Shows one enemy at a time and plays the effects whose toggles are checked. Arrow keys and
 * toggles both lead to SelectEnemy, which restarts the effects on the current enemy and saves the
 * index and the flags. OnStart therefore attaches the checks before the first selection; otherwise
 * their defaults would overwrite the saved flags.
 */
#include "tools/viewers/enemy_aura_size_adjust_manager.h"

#include "engine/scene/fields.h"
#include "framework/feedback/feedback_player.h"
#include "tools/common/puppet.h"

namespace zorvi {
namespace {

constexpr Vec3 CAMERA_POSITION{0.53f, 20, 16};
constexpr Vec3 CAMERA_ANGLES{49, 180, 0};
constexpr float EFFECT_DELAY_SECONDS = 0.1f;

}  // namespace

void EnemyAuraSizeAdjustManager::Describe(Fields& fields) {
    ToolBehaviour::Describe(fields);
    fields.Bind("toggleAura", IsCheckAura.toggle);
    fields.Bind("toggleStun", IsCheckStun.toggle);
    fields.Bind("toggleDarkness", IsCheckDarkness.toggle);
    fields.Bind("togglePoison", IsCheckPoison.toggle);
}

void EnemyAuraSizeAdjustManager::OnStart() {
    ListIndex = LoadIndex(SAVE_KEY_INDEX);
    for (Check* check : checks) Attach(*check);
    MainCamera().GetTransform().SetLocal(CAMERA_POSITION, Euler(CAMERA_ANGLES), Vec3(1));
    enemyObjList = ChildrenOf({&Object()});
    for (GameObject* enemy : enemyObjList) {
        enemy->transform.SetPosition(Vec3(0));
        MakePuppet(*enemy);
    }
    // A change of 0 keeps the loaded index, unless it no longer fits the list.
    SelectEnemy(0);
}

void EnemyAuraSizeAdjustManager::OnUpdate() {
    if (const int step = ArrowStep()) SelectEnemy(step);
}

void EnemyAuraSizeAdjustManager::SelectEnemy(int change) {
    // Switching an enemy off ends its effects, so the one that stays begins afresh too.
    for (GameObject* enemy : enemyObjList) enemy->SetActive(false);
    ListIndex = TurnOver(ListIndex + change, enemyObjList.size());
    enemyObjList[ListIndex]->SetActive(true);
    Announce(enemyObjList[ListIndex]->Name(), ListIndex, enemyObjList.size());
    // Without this, quick steps would leave several timers running, and each would play the
    // effects on the enemy then current.
    pendingEffects.Kill();
    pendingEffects = After(EFFECT_DELAY_SECONDS, [this] { PlayCheckedEffects(); });

    StoreIndex(SAVE_KEY_INDEX, ListIndex);
    for (const Check* check : checks) StoreFlag(check->saveKey, check->isChecked);
}

void EnemyAuraSizeAdjustManager::Attach(Check& check) {
    check.isChecked = LoadFlag(check.saveKey, check.isChecked);
    check.toggle->SetIsOnWithoutNotify(check.isChecked);
    // The handler keeps a reference to check, so check must stay where it is for as long as the
    // toggle can call.
    check.toggle->onValueChanged.Add(Guard([this, &check](bool isOn) {
        check.isChecked = isOn;
        SelectEnemy(0);
    }));
}

void EnemyAuraSizeAdjustManager::PlayCheckedEffects() const {
    // An enemy without a child of that name is passed over.
    for (const Check* check : checks)
        if (const GameObject* player = enemyObjList[ListIndex]->FindChild(check->feedback); player && check->isChecked)
            player->Require<FeedbackPlayer>().Play();
}

}  // namespace zorvi
