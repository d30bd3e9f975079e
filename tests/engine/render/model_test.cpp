/*
 * Turns short pieces of model XML into meshes and checks them by numbers that can be worked out by
 * hand, such as enclosed volume, bone centres and corner colours. The text goes into the resources
 * under a fresh name, Model::Load finds it by reference, and BuildMesh turns the chosen parts into
 * vertices and indices. Later tests cover the messages for faulty models, the meshing of many
 * shapes and the models that ship.
 */
#include <gmock/gmock.h>

#include "engine/render/model/mesh_builder.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public testing::Test {
protected:
    // The rest follows the path in the reference and picks a model or sets parameters, as "#Heir
    // lift=4" does. The count gives each text a path of its own, so one test can load several.
    const Model& Load(std::string xml, std::string_view rest = "") {
        const std::string path = fmt::format("Model{}", ++count);
        resources.AddText(path + ".xml", std::move(xml));
        return Model::Load(resources, path + std::string(rest));
    }

    static Mesh MeshOf(const Model& model, const Material::Colors& colors = {}) {
        return BuildMesh(model, model.DefaultParts(), colors);
    }

    Mesh Shapes(std::string_view shapes) { return MeshOf(Load(fmt::format("<Model>{}</Model>", shapes))); }

    Resources resources;
    int count = 0;
};

/// Negative, or simply wrong, when a face is missing or turned inwards.
float Volume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron to this point, and the signed volumes add up to the solid.
    // For a closed surface the point does not matter. Off the origin, it also shows up a missing
    // face whose plane runs through the origin, which would otherwise add zero and go unseen.
    const Vec3 anywhere(3, -2, 5);
    float volume = 0;
    for (size_t at = 0; at < mesh.opaque.size(); at += 3) {
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.opaque[at + index]].position - anywhere; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

std::vector<Vec3> Centers(const Model& model, const Mesh& mesh) {
    std::vector<Vec3> centers;
    // Bounds are kept in the bone's own space, so the rest matrix takes them to the model's.
    // Rounding to hundredths lets the tests compare exactly.
    for (const Mesh::Bone& bone : mesh.bones)
        centers.push_back(glm::round(bone.bounds.Transformed(model.RestMatrix(bone.node)).Center() * 100.0f) / 100.0f);
    return centers;
}

glm::ivec4 ColorOf(const MeshVertex& vertex) {
    return vertex.color;
}

TEST_F(ModelTest, AShapeThatWaitsToBeEnlargedHasNoOutline) {
    const auto outwardAt = [&](const char* scale) {
        return Shapes(fmt::format(R"(<Bone name="Orb" scale="{}"><Box size="1"/></Bone>)", scale)).vertices[0].outward;
    };
    EXPECT_EQ(outwardAt(".01"), MeshVertex::Direction(0));
    EXPECT_NE(outwardAt(".2"), MeshVertex::Direction(0));
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Four sides make a circle of radius r a square of area 2 * r * r. The cylinder then holds 2 *
    // 3 = 6, the cone a third of that, and the sphere of two rings is an octahedron of 4 / 3 * 1 *
    // 2 * 1 = 8 / 3. The U shape is (9 - 2) * 2 = 14. A negative scale must still give a positive
    // volume, so its faces have to be turned round.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {R"(<Box size="1 2 3"/>)", 6},
        {R"(<Box size="2" taper="0" shear="1 0"/>)", 8.0f / 3},
        {R"(<Box size="2" bevel="1"/>)", 4.0f / 3},
        {R"(<Box size="1" scale="-1 2 1"/>)", 2},
        {R"(<Box size="1" at="2 0 0" mirror="x z"/>)", 4},
        {R"(<Cylinder r="1" h="3" sides="4"/>)", 6},
        {R"(<Cone r="1" h="3" sides="4" rings="3"/>)", 2},
        {R"(<Sphere r="1 2 1" sides="4" rings="2"/>)", 8.0f / 3},
        {R"(<Sphere r="1" sides="4" rings="1" cut=".5 1"/>)", 2.0f / 3},
        {R"(<Lathe profile="1 2; 1 0" sides="4"/>)", 4},
        {R"(<Lathe profile="1 0; 2 0; 2 1; 1 1; 1 0" sides="4"/>)", 6},
        {R"(<Loft sections="0 2 4; 1 2 4 5"/>)", 7.5f},
        {R"(<Tube path="0 0 0; 3 0 0" r="1" sides="4" flat=".5" curve="3"/>)", 3},
        {R"(<Torus r="2" thickness="1" sides="4" segments="4"/>)", 16},
        {R"(<Extrude points="0 0; 0 3; 1 3; 1 1; 2 1; 2 3; 3 3; 3 0" depth="2"/>)", 14},
        {R"(<Extrude points="0 0; 1 0; 0 2" symmetric="true" depth="1"/>)", 2},
        {R"(<Extrude points="0 0; 2 0; 2 2; 0 2" depth="2" bevel="1"/>)", 8.0f / 3},
    };
    for (const auto [shape, volume] : cases) EXPECT_NEAR(Volume(Shapes(shape)), volume, 1e-3f) << shape;
}

