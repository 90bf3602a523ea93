#include "Engine/Services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

struct Mixer {
    bool open = false;
    Music music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects;
    // The id of the effect that each channel played last.
    std::vector<int> channels;
    int lastId = 0;
};

Mixer& mixer() {
    return *immortal<Mixer>();
}

// The file's path, if it is there and there is a device to play it on.
std::optional<std::string> playable(const std::string& file) {
    const auto found = Files::find(file);
    if (!found) Files::reportAbsent(file);
    return found && mixer().open ? std::optional(found->path.string()) : std::nullopt;
}

void reportBroken(const std::string& file) {
    Log::write("cannot play {}: {}", file, Mix_GetError());
}

Mix_Chunk* effectAt(const std::string& path) {
    if (const auto known = mixer().effects.find(path); known != mixer().effects.end()) return known->second.get();
    // The mixer is not left to close the file: it forgets to when it does not know the format.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    Effect effect(Mix_LoadWAV_RW(file.get(), SDL_FALSE), Mix_FreeChunk);
    if (!effect) reportBroken(path);
    return mixer().effects.emplace(path, std::move(effect)).first->second.get();
}

void addChannelIfAllBusy() {
    const int count = Mix_AllocateChannels(kAllChannels);
    const bool allBusy = Mix_Playing(kAllChannels) == count;
    mixer().channels.resize(static_cast<std::size_t>(allBusy ? Mix_AllocateChannels(count + 1) : count));
}

}  // namespace

void Audio::open() {
    if (mixer().open) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    mixer().open = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (mixer().open) return;
    Log::write("no sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::close() {
    if (!std::exchange(mixer().open, false)) return;
    mixer().music.reset();
    mixer().effects.clear();
    mixer().channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    const auto path = playable(file);
    if (!path) return;
    mixer().music.reset(Mix_LoadMUS(path->c_str()));
    if (!mixer().music || Mix_PlayMusic(mixer().music.get(), loop ? kForever : 1) != 0) reportBroken(file);
}

void Audio::stopMusic() {
    mixer().music.reset();
}

void Audio::pauseMusic() {
    if (mixer().open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (mixer().open) Mix_ResumeMusic();
}

int Audio::playEffect(const std::string& file, bool loop) {
    const int id = ++mixer().lastId;
    const auto path = playable(file);
    if (Mix_Chunk* effect = path ? effectAt(*path) : nullptr) {
        addChannelIfAllBusy();
        const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
        if (channel >= 0) mixer().channels[static_cast<std::size_t>(channel)] = id;
    }
    return id;
}

void Audio::stopEffect(int id) {
    const auto& channels = mixer().channels;
    const auto channel = std::ranges::find(channels, id);
    if (channel != channels.end()) Mix_HaltChannel(static_cast<int>(channel - channels.begin()));
}

void Audio::pauseAllEffects() {
    if (mixer().open) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (mixer().open) Mix_Resume(kAllChannels);
}

}  // namespace tovin
