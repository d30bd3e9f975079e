#pragma once

#include "engine/widgets/controls/toggle.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// The four switches of the options and of the pause dialog. Each takes effect at once; their dialog saves them.
class SettingToggles : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { ReflectConfigToObject(); }

private:
    void ReflectConfigToObject();
    ConfigManager& Config() const { return Game().ConfigManager(); }

    Ref<Toggle> toggleIsUseMusic, toggleIsUseSE, toggleIsUseLeftHander, toggleIsUseHighFrameRate;
};

}  // namespace zorvi
