/*
 * Gives screens their message boxes, price checks and saving in town. The actions of both kinds of
 * box pass through Guarded before they reach the game manager.
 */
#include "ui/common/screen_behaviour.h"

#include "foundation/util/scene_helpers.h"

namespace zorvi {

void ScreenBehaviour::Tell(std::string message, std::function<void()> actClose) {
    Game().ShowMessageBox(std::move(message), Guarded(std::move(actClose)));
}

void ScreenBehaviour::Ask(std::string question, std::function<void()> actYes, std::function<void()> actNo) {
    Game().ShowMessageBoxYesNo(std::move(question), Guarded(std::move(actYes)), Guarded(std::move(actNo)));
}

// Having exactly the price is enough. This only checks: the caller still has to take the gold.
bool ScreenBehaviour::HasEnoughGold(int64_t price) {
    if (PlayerInfo().Gold >= price) return true;
    Tell(KEY::MSG_ERROR_NOT_ENOUGH_GOLD);
    return false;
}

bool ScreenBehaviour::HasEnoughGem(int64_t price) {
    if (PlayerInfo().Gem >= price) return true;
    Tell(KEY::MSG_ERROR_NOT_ENOUGH_GEM);
    return false;
}

void ScreenBehaviour::SaveIfInTown() const {
    if (ZorviUtil::IsHomeScene(GetWorld())) Game().Save(SavePoint::Town);
}

// An empty action stays empty. Wrapped, it would look set but have nothing to call.
std::function<void()> ScreenBehaviour::Guarded(std::function<void()> action) {
    if (!action) return {};
    return Guard(std::move(action));
}

}  // namespace zorvi
