/*
 * Plays clips through SDL_mixer, which is loaded at run time. OpenSpeakers loads the library,
 * starts SDL audio and opens the device, in that order; if a step fails, it logs why and returns
 * the silent base output. Otherwise Speakers takes over the open device, streams music from its
 * file and keeps effects decoded in memory, and its destructor closes everything.
 */
#include "engine/audio/sound_output.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/late_library.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
// At 44100 frames a second, one buffer lasts about 23 ms.
constexpr int BUFFER_FRAMES = 1024;

/// The sound library, loaded when the speakers are opened: it and the decoders it needs take longer to load than the
/// title takes to show.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) volume;

    /// Null when the library is missing.
    static const Mixer* Load() {
        // Tried once for the whole run; a failure is remembered too.
        static const std::optional<Mixer> loaded =
            OpenLateLibrary<Mixer>("libSDL2_mixer-2.0.so.0", [](Mixer& mixer, auto find) {
                find(mixer.openAudio, "Mix_OpenAudio");
                find(mixer.closeAudio, "Mix_CloseAudio");
                find(mixer.allocateChannels, "Mix_AllocateChannels");
                find(mixer.loadMusic, "Mix_LoadMUS");
                find(mixer.freeMusic, "Mix_FreeMusic");
                find(mixer.playMusic, "Mix_PlayMusic");
                find(mixer.haltMusic, "Mix_HaltMusic");
                find(mixer.volumeMusic, "Mix_VolumeMusic");
                find(mixer.loadWav, "Mix_LoadWAV");
                find(mixer.freeChunk, "Mix_FreeChunk");
                find(mixer.playChannel, "Mix_PlayChannel");
                find(mixer.haltChannel, "Mix_HaltChannel");
                find(mixer.volume, "Mix_Volume");
            });
        return loaded ? &*loaded : nullptr;
    }
};

struct Release {
    const Mixer* mixer;
    void operator()(Mix_Chunk* chunk) const { mixer->freeChunk(chunk); }
    void operator()(Mix_Music* music) const { mixer->freeMusic(music); }
};

/// Takes over the mixer once it is open.
class Speakers : public SoundOutput {
public:
    explicit Speakers(const Mixer& mixer) : mixer(mixer), music(nullptr, {&mixer}) {
        // Music has no mixer channel of its own in SDL_mixer, so effects use 1 to 24 under their
        // own numbers and mixer channel 0 stays idle.
        mixer.allocateChannels(CHANNEL_COUNT);
    }

    ~Speakers() override {
        // Members are destroyed only after this body, so music and chunks are freed by hand while
        // the mixer is still open.
        music.reset();
        chunks.clear();
        mixer.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int channel, const AudioClip& clip, bool loop) override {
        const bool started = channel == MUSIC_CHANNEL ? PlayMusic(clip, loop) : PlayEffect(channel, clip, loop);
        if (!started) LogError(fmt::format("{} cannot be played: {}", clip.file.string(), Mix_GetError()));
    }

    void Stop(int channel) override { channel == MUSIC_CHANNEL ? mixer.haltMusic() : mixer.haltChannel(channel); }

    void SetVolume(int channel, float volume) override {
        // The clamp matters below 0 too, since SDL_mixer takes a negative volume as a query and
        // changes nothing. 0.5 becomes 64 of 128.
        const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        channel == MUSIC_CHANNEL ? mixer.volumeMusic(level) : mixer.volume(channel, level);
    }

private:
    bool PlayMusic(const AudioClip& clip, bool loop) {
        // The new file is loaded before the old music is freed; if loading fails, the old music is
        // gone all the same.
        music.reset(mixer.loadMusic(clip.file.c_str()));
        // Music counts plays, so 1 is once; effects below count repeats, so there 0 is once. In
        // both, -1 loops until stopped.
        return music && mixer.playMusic(music.get(), loop ? -1 : 1) == 0;
    }

    bool PlayEffect(int channel, const AudioClip& clip, bool loop) {
        auto& chunk = chunks.try_emplace(clip.file, nullptr, Release{&mixer}).first->second;
        // A failed load leaves the entry null, so the next play tries the file again.
        if (!chunk) chunk.reset(mixer.loadWav(clip.file.c_str()));
        return chunk && mixer.playChannel(channel, chunk.get(), loop ? -1 : 0) == channel;
    }

    const Mixer& mixer;
    std::unique_ptr<Mix_Music, Release> music;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Release>> chunks;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSpeakers() {
    const Mixer* mixer = Mixer::Load();
    if (!mixer) {
        LogInfo("Playing without sound: the sound library is missing");
        return std::make_unique<SoundOutput>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (mixer->openAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, /*stereo*/ 2, BUFFER_FRAMES) == 0)
            return std::make_unique<Speakers>(*mixer);
        // Undoes the successful init, as no Speakers will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    return std::make_unique<SoundOutput>();
}

}  // namespace engine