TEST_F(ModelTest, FlatShapesLookUp) {
    // Flat shapes enclose nothing, so Volume cannot judge them; the normal shows which way they
    // face.
    for (const char* shape :
         {R"(<Quad size="1"/>)", R"(<Disc r="1"/>)", R"(<Disc r="2" inner="1" arc="90" pointed="true"/>)"})
        for (const MeshVertex& vertex : Shapes(shape).vertices) EXPECT_EQ(vertex.normal.y, 127) << shape;
}

TEST_F(ModelTest, MirroringMakesTheOtherSidesBonesAndReachesThemLater) {
    const Model& model = Load(R"(<Model>
        <Bone name="ArmL" at="-1 2 0" rot="0 0 -90" scale="2" mirror="x">
          <Bone name="HandL" at="0 -1 0"/>
        </Bone>
        <Box size="1" at=".25 0 1" bone="HandL" mirror="x"/>
      </Model>)");
    EXPECT_EQ(model.Nodes().back().name, "HandR");
    // The hand is at (-3, 2, 0): its offset of -1 is doubled, and the turn by -90 makes it (-2, 0,
    // 0) from the arm. The box's (.25, 0, 1) becomes (0, -.5, 2) in the same way, giving (-3, 1.5,
    // 2) and its mirror image.
    EXPECT_EQ(Centers(model, MeshOf(model)), (std::vector<Vec3>{{-3, 1.5f, 2}, {3, 1.5f, 2}}));
}

TEST_F(ModelTest, CopiesOfABoneAreNumbered) {
    const Model& model = Load(R"(<Model><Bone name="Orb" at="0 0 2" ring="4"><Box size="1"/></Bone></Model>)");
    EXPECT_EQ(model.Nodes().back().name, "Orb4");
    // The four copies stand a quarter turn apart round the y axis, starting from the bone's own
    // place.
    EXPECT_EQ(Centers(model, MeshOf(model)), (std::vector<Vec3>{{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}}));
}

TEST_F(ModelTest, AnHeirSetsParametersAndReplacesColoursDefinesAndClips) {
    const Model& heir = Load(R"(<Models>
        <Model name="Base" size="1" lift="0">
          <Palette skin="#F00" dark="skin*.2"/>
          <Define name="Hat" height="1"/>
          <Bone name="Head" at="0 $lift 0" color="dark"><Box size="$size"/><Use name="Hat" height="3"/></Bone>
          <Clip name="Idle" length="1"/><Clip name="Run" length="1"/>
        </Model>
        <Model name="Heir" extends="#Base" size="2">
          <Palette skin="#00F"/>
          <Define name="Hat" height="0"><Box size="$height"/></Define>
          <Clip name="Idle" extends="Run" length="5"/>
        </Model>
      </Models>)",
                             "#Heir lift=4");
    const Mesh mesh = MeshOf(heir);
    // The heir's size 2 gives the head 8. Its Hat replaces the empty one, and the 3 handed over by
    // the inherited Use wins over the default 0, which gives 27.
    EXPECT_NEAR(Volume(mesh), 8 + 27, 1e-3f);
    EXPECT_EQ(Centers(heir, mesh), (std::vector<Vec3>{{0, 4, 0}}));
    // The colour dark is worked out from the heir's skin, not the base's: 255 * .2 = 51. A skin
    // handed to BuildMesh changes it in turn.
    EXPECT_EQ(ColorOf(mesh.vertices[0]), glm::ivec4(0, 0, 51, 255));
    EXPECT_EQ(ColorOf(MeshOf(heir, {{"skin", WHITE}}).vertices[0]), glm::ivec4(51, 51, 51, 255));
    EXPECT_EQ(heir.Clips().Find("Idle")->length, 5);
}

