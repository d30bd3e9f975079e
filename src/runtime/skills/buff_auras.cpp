/*
 * Looks the buffs up afresh each frame; a missing or dead hero hides every child.
 */
#include "runtime/skills/buff_auras.h"

namespace zorvi {

void BuffAuras::OnUpdate() {
    const bool isShown = hero && hero->IsInDungeonPlayerCharacter && hero->IsAlive();
    for (GameObject* aura : Object().Children())
        aura->SetActive(isShown && hero->PlayerCharacter->BuffManager.Find(aura->Name()));
}

}  // namespace zorvi
