// A small synthesiser: tones, noise and tunes mixed on a time line in seconds, written as Ogg or MP3.
#pragma once

#include <string>
#include <vector>

#include "Content/Toolkit/Output.h"

namespace tovin::content {

struct Voice {
    // The strength of the fundamental and of each overtone.
    std::vector<double> harmonics{1};
    double attack = 0.005;
    // How fast it dies away, per second; 0 holds the note.
    double decay = 6;
    double release = 0.05;
    // Depth, as a share of the pitch.
    double vibrato = 0;
};

namespace voices {
inline const Voice kBell{{1, 0.35, 0.1, 0.2, 0, 0.06}, 0.002, 5, 0.3};
inline const Voice kMarimba{{1, 0, 0.08, 0.25}, 0.003, 11, 0.1};
inline const Voice kPluck{{1, 0.5, 0.3, 0.15, 0.08}, 0.004, 6, 0.08};
inline const Voice kFlute{{1, 0.2, 0.08}, 0.04, 0.8, 0.08, 0.005};
inline const Voice kBrass{{1, 0.7, 0.5, 0.3, 0.2, 0.1}, 0.025, 1.2, 0.08, 0.003};
inline const Voice kBass{{1, 0.35, 0.1}, 0.01, 3, 0.08};
inline const Voice kThump{{1}, 0.002, 24, 0.02};
}  // namespace voices

// In hertz, of a note such as "A4", "F#5" or "Bb3".
double pitch(const std::string& note);

class Sound {
public:
    Sound& tone(double start, double seconds, double hertz, const Voice& voice, double volume = 0.3);
    Sound& slide(double start, double seconds, double fromHertz, double toHertz, const Voice& voice,
                 double volume = 0.3);
    // A burst that dies away. The lower the cut-off, the duller it is.
    Sound& noise(double start, double seconds, double cutoffHertz, double volume = 0.3, double attack = 0.002);
    // Notes of one beat each, as in "C5 E5 G5:2 - C4+E4+G4:0.5": ":" gives the beats, "-" rests, "+" makes a chord.
    Sound& notes(double start, double beatSeconds, const std::string& tune, const Voice& voice, double volume = 0.3);
    Sound& echo(double delay, double strength);
    // Makes it exactly this long; what rings on past the end sounds at the start, so it repeats without a seam.
    Sound& loop(double seconds);

    // MP3 for a name that ends in ".mp3", else Ogg Vorbis. A mix that would clip is turned down.
    void write(const Output& output, const std::string& name) const;

private:
    float* room(double start, double seconds);

    std::vector<float> samples_;
    Random random_;
};

}  // namespace tovin::content
