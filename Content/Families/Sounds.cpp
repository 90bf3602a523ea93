// The sound effects: short and soft, and in the key of the music.
#include <fmt/format.h>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Sound.h"

namespace tovin::content {
namespace {

using namespace voices;

// Composes sounds from tones, slides, noise and short note strings, then writes them out. build()
// puts the general effects and the default horse into the package, and sounds for the separate
// breeds into a web folder. hoofbeats() and kick() serve both, with a pitch factor that tells the
// breeds apart. This limit is itself a valid breed, as the loop counts from 0 up to and including
// it.
constexpr int kBreeds = 20;
// The breeds up to this one use the packaged kick.
constexpr int kCommonBreeds = 4;

// Shared by the dice rattle and the hoofbeats, so a change is heard in both.
const Voice kWood{{1, 0, 0.3, 0, 0.1}, 0.001, 55, 0.01};
const Voice kWhistle{{1, 0.1}, 0.02, 1.5, 0.06, 0.02};

Sound rattle() {
    Sound sound;
    // The fixed seed starts the same stream of random numbers on every run.
    Random random(7);
    // Gaps of 0.045 to 0.1 put roughly 7 to 16 knocks into the 0.7.
    for (double at = 0; at < 0.7; at += random.between(0.045, 0.1)) {
        sound.tone(at, 0.06, random.between(900, 1700), kWood, random.between(0.08, 0.18)).noise(at, 0.02, 5000, 0.05);
    }
    // Equals the bound of the loop above, so that knocks can fall right up to the seam; change
    // both together.
    return sound.loop(0.7);
}

// `pitch` is 1 for the default horse.
Sound hoofbeats(double pitch) {
    Sound sound;
    // Four beats at 0, 0.1, 0.2 and 0.3, alternating between 620 and 470 before the pitch is
    // applied.
    for (int beat = 0; beat < 4; ++beat) sound.tone(beat * 0.1, 0.08, (beat % 2 == 0 ? 620 : 470) * pitch, kWood, 0.2);
    return sound;
}

// A snort as the horse rears, and the blow when its hooves land.
Sound kick(double pitch) {
    // The thump and the last noise both start at 0.55 to sound as one impact. The thump's start
    // follows the pitch, but it ends at 60 for every horse.
    return Sound()
        .slide(0, 0.3, 700 * pitch, 1050 * pitch, {{1, 0.5, 0.3}, 0.03, 4, 0.05, 0.06}, 0.1)
        .noise(0.35, 0.18, 2500, 0.1, 0.12)
        .slide(0.55, 0.18, 190 * pitch, 60, kThump, 0.55)
        .noise(0.55, 0.08, 1400, 0.25);
}

Sound tumble() {
    // The whistle falls for 0.35, and the thump and noise begin exactly then; a new length must be
    // carried over to both.
    return Sound()
        .slide(0, 0.35, 880, 220, kWhistle, 0.14)
        .slide(0.35, 0.2, 140, 55, kThump, 0.45)
        .noise(0.35, 0.15, 700, 0.2);
}

Sound fanfare() {
    // Melody and chords both last 11 steps of 0.12. The bell enters at 0.72, which is step 6,
    // together with the last long note and the last chord.
    return Sound()
        .notes(0, 0.12, "G4 C5 E5 G5:2 E5 G5:5", kBrass, 0.14)
        .notes(0, 0.12, "-:3 C4+E4:3 C4+E4+G4:5", kBrass, 0.06)
        .notes(0.72, 0.06, "C6 E6 G6 C7:6", kBell, 0.07);
}

void build(const Site& site) {
    const std::pair<const char*, Sound> effects[] = {
        {"sound/ting.ogg", Sound().notes(0, 0.05, "G5 C6:2", kMarimba, 0.2)},
        {"sound/ken.ogg", Sound().notes(0, 0.07, "B5 E6:4", kBell, 0.12)},
        {"sound/winken.ogg", Sound().notes(0, 0.05, "E6 G6 E6 C7:5", kBell, 0.1)},
        {"sound/join.mp3", Sound().notes(0, 0.1, "E5 G5 C6:2", kMarimba, 0.22)},
        {"sound/lacchuong.ogg", Sound().notes(0, 0.16, "G6 E6 G6:3", kBell, 0.12)},
        {"sound/dice.ogg", rattle()},
        {"sound/start.ogg", Sound().notes(0, 0.08, "C5 E5 G5 C6:3", kBrass, 0.13)},
        {"sound/goal.ogg", Sound().notes(0, 0.09, "E5 G5 C6 E6:2 C6+E6+G6:4", kBell, 0.12)},
        {"sound/levelup.ogg", Sound().notes(0, 0.06, "C5 D5 E5 G5 A5 C6 E6:5", kPluck, 0.16).echo(0.15, 0.25)},
        {"sound/thauma.ogg", fanfare().echo(0.18, 0.25)},
        {"sound/win.mp3", fanfare()},
        {"sound/sapham.ogg", tumble()},
        {"sound/horse_kick_default.ogg", kick(1)},
        {"sound/horse_move_default.ogg", hoofbeats(1)},
        {"farm/sound/mp3/barnfall.mp3", Sound().notes(0, 0.16, "E4 D4 C4:3", kPluck, 0.08).noise(0.3, 0.25, 500, 0.08)},
    };
    for (const auto& [name, sound] : effects) sound.write(site.package(), name);

    const Output web = site.web("resource/tovin/Sound/");
    for (int breed = 0; breed <= kBreeds; ++breed) {
        // Seven pitches from 0.85 to 1.15 that repeat: breeds 3 and 10 both get 1.0, and breed 20
        // gets 1.15.
        const double pitch = 0.85 + 0.05 * (breed % 7);
        hoofbeats(pitch).write(web, fmt::format("horse_move{}.mp3", breed));
        if (breed > kCommonBreeds) kick(pitch).write(web, fmt::format("horse_kick{}.mp3", breed));
    }
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
