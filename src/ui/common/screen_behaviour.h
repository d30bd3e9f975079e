#pragma once

#include "engine/scene/fields.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_manager.h"
#include "model/zorvi_game_manager.h"

namespace zorvi {

/// A component of the user interface, with the game within reach.
class ScreenBehaviour : public Component {
public:
    ZorviGameManager& Game() const { return ZorviGameManager::Of(*this); }
    /// The selected slot. Do not keep it: a restore or a deletion replaces it.
    zorvi::PlayerCharacter& PlayerCharacter() const { return Game().CurrentPlayerCharacter(); }
    zorvi::PlayerInfo& PlayerInfo() const { return Game().PlayerInfo(); }
    const TextManager& Texts() const { return GetWorld().Get<TextManager>(); }

    void PlaySound(SoundType sound) const { AudioManager::Instance(*this)->PlaySound(sound); }

    /// A message box. Its action is dropped if this component is gone by then.
    void Tell(std::string message, std::function<void()> actClose = {});
    void Tell(KEY message, std::function<void()> actClose = {}) { Tell(Texts().Get(message), std::move(actClose)); }

    /// A yes/no box, guarded in the same way.
    void Ask(std::string question, std::function<void()> actYes, std::function<void()> actNo = {});
    void Ask(KEY question, std::function<void()> actYes, std::function<void()> actNo = {}) {
        Ask(Texts().Get(question), std::move(actYes), std::move(actNo));
    }

    /// These tell the player when the wallet holds less, and answer false.
    bool HasEnoughGold(int64_t price);
    bool HasEnoughGem(int64_t price);

    /// Saves the character and the wallet in the town. In a dungeon the change waits for its next save point.
    void SaveIfInTown() const;

private:
    std::function<void()> Guarded(std::function<void()> action);
};

}  // namespace zorvi
