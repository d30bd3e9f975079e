#pragma once

#include "foundation/store/encrypted_prefs.h"

namespace zorvi {

/// What the player has been taught so far.
class TutorialManager {
public:
    /// How long a tutorial message stays on screen.
    static constexpr float MessageDisplaySec = 10.0f;

    explicit TutorialManager(EncryptedPrefs& prefs) : prefs(prefs) {}

    void LoadFromPrefs() { IsReceivedBasicOperatingInstructions = prefs.LoadBool(PREFS_KEY_BASIC_OPERATING, false); }
    void SaveToPrefs() const { prefs.SaveBool(PREFS_KEY_BASIC_OPERATING, IsReceivedBasicOperatingInstructions); }

    bool IsReceivedBasicOperatingInstructions = false;

private:
    static constexpr char PREFS_KEY_BASIC_OPERATING[] = "P_K_T_IS_RECEIVED_BASIC_OPERATING";

    EncryptedPrefs& prefs;
};

}  // namespace zorvi
