/*
 * Synthesises mono sounds into one buffer of samples and encodes them to a file. Tones, slides and
 * noise make room in the buffer and add to what is there, so overlapping sounds mix. Echo and loop
 * rework the whole buffer, so they affect only what was added before them. Levels may pass full
 * scale until writing, which turns the mix down.
 */
#include "Content/Toolkit/Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace tovin::content {
namespace {

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5.5;
constexpr float kLoudest = 0.85F;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

std::string encode(const std::vector<float>& samples, int format) {
    // The deleter accepts null because the temporary file may fail to open.
    const std::shared_ptr<std::FILE> scratch(std::tmpfile(), [](std::FILE* file) { file&& std::fclose(file); });
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = format};
    // SF_FALSE leaves the descriptor open on closing the encoder, so the finished bytes can still
    // be read back below.
    SNDFILE* encoder = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &info, SF_FALSE) : nullptr;
    if (!encoder) throw std::runtime_error(std::string("cannot encode a sound: ") + sf_strerror(nullptr));
    // The Vorbis encoder keeps each block that it is given on the stack.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t done = 0; done < samples.size(); done += kBlock) {
        sf_write_float(encoder, &samples[done], static_cast<sf_count_t>(std::min(kBlock, samples.size() - done)));
    }
    // Must come before the size is taken, as closing finishes the encoded data.
    sf_close(encoder);
    std::fseek(scratch.get(), 0, SEEK_END);
    std::string bytes(std::ftell(scratch.get()), 0);
    std::rewind(scratch.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), scratch.get()));
    return bytes;
}

}  // namespace

double pitch(const std::string& note) {
    // A letter's index is its number of semitones above C: D is 2, F is 5, A is 9.
    const auto letter = std::string_view("C D EF G A B").find(note.at(0));
    if (letter == std::string_view::npos) throw std::runtime_error("bad note: " + note);
    const int accidental = (note.at(1) == '#') - (note.at(1) == 'b');
    // The octave is the last digit. "C4" gives 0 - 9 = -9, about 261.6 Hz, and "Bb3" gives 11 - 1
    // - 9 - 12 = -11, about 233.1 Hz.
    const int aboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

// Grows the buffer with silence and never shrinks it. The pointer holds only until the next
// resize. The two lengths are rounded down separately, so a caller may fill samplesIn(seconds)
// samples.
float* Sound::room(double start, double seconds) {
    samples_.resize(std::max(samples_.size(), samplesIn(start) + samplesIn(seconds)));
    return samples_.data() + samplesIn(start);
}

Sound& Sound::tone(double start, double seconds, double hertz, const Voice& voice, double volume) {
    return slide(start, seconds, hertz, hertz, voice, volume);
}

Sound& Sound::slide(double start, double seconds, double fromHertz, double toHertz, const Voice& voice, double volume) {
    const double length = seconds + voice.release;
    float* out = room(start, length);
    double phase = 0;
    for (std::size_t i = 0; i < samplesIn(length); ++i) {
        const double time = static_cast<double>(i) / kRate;
        // The target pitch is reached after `seconds` and held through the release.
        const double hertz = std::lerp(fromHertz, toHertz, std::min(1.0, time / seconds));
        // The phase is summed step by step, so a changing pitch bends the wave without jumps.
        phase += kTurn * hertz * (1 + voice.vibrato * std::sin(kTurn * kVibratoHertz * time)) / kRate;
        double value = 0;
        for (std::size_t n = 0; n < voice.harmonics.size(); ++n)
            value += voice.harmonics[n] * std::sin(phase * (n + 1));
        // The extra sample's time keeps an attack of zero from dividing zero by zero; it then
        // counts as full volume at once.
        const double edges = std::min({1.0, (time + 1.0 / kRate) / voice.attack, (length - time) / voice.release});
        out[i] += static_cast<float>(value * volume * edges * std::exp(-voice.decay * time));
    }
    return *this;
}

Sound& Sound::noise(double start, double seconds, double cutoffHertz, double volume, double attack) {
    float* out = room(start, seconds);
    // How far the value moves towards each new random number. A low cutoff gives a small share and
    // a duller sound; dividing by its root below makes up for the lost loudness.
    const double follow = 1 - std::exp(-kTurn * cutoffHertz / kRate);
    double value = 0;
    for (std::size_t i = 0; i < samplesIn(seconds); ++i) {
        const double time = static_cast<double>(i) / kRate;
        value += (random_.between(-1, 1) - value) * follow;
        const double envelope = std::min(1.0, (time + 1.0 / kRate) / attack) * std::pow(1 - time / seconds, 2);
        out[i] += static_cast<float>(value / std::sqrt(follow) * volume * envelope);
    }
    return *this;
}

// Words are notes joined by '+', with an optional length in beats after ':'. At 0.5 s per beat,
// "C4 E4+G4:2 -" plays C4 at 0, the chord from 0.5 to 1.5 s, then rests for half a second.
Sound& Sound::notes(double start, double beatSeconds, const std::string& tune, const Voice& voice, double volume) {
    std::istringstream words(tune);
    for (std::string word; words >> word;) {
        const auto colon = word.find(':');
        const double seconds = beatSeconds * (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');) {
            if (note != "-") tone(start, seconds, pitch(note), voice, volume);
        }
        start += seconds;
    }
    return *this;
}

Sound& Sound::echo(double delay, double strength) {
    const std::size_t gap = samplesIn(delay);
    samples_.resize(samples_.size() + 4 * gap);
    // Running forwards feeds earlier echoes into later ones: a strength of 0.5 gives 0.5, 0.25,
    // 0.125 and 0.0625 in the four added gaps.
    for (std::size_t i = gap; i < samples_.size(); ++i) samples_[i] += samples_[i - gap] * static_cast<float>(strength);
    return *this;
}

Sound& Sound::loop(double seconds) {
    const std::size_t length = samplesIn(seconds);
    // Folds what rings past the end back onto the start, so the seam keeps its tail. A shorter
    // sound is padded with silence.
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
    return *this;
}

void Sound::write(const Output& output, const std::string& name) const {
    // Starting from the limit means quiet sounds keep their level. A peak of 1.7 halves the
    // samples, in a copy, so the sound itself stays unchanged.
    float peak = kLoudest;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    std::vector<float> mix = samples_;
    for (float& sample : mix) sample *= kLoudest / peak;
    output.file(name, encode(mix, name.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                                         : SF_FORMAT_OGG | SF_FORMAT_VORBIS));
}

}  // namespace tovin::content
