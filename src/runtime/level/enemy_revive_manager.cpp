/*
 * Counts registered enemies down once a second and revives each one when its count runs out. The
 * constructor refuses unsuitable objects, so every entry starts out as an ordinary enemy with a
 * health component. An entry leaves the list before its revival runs, and an enemy that is to come
 * back again has to be registered anew.
 */
#include "runtime/level/enemy_revive_manager.h"

#include "foundation/util/debug_message.h"
#include "runtime/character/zorvi_character.h"

namespace zorvi {

EnemyReviveInfo::EnemyReviveInfo(GameObject& enemyObject)
    : EnemyObject(enemyObject), zorviHealth(enemyObject.Get<ZorviHealth>()) {
    Validate();
}

void EnemyReviveInfo::DecRemainingCount() {
    ZorviUtil::DebugMessage(fmt::format("enemy revives in {} checks", --RemainingCount));
}

void EnemyReviveInfo::Revive() const {
    if (!EnemyObject) return;
    EnemyObject->SetActive(true);
    zorviHealth->Revive();
}

void EnemyReviveInfo::Validate() const {
    const auto refuse = [](const std::string& why) {
        throw std::invalid_argument("fail enemy revive info because " + why);
    };
    const auto* character = EnemyObject->Get<ZorviCharacter>();
    if (!zorviHealth) refuse("zorviHealth not found");
    if (!character) refuse("zorviCharacter not found");
    if (character->IsPlayerCharacter()) refuse("zorviCharacter is Player");
    if (character->EnemyCharacter->IsBoss) refuse("zorviCharacter is boss");
}

Task EnemyReviveManager::ReviveCheckLoop() {
    for (;;) {
        co_await Seconds(1);
        // Walking backwards keeps the erase below harmless: it shifts only entries already counted
        // this round. With entries 1 and 3 due, 3 goes first and 1 keeps its place. The signed
        // size lets an empty list start at -1 and end at once.
        for (auto index = std::ssize(Items) - 1; index >= 0; --index) {
            Items[index].DecRemainingCount();
            if (!Items[index].IsReviveTiming()) continue;
            // A copy, because the erase destroys the element that Revive would read.
            const EnemyReviveInfo due = Items[index];
            Items.erase(Items.begin() + index);
            due.Revive();
        }
    }
}

}  // namespace zorvi
