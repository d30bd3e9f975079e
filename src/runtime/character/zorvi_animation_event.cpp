/*
 * Passes the animator's named clip events on as signals that other components can listen to.
 * OnCreate hooks Dispatch into the Animator on the same object, and Dispatch raises the signal
 * whose name matches.
 */
#include "runtime/character/zorvi_animation_event.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace zorvi {

void ZorviAnimationEvent::OnCreate() {
    Object().Require<Animator>().onEvent = [this](std::string_view event) { Dispatch(event); };
}

void ZorviAnimationEvent::Dispatch(std::string_view event) const {
    // The table holds references, so the signals raised are the members themselves and not copies.
    // An event with a name not listed here is ignored.
    const std::pair<std::string_view, const Signal&> signals[] = {{"Hit", OnHit},
                                                                  {"Shoot", OnShoot},
                                                                  {"FootR", OnFootR},
                                                                  {"FootL", OnFootL},
                                                                  {"Land", OnLand},
                                                                  {"Move", OnMove},
                                                                  {"WeaponSwitch", OnWeaponSwitch}};
    for (const auto& [name, signal] : signals)
        if (name == event) signal();
}

}  // namespace zorvi
