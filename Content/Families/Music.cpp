// The two loops: a waltz for the fair and an easy trot for the race.
#include <fmt/format.h>

#include <map>
#include <sstream>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Sound.h"

namespace tovin::content {
namespace {

using namespace voices;

// The two bass notes are kept apart because the rhythm plays them on different beats; the upper
// notes are joined by "+" and sound together.
struct Chord {
    std::string root;
    std::string fifth;
    std::string upper;
};

// A chord name used in a tune must have an entry here, since accompany looks it up with at(),
// which throws for an unknown one. The voicings keep the bass between F2 and E3 and the upper
// notes between D4 and C5, so changes of chord make no wide leaps.
const std::map<std::string, Chord> kChords{
    {"C", {"C3", "G2", "E4+G4+C5"}},  {"F", {"F2", "C3", "F4+A4+C5"}},  {"G", {"G2", "D3", "D4+G4+B4"}},
    {"Am", {"A2", "E3", "E4+A4+C5"}}, {"Dm", {"D3", "A2", "D4+F4+A4"}}, {"Em", {"E3", "B2", "E4+G4+B4"}},
};

// One chord a bar, as oom-pah-pah in three beats or oom-pah oom-pah in four. The loop ends with the last bar.
Sound accompany(Sound sound, double beat, int beatsInBar, const std::string& chords) {
    // Reading with >> skips any run of spaces, so the double spaces in the chord lists merely mark
    // phrases.
    std::istringstream names(chords);
    double bar = 0;
    for (std::string name; names >> name; bar += beat * beatsInBar) {
        const auto& [root, fifth, upper] = kChords.at(name);
        const bool waltz = beatsInBar == 3;
        // For C in three beats the bass is "C3:2" and the pluck "- E4+G4+C5 E4+G4+C5"; in four
        // they are "C3 - G2" and "- E4+G4+C5 - E4+G4+C5".
        sound.notes(bar, beat, waltz ? root + ":2" : fmt::format("{} - {}", root, fifth), kBass, 0.13);
        sound.notes(bar, beat, fmt::format("- {0} {1}{0}", upper, waltz ? "" : "- "), kPluck, 0.025);
    }
    return sound.echo(beat * 0.75, 0.15).loop(bar);
}

// Tune and chords must fill the same number of bars, because the chords alone set the loop's
// length: here 16 bars of 3 beats, 16 * 3 * 0.48 = 23.04.
Sound fairWaltz() {
    constexpr double kBeat = 0.48;
    const std::string opening = "E5:2 G5  C6:2 G5  A5:1.5 G5:0.5 F5  E5:2 C5 ";
    const std::string tune =
        opening + "D5:2 F5  E5 G5 E5  D5 E5 F5  G5:3 " + opening + "F5 A5 F5  E5 G5 C5  D5:2 B4  C5:3";
    return accompany(Sound().notes(0, kBeat, tune, kFlute, 0.09), kBeat, 3, "C C F C Dm C Dm G  C C F C F C G C");
}

Sound raceTrot() {
    constexpr double kBeat = 0.3;
    // The parts are joined as they are, so each needs its trailing space to keep its last note
    // apart from the next part's first.
    const std::string opening = "C5 E5 G5 E5  A5:2 G5:2  F5 A5 C6 A5  G5:3 - ";
    const std::string first = opening + "A5 G5 E5 C5  D5 E5 F5 A5  G5 F5 E5 D5  E5:2 C5 - ";
    const std::string second =
        "E5:2 A5:2  G5 E5 G5:2  F5:2 A5 C6  G5:2 E5:2  D5 F5 A5 F5  E5 G5 C6 G5  A5:2 F5:2  D5:3 - ";
    const std::string last = opening + "A5 C6 A5 F5  G5 E5 C5 E5  D5 G5 F5 D5  C5:3 -";
    return accompany(Sound().notes(0, kBeat, first + second + last, kMarimba, 0.13), kBeat, 4,
                     "C C F C Am Dm G C  Am Em F C Dm C F G  C C F C F C G C");
}

void build(const Site& site) {
    const Output web = site.web("resource/tovin/Sound/");
    const Sound waltz = fairWaltz();
    waltz.write(site.package(), "sound/main_default.ogg");
    waltz.write(web, "main0.mp3");
    const Sound trot = raceTrot();
    trot.write(site.package(), "sound/map_default.ogg");
    trot.write(web, "map0.mp3");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
