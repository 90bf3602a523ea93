/*
 * Plays music and effects through SDL_mixer, whose functions are looked up by name at run time.
 * One shared Mixer holds the open flag, the current track, the loaded effects and the id last
 * played on each channel. Both play methods ask playable() for a path and get none while the
 * device is closed, so they then stop short of the mixer. The shared state has no lock.
 */
#include "Engine/Services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/LateLibrary.h"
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
constexpr int kWhole = -1;

// The mixer and its codecs come when the device is opened, after the first window.
struct MixerLibrary {
    // Has to stay the first member: the ones below are initialised in order of declaration and
    // look themselves up in it.
    LateLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudio) openAudio = library.find<decltype(openAudio)>("Mix_OpenAudio");
    decltype(&Mix_CloseAudio) closeAudio = library.find<decltype(closeAudio)>("Mix_CloseAudio");
    decltype(&Mix_Quit) quit = library.find<decltype(quit)>("Mix_Quit");
    decltype(&Mix_LoadWAV_RW) loadEffect = library.find<decltype(loadEffect)>("Mix_LoadWAV_RW");
    decltype(&Mix_FreeChunk) freeEffect = library.find<decltype(freeEffect)>("Mix_FreeChunk");
    decltype(&Mix_LoadMUS) loadMusic = library.find<decltype(loadMusic)>("Mix_LoadMUS");
    decltype(&Mix_FreeMusic) freeMusic = library.find<decltype(freeMusic)>("Mix_FreeMusic");
    decltype(&Mix_PlayMusic) playMusic = library.find<decltype(playMusic)>("Mix_PlayMusic");
    decltype(&Mix_PauseMusic) pauseMusic = library.find<decltype(pauseMusic)>("Mix_PauseMusic");
    decltype(&Mix_ResumeMusic) resumeMusic = library.find<decltype(resumeMusic)>("Mix_ResumeMusic");
    decltype(&Mix_AllocateChannels) allocateChannels = library.find<decltype(allocateChannels)>("Mix_AllocateChannels");
    decltype(&Mix_Playing) playing = library.find<decltype(playing)>("Mix_Playing");
    decltype(&Mix_PlayChannelTimed) playChannel = library.find<decltype(playChannel)>("Mix_PlayChannelTimed");
    decltype(&Mix_HaltChannel) haltChannel = library.find<decltype(haltChannel)>("Mix_HaltChannel");
    decltype(&Mix_Pause) pause = library.find<decltype(pause)>("Mix_Pause");
    decltype(&Mix_Resume) resume = library.find<decltype(resume)>("Mix_Resume");
};

// Loaded on first use; every call below is made only once the device is open, so the library is there.
const MixerLibrary& mix() {
    static const MixerLibrary loaded;
    return loaded;
}

// The deleters call into the mixer library, so close() empties both kinds of owner before it
// closes the device.
struct FreeEffect {
    void operator()(Mix_Chunk* effect) const { mix().freeEffect(effect); }
};
struct FreeMusic {
    void operator()(Mix_Music* music) const { mix().freeMusic(music); }
};
using Effect = std::unique_ptr<Mix_Chunk, FreeEffect>;
using Music = std::unique_ptr<Mix_Music, FreeMusic>;

struct Mixer {
    bool open = false;
    Music music;
    std::map<std::string, Effect> effects;
    // The id of the effect that each channel played last.
    std::vector<int> channels;
    // Counts up from 0, so the first id is 1, and the 0 in a channel that has played nothing
    // matches no effect.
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
    Log::write("cannot play {}: {}", file, SDL_GetError());
}

Mix_Chunk* effectAt(const std::string& path) {
    if (const auto known = mixer().effects.find(path); known != mixer().effects.end()) return known->second.get();
    // The mixer is not left to close the file: it forgets to when it does not know the format.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    Effect effect(mix().loadEffect(file.get(), SDL_FALSE));
    if (!effect) reportBroken(path);
    // A failed load is kept too, as null, so a broken file is read and reported once until close()
    // clears the map.
    return mixer().effects.emplace(path, std::move(effect)).first->second.get();
}

// With -1 the mixer just tells how many channels there are and how many are in use, paused ones
// included. If 8 of 8 are busy a ninth is added, and its entry in `channels` starts as 0. The
// resize is needed in the other case as well, because the list is empty after opening.
void addChannelIfAllBusy() {
    const int count = mix().allocateChannels(kAllChannels);
    const bool allBusy = mix().playing(kAllChannels) == count;
    mixer().channels.resize(static_cast<std::size_t>(allBusy ? mix().allocateChannels(count + 1) : count));
}

}  // namespace

void Audio::open() {
    if (mixer().open) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Asked even when the driver failed, because the log line below depends on it.
    const bool hasMixer = mix().library.whole();
    mixer().open =
        hasDriver && hasMixer && mix().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (mixer().open) return;
    Log::write("no sound: {}", hasMixer ? SDL_GetError() : "no mixer library");
    // Undoes the one step that succeeded. As `open` stays false, a later call tries again.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::close() {
    // The flag is cleared first, so a second call does nothing. `lastId` is left alone, which
    // keeps ids unique after the device is opened again.
    if (!std::exchange(mixer().open, false)) return;
    mixer().music.reset();
    mixer().effects.clear();
    mixer().channels.clear();
    mix().closeAudio();
    mix().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Comes before the lookup, so a missing or broken file leaves silence and not the previous
    // track.
    stopMusic();
    const auto path = playable(file);
    if (!path) return;
    mixer().music.reset(mix().loadMusic(path->c_str()));
    // The mixer counts plays for music, so 1 means once; for effects it counts repeats, so there 0
    // means once.
    if (!mixer().music || mix().playMusic(mixer().music.get(), loop ? kForever : 1) != 0) reportBroken(file);
}

void Audio::stopMusic() {
    // Freeing a track halts it if it is playing. While the device is closed the pointer is null
    // and the mixer is not called.
    mixer().music.reset();
}

void Audio::pauseMusic() {
    // Without the check, mix() would load the library just for this and might call a function that
    // was not found.
    if (mixer().open) mix().pauseMusic();
}

void Audio::resumeMusic() {
    if (mixer().open) mix().resumeMusic();
}

int Audio::playEffect(const std::string& file, bool loop) {
    // Taken even if nothing can be played; stopEffect() then finds no channel with that id.
    const int id = ++mixer().lastId;
    const auto path = playable(file);
    if (Mix_Chunk* effect = path ? effectAt(*path) : nullptr) {
        addChannelIfAllBusy();
        const int channel = mix().playChannel(kAnyChannel, effect, loop ? kForever : 0, kWhole);
        // Overwrites the id of the effect that ended there. If channel 3 played 7 and now plays
        // 12, stopEffect(7) finds nothing and cannot cut off 12.
        if (channel >= 0) mixer().channels[static_cast<std::size_t>(channel)] = id;
    }
    return id;
}

void Audio::stopEffect(int id) {
    const auto& channels = mixer().channels;
    const auto channel = std::ranges::find(channels, id);
    if (channel != channels.end()) mix().haltChannel(static_cast<int>(channel - channels.begin()));
}

void Audio::pauseAllEffects() {
    // Reaches the effects playing now; one started later is heard. Paused channels still count as
    // busy, so new effects do not take them over.
    if (mixer().open) mix().pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (mixer().open) mix().resume(kAllChannels);
}

}  // namespace tovin
