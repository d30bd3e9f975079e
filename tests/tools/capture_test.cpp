/*
 * Drives the picture-taking tools by key presses and checks what they show, store and write. A
 * test opens a shipped scene or the small one with three pieces, may redirect the output to a
 * scratch folder, and then presses keys. The saved PNG files are read back, both by name and by
 * pixel. Redirect has to follow the opening of a scene, since it changes the tool that stands in
 * the current world.
 */
#include <fstream>

#include "engine/render/gpu/bitmap.h"
#include "tool_test.h"
#include "tools/capture/character_screen_shot.h"
#include "tools/capture/icon_make.h"

namespace zorvi {
namespace {

using testing::ElementsAre;

class CaptureTest : public ToolTest {
protected:
    /// Sends the open tool's pictures to a folder that does not exist yet.
    CaptureTool& Redirect() {
        // A restart builds a new tool, so the folder has to be set again after each Open.
        auto& tool = *GetWorld().FindComponent<CaptureTool>();
        tool.outputFolder = folder;
        return tool;
    }

    std::set<std::string> Saved() const {
        // A set is sorted, so the expected names can be listed in order, whatever order the
        // directory gives.
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder)) names.insert(file.path().filename());
        return names;
    }

    Bitmap Picture(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return Bitmap::FromPng(std::string(std::istreambuf_iterator(file), {}));
    }

    // The tool's list follows the roots as it names them, First before Second, though the scene
    // holds them the other way round. That makes the weapon 0, the protector 1 and the relic 2.
    void OpenThreePieces() {
        OpenXml(R"(<Scene>
          <Object template="Prefabs/Tools/IconStudio"/>
          <EquipIconMake name="Tool" pictureSize="32" ConfirmTargetObjectRoot="First Second"/>
          <Object name="Second"><Object name="Relic_9900000"/></Object>
          <Object name="First"><Object name="Weapon_2301000"/><Object name="Protector_4002000"/></Object>
        </Scene>)");
    }

    support::ScratchFolder scratch;
    // Built from scratch, so it must be declared after it.
    const std::filesystem::path folder = scratch.Path() / "pictures";
};

/// The box around all that is not wholly transparent: left, top, right and bottom pixel.
glm::ivec4 DrawnBox(const Bitmap& picture) {
    // Starts inside out, so the first drawn pixel sets both corners. A wholly transparent picture
    // gives its own size and then -1, -1.
    glm::ivec2 least = picture.size, most(-1);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).a == 0) continue;
            least = glm::min(least, {x, y});
            most = glm::max(most, {x, y});
        }
    }
    return {least, most};
}

TEST_F(CaptureTest, EquipmentIsFramedByItsKindAndTheListWraps) {
    OpenThreePieces();
    const struct {
        Key key;
        const char *name, *stored;
        Vec3 camera;
        // From index 0 the three presses of Digit1 go to 1, 2 and back to 0, and Digit2 then steps
        // back over the start to 2.
        float size;
    } steps[] = {{Key::Digit1, "Protector_4002000", "1", {-0.17f, 1.211f, 2}, 0.6f},
                 {Key::Digit1, "Relic_9900000", "2", {0, 0, 2}, 1},
                 {Key::Digit1, "Weapon_2301000", "0", {0, 0.928f, 2}, 1.2f},
                 {Key::Digit2, "Relic_9900000", "2", {0, 0, 2}, 1}};
    for (const auto& step : steps) {
        player.Press(step.key);
        EXPECT_TRUE(IsShown(step.name)) << step.name;
        // The piece shown before has to go when the next one comes.
        EXPECT_EQ(ShownIn("First").size() + ShownIn("Second").size(), 1u);
        EXPECT_EQ(Store().Get("ICON_MAKE_LAST_INDEX"), step.stored);
        EXPECT_THAT(Object("MainCamera").transform.LocalPosition(), IsNear(step.camera));
        EXPECT_EQ(Object("MainCamera").Require<Camera>().orthographicSize, step.size);
    }
}

TEST_F(CaptureTest, SpaceSavesAllEquipmentWhateverIsPressedMeanwhile) {
    OpenThreePieces();
    Redirect();
    player.Press(Key::Digit1);
    player.Press(Key::Space);
    EXPECT_FALSE(IsShown("PicGuide"));
    // This press comes while the guide is still hidden, in the middle of the saving. It must
    // neither drop a picture nor end the run early.
    player.Press(Key::Digit1);
    ASSERT_TRUE(session.RunUntil([&] { return IsShown("PicGuide"); }, 2));

    EXPECT_THAT(Saved(), ElementsAre("2301000.png", "4002000.png", "9900000.png"));
    // The run ends on the last piece of the list.
    EXPECT_TRUE(IsShown("Relic_9900000"));
}

