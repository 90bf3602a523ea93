/*
 * Plays sounds through SDL_mixer without needing a sound card, and asks the mixer itself what is
 * playing. The SDL driver is chosen by an environment variable, which has to be set before
 * Audio::open() reads it.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "Engine/Services/Audio.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

using namespace std::string_literals;

std::string silentWave() {
    // The s suffix makes a std::string of known length. As a plain C string the header would end
    // at its first zero byte.
    return "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\x10\0\0"s +
           std::string(4096, '\0');
}

TEST(Audio, PlaysAnyNumberOfEffectsAndStopsOnlyTheOneMeant) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempFolder folder;
    const std::string sound = folder.write("sound", silentWave());
    Audio::open();

    const int first = Audio::playEffect(sound, true);
    Audio::stopEffect(first);
    for (int count = 0; count < 12; ++count) Audio::playEffect(sound, true);
    // The first effect has already ended, and its channel may now belong to one of the twelve, so
    // its old number must stop nothing.
    Audio::stopEffect(first);
    Audio::playEffect(folder.write("broken", "not a sound"));
    // Asking for channel -1 counts all that play. Twelve is more than the eight channels SDL_mixer
    // starts with, and the broken file adds none.
    EXPECT_EQ(Mix_Playing(-1), 12);

    Audio::playMusic(sound, true);
    EXPECT_TRUE(Mix_PlayingMusic());
    Audio::stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    Audio::close();
}

TEST(Audio, WithoutADeviceStillReportsMissingFiles) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const LogCapture log;
    Audio::open();
    Audio::playMusic("no/tune.ogg", true);
    Audio::stopEffect(Audio::playEffect("no/ding.ogg"));
    Audio::close();
    EXPECT_TRUE(log.holds("no sound"));
    // The tune was asked for first, yet the list has the names in alphabetical order.
    EXPECT_THAT(Log::missingContent(), testing::ElementsAre("no/ding.ogg", "no/tune.ogg"));
}

}  // namespace
}  // namespace tovin::test
