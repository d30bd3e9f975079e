/*
 * Finds an audio file, measures its length with vorbisfile and caches both as a clip. Audio's
 * voices keep the clip's address, so it must stay in place while one refers to it.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/resources/resources.h"

namespace engine {
namespace {

float MeasureSeconds(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) throw ResourceError(file.string() + ": not an Ogg Vorbis file");
    const double seconds = ov_time_total(&stream, /*all links*/ -1);
    // Also closes the file that ov_fopen opened.
    ov_clear(&stream);
    return static_cast<float>(seconds);
}

}  // namespace

const AudioClip& AudioClip::Load(Resources& resources, std::string_view path) {
    return resources.Cached<AudioClip>(path, [&] {
        const std::filesystem::path file = resources.Locate(path, ".ogg");
        return AudioClip{file, MeasureSeconds(file)};
    });
}

}  // namespace engine
