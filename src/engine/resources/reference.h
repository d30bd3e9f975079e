#pragma once

#include <string_view>

#include "engine/resources/parameters.h"

namespace engine {

/// A resource's path with values for its parameters, written "Models/Pillar height=3 sides=6".
struct Reference {
    /// Throws a ResourceError when there is no path, or a later word is not name=value.
    explicit Reference(std::string_view text);

    std::string path;
    Parameters arguments;
};

}  // namespace engine
