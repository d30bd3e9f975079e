/*
 * Shows a model as a tree of game objects and draws its visible parts as one mesh. SetModel fills
 * `nodes` in the order of the model's own nodes, so one index serves both, and `parts` lists those
 * with shapes. Collect rebuilds the mesh when the shown parts or the colours have changed, then
 * adds a draw with a matrix for each bone. A static renderer instead hands its parts to a
 * StaticBatch among its parents and stops drawing itself until it is enabled again.
 */
#include "engine/render/model_renderer.h"

#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "engine/render/highlight.h"
#include "engine/render/model/mesh_cache.h"
#include "engine/render/model/model_objects.h"
#include "engine/render/picture.h"
#include "engine/render/static_batch.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

void ModelRenderer::Describe(Fields& fields) {
    std::string reference;
    std::vector<std::string> show, hide, materials;
    Color color;
    fields.Read("model", reference);
    fields.Read("static", isStatic);
    FIELDS(fields, show, hide, materials, color, blend);
    ReadTexture(fields);

    Resources& resources = GetWorld().resources;
    material.SetColor(Material::MAIN_COLOR, color);
    fields.Children("Palette", [&](const XmlNode& palette) { material.Read(palette); });
    for (const std::string& path : materials) sharedMaterials.push_back(&Material::Shared(resources, path));

    // Without a reference there is no model yet; the methods that may run in that state test for
    // it.
    if (reference.empty()) return;
    // What follows "#" or a space is not part of the file name: for "lamp#tall" the file looked
    // for is "lamp.xml".
    if (!resources.Exists(reference.substr(0, reference.find_first_of("# ")), ".xml"))
        fields.Node().Fail(fmt::format("no model \"{}\"", reference));
    SetModel(reference);
    // This needs the nodes that SetModel has just made. Hiding comes second, so a part named in
    // both lists ends up hidden.
    for (const auto& [names, isShown] : {std::pair(&show, true), {&hide, false}})
        for (const std::string& part : *names)
            if (!Show(part, isShown)) fields.Node().Fail(fmt::format("\"{}\" has no part \"{}\"", reference, part));
}

void ModelRenderer::ReadTexture(Fields& fields) {
    std::string path;
    fields.Read("texture", path);
    FIELDS(fields, tiling, scroll);
    if (path.empty()) return;
    Resources& resources = GetWorld().resources;
    // The path is the key, so renderers that name the same picture share one texture.
    texture = &resources.Cached<Texture>(
        path, [&] { return Texture(LoadPicture(resources, path), TextureFilter::Linear, TextureWrap::Repeat); });
}

void ModelRenderer::SetModel(std::string_view reference) {
    // Starts at 1, which spares the object of node 0. The rest must go before the list that names
    // them is cleared.
    for (size_t index = 1; index < nodes.size(); ++index)
        if (nodes[index].object) nodes[index].object->Destroy();
    model = &Model::Load(GetWorld().resources, reference);
    // Without a mesh IsMeshStale is true, so the next use builds one for the new model.
    mesh = nullptr;
    nodes.clear();
    parts.clear();
    for (GameObject* object : BuildModelObjects(*model, Object())) {
        // The size of `nodes` is the index of the node about to be added. This holds only while
        // BuildModelObjects returns its objects in the order of the model's nodes.
        if (!model->Nodes()[nodes.size()].shapes.empty()) parts.push_back(static_cast<int>(nodes.size()));
        nodes.push_back({object});
    }
}

bool ModelRenderer::Show(std::string_view part, bool isShown) {
    if (!model) return false;
    bool exists = false;
    for (size_t index = 1; index < nodes.size(); ++index) {
        const ModelNode& node = model->Nodes()[index];
        GameObject* object = nodes[index].object;
        // Several nodes may bear the same name and are switched together; objects that no longer
        // exist are passed over.
        if (node.name != part || !object) continue;
        exists = true;
        // Under a choice, showing one child hides its siblings. Hiding a child does not bring
        // another forward.
        if (isShown && model->Nodes()[node.parent].choice)
            for (GameObject* alternative : object->Parent()->Children()) alternative->SetActive(alternative == object);
        object->SetActive(isShown);
    }
    return exists;
}

