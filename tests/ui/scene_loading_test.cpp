/*
 * Drives a scene change through the loading screen and samples it at chosen moments. The first
 * test checks the order of scenes and the bar's progress by running fixed stretches of time. The
 * second follows the fade-out frame by frame, reading opacities from the display list through
 * ShownAlphas, and then surveys what is left on the loading canvas.
 */
#include <gtest/gtest.h>

#include "engine/widgets/widgets.h"
#include "support/playtest/player.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace playtest {
namespace {

TEST(SceneLoading, GoesThroughTheLoadingScreenEvenFromAPausedScene) {
    Session session;
    World& world = session.GetWorld();
    world.resources.AddText("Scenes/Elsewhere.xml", R"(<Scene><Object name="Landmark"/></Scene>)");
    // Starts from a stopped clock, so a fade or bar timed by the scaled clock would never advance.
    // The scale must be back at 1 on arrival.
    world.time.scale = 0;
    ZorviSceneLoadingManager::LoadScene(world, "Elsewhere");

    // A fade of 0.2 s, then a bar that fills in no less than 0.5 s.
    session.Run(0.45f);
    ASSERT_EQ(world.scenes.Current(), "LoadingScreen");
    // At 0.45 s the fade has used 0.2 s, leaving 0.25 s of the bar's 0.5 s, hence half full. The
    // tolerance absorbs frame steps.
    EXPECT_NEAR(Player(session).Require("ProgressBarImage").Require<Image>().fillAmount, 0.5f, 0.15f);

    session.Run(0.8f);
    EXPECT_EQ(world.scenes.Current(), "LoadingScreen");
    session.Run(0.4f);
    EXPECT_EQ(world.scenes.Current(), "Elsewhere");
    EXPECT_NE(world.Find("Landmark"), nullptr);
    EXPECT_EQ(world.time.scale, 1);
}

/// How opaque each of these parts of the loading screen is drawn now, in this order.
std::vector<float> ShownAlphas(World& world, const std::vector<std::string>& names) {
    std::vector<float> alphas;
    // Names form the outer loop so that the result follows their order, not the drawing order. A
    // part that is not drawn adds nothing, and one drawn twice adds two values, so callers must
    // check the size before indexing.
    for (const std::string& name : names)
        for (const DisplayList::Entry& entry : world.Get<Widgets>().ListScreen().Entries())
            if (entry.object->Name() == name) alphas.push_back(entry.inherited.alpha);
    return alphas;
}

TEST(SceneLoading, EverythingButTheBackgroundLeavesTogetherOnceTheBarIsFull) {
    Session session;
    World& world = session.GetWorld();
    world.resources.AddText("Scenes/Elsewhere.xml", "<Scene/>");
    ZorviSceneLoadingManager::LoadScene(world, "Elsewhere");
    // The bar's track and frame, its fill, the words and the star.
    const std::vector<std::string> parts = {"Bar", "ProgressBarImage", "LoadingText", "ImageStar"};
    const auto alphas = [&] { return ShownAlphas(world, parts); };
    ASSERT_TRUE(session.RunUntil([&] { return alphas().size() == parts.size(); }, 1));
    // Index 3 is ImageStar, the reference for the other parts. Its first drop below 1 marks the
    // start of the fade.
    ASSERT_TRUE(session.RunUntil([&] { return alphas().at(3) < 1; }, 5)) << "the loading screen never fades";

    int fadingFrames = 0;
    // The frame is run in the loop's increment, so the values are compared before time moves on,
    // and the loop stops with the star at exactly 0.
    for (; alphas().at(3) > 0; session.RunFrame()) {
        const std::vector<float> shown = alphas();
        for (size_t part = 0; part < parts.size(); ++part) EXPECT_EQ(shown[part], shown[3]) << parts[part];
        ++fadingFrames;
    }
    EXPECT_GE(fadingFrames, 3) << "the fade is a fade, not a cut";
    ASSERT_EQ(world.scenes.Current(), "LoadingScreen") << "the screen is still held before it is covered";
    EXPECT_EQ(alphas(), std::vector<float>(parts.size(), 0));

    std::vector<std::string> seen;
    for (const Widgets::Sighting& sighting : world.Get<Widgets>().Survey())
        if (sighting.object->Get<Graphic>() && sighting.object->IsWithin(*world.Find("CanvasLoading")))
            seen.push_back(sighting.object->Name());
    EXPECT_EQ(seen, std::vector<std::string>{"ImageBG"}) << "nothing but the navy is left";
}

}  // namespace
}  // namespace playtest
