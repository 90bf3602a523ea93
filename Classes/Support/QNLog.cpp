/*
 * Formats printf-style messages into fixed buffers on the stack and hands them to Log, with the
 * time taken from Clock. The array writers print straight to standard output instead.
 */
#include "Support/QNLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace tovin {
namespace {

constexpr std::size_t kLineBytes = 4096;
constexpr std::size_t kShortLineBytes = 1024;
constexpr std::chrono::hours kZoneOffset{7};

template <class Unit>
Unit sinceEpoch() {
    return std::chrono::duration_cast<Unit>(Clock::current().wallTime().time_since_epoch());
}

}  // namespace

void QNLog::writeLog(const char* format, ...) {
    // This measures the format, not the result: a longer format is dropped whole, while a longer
    // result is cut to 4095 characters by vsnprintf.
    if (std::strlen(format) > kLineBytes) return;
    std::array<char, kLineBytes> text;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    // The remainder keeps only the time of day: 20:00 UTC is 72000 s, plus 25200 is 97200, less a
    // day of 86400 is 10800, written as " 3:00:00".
    const std::chrono::hh_mm_ss time((sinceEpoch<std::chrono::seconds>() + kZoneOffset) % std::chrono::days(1));
    Log::write("Time:{:2}:{:02}:{:02} {}", time.hours().count(), time.minutes().count(), time.seconds().count(),
               text.data());
}

void QNLog::writeLogNow(const char* format, ...) {
    if (std::strlen(format) > kShortLineBytes) return;
    std::array<char, kShortLineBytes> text;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    Log::writeLine(text.data());
    Log::write("time {}", sinceEpoch<std::chrono::milliseconds>().count());
}

void QNLog::assertFailed(const char* what) {
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    writeLog("Assert failed: %s", what);
}

void QNLog::writeByteArray(std::span<const std::uint8_t> bytes) {
    // Bytes are shown signed: 255 prints as -1.
    for (const std::uint8_t byte : bytes) std::printf("%d, ", static_cast<std::int8_t>(byte));
    std::puts("");
}

void QNLog::writeIntArray(std::span<const int> values) {
    for (const int value : values) std::printf("%d, ", value);
    std::puts("");
}

}  // namespace tovin