int ModelRenderer::NodeOf(const GameObject& object) const {
    const auto found = std::ranges::find(nodes, &object, [](const Node& node) { return node.object.Get(); });
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

void ModelRenderer::OnEnable() {
    Drawable::OnEnable();
    // On the first enabling the batch is left to OnStart; later ones join it here.
    if (hasStarted) JoinBatch();
}

void ModelRenderer::OnStart() {
    hasStarted = true;
    JoinBatch();
}

void ModelRenderer::OnDisable() {
    // A batched renderer has already left the drawables in JoinBatch, so only its piece has to be
    // removed. Clearing `batch` also lets a later OnEnable join again.
    if (batch) return std::exchange(batch, nullptr)->Remove(batchPiece);
    Drawable::OnDisable();
}

void ModelRenderer::JoinBatch() {
    // A textured model keeps drawing itself, and one that is already in a batch does not join
    // twice.
    if (!isStatic || !model || texture || batch) return;
    batch = Object().GetInParents<StaticBatch>();
    if (!batch) return;
    StaticBatch::Piece piece{model,
                             glm::inverse(batch->GetTransform().Matrix()) * GetTransform().Matrix(),
                             {},
                             AllColors(),
                             material.GetColor(Material::MAIN_COLOR)};
    std::ranges::copy_if(parts, std::back_inserter(piece.parts), [this](int part) { return IsShown(part); });
    batchPiece = batch->Add(std::move(piece));
    Drawable::OnDisable();
}

bool ModelRenderer::IsShown(int node) const {
    const auto isActive = [this](int index) {
        const GameObject* object = nodes[index].object;
        return object && object->IsActive();
    };
    // A part is left out while any node that covers it is active. A node whose object is gone
    // counts as inactive, both as a part and as a cover.
    return isActive(node) && std::ranges::none_of(model->Nodes()[node].coveredBy, isActive);
}

bool ModelRenderer::IsMeshStale() const {
    if (!mesh || meshRevision != ColorRevision()) return true;
    // Walks the shown parts and the built ones side by side, without making a list; both follow
    // the order of `parts`. Built parts 1 4 are stale if 1 4 6 are shown, and equally if only 1
    // is, as the 4 is then left over.
    auto built = meshParts.begin();
    for (const int part : parts)
        if (IsShown(part) && (built == meshParts.end() || *built++ != part)) return true;
    return built != meshParts.end();
}

unsigned ModelRenderer::ColorRevision() const {
    unsigned revision = material.Revision();
    // The sum stands for all the materials at once. It reveals a change as long as single
    // revisions only grow.
    for (const Material* shared : sharedMaterials) revision += shared->Revision();
    return revision;
}

Material::Colors ModelRenderer::AllColors() const {
    Material::Colors colors = material.PaletteColors();
    // insert leaves existing names alone, so the renderer's own colours win over the shared ones,
    // and an earlier shared material over a later one.
    for (const Material* shared : sharedMaterials)
        colors.insert(shared->PaletteColors().begin(), shared->PaletteColors().end());
    return colors;
}

const Mesh& ModelRenderer::CurrentMesh() {
    if (!IsMeshStale()) return *mesh;
    meshParts.clear();
    std::ranges::copy_if(parts, std::back_inserter(meshParts), [this](int part) { return IsShown(part); });
    // The parts and the revision are noted before the build. If that fails, the empty mesh below
    // counts as current and no new attempt is made until something changes.
    meshRevision = ColorRevision();
    // A faulty model is reported once and then shows nothing.
    mesh = std::make_shared<const Mesh>();
    if (model) mesh = MeshCache::Of(GetWorld().resources).Get(*model, meshParts, AllColors());
    return *mesh;
}

Bounds ModelRenderer::WorldBounds() {
    Bounds bounds;
    // Going through CurrentMesh brings the mesh up to date, which Collect relies on when it uses
    // `mesh` directly afterwards.
    for (const Mesh::Bone& bone : CurrentMesh().bones)
        if (const GameObject* object = nodes[bone.node].object)
            bounds.Include(bone.bounds.Transformed(object->transform.Matrix()));
    return bounds;
}

float ModelRenderer::Opacity(int node) const {
    // Multiplies the opacities up to the root, whose parent is negative: 0.5 inside 0.5 gives
    // 0.25.
    return node < 0 ? 1 : nodes[node].opacity * Opacity(model->Nodes()[node].parent);
}

void ModelRenderer::Collect(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (!list.frustum.Sees(bounds) || Opacity(0) * material.GetColor(Material::MAIN_COLOR).a <= 0) return;
    MeshDraw draw = Dressed(*mesh);
    // Has to be read before the loop adds this model's bones.
    draw.firstBone = list.bones.size();
    draw.distance = (list.view.worldToEye * Vec4(bounds.Center(), 1)).z;
    for (const Mesh::Bone& bone : mesh->bones) {
        const GameObject* object = nodes[bone.node].object;
        const float opacity = Clamp01(Opacity(bone.node));
        // A bone that is gone or fully transparent still takes its slot, or those after it would
        // shift. The zero matrix shrinks its shape to nothing.
        list.AddBone(object && opacity > 0 ? object->transform.Matrix() : Mat4(0), opacity);
        // The mesh is one draw, so a single translucent bone moves the whole of it from opaque to
        // alpha blending.
        if (opacity > 0 && opacity < 1 && draw.blend == Blend::Opaque) draw.blend = Blend::Alpha;
    }
    list.meshes.push_back(draw);
}

MeshDraw ModelRenderer::Dressed(const Mesh& shown) const {
    MeshDraw draw{&shown};
    draw.tint = material.GetColor(Material::MAIN_COLOR);
    draw.blend = blend == Blend::Opaque && draw.tint.a < 1 ? Blend::Alpha : blend;
    // The determinant is negative when an odd number of axes is flipped: a scale of -1 1 1 counts
    // as mirrored, -1 -1 1 does not.
    draw.isMirrored = glm::determinant(glm::mat3(GetTransform().Matrix())) < 0;
    draw.texture = texture;
    // The texture repeats, so whole turns can be dropped: 0.25 a second gives 0.5 after 10
    // seconds. Doing this in double keeps the movement smooth when the time has grown large.
    const Vec2 scrolled = glm::fract(glm::dvec2(scroll) * GetWorld().time.now);
    draw.textureMapping = {tiling, material.mainTextureOffset + scrolled};
    // Comes last, so the highlight works on the finished settings.
    if (highlight) highlight->ApplyTo(draw);
    return draw;
}

}  // namespace engine