TEST_F(CaptureTest, AnIconToolResumesWhereItWasLeftOnlyWhenAskedTo) {
    Open("WeaponIcons");
    // Steps back from the start of the list to its end, which leaves a high index in the store.
    player.Press(Key::Digit2);
    Open("WeaponIcons");
    EXPECT_TRUE(IsShown("Weapon_2513000"));
    Open("ProtectorIcons");  // Its list is too short for that index.
    EXPECT_TRUE(IsShown("Protector_3000000"));
    player.Press(Key::Digit1);
    // The store now holds an index other than 0, but this scene's tool does not ask to resume, so
    // it begins with the first piece.
    OpenThreePieces();
    EXPECT_TRUE(IsShown("Weapon_2301000"));
}

TEST_F(CaptureTest, AnEnemyIsSavedUnderItsIdFillingATransparentPicture) {
    Open("EnemyIcons");
    Redirect().pictureSize = 100;
    player.Press(Key::Digit1);
    player.Press(Key::Space);
    session.Run(0.1f);

    EXPECT_EQ(Store().Get("ENEMY_ICON_MAKE_LAST_INDEX"), "1");
    EXPECT_TRUE(IsShown("PicGuide"));
    ASSERT_THAT(Saved(), ElementsAre("101010.png"));
    const Bitmap picture = Picture("101010.png");
    const glm::ivec4 box = DrawnBox(picture);
    EXPECT_EQ(picture.size, glm::ivec2(100));
    EXPECT_EQ(picture.At(50, 50).a, 255);
    // Pixels run from 0 to 99. At least one clear pixel must remain on each side, and the longer
    // side of the box must span 90 pixels or more.
    EXPECT_GT(std::min(box.x, box.y), 0);
    EXPECT_LT(std::max(box.z, box.w), 99);
    EXPECT_GT(std::max(box.z - box.x, box.w - box.y), 88);

    // The key is a switch: the first press slows time, and the second brings it back to 1,
    // although the key is held both times.
    EXPECT_EQ(TimeScaleWhileHolding(Key::Digit3), 0.01f);
    EXPECT_EQ(TimeScaleWhileHolding(Key::Digit3), 1);
}

TEST_F(CaptureTest, AFolderThatCannotBeMadeIsAnErrorAndTheGuideReturns) {
    Open("EnemyIcons");
    Redirect();
    // A plain file takes the folder's name, so the folder cannot be created.
    std::ofstream(folder) << "in the way";
    EXPECT_THROW(player.Press(Key::Space), playtest::Failure);
    session.Run(0.1f);
    EXPECT_TRUE(IsShown("PicGuide"));
}

TEST_F(CaptureTest, TheHeroIsStyledByKeysAndSavedUnderTheTime) {
    Open("HeroScreenshots");
    EXPECT_TRUE(IsShown("Chr_Head_Male_00"));
    EXPECT_FALSE(IsShown("Female_Parts"));
    // Digit2 and Digit1 step in opposite directions, here across the seam between the last hair
    // and the first.
    player.Press(Key::Digit2);
    EXPECT_THAT(ShownIn("All_01_Hair"), ElementsAre("Chr_Hair_38"));
    player.Press(Key::Digit1);
    EXPECT_THAT(ShownIn("All_01_Hair"), ElementsAre("Chr_Hair_01"));
    // Head and eyebrows go and return together.
    player.Press(Key::Digit3);
    EXPECT_FALSE(IsShown("Chr_Head_Male_00") || IsShown("Chr_Eyebrow_Male_03"));
    player.Press(Key::Digit3);
    EXPECT_TRUE(IsShown("Chr_Head_Male_00") && IsShown("Chr_Eyebrow_Male_03"));

    using namespace std::chrono;
    // Taking off the UTC offset makes the local time 14:07:09 in whatever zone the test runs,
    // which is the time the file name shows.
    session.device.now = sys_days(2031y / 3 / 5) + 14h + 7min + 9s - session.device.UtcOffset();
    Redirect();
    player.Press(Key::Digit0);
    session.Run(0.1f);
    ASSERT_THAT(Saved(), ElementsAre("2031-03-05 14-07-09.png"));
    const Bitmap picture = Picture("2031-03-05 14-07-09.png");
    EXPECT_EQ(picture.size, session.options.size);
    // The picture is 135 by 240, so x 67 is the middle column. The hero covers its centre, while
    // five rows above the bottom edge nothing is drawn.
    EXPECT_EQ(picture.At(67, 120).a, 255);
    EXPECT_EQ(picture.At(67, 235).a, 0);
}

}  // namespace
}  // namespace zorvi
