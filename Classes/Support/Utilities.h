// Small functions on texts, clocks, seats, stakes and chance that every feature uses.
#pragma once

#include <fmt/printf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

std::string intToString(int value);
bool isEmpty(const char* text);
// A text of more than maxBytes is cut between two characters and ends in "...".
std::string subString(std::string_view text, int maxBytes);
std::vector<std::string> split(std::string_view text, std::string_view separator, bool keepEmpty);

// printf for formats that are only known at run time. One that does not fit its arguments is returned as it is.
template <class... Args>
std::string formatText(const std::string& format, const Args&... args) {
    try {
        return fmt::sprintf(format, args...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// The name under which a URL's file and version are stored. Case does not matter.
std::string hasdcode(std::string_view url);
std::string base64Encode(std::string_view bytes);
std::string MD5String(std::string_view bytes);

// The device's wall clock, in whole seconds. Its owner may have set it wrong by some seconds, as tests do; times that
// count are the server's.
std::int64_t timeNow();
void setDeviceClockSkew(std::int64_t seconds);
std::int64_t getCurrentTimeMS();
// Changes once a day, and is good only for comparing with a stored stamp.
int dayNow();

// How many seats clockwise from `from` the seat lies.
int realSeatNumber(int from, int seat, int count);

// The nearest value that fits 32 bits.
int saturate(std::int64_t value);
// The highest stake that a balance allows: half of it, in whole hundreds.
int calculatorBetKEN(std::int64_t ken);
// The highest step of the stake slider that a balance allows, and the stake of a step.
int calculatorMaxSlider(std::int64_t ken);
int calculatorBetKenWithSlider(int step);
// Which of the four reward animations fits the ratio of the two.
int getAnimExpAndKENIndex(int amount, int reference);

// Both bounds can come, and they may be given in either order.
int random_number(int low, int high);
// Makes the numbers repeatable; without it every run differs.
void seedRandomNumbers(std::uint32_t seed);

// The partner's referral code, sent with every login; "" when the package has none.
std::string getRefcode();

}  // namespace tovin
