#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class Resources;

/// An Ogg Vorbis resource. Its length is known with or without a sound device.
struct AudioClip {
    std::filesystem::path file;
    float seconds = 0;

    /// Read once and kept. Throws when the resource is missing or malformed.
    static const AudioClip& Load(Resources& resources, std::string_view path);
};

}  // namespace engine
