// Draws a dungeon's floor or stage as the game would: three views from the game's camera, and the whole of it.
// Also takes the pictures on the dungeons' cards.

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/desktop_device.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/renderer.h"
#include "foundation/co.h"
#include "foundation/constants/dungeon_seeds.h"
#include "foundation/foundation.h"
#include "framework/dungeon/components.h"
#include "runtime/level/components.h"
#include "runtime/level/floor_builder.h"

namespace {

using namespace zorvi;

constexpr char USAGE[] =
    "usage: floor_preview OUT.png DUNGEON_ID [stage | NUMBER of a known-good seed, from 0]\n"
    "       floor_preview FOLDER cards\n";
constexpr float GAME_CAMERA_DISTANCE = 27;
// Three of these and one overview make a page 3 * 450 + 650 = 2000 pixels wide. The overview must
// be just as high, since the page takes its height from here.
const glm::ivec2 VIEW_SIZE{450, 800};
const glm::ivec2 OVERVIEW_SIZE{650, 800};
constexpr int CARD_COUNT = 14;
const glm::ivec2 CARD_SIZE{784, 168};
/// A card looks at the boss's monument from low down, and keeps it to the right of the caption.
constexpr float CARD_PITCH = 24;
constexpr float CARD_FIELD_OF_VIEW = 15;
constexpr Vec3 CARD_FOCUS{-7, 2.4f, 0};
/// Coarser colours halve the size of the file.
constexpr uint8_t CARD_COLOR_MASK = 0xF8;

/// As tall as the hero.
constexpr char FIGURE_MODEL[] = R"(
    <Model>
      <Cylinder r=".45 .3" h="1.1" at="0 .55 0" color="#D64032"/>
      <Sphere r=".45" at="0 1.5 0" color="#F0C8A0"/>
    </Model>)";
// Refers to the model by the name under which ShootPage registers FIGURE_MODEL.
constexpr char FIGURE[] = R"(<Template><BlobShadow/><ModelRenderer model="FigureModel"/></Template>)";

// Chooses what GenerateDungeon will build: the dungeon's last level for "stage", otherwise level 1
// with the known-good seed at the given index. Text that is not a number, or an index past the
// array, throws from stoul or at and ends up as a message in main.
void Depart(DungeonManager& dungeons, std::string_view id, std::string_view floor) {
    const auto dungeon = std::ranges::find(dungeons.Items, id, &DungeonInfo::ID);
    if (dungeon == dungeons.Items.end()) throw std::invalid_argument("there is no such dungeon");
    dungeons.SetDepartureInfo(dungeon->DungeonType, floor == "stage" ? dungeon->MaxLevel : 1);
    if (floor != "stage") dungeons.DungeonBuildSeed = CO::DUNGEON_SUCCESS_SEED_ARRAY.at(std::stoul(std::string(floor)));
}

/// Where the figure stands: at the start, among the enemies or by a chest, and by the gate or the portal.
std::array<Vec3, 3> FindSpots(World& world) {
    // A floor that marks a place for the portal gets one here, because the last spot falls back on
    // "Portal" when there is no "Frame".
    if (const GameObject* point = world.FindWithTag(CO::TAG_SPAWN_POS_NEXT_STAGE_POTAL))
        world.Instantiate("Prefabs/Dungeons/Portal", point->transform.Position());
    // Three units back along FORWARD, so that the figure stands in front of the object and not
    // inside it.
    const auto before = [](GameObject* object) { return Ref(object)->transform.Position() - FORWARD * 3.0f; };
    GameObject* chest = world.Find("Chest");
    GameObject* gate = world.Find("Frame");
    return {Ref(world.FindWithTag(CO::TAG_SPAWN_POS_PLAYER))->transform.Position(),
            before(chest ? chest : world.FindWithTag(CO::TAG_SPAWN_POS_ENEMY)),
            before(gate ? gate : world.Find("Portal"))};
}

// Keeps the camera's rotation and moves it back from the focus along its own line of sight, so the
// focus lands in the middle of the picture. Callers must set the rotation and the lens beforehand.
Bitmap Shoot(World& world, Camera& camera, Vec3 focus, float distance, glm::ivec2 size) {
    camera.GetTransform().SetPosition(focus - camera.GetTransform().Forward() * distance);
    // Lets one second of game time pass, 20 * 0.05, so the picture shows the world after it has
    // run with the camera in its new place.
    for (int frame = 0; frame < 20; ++frame) world.Tick(0.05f);
    Renderer& renderer = world.Get<Renderer>();
    Bitmap picture = renderer.Capture(size);
    fmt::print("{} triangles in {} draw calls\n", renderer.Stats().triangles, renderer.Stats().drawCalls);
    return picture;
}

