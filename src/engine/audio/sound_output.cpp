#include "engine/audio/sound_output.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

struct Release {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// Takes over the mixer once it is open.
class Speakers : public SoundOutput {
public:
    Speakers() { Mix_AllocateChannels(CHANNEL_COUNT); }

    ~Speakers() override {
        music.reset();
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int channel, const AudioClip& clip, bool loop) override {
        const bool started = channel == MUSIC_CHANNEL ? PlayMusic(clip, loop) : PlayEffect(channel, clip, loop);
        if (!started) LogError(fmt::format("{} cannot be played: {}", clip.file.string(), Mix_GetError()));
    }

    void Stop(int channel) override { channel == MUSIC_CHANNEL ? Mix_HaltMusic() : Mix_HaltChannel(channel); }

    void SetVolume(int channel, float volume) override {
        const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        channel == MUSIC_CHANNEL ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

private:
    bool PlayMusic(const AudioClip& clip, bool loop) {
        music.reset(Mix_LoadMUS(clip.file.c_str()));
        return music && Mix_PlayMusic(music.get(), loop ? -1 : 1) == 0;
    }

    bool PlayEffect(int channel, const AudioClip& clip, bool loop) {
        auto& chunk = chunks[clip.file];
        if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
        return chunk && Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) == channel;
    }

    std::unique_ptr<Mix_Music, Release> music;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Release>> chunks;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, /*stereo*/ 2, BUFFER_FRAMES) == 0)
            return std::make_unique<Speakers>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    return std::make_unique<SoundOutput>();
}

}  // namespace engine
