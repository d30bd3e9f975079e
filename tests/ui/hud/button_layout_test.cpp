/*
 * Moves and resizes the touch buttons in the pause menu's editor and checks that the dungeon
 * screen, the stored layout and the hit test agree. Screen rectangles are read for what the player
 * sees, stored positions for what the game keeps per button and hand.
 */
#include "ui/hud/hud_test.h"

namespace playtest {
namespace {

class ButtonLayout : public HudTest {
protected:
    Rect Place(std::string_view name) { return RectTransform::Of(player.Require(name)).ScreenRect(); }
    Vec2 Stored(DungeonButtonType type) {
        return session.Game().DungeonButtonInfoManager().GetDungeonButtonInfo(type).Pos;
    }
    void OpenEditor() { Play({"tap ButtonPause", "tap ButtonEditDungeonButtonInfo"}); }
};

TEST_F(ButtonLayout, AMovedAndResizedButtonStaysWhereTheEditorShowedIt) {
    Play({"notch"});
    Enter();
    const Rect before = Place("ButtonAttackRight");
    OpenEditor();
    Play(
        {"drag ImageAttack -600 100 0.2", "expect TextSize 83%", "drag SliderScale -900 0 0.2", "expect TextSize 30%"});
    // The slider has been dragged far past its left end, which leaves 30%; a width of 90 then
    // means 300 at full scale.
    const Rect shown = Place("ImageAttack");
    EXPECT_NEAR(glm::distance(shown.Center(), before.Center() + Vec2(-600, 100)), 0, 0.01f);
    EXPECT_NEAR(shown.Size().x, 90, 0.01f);

    // One Escape leaves the editor and the second leaves the pause dialog.
    Play({"key Escape", "key Escape"});
    EXPECT_EQ(Place("ButtonAttackRight").min, shown.min);

    // After the kill the layout can come only from saved data, hence the small tolerance below.
    session.Kill();
    session.Game().PlayerCharacterManager().SelectPlayerCharacter(0);
    Enter();
    EXPECT_NEAR(glm::distance(Place("ButtonAttackRight").min, shown.min), 0, 0.01f);
}

TEST_F(ButtonLayout, ADragStopsAtTheEdgeAndAResetKeepsToOneHand) {
    Enter();
    OpenEditor();
    Play({"drag ImageDash -2000 2000 0.2", "key Escape", "tap ToggleIsUseLeftHander", "tap ButtonEditDungeonButtonInfo",
          "drag ImageDash 100 0 0.2", "tap ButtonReset", "key Escape"});
    // The right-hand button keeps its place at the edge, since the reset was made in left-hand
    // mode and restores only L_Dash.
    EXPECT_EQ(Stored(DungeonButtonType::R_Dash), Vec2(-495, 435));
    EXPECT_EQ(Stored(DungeonButtonType::L_Dash), Vec2(-60.5f, -136.5f));
}

TEST_F(ButtonLayout, TheCornerOfARoundImageIsNotPartOfIt) {
    Enter();
    OpenEditor();
    EXPECT_EQ(player.GetWidgets().HitTest(Place("ImageAttack").Center())->Name(), "ImageAttack");
    // Ten units in from the corner is inside the rectangle but outside the circle, so the grid
    // behind is hit.
    EXPECT_EQ(player.GetWidgets().HitTest(Place("ImageAttack").min + 10.0f)->Name(), "ImageGrid");
}

}  // namespace
}  // namespace playtest
