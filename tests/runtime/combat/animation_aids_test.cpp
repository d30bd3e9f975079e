/*
 * Checks two helpers of an animated character on a tiny model and graph written as inline XML. The
 * fixture registers the components and adds both texts before it builds the body, whose template
 * refers to them by name. One test plays the clip and records the signals, the other asks which
 * parameters the graph lacks.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "runtime/character/components.h"
#include "runtime/character/zorvi_animation_event.h"
#include "runtime/character/zorvi_character_animation_parameters_initializer.h"
#include "support/test_world.h"

namespace zorvi {
namespace {

struct AnimationAids : testing::Test, support::TestWorld {
    AnimationAids() {
        RegisterCharacterComponents(components);
        resources.AddText("Body.xml", R"(<Model><Clip name="Run" length="1" loop="true">
            <Event at=".2" name="FootL"/><Event at=".4" name="Unknown"/><Event at=".7" name="FootR"/></Clip></Model>)");
        resources.AddText("Graph.xml", R"(<Animator><Parameters bool="Alive, Other"/><State name="Run"/></Animator>)");
        body = Build(R"(<Template><ModelRenderer model="Body"/><Animator graph="Graph" stagger="false"/>
            <ZorviAnimationEvent/><ZorviCharacterAnimationParametersInitializer/></Template>)");
    }

    Ref<GameObject> body;
};

TEST_F(AnimationAids, ClipEventsReachTheSignalsOfTheirNames) {
    auto& clipEvents = body->Require<ZorviAnimationEvent>();
    std::string steps;
    clipEvents.OnFootL.Add(clipEvents, [&] { steps += 'L'; });
    clipEvents.OnFootR.Add(clipEvents, [&] { steps += 'R'; });
    // The looping clip lasts 1 second, so 1.5 seconds pass FootL at 0.2, FootR at 0.7 and FootL
    // again at 1.2. The event called Unknown adds no step.
    RunSeconds(1.5f);
    EXPECT_EQ(steps, "LRL");
}

TEST_F(AnimationAids, TheListerNamesWhatTheAnimatorLacks) {
    const auto missing = body->Require<ZorviCharacterAnimationParametersInitializer>().AddAnimationParameters();
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(missing.size(), 45u);
    EXPECT_EQ(missing[0].name, "Grounded");
}

}  // namespace
}  // namespace zorvi