TEST_F(ModelTest, ALibraryLendsItsDefinesAndAddsToTheIncludersBones) {
    resources.AddText("Kit.xml", R"(<Library size="1"><Palette gold="#F00"/>
        <Define name="Stud"><Box size="1" color="gold"/></Define><Box size="$size" in="Head"/></Library>)");
    const Model& model = Load(R"(<Model><Palette gold="#0F0"/><Bone name="Head" at="0 3 0"/>
        <Include model="Kit" size="2"/><Use name="Stud" at="5 0 0"/></Model>)");
    const Mesh mesh = MeshOf(model);
    // The stud adds 1, and the library's box, for which the Include sets size 2, adds 8. Where
    // both palettes name gold, the includer's counts.
    EXPECT_NEAR(Volume(mesh), 9, 1e-3f);
    EXPECT_EQ(Centers(model, mesh), (std::vector<Vec3>{{5, 0, 0}, {0, 3, 0}}));
    EXPECT_EQ(ColorOf(mesh.vertices[0]), glm::ivec4(0, 255, 0, 255));
}

TEST_F(ModelTest, GradientsTopsAndBlendingColourTheCorners) {
    for (const MeshVertex& vertex : Shapes(R"(<Box size="2" color="#000 #FFF" top="#0F0"/>)").vertices) {
        const int grey = vertex.position.y > 0 ? 255 : 0;
        EXPECT_EQ(ColorOf(vertex),
                  vertex.normal.y > 0 ? glm::ivec4(0, 255, 0, 255) : glm::ivec4(grey, grey, grey, 255));
    }
    const Mesh mesh = Shapes(R"(<Quad size="1" color="#FFF@.2"/><Quad size="1" color="#FFF@.2" blend="Add"/>)");
    EXPECT_TRUE(mesh.opaque.empty());
    // A fifth of 255 is 51, and the colour is already multiplied by its alpha. Additive blending
    // differs only in its alpha of 0.
    EXPECT_EQ(ColorOf(mesh.vertices.front()), glm::ivec4(51));
    EXPECT_EQ(ColorOf(mesh.vertices.back()), glm::ivec4(51, 51, 51, 0));
}

TEST_F(ModelTest, AColourTakesATintAndThenAShade) {
    const Mesh mesh = Shapes(R"(<Palette base="#C8C8C8"/><Quad size="1" color="base*#FF3300*.5"/>)");
    // C8 is 200. The tint leaves 200, 200 * 51 / 255 = 40 and 0, and the shade halves them.
    EXPECT_EQ(ColorOf(mesh.vertices.front()), glm::ivec4(100, 20, 0, 255));
}

TEST_F(ModelTest, OnlyAnActivePartCoversThoseOfItsNames) {
    constexpr const char* DRESSED = R"(<Model worn="true">
        <Part name="Shirt"><Box size="1"/></Part>
        <Part name="Chest" active="$worn"><Part name="Mail" covers="Shirt"><Box size="2"/></Part></Part>
        <Part name="Other"><Part name="Shirt"><Box size="1"/></Part></Part></Model>)";
    // Mail of 2 * 2 * 2 hides both shirts, even the one inside Other. Once Chest is inactive, its
    // Mail is gone and covers nothing, so two shirts of 1 remain.
    EXPECT_NEAR(Volume(MeshOf(Load(DRESSED))), 8, 1e-3f);
    EXPECT_NEAR(Volume(MeshOf(Load(DRESSED, " worn=false"))), 2, 1e-3f);
}

TEST_F(ModelTest, FaultsNameTheirFileAndLine) {
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {R"(<Box size="1" colour="#FFF"/>)", "colour"},
        {R"(<Box size="1" color="skin"/>)", "unknown colour"},
        {R"(<Palette a="b" b="a"/><Box size="1" color="a"/>)", "made of itself"},
        {R"(<Box size="1" bone="Tail"/>)", "Tail"},
        {R"(<Bone name="Ear" at="1 0 0" mirror="x"/>)", "placed twice"},
        {R"(<Tube path="0 0 0" r="1"/>)", "too few"},
        {R"(<Sphere r="1" sides="0"/>)", "sides"},
        {R"(<Use name="Leg"/>)", "Leg"},
        {R"(<Define name="A"/><Use name="A" length="2"/>)", "length"},
        {R"(<Define name="A"><Use name="A"/></Define><Use name="A"/>)", "made of itself"},
        {R"(<Include model="Nowhere"/>)", "Nowhere"},
        {R"(<Bone name="B" ring="49"><Box size="1"/></Bone>)", "48 bones"},
        {R"(<Clip name="A"><Track rot=".5: 1; .2: 2"/></Clip>)", "must rise"},
    };
    for (const auto [line, fault] : cases) {
        const std::string place = fmt::format("Model{}.xml:2", count + 1);
        EXPECT_THAT([&] { Shapes(fmt::format("\n{}", line)); },
                    ThrowsMessage<ResourceError>(AllOf(HasSubstr(place), HasSubstr(fault))));
    }
}

/// A model of many shapes is meshed in pieces side by side. The mesh is the one that shape after shape would give.
TEST_F(ModelTest, AModelOfManyShapesMeshesAsOneOfFewDoes) {
    // Shape, place and colour follow from the index alone, so the two halves hold the same shapes
    // as the whole. Every fifth is half transparent, which fills both index lists.
    const auto shapesFrom = [](int first, int end) {
        std::string shapes;
        for (int index = first; index < end; ++index)
            shapes +=
                fmt::format(R"(<{} {}="{}" at="{} 0 {}" color="#{:02X}8040{}"/>)", index % 3 == 0 ? "Sphere" : "Box",
                            index % 3 == 0 ? "r" : "size", 0.5f + index % 4 * 0.25f, index % 17, index / 17,
                            index * 7 % 256, index % 5 == 0 ? "80" : "FF");
        return shapes;
    };
    constexpr int HALF = 80;
    const Mesh whole = Shapes(shapesFrom(0, 2 * HALF));
    const Model& halves = Load(fmt::format(R"(<Model><Part name="A">{}</Part><Part name="B">{}</Part></Model>)",
                                           shapesFrom(0, HALF), shapesFrom(HALF, 2 * HALF)));
    const auto partOf = [&](const char* name) {
        for (int node = 0; node < std::ssize(halves.Nodes()); ++node)
            if (halves.Nodes()[node].name == name) return BuildMesh(halves, {&node, 1});
        throw std::logic_error(name);
    };
    const Mesh first = partOf("A"), second = partOf("B");

    // Has to hold before the spans below are cut, as first and subspan need a count within their
    // range.
    ASSERT_EQ(whole.vertices.size(), first.vertices.size() + second.vertices.size());
    const auto sameVertex = [](const MeshVertex& a, const MeshVertex& b) {
        return a.position == b.position && a.normal == b.normal && a.color == b.color && a.outward == b.outward;
    };
    EXPECT_TRUE(std::ranges::equal(std::span(whole.vertices).first(first.vertices.size()), first.vertices, sameVertex));
    EXPECT_TRUE(
        std::ranges::equal(std::span(whole.vertices).subspan(first.vertices.size()), second.vertices, sameVertex));
    for (const auto indices : {&Mesh::opaque, &Mesh::translucent}) {
        std::vector<uint32_t> expected = first.*indices;
        // In the whole mesh the second half's vertices come after the first's, so its indices are
        // moved up by that many.
        for (const uint32_t index : second.*indices) expected.push_back(index + first.vertices.size());
        EXPECT_EQ(whole.*indices, expected);
    }
    ASSERT_EQ(whole.bones.size(), 1);
    Bounds bounds = first.bones[0].bounds;
    bounds.Include(second.bones[0].bounds);
    EXPECT_EQ(whole.bones[0].bounds.min, bounds.min);
    EXPECT_EQ(whole.bones[0].bounds.max, bounds.max);
    // Otherwise the comparison of translucent indices would have been between empty lists.
    EXPECT_FALSE(whole.translucent.empty());
}

TEST_F(ModelTest, EveryShippedModelBuildsWithAllItsParts) {
    for (const std::string& file : resources.List("Models", ".xml")) {
        const XmlNode& root = resources.Xml(file);
        std::vector<std::string> references;
        if (root.name == "Model") references.push_back(file);
        for (const XmlNode& child : root.children)
            if (child.name == "Model") references.push_back(file + "#" + child.Require("name"));
        for (const std::string& reference : references) {
            // Building node by node also reaches parts that the default choice leaves out.
            EXPECT_NO_THROW({
                const Model& model = Model::Load(resources, reference);
                for (int part = 0; part < std::ssize(model.Nodes()); ++part) BuildMesh(model, {&part, 1});
            }) << reference;
        }
    }
}

}  // namespace
