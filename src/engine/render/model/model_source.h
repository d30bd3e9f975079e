#pragma once

#include "engine/render/model/palette.h"
#include "engine/resources/parameters.h"

namespace engine {

/// A model's XML with parameters, `extends`, `<Include>` and `<Use>` worked out: a plain tree of groups, bones, parts,
/// shapes and components, beside the palette and the clips gathered from all the files.
struct ModelSource {
    XmlNode body;
    Palette::Entries palette;
    StringMap<XmlNode> clips;

    /// `reference` is a resource path, followed by "#Name" for one model of a `<Models>` file.
    static ModelSource Read(Resources& resources, std::string_view reference, const Parameters& arguments);
};

}  // namespace engine
