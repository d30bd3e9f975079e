/*
 * Ties four switches to the configuration in both directions. A change by the player is written at
 * once, and enabling the object copies the stored values back to the switches.
 */
#include "ui/dialogs/options/setting_toggles.h"

namespace zorvi {

void SettingToggles::Describe(Fields& fields) {
    BIND(fields, toggleIsUseMusic, toggleIsUseSE, toggleIsUseLeftHander, toggleIsUseHighFrameRate);
}

void SettingToggles::OnCreate() {
    toggleIsUseMusic->onValueChanged.Add([this](bool isOn) {
        Config().IsUseMusic = isOn;
        // The audio calls take the opposite of the switch: turning music on passes false.
        AudioManager::Instance(*this)->ChangeMusicPlayState(!isOn);
    });
    toggleIsUseSE->onValueChanged.Add([this](bool isOn) {
        Config().IsUseSound = isOn;
        AudioManager::Instance(*this)->ChangeSEPlayState(!isOn);
    });
    toggleIsUseLeftHander->onValueChanged.Add([this](bool isOn) { Config().IsUseLeftHander = isOn; });
    toggleIsUseHighFrameRate->onValueChanged.Add([this](bool isOn) { Config().SetIsUseHighFrameRate(isOn); });
}

void SettingToggles::ReflectConfigToObject() {
    // Set without notification, since the handlers above would otherwise write the configuration
    // and call the AudioManager merely because the switches are shown.
    toggleIsUseMusic->SetIsOnWithoutNotify(Config().IsUseMusic);
    toggleIsUseSE->SetIsOnWithoutNotify(Config().IsUseSound);
    toggleIsUseLeftHander->SetIsOnWithoutNotify(Config().IsUseLeftHander);
    toggleIsUseHighFrameRate->SetIsOnWithoutNotify(Config().IsUseHighFrameRate());
}

}  // namespace zorvi
