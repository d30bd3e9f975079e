/*
 * Builds objects from template text and checks inheritance, parameters and the errors for faulty
 * input, then that resource paths stay inside their folder. Probes serve as the components: their
 * fields show which values arrived, and their trace shows whether any hook ran.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"

namespace engine {
namespace {

TEST(Templates, AnHeirSaysOnlyHowItDiffers) {
    ProbedWorld world;
    world.resources.AddText("Base.xml", R"(<Template slot="Inside" tag="Base">
        <Params legs="2" power="1"/>
        <Probe number="$power" target="Inside"/>
        <Object name="Inside"/>
        <Object name="Spare"/>
        <Repeat count="$legs"><Probe name="Leg_$i" number="${10 * (i + 1)}"/></Repeat>
    </Template>)");
    world.resources.AddText("Heir.xml", R"(<Template extends="Base" legs="3" power="5">
        <Probe target="Leg_2"/>
        <Edit path="Leg_0" active="false"/>
        <Remove object="Spare"/>
        <Object name="Extra"/>
    </Template>)");
    // The outermost value wins: power is 1 in the base, 5 in the heir and 7 here. The heir's 3
    // legs give Leg_0 to Leg_2, the last with 10 * (2 + 1) = 30. Its probe changes the target of
    // the inherited one and leaves the number alone, and Extra lands in the base's slot, Inside.
    GameObject& heir = *world.Build(R"(<Template><Object template="Heir" power="7"/></Template>)").FindChild("Heir");

    EXPECT_EQ(heir.Tag(), "Base");
    EXPECT_EQ(heir.Require<Probe>().number, 7);
    EXPECT_EQ(heir.Require<Probe>().target->Require<Probe>().number, 30);
    EXPECT_FALSE(heir.FindChild("Leg_0")->IsActive());
    EXPECT_EQ(heir.FindChild("Spare"), nullptr);
    EXPECT_NE(heir.FindChild("Inside/Extra"), nullptr);
}

TEST(Templates, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const struct {
        const char *line, *complaint;
    } cases[] = {
        {R"(<Prober/>)", "unknown component <Prober>"},
        {R"(<Probe numbr="1"/>)", "no field \"numbr\""},
        {R"(<Probe number="one"/>)", "cannot read number=\"one\""},
        {R"(<Probe target="Nobody"/>)", "no object \"Nobody\""},
        {R"(<Probe><Gear/></Probe>)", "cannot hold <Gear>"},
        {R"(<Object template="Missing"/>)", "no template \"Missing\""},
        {R"(<Object name="$who"/>)", "unknown parameter \"who\""},
        {R"(<Edit path="Nobody"/>)", "no object \"Nobody\""},
        {R"(<Object name=oops/>)", "attribute"},
    };
    for (const auto [line, complaint] : cases) {
        // A fresh world for each case makes the text its first build, hence Built0 in the message.
        // The faulty line is the third, after a sound object that must not remain either.
        ProbedWorld world;
        EXPECT_THAT([&] { world.Build(std::string("<Template>\n<Object/>\n") + line + "\n</Template>"); },
                    testing::ThrowsMessage<ResourceError>(
                        testing::AllOf(testing::StartsWith("Built0.xml:3: "), testing::HasSubstr(complaint))));
        world.RunFrames();
        EXPECT_EQ(world.ObjectCount(), 0u) << line;
        EXPECT_EQ(world.trace.text, "") << line;
    }
}

TEST(Templates, OneThatExtendsItselfIsAnError) {
    ProbedWorld world;
    // The first text built is called Built0, so this one names itself as its base.
    EXPECT_THROW(world.Build(R"(<Template extends="Built0"/>)"), ResourceError);
}

TEST(Resources, APathCannotLeaveTheAssetsFolder) {
    const Resources resources;
    // Climbing at once, climbing after entering a folder and an absolute path must each be refused
    // for leaving the folder, not merely reported as not found.
    for (const char* path : {"../config/release", "Scenes/../../config/release", "/etc/hostname"})
        EXPECT_THAT([&] { resources.ReadText(path, ".json"); },
                    testing::ThrowsMessage<ResourceError>(testing::HasSubstr("leaves the assets folder")));
}

}  // namespace
}  // namespace engine
