/*
 * Draws small scenes and compares single pixels or whole pictures with the colours expected. The
 * fixture builds a world with a few models and a camera; a test places objects, reads a pixel by
 * its world position and may then read the counters of draw calls and triangles. Models with a
 * glow of 1 show exact colours without any light, while those with less serve the tests of
 * lighting.
 */
#include "engine/render/renderer.h"

#include <glm/gtx/component_wise.hpp>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/highlight.h"
#include "engine/render/lights.h"
#include "engine/render/model_renderer.h"
#include "engine/render/static_batch.h"
#include "support/scratch_folder.h"
#include "support/test_world.h"

namespace {

using namespace engine;

// Where nothing is drawn, a transparent capture holds this and any other the camera's blue clear
// colour.
constexpr glm::ivec4 EMPTY{0};
constexpr glm::ivec4 RED{255, 0, 0, 255};
constexpr glm::ivec4 GREEN{0, 255, 0, 255};
constexpr glm::ivec4 BLUE{0, 0, 255, 255};

/// A camera looks straight down on 8 by 8 units, with +z at the top of the picture.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        world.resources.AddText("Test.xml", R"(<Models>
            <Palette paint="#F00"/>
            <Model name="Cube"><Box size="2" color="paint" glow="1"/></Model>
            <Model name="Glass"><Box size="2" color="paint" glow="1" blend="Alpha"/></Model>
            <Model name="Lit"><Box size="2" color="#808080"/></Model>
            <Model name="Figure" glow="1">
              <Bone name="Head" at="0 0 2"><Box size="1" color="paint"/></Bone>
              <Bone name="Foot" at="0 0 -2"><Box size="1" color="paint"/></Bone>
              <Part name="Hats" choice="Green">
                <Part name="Green" bone="Head"><Box size="1" at="0 1 0" color="#0F0"/></Part>
                <Part name="Blue" bone="Head"><Box size="1" at="0 .5 0" color="#00F"/></Part>
              </Part>
            </Model>
          </Models>)");
    }

    // The position is set on the root once it is built. A component with a name in the text sits
    // on a child object of that name, which FindChild reaches.
    GameObject& Place(std::string_view components, Vec3 position = Vec3(0)) {
        GameObject& object = world.Build(fmt::format("<Template>{}</Template>", components));
        object.transform.SetPosition(position);
        return object;
    }

    // Takes a new picture at every call, so counters read afterwards belong to the last one. The
    // 64 pixels span 8 units, hence 8 to the unit, and rows run downwards: x 2, z 2 is read at
    // column 48, row 16.
    glm::ivec4 Seen(float x, float z, bool isTransparent = true) {
        return renderer.Capture({64, 64}, isTransparent).At(static_cast<int>(32 + x * 8), static_cast<int>(32 - z * 8));
    }

    // Members are set up in this order, and the renderer and the camera both come out of the
    // world, so it must stay first.
    support::TestWorld world;
    Renderer& renderer = world.Get<Renderer>();
    Camera& camera = world
                         .Build(R"(<Template position="0 10 0" rotation="90 0 0">
        <Camera orthographic="true" orthographicSize="4" clearColor="#00F" mask="Default"/></Template>)")
                         .Require<Camera>();
};

