#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/slider.h"
#include "ui/common/character_frame_manager.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// The bar along the top of the town and the dungeon: portrait, name, gauges and wallet.
class PlayerInfoAreaManager : public ScreenBehaviour {
public:
    /// Refreshes the bar of the current scene, if that has one.
    static void RefreshIn(World& world, bool isAnimated = true);

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// The gauges show `status`, or the current character's own for null. Animated, the wallet counts to its values.
    void RefreshPlayerInfoArea(const PlayerStatusManager* status = nullptr, bool isAnimated = true);
    void SetVisible(bool isVisible) { canvasDialog->Object().SetActive(isVisible); }

private:
    Ref<Canvas> canvasDialog;
    Ref<CharacterFrameManager> characterFrameManager;
    Ref<Text> textName, textGem, textGold, textHP, textSP, textEXP;
    Ref<Slider> sliderHP, sliderSP, sliderEXP;
    Tween gemCount, goldCount;
};

}  // namespace zorvi
