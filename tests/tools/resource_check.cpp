/*
 * Loads a resource by the kind its path tells and then follows each resource path found in its
 * XML, so one call reaches whatever hangs below it. Load turns an exception into a test failure
 * and goes on. LoadTemplatesIn instead holds its faults back until the whole folder has been
 * tried.
 */
#include "resource_check.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/render/model/model.h"
#include "engine/render/picture.h"
#include "engine/scene/builder.h"

namespace zorvi {
namespace {

bool IsResourcePath(const std::string& text) {
    constexpr std::array FOLDERS = {"Animators/", "Audio/",  "DungeonThemes/", "Images/",
                                    "Materials/", "Models/", "Prefabs/"};
    // What still holds a parameter is checked where that is filled in.
    return text.find('$') == std::string::npos &&
           std::ranges::any_of(FOLDERS, [&](const char* folder) { return text.starts_with(folder); });
}

bool IsBlank(const Bitmap& picture) {
    // A picture without pixels counts as blank too.
    return std::ranges::all_of(picture.pixels, [](glm::u8vec4 pixel) { return pixel.a == 0; });
}

}  // namespace

void ResourceCheck::Load(const std::string& path) {
    // The path is noted before it is loaded, so resources that name each other in a circle come to
    // an end, and a broken one is reported once.
    if (!loaded.insert(path).second) return;
    try {
        LoadByKind(path);
    } catch (const std::exception& error) {
        ADD_FAILURE() << path << ": " << error.what();
    }
}

void ResourceCheck::LoadTemplatesIn(std::string_view folder) {
    // A template that fails alone may be a piece of one that comes later in the list, so judgement
    // waits until the loop is done.
    std::map<std::string, std::string> faults;
    for (const std::string& path : world.resources.List(folder, ".xml")) {
        try {
            // Calls LoadByKind and not Load, which would report the error itself.
            LoadByKind(path);
        } catch (const ResourceError& error) {
            faults[path] = error.what();
        }
    }
    for (const auto& [path, fault] : faults) EXPECT_TRUE(built.contains(path)) << path << ": " << fault;
}

void ResourceCheck::LoadByKind(const std::string& path) {
    Resources& resources = world.resources;
    if (path.starts_with("Images/")) {
        EXPECT_FALSE(IsBlank(LoadPicture(resources, path, {64, 64}))) << path;
    } else if (path.starts_with("Audio/")) {
        EXPECT_GT(AudioClip::Load(resources, path).seconds, 0) << path;
    } else if (path.starts_with("Models/")) {
        for (const ModelNode& node : Model::Load(resources, path).Nodes())
            if (node.component) Follow(*node.component);
    } else if (path.starts_with("Prefabs/") || path.starts_with("Scenes/")) {
        const Blueprint& blueprint = world.GetBlueprint(path);
        // Building shows that the blueprint holds together. The frame of zero length lets the
        // world deal with the destroyed object without moving its clock.
        Builder(world, {&blueprint, 1}, nullptr).Root().Destroy();
        world.Tick(0);
        // Comes after the build, so a blueprint that throws excuses none of its pieces.
        Follow(blueprint);
    } else {
        Follow(resources.Xml(path));
    }
}

void ResourceCheck::Follow(const Blueprint& blueprint) {
    built.insert(blueprint.templates.begin(), blueprint.templates.end());
    for (const Blueprint::Part& part : blueprint.components) Follow(part.element);
    for (const Blueprint& child : blueprint.children) Follow(child);
}

void ResourceCheck::Follow(const XmlNode& element) {
    for (const XmlAttribute& attribute : element.attributes)
        if (IsResourcePath(attribute.value)) Load(attribute.value);
    for (const XmlNode& child : element.children) Follow(child);
}

}  // namespace zorvi
