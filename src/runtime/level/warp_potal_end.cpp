/*
 * Keeps the portal solid at first, then makes it a trigger, and starts the next floor when the
 * hero touches it.
 */
#include "runtime/level/warp_potal_end.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "runtime/level/zorvi_level_manager.h"

namespace zorvi {
namespace {

constexpr float SOLID_SECONDS = 1;
constexpr char WARP_SOUND[] = "Audio/Sounds/Portal";

}  // namespace

void WarpPotalEnd::OnStart() {
    BoxCollider& collider = Object().Require<BoxCollider>();
    // The exchange makes the collider solid and tells whether it was a trigger. One that was solid
    // from the start gets no timer and stays solid.
    if (std::exchange(collider.isTrigger, false)) After(SOLID_SECONDS, [&collider] { collider.isTrigger = true; });
}

void WarpPotalEnd::OnContactEnter(GameObject& other) {
    if (other.Tag() != "Player") return;
    // Switched off before the change starts, so that the hero's next contact does not start a
    // second one.
    SetEnabled(false);
    GetWorld().Get<Audio>().PlayOneShot(WARP_SOUND);
    ZorviLevelManager& level = ZorviLevelManager::Of(*this);
    // The task is started on the level manager because the process destroys this portal on its
    // way.
    level.StartTask(level.GenerateLevelProcess(true));
}

}  // namespace zorvi
