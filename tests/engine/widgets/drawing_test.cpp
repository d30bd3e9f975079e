/*
 * Draws widgets into a bitmap and compares single pixels, draw calls or whole pictures. The canvas
 * is 1080 by 1920 units with its origin in the middle, and the capture has half that size, so
 * ColorAt translates between the two. A test builds its markup, calls Draw, and only then reads
 * colours and renderer statistics, which belong to the frame just drawn. Some tests place canvases
 * in the world, where a camera decides the scale.
 */
#include "engine/render/camera.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screen_test.h"

namespace engine {
namespace {

class WidgetDrawing : public ScreenTest {
protected:
    void Draw() { picture = renderer.Capture({540, 960}); }

    /// The colour drawn at a place given in canvas units from the middle, as 0xRRGGBB.
    int ColorAt(int x, int y) const {
        // Halves the distance and turns y over, as rows count downwards: (0, 600) is read at pixel
        // (270, 180).
        const glm::u8vec4 pixel = picture.At(270 + x / 2, 480 - y / 2);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    Renderer& renderer = world.Get<Renderer>();
    Bitmap picture;
};

TEST_F(WidgetDrawing, ImagesAreTintedSlicedFilledMaskedAndFaded) {
    // The picture is white with a blue corner of 20 at the top left, and the slices keep that
    // corner 20 wide at size 400. Tinted with cyan, white becomes cyan and blue stays blue, so 10
    // in from the corner is blue and 30 in is already cyan.
    world.resources.AddText("Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"
        data-slice="20 20 20 20"><rect width="80" height="80" fill="#FFF"/><rect width="20" height="20" fill="#00F"/></svg>)");
    // Radial covers 252 degrees clockwise from the top, which leaves out the upper left. Bar spans
    // 200 to 400 and is filled up to 250. Masked is white at alpha 0.4, and 0.4 × 255 = 102 or
    // 0x66, inside a circle of radius 200: (130, -470) lies 184 from its middle, (150, -450) lies
    // 212.
    Show(R"(<Image name="Sliced" sprite="Flag" color="#00FFFF" size="400" at="0 600"/>
            <Image name="Radial" color="#FF0000" size="200" fill="Clockwise" fillAmount="0.7"/>
            <Image name="Bar" color="#00FF00" size="200" at="300 0" fillAmount="0.25"/>
            <CanvasGroup name="Group" alpha="0.4" size="400" at="0 -600">
              <Mask round="true"/> <Image name="Masked" size="900"/>
            </CanvasGroup>)");
    Draw();
    const struct {
        int x, y, color;
    } cases[] = {
        {-190, 790, 0x0000FF}, {-170, 790, 0x00FFFF}, {-190, 410, 0x00FFFF}, {-210, 790, 0},
        {50, 50, 0xFF0000},    {-50, -50, 0xFF0000},  {-50, 50, 0},          {240, 0, 0x00FF00},
        {260, 0, 0},           {190, -600, 0x666666}, {130, -470, 0x666666}, {150, -450, 0},
    };
    for (const auto [x, y, color] : cases) EXPECT_EQ(ColorAt(x, y), color) << "at " << x << ", " << y;
}

TEST_F(WidgetDrawing, AGlyphStandsInTheMiddleOfItsBoxAndOfItsOutline) {
    Show(R"(<Text name="It" text="■" fontSize="200" color="#FFFFFF" outline="20" outlineColor="#FF0000"/>)");
    Draw();
    // White at 74, red at 94 and nothing at 106 on all four sides leave little room for the glyph
    // or its outline to sit off centre.
    for (const glm::ivec2& way : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_EQ(ColorAt(way.x * 74, way.y * 74), 0xFFFFFF);
        EXPECT_EQ(ColorAt(way.x * 94, way.y * 94), 0xFF0000);
        EXPECT_EQ(ColorAt(way.x * 106, way.y * 106), 0);
    }
}

TEST_F(WidgetDrawing, TheWholeKitFitsItsBoxesTakesFewDrawsAndIsSkippedWhenHidden) {
    GameObject& gallery = world.Instantiate("Widgets/Gallery");
    for (Text* text : gallery.GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->Object().Path();
        for (const PlacedGlyph& glyph : text->GetLayout().glyphs) EXPECT_TRUE(widgets.fonts.HasGlyph(glyph.code));
    }
    Draw();
    EXPECT_LE(renderer.Stats().drawCalls, 4);

    Show("<Image name='Curtain'/>");
    Draw();
    // Only the curtain's own quad is left: the widgets it covers are not drawn.
    EXPECT_EQ(renderer.Stats().triangles, 2);
}

TEST_F(WidgetDrawing, PicturesSurviveTheAtlasFillingUpWithinAFrame) {
    // Each filler has a name of its own, so that each needs its own place in the atlas. The
    // pictures are empty and let First show through from beneath.
    for (int index = 0; index < 24; ++index)
        world.resources.AddText(fmt::format("Filler{}.svg", index), "<svg width='9' height='9'></svg>");
    Show(R"(<Image name="First" sprite="Images/Kit/Circle" color="#FF0000" size="100"/>
            <Repeat count="24" index="i"><Image name="Filler" sprite="Filler$i" size="900"/></Repeat>
            <Image name="Last" sprite="Images/Kit/Circle" color="#00FF00" size="100" at="200 0"/>)");
    Draw();
    EXPECT_GT(renderer.Stats().drawCalls, 1) << "the atlas did not fill up";
    EXPECT_EQ(ColorAt(0, 0), 0xFF0000);
    EXPECT_EQ(ColorAt(200, 0), 0x00FF00);
}

TEST_F(WidgetDrawing, PicturesSurviveTheAtlasGrowingBetweenFrames) {
    // Later stays hidden for the first draw, so its large picture is needed only in the second,
    // when First already has its place in the atlas.
    Show(R"(<Image name="First" sprite="Images/Kit/Circle" color="#FF0000" size="100" at="0 600"/>
            <Image name="Later" sprite="Images/Kit/Circle" color="#00FF00" size="900" active="false"/>)");
    Draw();
    world.Find("First")->Parent()->FindChild("Later")->SetActive(true);
    Draw();
    EXPECT_EQ(ColorAt(0, 600), 0xFF0000);
    // This point is in the corner of First's box but outside its circle, about 65 from the middle
    // against a radius of 50. It could be painted if First now read from the wrong part of the
    // atlas.
    EXPECT_EQ(ColorAt(-46, 646), 0);
    EXPECT_EQ(ColorAt(0, -420), 0x00FF00);
    EXPECT_EQ(ColorAt(-420, -420), 0);
}

/// Sliced, covering, grown and framed drawings, each shown only in the frame after the one that prepared it.
Bitmap DrawPictures(bool prepared) {
    support::TestWorld world;
    GameObject& root = world.Build(R"(<Template><Canvas/>
        <Image name="Sliced" sprite="Images/Kit/Window" size="500 300" at="0 700" active="false"/>
        <Image name="Covering" sprite="Images/Kit/Glow" cover="true" size="300 700" at="-300 0" active="false"/>
        <Image name="Grown" sprite="Images/Kit/Circle" color="#00FF00" size="200" scale="1.7" at="300 0"
               active="false"/>
        <Image name="Framed" sprite="Images/Kit/Rounded" frame="Images/Kit/Circle" size="160" at="0 -700"
               active="false"/>
        </Template>)");
    auto& renderer = world.Get<Renderer>();
    renderer.Capture({540, 960});
    const char* names[] = {"Sliced", "Covering", "Grown", "Framed"};
    for (const char* name : names)
        if (prepared) world.Get<Widgets>().Prepare(Ref(root.FindChild(name))->Require<Image>());
    // Both variants draw the same number of frames, so that the Prepare calls are all that differs
    // between them.
    renderer.Capture({540, 960});
    for (const char* name : names) Ref(root.FindChild(name))->SetActive(true);
    return renderer.Capture({540, 960});
}

TEST(WidgetPreparing, APreparedPictureIsDrawnAsOneMadeWhenFirstShown) {
    const Bitmap prepared = DrawPictures(true), unprepared = DrawPictures(false);
    ASSERT_EQ(prepared.size, unprepared.size);
    EXPECT_TRUE(prepared.pixels == unprepared.pixels);
    // Two blank pictures would be equal as well, so at least one pixel has to differ from the
    // first.
    EXPECT_NE(std::ranges::count(prepared.pixels, prepared.pixels.front()), std::ssize(prepared.pixels));
}

/// The same drawings shown from the first frame on, which the renderer may be told to prepare for before it draws.
Bitmap DrawFirstFrame(bool prepared) {
    support::TestWorld world;
    world.Build(R"(<Template><Canvas/>
        <Image name="Sliced" sprite="Images/Kit/Window" size="500 300" at="0 700"/>
        <Image name="Covering" sprite="Images/Kit/Glow" cover="true" size="300 700" at="-300 0"/>
        <Image name="Grown" sprite="Images/Kit/Circle" color="#00FF00" size="200" scale="1.7" at="300 0"/>
        <Image name="Framed" sprite="Images/Kit/Rounded" frame="Images/Kit/Circle" size="160" at="0 -700"/>
        </Template>)");
    auto& renderer = world.Get<Renderer>();
    if (prepared) renderer.PrepareOverlay({540, 960});
    return renderer.Capture({540, 960});
}

TEST(WidgetPreparing, AScreenPreparedBeforeItsFirstFrameIsDrawnAsOneThatWasNot) {
    const Bitmap prepared = DrawFirstFrame(true), unprepared = DrawFirstFrame(false);
    ASSERT_EQ(prepared.size, unprepared.size);
    EXPECT_TRUE(prepared.pixels == unprepared.pixels);
    EXPECT_NE(std::ranges::count(prepared.pixels, prepared.pixels.front()), std::ssize(prepared.pixels));
}

TEST_F(WidgetDrawing, BarsInTheWorldFollowTheirObjectsInOneDraw) {
    // The camera shows 9.6 world units above its middle on 960 canvas units, so one unit is 100.
    // The first bar stands at (200, -800) and is 20 high, the next at -760, which leaves -780
    // bare. Sign is 4 × 0.5 = 2 units wide, from -400 to -200. Held belongs far above the screen
    // and is stopped 300 below its top, at 660.
    world.Build(R"(<Template>
        <Camera name="Eye" orthographic="true" orthographicSize="9.6" position="0 0 -10"/>
        <Repeat count="40" index="i">
          <Canvas name="Bar" space="Pinned" size="100 20" position="2 ${i * 0.4 - 8} 0">
            <Image color="#FF0000"/> <Text name="Number" text="$i" size="80 40" at="100 0" outline="2"/>
          </Canvas>
        </Repeat>
        <Canvas name="Sign" space="World" size="4 2" scale="0.5" position="-3 0 0"><Image color="#0000FF"/></Canvas>
        <Canvas name="Held" space="Pinned" headroom="300" size="100 20" position="-2 50 0"><Image color="#00FF00"/></Canvas>
      </Template>)");
    Draw();
    EXPECT_EQ(ColorAt(240, -800), 0xFF0000);
    EXPECT_EQ(ColorAt(240, -780), 0);
    EXPECT_EQ(ColorAt(-390, 40), 0x0000FF);
    EXPECT_EQ(ColorAt(-410, 40), 0);
    EXPECT_EQ(ColorAt(-200, 660), 0x00FF00);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(WidgetDrawing, BarsThatKeepClearStayOnTheScreenAndOffWhatIsMarked) {
    world.Build(R"(<Template>
        <Camera name="Eye" orthographic="true" orthographicSize="9.6" position="0 0 -10"/>
        <Canvas name="UnderThePanel" space="Pinned" keepsClear="true" size="200 40" position="0 8 0">
          <Image color="#FF0000"/>
        </Canvas>
        <Canvas name="AtTheEdge" space="Pinned" keepsClear="true" size="200 40" position="-5.3 0 0">
          <Image color="#00FF00"/> <Text name="Nameless" text="" size="600 40"/>
        </Canvas>
        <Canvas name="Heedless" space="Pinned" size="200 40" position="3 8 0"><Image color="#FF00FF"/></Canvas>
        <Canvas name="Held" space="Pinned" keepsClear="true" headroom="300" size="200 40" position="-9 -5 0">
          <Image color="#FFFF00"/>
        </Canvas>
        <Canvas name="Hud">
          <Image name="Panel" color="#0000FF" size="1080 300" anchor="top"><KeepClear/></Image>
        </Canvas>
      </Template>)");
    Draw();
    // The panel covers 660 to 960 above the middle, so the first bar drops from 780 to 820 down to 620 to 660.
    EXPECT_EQ(ColorAt(0, 650), 0xFF0000);
    EXPECT_EQ(ColorAt(0, 670), 0x0000FF);
    EXPECT_EQ(ColorAt(0, 610), 0);
    // The second reached from -630 to -430, and now from 16 inside the edge at -540, -524 to -324; its empty text is
    // not part of it.
    EXPECT_EQ(ColorAt(-532, 0), 0);
    // Were the empty text counted, 300 to each side, the bar would begin only at -324 and this
    // place would be bare.
    EXPECT_EQ(ColorAt(-516, 0), 0x00FF00);
    EXPECT_EQ(ColorAt(-332, 0), 0x00FF00);
    EXPECT_EQ(ColorAt(-316, 0), 0);
    // One that does not keep clear stays under the panel.
    EXPECT_EQ(ColorAt(300, 650), 0);
    EXPECT_EQ(ColorAt(300, 790), 0x0000FF);
    // One with headroom stays in view though its place is far off to the left: by the edge, from -524 to -324.
    EXPECT_EQ(ColorAt(-516, -500), 0xFFFF00);
    EXPECT_EQ(ColorAt(-332, -500), 0xFFFF00);
    EXPECT_EQ(ColorAt(-316, -500), 0);
}

TEST_F(WidgetDrawing, AnImageShowsACamerasTargetUpright) {
    // Sign fills the upper half of what the camera sees, 0 to 1 out of -1 to 1, over a blue
    // ground. A picture shown upside down would swap the two colours.
    world.Build(R"(<Template>
        <Camera name="Eye" orthographic="true" orthographicSize="1" position="0 0 -10" clearColor="#0000FF"/>
        <Canvas name="Sign" space="World" size="2 1" position="0 0.5 0"><Image color="#FF0000"/></Canvas>
      </Template>)");
    Show("<Image name='Map' size='400'/>");
    // The camera draws into the very target that the image shows.
    The<Image>("Map").renderTarget = The<Camera>("Eye").target = std::make_shared<RenderTarget>(glm::ivec2(64));
    Draw();
    EXPECT_EQ(ColorAt(0, 100), 0xFF0000);
    EXPECT_EQ(ColorAt(0, -100), 0x0000FF);
}

TEST_F(WidgetDrawing, AModelIsDrawnBetweenTheWidgetsAroundIt) {
    // The stage's middle is 240 in from the right edge at 540, so the figure stands around x =
    // 300. Blue at (300, 200) would mean that the model was missing or hidden by Behind, and green
    // at 150 shows that InFront still lies above it.
    Show(R"(<Image name="Behind" color="#0000FF"/>
            <Rect name="Stage" anchor="right" size="400" pivot="center" margin="240">
              <Object name="Figure" scale="300"><ModelRenderer model="Samples/Imp"/></Object>
            </Rect>
            <Image name="InFront" color="#00FF00" size="400 40" at="300 150"/>)");
    Draw();
    EXPECT_NE(ColorAt(300, 200), 0x0000FF);
    EXPECT_EQ(ColorAt(300, 150), 0x00FF00);
    EXPECT_EQ(ColorAt(0, 200), 0x0000FF);
}

}  // namespace
}  // namespace engine