TEST_F(RendererTest, ACaptureIsUprightAndKeepsItsAlphaInAFile) {
    Place(R"(<ModelRenderer model="Test#Cube"/>)", {2, 0, 2});
    Place(R"(<ModelRenderer model="Test#Cube" color="#FFFFFF80"/>)", {-2, 0, -2});
    EXPECT_EQ(Seen(2, -2, false), BLUE);

    const support::ScratchFolder folder;
    renderer.Capture({8, 8}, true).SavePng(folder.Path() / "shot.png");
    const Bitmap saved = Bitmap::FromPng(Resources(folder.Path()).ReadText("shot", ".png"));
    // At 8 by 8 a pixel is one unit wide: the solid cube covers columns 5 and 6 of rows 1 and 2,
    // the faint one columns 1 and 2 of rows 5 and 6. Its red stays 255 beside an alpha of 128, so
    // colour is stored without being multiplied by alpha.
    EXPECT_EQ(glm::ivec4(saved.At(6, 1)), RED);
    EXPECT_EQ(glm::ivec4(saved.At(1, 6)), glm::ivec4(255, 0, 0, 128));
    EXPECT_EQ(glm::ivec4(saved.At(1, 1)), EMPTY);
    EXPECT_THROW(saved.SavePng(folder.Path() / "missing" / "shot.png"), std::runtime_error);
}

TEST_F(RendererTest, PartsFollowTheirBoneAndTheirSwitchInOneDrawCall) {
    GameObject& figure = Place(R"(<ModelRenderer model="Test#Figure"/>)");
    EXPECT_EQ(Seen(0, 2), GREEN);
    // Both hats hang on the head's bone, so moving it carries the newly chosen one along while the
    // foot stays. Hiding the whole switch then bares the red head.
    figure.Require<ModelRenderer>().Show("Blue");
    figure.FindChild("Head")->transform.Translate({3, 0, 0});
    EXPECT_EQ(Seen(3, 2), BLUE);
    EXPECT_EQ(Seen(0, -2), RED);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    figure.FindChild("Hats")->SetActive(false);
    EXPECT_EQ(Seen(3, 2), RED);
}

TEST_F(RendererTest, AColourSetOnOneInstanceLeavesTheOthersAndASharedOneReachesAll) {
    world.resources.AddText("Shared.xml", "<Material/>");
    const char* cube = R"(<ModelRenderer model="Test#Cube" materials="Shared"/>)";
    Place(cube, {-2, 0, 0});
    // The second cube gets its own value for paint, which outranks the shared material even when
    // that is changed later. The first has none and follows the shared one.
    Place(cube, {2, 0, 0}).Require<ModelRenderer>().material.SetColor("paint", Color::FromRgb(0x00FF00));
    EXPECT_EQ(Seen(-2, 0), RED);
    Material::Shared(world.resources, "Shared").SetColor("paint", Color::FromRgb(0x0000FF));
    EXPECT_EQ(Seen(-2, 0), BLUE);
    EXPECT_EQ(Seen(2, 0), GREEN);
}

TEST_F(RendererTest, ATextureIsShiftedForOneInstance) {
    world.resources.AddText("Halves.svg",
                            R"(<svg width="8" height="8"><rect width="4" height="8" fill="#FFF"/></svg>)");
    const char* cube = R"(<ModelRenderer model="Test#Cube" texture="Halves" tiling=".5" blend="Alpha"/>)";
    Place(cube, {0, 0, 2});
    // Tiling of .5 lays one picture across the cube's 2 units, with its left half solid. An offset
    // of half a picture swaps the solid and the clear half.
    Place(cube, {0, 0, -2}).Require<ModelRenderer>().material.mainTextureOffset.x = 0.5f;
    EXPECT_EQ(Seen(-0.5f, 2), RED);
    EXPECT_EQ(Seen(-0.5f, -2), EMPTY);
    EXPECT_EQ(Seen(0.5f, -2), RED);
}

TEST_F(RendererTest, ACameraDrawsOnlyWhatIsInViewOnItsLayersAndNotExcluded) {
    const char* cube = R"(<ModelRenderer model="Test#Cube"/>)";
    // The view ends at x 4. The cube at 4.5 begins at 3.5 and shows; the one at 5.5 begins at 4.5
    // and is left out.
    Place(cube, {4.5f, 0, 0});
    Place(cube, {5.5f, 0, 0});
    Place(cube).layer = world.layers.Index("Minimap");
    Place(cube).SetActive(false);
    Place(cube).Destroy();
    // The model sits on a child of the object passed in, so the exclusion has to reach what is
    // below it.
    renderer.Exclude(Place(R"(<ModelRenderer name="Child" model="Test#Cube"/>)"));
    world.RunFrames();
    EXPECT_EQ(Seen(3.7f, 0), RED);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(RendererTest, ViewportsAndTargetsPutThePictureElsewhere) {
    Place(R"(<ModelRenderer model="Test#Cube"/>)");
    // The right half of 64 columns has its middle at column 48, where x 2 is read. Outside the
    // viewport the picture is black, not the clear colour. In the 32 pixel target the same
    // viewport has its middle at column 24.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(Seen(2, 0, false), RED);
    EXPECT_EQ(Seen(-2, 0, false), glm::ivec4(0, 0, 0, 255));
    camera.target = std::make_shared<RenderTarget>(glm::ivec2(32));
    EXPECT_EQ(Seen(2, 0), EMPTY);
    EXPECT_EQ(glm::ivec4(camera.target->Read().At(24, 16)), RED);
}

TEST_F(RendererTest, ScreenAndWorldPointsCorrespond) {
    // The viewport covers x 100 to 300, so its middle is 200, 50, and y counts upwards.
    // Orthographic, 8 units fill 100 pixels, so 2 units make 25: 225, 75. At 90 degrees and a
    // distance of 10 the view is 20 units high, 5 pixels to the unit, hence 210, 60. The third
    // number is the distance from the camera.
    world.screenSize = {400, 100};
    camera.viewport = {0.25f, 0, 0.5f, 1};
    camera.fieldOfView = 90;
    for (const auto& [isOrthographic, expected] : {std::pair(true, Vec3(225, 75, 10)), {false, Vec3(210, 60, 10)}}) {
        camera.orthographic = isOrthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreen({2, 0, 2}), expected), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(expected, 10), Vec3(2, 0, 2)), 1e-3f);
    }
}

TEST_F(RendererTest, LightsBrightenAndFogHidesWhatIsBelowIt) {
    GameObject& cube = Place(R"(<ModelRenderer model="Test#Lit"/>)");
    // Until it is turned the sun shines level, so the top face gets nothing from it, and the black
    // sky adds nothing either.
    auto& sun = Place(R"(<DirectionalLight color="#F00" sky="#000"/>)").Require<DirectionalLight>();
    EXPECT_EQ(Seen(0, 0), glm::ivec4(0, 0, 0, 255));
    sun.GetTransform().SetRotation(Euler({90, 0, 0}));
    Place(R"(<PointLight color="#0F0"/>)", {0, 3, 0});
    const glm::ivec4 lit = Seen(0, 0);
    EXPECT_TRUE(lit.r > 60 && lit.g > 40 && lit.b == 0);

    // The cube's top at y 1 is above the plane and keeps its colour. Lowered by 3 it lies at -2,
    // the full depth below the plane, where the fog covers it wholly.
    Place(R"(<FogPlane color="#0F0" depth="2"/>)");
    EXPECT_EQ(Seen(0, 0), lit);
    EXPECT_EQ(Seen(3, 3, false), GREEN);
    cube.transform.SetPosition({0, -3, 0});
    EXPECT_EQ(Seen(0, 0), GREEN);
}

TEST_F(RendererTest, AHighlightOutlinesAndFlashesWhileEnabled) {
    auto& highlight = Place(R"(<Highlight outlineWidth="1" outlineColor="#0F0" flashSeconds=".1"/>
                               <ModelRenderer name="Body" model="Test#Cube"/>)")
                          .Require<Highlight>();
    // The cube ends at x 1, so what shows at 1.3 is the outline. The flash lasts .1 seconds and is
    // over after .2, while the outline stays until the component is disabled.
    EXPECT_EQ(Seen(1.3f, 0), GREEN);
    highlight.HitFlash();
    EXPECT_GT(Seen(0, 0).b, 200);
    world.RunSeconds(0.2f);
    EXPECT_EQ(Seen(0, 0), RED);
    highlight.SetEnabled(false);
    EXPECT_EQ(Seen(1.3f, 0), EMPTY);
}

// Bodies are drawn from the middle of their bounds nearest to the eye onwards, yet a silhouette shows wherever another
// body hides it, whichever came first, and never on its own parts.
TEST_F(RendererTest, ASilhouetteShowsWhereverAnotherBodyHidesIt) {
    // The ledge's small box at height 4 raises the middle of its bounds to 1, above the figure's
    // .5, though the part under the head lies at -2. By its middle the ledge is the nearer body,
    // yet it is the one behind.
    world.resources.AddText("Others.xml", R"(<Models glow="1">
        <Palette paint="#00F"/>
        <Model name="Block"><Box size="2" color="paint"/></Model>
        <Model name="Ledge">
          <Box size="1" at="-3 4 0" color="paint"/>
          <Box size="3 1 3" at="0 -2 2" color="paint"/>
        </Model>
      </Models>)");
    constexpr glm::ivec4 WHITE{255, 255, 255, 255};
    struct Probe {
        float x, z;
        glm::ivec4 seen;
    };
    // At scale 4 the block reaches from y -6 to 2 and swallows the cube, whose top is at 1, so
    // even the cube's corners must show as silhouette.
    const struct {
        const char *name, *hero, *other;
        Vec3 position;
        float scale;
        std::array<Probe, 3> probes;
    } cases[] = {
        {"beside it, nearer", "Cube", "Block", {1, 3, 0}, 1, {{{0.4f, 0, WHITE}, {-0.4f, 0, RED}, {1.3f, 0, BLUE}}}},
        // Its middle is farther than the hero's.
        {"round it", "Cube", "Block", {0, -2, 0}, 4, {{{0, 0, WHITE}, {-0.9f, 0.9f, WHITE}, {2.5f, 0, BLUE}}}},
        // Its middle is nearer than the hero's, whose hat hides the top of its head.
        {"behind it", "Figure", "Ledge", {0, 0, 0}, 1, {{{0, 2, GREEN}, {1.3f, 2, BLUE}, {0, -2, RED}}}},
    };
    for (const auto& [name, hero, other, position, scale, probes] : cases) {
        GameObject& shown =
            Place(fmt::format(R"(<Highlight silhouette="#FFF"/><ModelRenderer model="Test#{}"/>)", hero));
        GameObject& hiding = Place(
            fmt::format(R"(<Object scale="{}"><ModelRenderer model="Others#{}"/></Object>)", scale, other), position);
        for (const auto& [x, z, seen] : probes) EXPECT_EQ(Seen(x, z), seen) << name << " at " << x << ", " << z;
        shown.Destroy();
        hiding.Destroy();
        world.RunFrames();
    }
}

// Without a GPU, meshes are lit ahead on the processor, but for those with a picture. One that is plain white shows
// what the mesh program would have made of the same mesh.
TEST_F(RendererTest, MeshesLitAheadLookAsTheirProgramPaintsThem) {
    world.resources.AddText("White.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#FFF"/></svg>)");
    world.resources.AddText("Statue.xml", R"(<Models>
        <Model name="Statue">
          <Bone name="Top" at="0 0 1.2"><Sphere r="1.6" sides="9" color="#C08040"/></Bone>
          <Bone name="Base" at="0 0 -1.8"><Box size="3.5 1 1.5" color="#4080C0" glow=".3"/></Bone>
        </Model>
        <Model name="Rock"><Sphere r="2.5 1.5 2.5" sides="11" color="#A0A0A0"/></Model>
        <Model name="Glass"><Box size="3" color="#80C0FF80" blend="Alpha"/></Model>
      </Models>)");
    Place(R"(<DirectionalLight color="#FFE0C0" rim="#4060A0"/>)").transform.SetRotation(Euler({60, 30, 0}));
    Place(R"(<PointLight color="#30FF60" range="3"/>)", {1.5f, 1.5f, 1});
    Place(R"(<PointLight color="#FF3030" range="2.5"/>)", {-1.5f, 1, -2});
    // Bodies take their fog at their corners, which a picture does not.
    const struct {
        // A scale with one negative factor mirrors the body, which reverses the winding of its
        // triangles.
        const char *model, *look, *scale;
        bool isFoggy;
        float topOpacity = 1;
    } cases[] = {
        {"Statue", R"(color="#E0F0FF")", "1 1 1", false},   {"Statue", R"(color="#E0F0FF")", "-1 1 1", false},
        {"Statue", R"(color="#E0F0FF99")", "1 1 1", false}, {"Statue", R"(color="#E0F0FF")", "1 1 1", false, 0.5f},
        {"Rock", R"(color="#FFE0E0")", "1 1 -1", true},     {"Glass", "", "1 1 1", true},
        {"Glass", R"(blend="Add")", "1 1 1", true},
    };
    for (const auto& [model, look, scale, isFoggy, topOpacity] : cases) {
        const std::string name = fmt::format("{} {} at {}, {} at the top", model, look, scale, topOpacity);
        if (isFoggy) Place(R"(<FogPlane name="Fog" color="#202040" depth="3"/>)", {0, 0.5f, 0});
        std::array<GameObject*, 2> shown{};
        for (const char* picture : {"", R"(texture="White")"}) {
            // The first pass finds slot 0 null and fills it with the plain body; the second puts
            // the textured one in slot 1, at the same place.
            shown[shown[0] ? 1 : 0] = &Place(fmt::format(
                R"(<Highlight flashColor="#FF00FF88" flashSeconds="4" innerGlow=".5" innerGlowColor="#0FF"/>
                   <Object name="Body" scale="{}"><ModelRenderer model="Statue#{}" {} {}/></Object>)",
                scale, model, look, picture));
        }
        for (GameObject* object : shown) {
            // No frame runs between here and the pictures, so both bodies are caught at the same
            // moment of the flash.
            object->Require<Highlight>().HitFlash();
            auto& body = object->FindChild("Body")->Require<ModelRenderer>();
            if (const GameObject* top = object->FindChild("Body")->FindChild("Top"))
                body.SetOpacity(body.NodeOf(*top), topOpacity);
        }
        std::array<Bitmap, 2> pictures;
        for (size_t drawn = 0; drawn < 2; ++drawn) {
            shown[drawn]->SetActive(true);
            shown[1 - drawn]->SetActive(false);
            pictures[drawn] = renderer.Capture({64, 64}, false);
        }
        int covered = 0;
        for (size_t pixel = 0; pixel < pictures[0].pixels.size(); ++pixel) {
            const glm::ivec4 ahead = pictures[0].pixels[pixel], byProgram = pictures[1].pixels[pixel];
            // A channel may differ by 2 steps of 255. The assertion ends the test at the first
            // pixel beyond that, instead of reporting thousands.
            ASSERT_LE(glm::compMax(glm::abs(ahead - byProgram)), 2) << "pixel " << pixel << " of " << name;
            covered += ahead != glm::ivec4(0, 0, 255, 255);
        }
        // Two pictures of bare blue would agree as well, so more than 500 of the 4096 pixels must
        // show something else.
        EXPECT_GT(covered, 500) << name;
        for (GameObject* object : shown) object->Destroy();
        if (isFoggy) world.Find("Fog")->Destroy();
        world.RunFrames();
    }
}

TEST_F(RendererTest, StaticSceneryIsDrawnInCulledChunksThatTurnWithTheirRoot) {
    GameObject& root = Place(R"(<StaticBatch chunkSize="16"/>
        <ModelRenderer name="Prop" model="Test#Figure" static="true" position="-2 2 0"/>)");
    for (int x = 1; x < 200; ++x)
        root.Require<StaticBatch>().Add("Test#Cube", glm::scale(glm::translate(Mat4(1), {x * 2, 0, 0}), {-1, 1, 1}));
    world.RunFrames();
    // A quarter turn takes +x to -z and +z to +x: the row of cubes now runs down the picture, and
    // the prop's head goes from x -2, z 2 to x 2, z 2.
    root.transform.SetRotation(Turn(90));
    EXPECT_EQ(Seen(0, -3), RED);
    EXPECT_EQ(Seen(2, 2), GREEN);
    // The row reaches x 398 while the view spans 8 units, so two calls mean that the far chunks
    // were skipped.
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    root.FindChild("Prop")->SetActive(false);
    EXPECT_EQ(Seen(2, 2), EMPTY);
    root.FindChild("Prop")->SetActive(true);
    EXPECT_EQ(Seen(2, 2), GREEN);
}

TEST_F(RendererTest, SceneryForASteadyCameraLosesItsBackFacesAndRegainsThemWhenTurned) {
    GameObject& root = Place(R"(<StaticBatch steadyCamera="true" topDown="false"/>)");
    // Blended, because solid back faces are also dropped as they are drawn.
    root.Require<StaticBatch>().Add("Test#Glass", Mat4(1));
    for (const float heading : {0.0f, 180.0f}) {
        root.transform.SetRotation(Turn(heading));
        EXPECT_EQ(Seen(0, 0), RED) << heading;
        // A whole box has 12 triangles, so a smaller count shows that some were left out, while
        // the red pixel shows that the face towards the camera was kept.
        EXPECT_LT(renderer.Stats().triangles, 12) << heading;
    }
}

TEST_F(RendererTest, ACrowdsShadowsAndParticlesAreOneDrawCallEach) {
    for (int index = 0; index < 10; ++index)
        Place(R"(<BlobShadow radius="3"/><ParticleSystem burst="5" sprite="square" color="#0F0" blend="Alpha"/>)",
              {0, 1, 0});
    EXPECT_EQ(Seen(0, 0), GREEN);
    EXPECT_LT(Seen(1, 0, false).b, 100);
    // Ten shadows share one call and fifty particles the other.
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
}

// A ring round the feet: over the floor, under the body, and on the ground still when the body leaps.
TEST_F(RendererTest, AGroundMarkLiesOnTheFloorUnderWhatStandsOnIt) {
    world.resources.AddText("Plate.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#FFF"/></svg>)");
    world.resources.AddText("Floor.xml", R"(<Model><Box size="8 1 8" at="0 -.5 0" color="#00F" glow="1"/></Model>)");
    Place(R"(<ModelRenderer model="Floor"/>)");
    GameObject& hero = Place(R"(<ModelRenderer model="Test#Cube"/>
                                <Object name="Ring"><GroundMark sprite="Plate" radius="2" color="#0F0"/></Object>)");
    for (const float height : {0.0f, 3.0f}) {
        // The cube ends at 1 and the mark, a full square, at 2, so the three probes read body,
        // mark and floor in turn.
        hero.transform.SetPosition({0, height, 0});
        EXPECT_EQ(Seen(0, 0), RED) << "at " << height;
        EXPECT_EQ(Seen(1.5f, -1.5f), GREEN) << "at " << height;
        EXPECT_EQ(Seen(2.5f, 0), BLUE) << "at " << height;
    }
}

TEST_F(RendererTest, ATrailShowsTheWayComeUntilItIsOld) {
    GameObject& arrow =
        Place(R"(<Trail time=".5" width="1" colors="#0F0" sprite="square" blend="Alpha"/>)", {-3, 0, 0});
    renderer.Rehearse();
    world.RunFrames();
    arrow.transform.SetPosition({3, 0, 0});
    // No frame runs between the jump from -3 to 3 and this picture, so the capture itself must
    // stretch the trail to where the arrow is now.
    EXPECT_EQ(Seen(0, 0), GREEN);
    world.RunSeconds(0.6f);
    EXPECT_EQ(Seen(0, 0), EMPTY);
}

}  // namespace
