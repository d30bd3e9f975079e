/*
 * Builds small widget trees from markup and compares the rectangles they end up with against
 * figures worked out by hand. Show puts the markup on a canvas, and ScreenRect or RectOf reads a
 * widget's place back with y growing upwards. The tests run no frames themselves, so a rectangle
 * read straight after a change must already reflect it.
 */
#include "engine/widgets/layout/layout.h"

#include "engine/widgets/text.h"
#include "screen_test.h"
#include "support/fake_device.h"

namespace engine {
namespace {

using WidgetLayout = ScreenTest;

// Margins read left, top, right, bottom: in the third case the top is 1920 - 20 = 1900 and the
// right 1080 - 30 = 1050, while the bottom 40 has no effect on a fixed height. Scale works about
// the pivot, so a doubled 100 centred on the left edge spans -100 to 100.
TEST_F(WidgetLayout, AttributesPlaceARectangle) {
    const struct {
        const char* attributes;
        std::array<long, 4> sides;
    } cases[] = {
        {"", {0, 0, 1080, 1920}},
        {"size='200 100' at='10 -20'", {450, 890, 650, 990}},
        {"anchor='top' height='100' margin='10 20 30 40'", {10, 1800, 1050, 1900}},
        {"anchor='bottom right' size='100' margin='20'", {960, 20, 1060, 120}},
        {"size='200 100' width='fill' area='0.5 0 1 0.5'", {540, 430, 1080, 530}},
        {"anchor='left' size='100' pivot='center' scale='2'", {-100, 860, 100, 1060}},
        {"size='200 100' rotation='0 0 90'", {490, 860, 590, 1060}},
    };
    for (const auto& [attributes, sides] : cases) {
        GameObject& canvas = Show(fmt::format("<Object name='Plain'><Rect name='It' {}/></Object>", attributes));
        EXPECT_EQ(Sides(canvas.FindDescendant("It")->Require<RectTransform>().ScreenRect()), sides) << attributes;
    }
}

TEST_F(WidgetLayout, CanvasGrowsOnTallScreensAndIsCentredOnWideOnes) {
    support::FakeDevice device;
    device.safeArea = {{0, 0.05f}, {1, 0.9f}};
    world.Provide<Device>(device);
    Canvas& canvas = Show("<Rect name='Corner' anchor='top left' size='100'/>").Require<Canvas>();

    // Narrower than 1080:1920, so the width sets the scale, 540 / 1080 = 0.5, and the canvas grows
    // to 1200 / 0.5 = 2400 units. The safe area leaves out 10% above and 5% below: 240 and 120
    // units.
    world.screenSize = {540, 1200};
    EXPECT_EQ(Sides(RectOf("Corner")), Sides(0, 1150, 50, 1200));
    EXPECT_NEAR(canvas.UnsafeEdges().top, 240, 0.01);
    EXPECT_NEAR(canvas.UnsafeEdges().bottom, 120, 0.01);

    // Here the height sets the scale, again 0.5, and the 540 pixel wide canvas starts at (1540 -
    // 540) / 2 = 500.
    world.screenSize = {1540, 960};
    EXPECT_EQ(Sides(RectOf("Corner")), Sides(500, 910, 550, 960));
}

TEST_F(WidgetLayout, RowSharesSpareRoomAndSkipsHiddenChildren) {
    Show(R"(<Row name="Row" anchor="bottom left" size="1000 100" spacing="10" padding="20 5">
              <Rect name="Fixed" size="140 50"/> <Rect name="Off" width="500" active="false"/>
              <Rect name="First"/> <Rect name="Backdrop" ignoreLayout="true"/> <Rect name="Second"/>
            </Row>)");
    EXPECT_EQ(Sides(RectOf("Fixed")), Sides(20, 25, 160, 75));
    // The padding leaves 960; less 140 for Fixed and two gaps of 10, the two unsized children
    // share 800. Without First there is one gap and Second takes all 810.
    EXPECT_EQ(Sides(RectOf("Second")), Sides(580, 5, 980, 95));
    EXPECT_EQ(Sides(RectOf("Backdrop")), Sides(0, 0, 1000, 100));

    Named("First").Destroy();
    EXPECT_EQ(Sides(RectOf("Second")), Sides(170, 5, 980, 95));
}

TEST_F(WidgetLayout, FittedGridInAFittedColumnGrowsWithItsCellsAndLetsGoWhenDisabled) {
    Show(R"(<Column name="Column" anchor="top left" width="340" spacing="20" fit="true">
              <Grid name="Grid" cell="100" spacing="10" fit="true">
                <Repeat count="4" index="i"><Rect name="Cell_$i" size="100"/></Repeat>
              </Grid>
              <Rect name="Footer" height="50"/>
            </Column>)");
    // Three cells and two gaps take 320 of the 340, so the grid starts 10 in and the fourth cell
    // wraps. Two rows make 210, plus 20 and the footer's 50: the column is 280 high.
    EXPECT_EQ(Sides(RectOf("Cell_2")), Sides(230, 1820, 330, 1920));
    EXPECT_EQ(Sides(RectOf("Cell_3")), Sides(10, 1710, 110, 1810));
    EXPECT_EQ(Sides(RectOf("Column")), Sides(0, 1640, 340, 1920));

    The<GridLayout>("Grid").SetEnabled(false);
    EXPECT_EQ(RectOf("Cell_2"), RectOf("Cell_3"));
}

TEST_F(WidgetLayout, FittedTextPushesWhatFollowsAndABoxedOneReportsOverflow) {
    widgets.translate = [](const std::string& key) { return key == "GREETING" ? "one\ntwo\nthree" : "?"; };
    Show(R"(<Column name="Column" anchor="top" height="900">
              <Text name="Fitted" key="GREETING" fontSize="100" lineSpacing="1.5" fit="Height"/>
              <Text name="Boxed" key="GREETING" fontSize="100" height="100"/>
            </Column>)");
    // The fitted text came out 410 high, so the next widget's top is at 1920 - 410 = 1510.
    EXPECT_EQ(Sides(RectOf("Boxed")), Sides(0, 1410, 1080, 1510));
    EXPECT_FALSE(The<Text>("Fitted").Overflows());
    EXPECT_TRUE(The<Text>("Boxed").Overflows());

    The<Text>("Boxed").SetText("one");
    EXPECT_FALSE(The<Text>("Boxed").Overflows());
}

TEST_F(WidgetLayout, AMissingPictureIsAnErrorAtItsLine) {
    try {
        Show("\n\n<Image name='It' sprite='Images/Nowhere'/>");
        FAIL() << "it loaded";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("Built0.xml:3"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine
