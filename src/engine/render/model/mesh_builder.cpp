#include "engine/render/model/mesh_builder.h"

#include <future>

#include <fmt/format.h>

#include "engine/render/noise.h"

namespace engine {
namespace {

/// Faces whose normal rises this much take the `top` colour.
constexpr float TOP_SLOPE = 0.6f;
/// A shape shrunk below this waits for a clip to enlarge it. An outline would show as a dot, and then grow with it.
constexpr float TUCKED_AWAY_SCALE = 0.05f;
/// A model of many shapes, such as a whole street, is meshed in pieces side by side: one takes some milliseconds, and
/// comes before the first frame.
constexpr size_t SHAPES_OF_A_PIECE = 48;
constexpr size_t MOST_PIECES = 8;

/// Each point's place, from 0 to 1, in the gradient.
std::vector<float> GradientPlaces(const Solid& solid, Gradient gradient) {
    if (gradient == Gradient::Along || solid.points.empty()) return solid.along;
    std::vector<float> places;
    for (const Vec3& point : solid.points)
        places.push_back(gradient == Gradient::Out ? glm::length(point)
                                                   : point[static_cast<int>(gradient) - static_cast<int>(Gradient::X)]);
    const auto [least, most] = std::ranges::minmax(places);
    for (float& place : places) place = (place - least) / std::max(most - least, 1e-6f);
    return places;
}

/// Adds one shape to a mesh.
class ShapeMesher {
public:
    ShapeMesher(const ModelShape& shape, const Palette& palette, Mesh& mesh)
        : finish(shape.finish), mesh(mesh), noise(shape.seed), bone(BoneIndex(shape)) {
        const ShapeKind& kind = *FindShapeKind(shape.xml->name);
        solid = kind.make(*shape.xml);
        places = GradientPlaces(solid, finish.gradient.value_or(kind.gradient));
        if (finish.color) colors = palette.Resolve(*finish.color);
        if (finish.top) topColors = palette.Resolve(*finish.top);
        const bool isSeeThrough = std::ranges::any_of(colors, [](Color color) { return color.a < 1; });
        blend = finish.blend == Blend::Opaque && isSeeThrough ? Blend::Alpha : finish.blend;
        PlacePoints(shape.matrix);
    }

    void AddFaces() {
        for (const Solid::Face& face : solid.faces) {
            const float shade = 1 + finish.vary * noise.Signed();
            AddFace(face, 1, shade);
            if (solid.isSheet || finish.twoSided) AddFace(face, -1, shade);
        }
    }

private:
    int BoneIndex(const ModelShape& shape) {
        const auto found = std::ranges::find(mesh.bones, shape.bone, &Mesh::Bone::node);
        const auto index = static_cast<int>(found - mesh.bones.begin());
        if (found == mesh.bones.end()) mesh.bones.push_back({shape.bone, {}});
        if (index >= Mesh::MAX_BONES) shape.xml->Fail(fmt::format("more than {} bones carry shapes", Mesh::MAX_BONES));
        return index;
    }

    void PlacePoints(const Mat4& matrix) {
        for (Vec3& point : solid.points) {
            point = matrix * Vec4(point + noise.InCube() * finish.jitter, 1);
            mesh.bones[bone].bounds.Include(point);
        }
        if (glm::determinant(glm::mat3(matrix)) < 0) solid.Reverse();
        isTuckedAway = glm::length(Vec3(matrix * Vec4(1, 1, 1, 0))) < TUCKED_AWAY_SCALE;
        outwards.assign(solid.points.size(), Vec3(0));
        for (const Solid::Face& face : solid.faces) {
            const Vec3 normal = Normalized(solid.Normal(face) * 1e3f);
            for (const int point : face) outwards[point] += normal;
        }
    }

    /// `side` is 1 for the front and -1 for the back.
    void AddFace(const Solid::Face& face, float side, float shade) {
        const Vec3 normal = Normalized(solid.Normal(face) * 1e3f) * side;
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const int point : face) {
            const Color color = ColorAt(face, point, normal) * Color{shade, shade, shade, 1};
            const Vec3 outward = outwards[point] * side;
            mesh.vertices.push_back({solid.points[point], MeshVertex::Pack(finish.smooth ? outward : normal),
                                     static_cast<int8_t>(bone), ToBytes(Premultiplied(color, blend)),
                                     isTuckedAway ? MeshVertex::Direction(0) : MeshVertex::Pack(outward),
                                     static_cast<int8_t>(Clamp01(finish.glow) * MeshVertex::UNIT)});
        }
        std::vector<uint32_t>& indices = blend == Blend::Opaque ? mesh.opaque : mesh.translucent;
        for (uint32_t corner = first + 2; corner < first + face.size(); ++corner)
            indices.insert(indices.end(), {first, side > 0 ? corner - 1 : corner, side > 0 ? corner : corner - 1});
    }

    Color ColorAt(const Solid::Face& face, int point, Vec3 normal) const {
        const std::vector<Color>& ramp = !topColors.empty() && normal.y > TOP_SLOPE ? topColors : colors;
        if (!finish.bands) return SampleRamp(ramp, places[point]);
        const auto [low, high] = std::ranges::minmax(face, {}, [&](int corner) { return places[corner]; });
        const auto band = static_cast<size_t>((places[low] + places[high]) / 2 * static_cast<float>(ramp.size()));
        return ramp[std::min(band, ramp.size() - 1)];
    }

    const Finish& finish;
    Mesh& mesh;
    Noise noise;
    int bone;
    Solid solid;
    std::vector<float> places;
    std::vector<Vec3> outwards;
    std::vector<Color> colors{WHITE};
    std::vector<Color> topColors;
    Blend blend;
    bool isTuckedAway = false;
};

/// Places `piece` after what `mesh` has. Both have the same bones.
void Append(const Mesh& piece, Mesh& mesh) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    for (const auto indices : {&Mesh::opaque, &Mesh::translucent})
        for (const uint32_t index : piece.*indices) (mesh.*indices).push_back(first + index);
    for (size_t bone = 0; bone < mesh.bones.size(); ++bone) mesh.bones[bone].bounds.Include(piece.bones[bone].bounds);
}

}  // namespace

Mesh BuildMesh(const Model& model, std::span<const int> parts, const Material::Colors& colors) {
    const Palette palette(model.PaletteEntries(), colors);
    std::vector<const ModelShape*> shapes;
    for (const int part : parts)
        for (const ModelShape& shape : model.Nodes()[part].shapes) shapes.push_back(&shape);
    const auto meshShapes = [&](std::span<const ModelShape* const> some, Mesh& into) {
        for (const ModelShape* shape : some) ShapeMesher(*shape, palette, into).AddFaces();
    };

    Mesh mesh;
    const size_t pieceCount = std::min<size_t>(shapes.size() / SHAPES_OF_A_PIECE, MOST_PIECES);
    if (pieceCount < 2) {
        meshShapes(shapes, mesh);
        return mesh;
    }
    // The bones in the order in which shapes first name them, as one after another would have added them.
    for (const ModelShape* shape : shapes)
        if (std::ranges::find(mesh.bones, shape->bone, &Mesh::Bone::node) == mesh.bones.end())
            mesh.bones.push_back({shape->bone, {}});
    std::vector<Mesh> pieces(pieceCount);
    std::vector<std::future<void>> meshed;
    for (size_t index = 0; index < pieceCount; ++index) {
        const size_t first = shapes.size() * index / pieceCount, end = shapes.size() * (index + 1) / pieceCount;
        pieces[index].bones = mesh.bones;
        meshed.push_back(std::async(std::launch::async, meshShapes, std::span(shapes).subspan(first, end - first),
                                    std::ref(pieces[index])));
    }
    // In order, so that a faulty model names the first of its faults, as it would one shape after another.
    for (std::future<void>& piece : meshed) piece.get();
    for (const Mesh& piece : pieces) Append(piece, mesh);
    return mesh;
}

}  // namespace engine