// Leaves the camera orthographic and the fog changed, so it has to be the last picture taken of a
// world.
Bitmap ShootOverview(World& world, Camera& camera, const DungeonFloor& floor) {
    const GridModel& model = floor.Model();
    const GridPoint size = model.cells.Bounds().Size();
    camera.orthographic = true;
    // Scales the view with the floor's two sides together: 40 by 30 cells of size 2 give (40 + 30)
    // * 2 * 0.46 = 64.4.
    camera.orthographicSize = static_cast<float>(size.x + size.z) * model.cellSize * 0.46f;
    // The camera stands 150 units from the floor's centre, and the far side of a large floor must
    // still be in range.
    camera.farPlane = 400;
    world.Find("FogRenderer")->Require<FogPlane>().distances = Lighting::Fog().distances;
    return Shoot(world, camera, floor.GetTransform().ToWorld(model.RoomCenter(model.cells.Bounds())), 150,
                 OVERVIEW_SIZE);
}

Bitmap ShootPage(World& world, const DungeonFloor& floor) {
    // Both texts must be registered before the figure is instantiated from them.
    world.resources.AddText("FigureModel.xml", FIGURE_MODEL);
    world.resources.AddText("Figure.xml", FIGURE);
    Transform& figure = world.Instantiate("Figure").transform;
    Camera& camera = world.Find("MainCamera")->Require<Camera>();
    Bitmap page({3 * VIEW_SIZE.x + OVERVIEW_SIZE.x, VIEW_SIZE.y});
    int left = 0;
    for (const Vec3& spot : FindSpots(world)) {
        figure.SetPosition(spot);
        // Aims one unit above the spot, at the figure's body and not at its feet.
        page.Paste(Shoot(world, camera, spot + UP, GAME_CAMERA_DISTANCE, VIEW_SIZE), {left, 0});
        left += VIEW_SIZE.x;
    }
    // By now left is 3 * 450 = 1350, where the overview's column begins.
    page.Paste(ShootOverview(world, camera, floor), {left, 0});
    return page;
}

// Takes the floor only to match the function pointer that Photograph expects. It needs a
// "Monument" in the world, so SaveCards asks for stages.
Bitmap ShootCard(World& world, const DungeonFloor&) {
    Camera& camera = world.Find("MainCamera")->Require<Camera>();
    camera.GetTransform().SetRotation(Turn(CARD_PITCH, RIGHT));
    camera.fieldOfView = CARD_FIELD_OF_VIEW;
    const Vec3 monument = Ref(world.Find("Monument"))->transform.Position();
    Bitmap card = Shoot(world, camera, monument + CARD_FOCUS, GAME_CAMERA_DISTANCE, CARD_SIZE);
    // Clears the low three bits of red, green and blue, so 215 becomes 208; alpha is left whole.
    for (glm::u8vec4& pixel : card.pixels) pixel &= glm::u8vec4(glm::u8vec3(CARD_COLOR_MASK), 0xFF);
    return card;
}

// Sets up a whole game world for one picture, builds the floor and hands both to shoot. Nothing is
// shared between calls, so one card cannot affect the next. The picture must be taken before
// returning, since the world and the floor end with this function.
Bitmap Photograph(std::string_view id, std::string_view floor, Bitmap (*shoot)(World&, const DungeonFloor&)) {
    DesktopDevice device("Zorvi");
    KeyValueStore store;
    World world;
    // Turns any fault the world reports into an exception, so that no picture is saved of a faulty
    // floor.
    world.onError = [](const std::string& fault) { throw std::runtime_error(fault); };
    InstallEngine(world);
    InstallFoundation(world, device, store, LoadReleaseSettings());
    RegisterDungeonComponents(world.components);
    RegisterLevelComponents(world.components);

    // A clock that stands still at zero keeps the real time out of the picture.
    const GameClock clock([] { return 0.0; });
    const ModelContext context{world.Get<TextManager>(), world.random, clock};
    DungeonManager dungeons(context);
    dungeons.LoadFromFile(world.Get<MasterTables>(), [](const std::string&) { return true; });
    // The departure has to be set before the builder asks for the current dungeon.
    Depart(dungeons, id, floor);

    FloorBuilder& builder = *world.Instantiate("Prefabs/Dungeons/FloorRig").GetInChildren<FloorBuilder>();
    builder.SetLightingAndFogSettings(dungeons.CurrentDungeonInfo());
    if (!builder.GenerateDungeon(dungeons)) throw std::runtime_error("the theme builds no valid floor");
    return shoot(world, *builder.CurrentFloor());
}

void SaveCards(const std::filesystem::path& folder) {
    for (int number = 1; number <= CARD_COUNT; ++number) {
        // The ids run from 100000 to 1400000, and each also names its file, as in 100000.png.
        const std::string id = fmt::format("{}00000", number);
        Photograph(id, "stage", ShootCard).SavePng(folder / (id + ".png"));
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        if (count != 3 && count != 4) throw std::invalid_argument(USAGE);
        // The word is looked for where an id would stand, so it is tested before the argument is
        // used as one. Without a fourth argument the floor is "0", the first known-good seed.
        if (std::string_view(arguments[2]) == "cards")
            SaveCards(arguments[1]);
        else
            Photograph(arguments[2], count == 4 ? arguments[3] : "0", ShootPage).SavePng(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
