#pragma once

#include "foundation/co.h"
#include "runtime/combat/zorvi_health.h"

namespace zorvi {

/// An enemy waiting for its revival.
class EnemyReviveInfo {
public:
    /// Throws std::invalid_argument for anything but an ordinary enemy.
    explicit EnemyReviveInfo(GameObject& enemyObject);

    bool IsReviveTiming() const { return RemainingCount <= 0; }
    void DecRemainingCount();
    /// Does nothing once the enemy's object is gone.
    void Revive() const;

    Ref<GameObject> EnemyObject;
    int RemainingCount = CO::ENEMY_REVIVE_NEED_SEC;

private:
    void Validate() const;

    Ref<ZorviHealth> zorviHealth;
};

/// Brings registered enemies back at the twentieth of its checks, which come once a second.
class EnemyReviveManager : public Component {
public:
    std::vector<EnemyReviveInfo> Items;

    void RegistEnemy(GameObject& enemyObject) { Items.emplace_back(enemyObject); }
    void Clear() { Items.clear(); }

    void OnCreate() override { StartTask(ReviveCheckLoop()); }

private:
    Task ReviveCheckLoop();
};

}  // namespace zorvi
