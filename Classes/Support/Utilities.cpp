/*
 * Collects helpers for texts, hashes, time, seats, stakes and random numbers. Two pieces of state
 * are shared: the clock skew, which timeNow adds and the other time functions inherit, and the
 * random state, which seeds itself at first use until seedRandomNumbers replaces it. The two
 * slider functions read one ladder of stakes from opposite ends, so its constants must change
 * together.
 */
#include "Support/Utilities.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <random>

#include "Engine/Base/Clock.h"
#include "Engine/Services/Codec.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::uint32_t kHashPrime = 16777619;
constexpr int kDayMilliseconds = 86'400'000;

// The ladder starts with these stakes, climbs in small rungs to kBigRung, and from there in big ones.
constexpr std::array kFirstStakes{0, 100, 200, 500, 1'000, 5'000, 10'000};
constexpr int kSmallRung = 10'000;
constexpr int kBigRung = 100'000;
constexpr int kStepOfSmallRung = 6;
constexpr int kStepOfBigRung = 15;
constexpr int kHighestStep = 23;

using RandomState = std::array<unsigned short, 3>;

RandomState randomStateOf(std::uint32_t seed) {
    // nrand48 works on 48 bits: the seed fills the upper 32 and the constant the lowest 16, as
    // srand48 does.
    return {0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

RandomState& randomState() {
    static RandomState state = randomStateOf(std::random_device()());
    return state;
}

bool continuesCharacter(char byte) {
    // In UTF-8 each byte after the first of a character has the bits 10 on top.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string intToString(int value) {
    return std::to_string(value);
}

bool isEmpty(const char* text) {
    return !text || *text == '\0';
}

std::string subString(std::string_view text, int maxBytes) {
    if (maxBytes < 0 || std::ssize(text) <= maxBytes) return std::string(text);
    if (maxBytes >= std::ssize(kEllipsis)) {
        // With maxBytes 10, up to 7 bytes of text stay; stepping back keeps a character from being
        // halved, so the result may be shorter than 10.
        std::size_t cut = static_cast<std::size_t>(maxBytes) - kEllipsis.size();
        while (cut > 0 && continuesCharacter(text[cut])) --cut;
        text = text.substr(0, cut);
    }
    return std::string(text).append(kEllipsis);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, bool keepEmpty) {
    // An empty separator would be found at position 0 forever.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (keepEmpty || !piece.empty()) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string hasdcode(std::string_view url) {
    std::uint32_t hash = 0;
    for (const unsigned char byte : url) {
        hash = (hash * kHashPrime) ^ (byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
    if (static_cast<std::int32_t>(hash) >= 0) return std::to_string(hash);
    // A hash with its top bit set counts as negative and gets an m in place of the minus sign:
    // 0xFFFFFFFF becomes m1.
    return "m" + std::to_string(static_cast<std::int32_t>(0 - hash));
}

std::string base64Encode(std::string_view bytes) {
    return codec::toBase64(bytes);
}

std::string MD5String(std::string_view bytes) {
    return codec::md5Hex(bytes);
}

namespace {

std::atomic<std::int64_t> deviceClockSkew{0};

}  // namespace

std::int64_t timeNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::current().wallTime().time_since_epoch()).count() +
           deviceClockSkew.load();
}

void setDeviceClockSkew(std::int64_t seconds) {
    deviceClockSkew = seconds;
}

std::int64_t getCurrentTimeMS() {
    return timeNow() * 1000;
}

int dayNow() {
    // Stored stamps were made from the clock's low 32 bits.
    const auto counter = static_cast<std::int32_t>(getCurrentTimeMS());
    // Rounds toward zero to a multiple of a day: 100,000,000 becomes 86,400,000.
    return counter - counter % kDayMilliseconds;
}

int realSeatNumber(int from, int seat, int count) {
    if (seat < 0 || count < 1) return 0;
    const std::int64_t target = std::min(seat, count - 1);
    if (from <= target) return saturate(target - from);
    // The way round past the last seat: from 3 to seat 1 of 4 is 1 + 1 = 2.
    return saturate(std::max(count - from, 1) + target);
}

int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int calculatorBetKEN(std::int64_t ken) {
    const int half = saturate(ken) / 2;
    return half - half % 100;
}

int calculatorMaxSlider(std::int64_t ken) {
    if (ken < 200) return 0;
    // A balance of 100,000 gives step 14, a stake of 90,000; 1,000,000 reaches the cap of 23, a
    // stake of 900,000.
    if (ken >= kBigRung) return std::min(kStepOfBigRung - 2 + saturate(ken) / kBigRung, kHighestStep);
    // The slider stops one step short of the first stake that would take the whole balance.
    const auto firstTooHigh = std::ranges::lower_bound(kFirstStakes, std::min<std::int64_t>(ken, kSmallRung));
    // For 250 the search stops at 500, index 3, and gives step 2, a stake of 200; for exactly 200
    // it gives step 1.
    return static_cast<int>(firstTooHigh - kFirstStakes.begin()) - 1;
}

int calculatorBetKenWithSlider(int step) {
    if (step <= kStepOfSmallRung) return kFirstStakes[static_cast<std::size_t>(std::max(step, 0))];
    // Step 7 is 20,000 and step 15 is 100,000; step 16 goes on with 200,000.
    if (step <= kStepOfBigRung) return (step - kStepOfSmallRung + 1) * kSmallRung;
    return saturate(std::int64_t{step - kStepOfBigRung + 1} * kBigRung);
}

int getAnimExpAndKENIndex(int amount, int reference) {
    if (reference == 0) return 4;
    const double ratio = static_cast<float>(amount) / static_cast<float>(reference);
    if (ratio < 0.5) return 1;
    if (ratio < 0.8) return 2;
    return ratio <= 1 ? 3 : 4;
}

int random_number(int low, int high) {
    if (low > high) std::swap(low, high);
    // The span is taken in 64 bits, since high - low + 1 can exceed an int.
    return static_cast<int>(low + nrand48(randomState().data()) % (std::int64_t{high} - low + 1));
}

void seedRandomNumbers(std::uint32_t seed) {
    randomState() = randomStateOf(seed);
}

std::string getRefcode() {
    const std::string file = "app.properties";
    if (!Files::exists(file)) return "";
    // Empty pieces are kept so that the code stays the second one even when nothing stands before
    // the first colon.
    const auto pieces = split(Files::read(file).value_or(""), ":", true);
    return pieces.size() > 1 ? pieces[1] : "";
}

}  // namespace tovin
