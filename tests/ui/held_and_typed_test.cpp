/*
 * Exercises three small widgets on a bare canvas, without loading a game scene: a button that
 * repeats while held, a typewriter text and a counting number. Time moves only when a test runs
 * the session or the player holds a button.
 */
#include <gtest/gtest.h>

#include "support/playtest/player.h"
#include "ui/effects/long_tap_control.h"
#include "ui/effects/message_manager.h"
#include "ui/effects/zorvi_effect.h"

namespace playtest {
namespace {

struct SmallWidgets : testing::Test {
    SmallWidgets() {
        session.GetWorld().resources.AddText("Probe.xml", R"(<Template><Canvas order="5000"/>
            <Button name="ButtonPlus" size="200"><LongTapControl/></Button>
            <Text name="TextMessage" anchor="top" height="300"><MessageManager/></Text>
        </Template>)");
        canvas = session.GetWorld().Instantiate("Probe");
    }

    // The player is built from the session, so the session has to be declared first.
    Session session;
    Player player{session};
    Ref<GameObject> canvas;
};

TEST_F(SmallWidgets, ATapRunsOnceAndAHoldRepeats) {
    int runs = 0;
    canvas->GetInChildren<LongTapControl>()->SetAction([&] { ++runs; });
    // The first repeat falls between 0.35 s and 0.6 s, and a hold of 1 s adds two more, making 4
    // runs.
    const struct {
        float seconds;
        int runs;
    } presses[] = {{0, 1}, {0.25f, 1}, {0.35f, 1}, {0.6f, 2}, {1, 4}};
    for (const auto& press : presses) {
        player.Hold("ButtonPlus", press.seconds);
        // The extra second after release would reveal a repeat that fails to stop.
        session.Run(1);
        EXPECT_EQ(std::exchange(runs, 0), press.runs) << press.seconds << " s";
    }
}

TEST_F(SmallWidgets, TheTypewriterTypesWholeCharactersAndKeepsFourLines) {
    auto& typewriter = *canvas->GetInChildren<MessageManager>();
    // Six characters in 0.06 s make 0.01 s each. Every one takes three bytes in UTF-8, so a cut by
    // bytes could split one.
    EXPECT_FLOAT_EQ(typewriter.Message("いらっしゃい"), 0.06f);
    session.RunFrame();
    EXPECT_EQ(player.Read("TextMessage"), "いら");
    // With the first message this makes five lines, so the oldest has to go.
    typewriter.AddMessage("b\nc\nd\ne");
    session.Run(1);
    EXPECT_EQ(player.Read("TextMessage"), "b\nc\nd\ne\n");
    EXPECT_FALSE(typewriter.HasDrawMessage());
}

TEST_F(SmallWidgets, ACountPassesThroughValuesAndEndsExactly) {
    ZorviEffect::CoutUpDownAnimationText(*canvas->GetInChildren<Text>(), 0, 999'999'999);
    session.Run(0.15f);
    EXPECT_TRUE(player.Read("TextMessage").starts_with("7")) << player.Read("TextMessage");
    session.Run(0.2f);
    // A float would round this target to 1,000,000,000, so the final text cannot come from a float
    // value.
    EXPECT_EQ(player.Read("TextMessage"), "999,999,999");
}

}  // namespace
}  // namespace playtest
