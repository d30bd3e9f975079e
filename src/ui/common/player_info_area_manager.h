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
    void OnCreate() override;
    void OnStart() override;

    /// The gauges show `status`, or the current character's own for null. Animated, the wallet counts to its values.
    void RefreshPlayerInfoArea(const PlayerStatusManager* status = nullptr, bool isAnimated = true);
    void SetVisible(bool isVisible) { canvasDialog->Object().SetActive(isVisible); }
    /// Keeps the bar in front of that dialog, or gives it its own place back for null.
    void LiftOver(const Canvas* dialog);

private:
    int ownOrder = 0;
    Ref<Canvas> canvasDialog;
    Ref<CharacterFrameManager> characterFrameManager;
    Ref<Text> textName, textGem, textGold, textHP, textSP, textEXP;
    Ref<Slider> sliderHP, sliderSP, sliderEXP;
    Tween gemCount, goldCount;
};

}  // namespace zorvi
