#include <gtest/gtest.h>

#include "support/playtest/player.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace playtest {
namespace {

TEST(SceneLoading, GoesThroughTheLoadingScreenEvenFromAPausedScene) {
    Session session;
    World& world = session.GetWorld();
    world.resources.AddText("Scenes/Elsewhere.xml", R"(<Scene><Object name="Landmark"/></Scene>)");
    world.time.scale = 0;
    ZorviSceneLoadingManager::LoadScene(world, "Elsewhere");

    // A fade of 0.2 s, then a bar that fills in no less than 0.5 s.
    session.Run(0.45f);
    ASSERT_EQ(world.scenes.Current(), "LoadingScreen");
    EXPECT_NEAR(Player(session).Require("LoadingProgressBar").Require<Image>().fillAmount, 0.5f, 0.15f);

    session.Run(0.8f);
    EXPECT_EQ(world.scenes.Current(), "LoadingScreen");
    session.Run(0.4f);
    EXPECT_EQ(world.scenes.Current(), "Elsewhere");
    EXPECT_NE(world.Find("Landmark"), nullptr);
    EXPECT_EQ(world.time.scale, 1);
}

}  // namespace
}  // namespace playtest
