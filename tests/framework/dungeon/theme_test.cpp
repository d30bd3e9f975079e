/*
 * Tests how a theme inherits from another and how its pieces are placed on a plan. Extend loads a
 * child of the Base theme from a snippet, and PlacesOf places its pieces and filters the result.
 * Plan and placement seed are the same in each call, so differences between two results come from
 * the themes alone.
 */
#include <gmock/gmock.h>

#include "framework/dungeon/grid_builder.h"
#include "framework/dungeon/placement.h"

namespace framework {
namespace {

struct ThemeTest : testing::Test {
    ThemeTest() {
        resources.AddText("Base.xml", R"(
            <Theme kit="Plain">
              <Palette floor="#111" wall="#222"/>
              <Piece name="Point" socket="Floor" chance="0.5" overlay="true"><Variant/></Piece>
              <Piece name="Tile" socket="Floor" model="$kit/Tile"/>
            </Theme>)");
    }

    const DungeonTheme& Extend(const std::string& body) {
        // Each snippet gets its own name, so several themes can be loaded side by side in one
        // test. The snippet starts on the first line of its file, which the test of error messages
        // relies on.
        const std::string name = "Theme" + std::to_string(++themes);
        resources.AddText(name + ".xml", R"(<Theme extends="Base" kit="Fine">)" + body + "</Theme>");
        return DungeonTheme::Load(resources, name);
    }

    std::vector<Vec3> PlacesOf(const DungeonTheme& theme, std::string_view piece, std::string_view model = "") const {
        std::vector<Vec3> places;
        for (const Placement& placement : PlacePieces(theme, plan, StandardSelectorRules(), 7))
            if (placement.piece->name == piece && placement.variant->model == model)
                places.push_back(placement.position);
        return places;
    }

    Resources resources;
    GridModel plan = BuildGrid({.seed = 7});
    int themes = 0;
};

// The rug comes before Point in the order of pieces, yet Point's chance of 0.5 must fall the same
// way on each socket.
TEST_F(ThemeTest, DressingNeverMovesTheInheritedMarkers) {
    const DungeonTheme& plain = Extend("");
    const DungeonTheme& dressed = Extend(R"(
        <Palette wall="#FFF"/>
        <Piece name="Rug" before="Point" socket="Floor" select="Interior !Checker" model="Rug"/>)");
    EXPECT_EQ(PlacesOf(plain, "Point"), PlacesOf(dressed, "Point"));
    // The wall colour is replaced and the floor colour inherited.
    EXPECT_EQ(dressed.palette, (Material::Colors{{"floor", Color::FromRgb(0x111111)}, {"wall", WHITE}}));

    const size_t rugs = PlacesOf(dressed, "Rug", "Rug").size();
    EXPECT_GT(rugs, 0u);
    // A rug takes the place of a tile, so both together must match the tiles of the plain theme.
    // Fine/Tile also shows that the inherited $kit is filled in with the child's kit.
    EXPECT_EQ(rugs + PlacesOf(dressed, "Tile", "Fine/Tile").size(), PlacesOf(plain, "Tile", "Fine/Tile").size());
}

TEST_F(ThemeTest, VariantsAreDrawnByWeight) {
    const DungeonTheme& theme =
        Extend(R"(<Piece name="Tile"><Variant model="Whole" weight="4"/><Variant model="Cracked"/></Piece>)");
    const auto whole = static_cast<float>(PlacesOf(theme, "Tile", "Whole").size());
    const auto cracked = static_cast<float>(PlacesOf(theme, "Tile", "Cracked").size());
    // The cracked variant has the default weight of 1, so its share is 1 / (4 + 1) = 0.2. If no
    // tile were placed, 0 / 0 would give NaN and fail as well.
    EXPECT_NEAR(cracked / (whole + cracked), 0.2f, 0.08f);
}

TEST_F(ThemeTest, MistakesNameTheirFileAndLine) {
    for (const char* body :
         {R"(<Piece name="New" model="M"/>)", R"(<Piece name="Tile" socket="Roof"/>)",
          R"(<Piece name="Tile" select="Lucky"/>)", R"(<Piece name="Tile" chanse="1"/>)", "<Peace/>"})
        EXPECT_THAT([&] { PlacesOf(Extend(body), "Tile"); },
                    testing::ThrowsMessage<ResourceError>(testing::ContainsRegex("Theme[0-9].xml:1")))
            << body;
}

}  // namespace
}  // namespace framework
