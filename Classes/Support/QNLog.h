// The client's log writer. It keeps no state, so any thread may use it.
#pragma once

#include <cstdint>
#include <span>

namespace tovin {

class QNLog {
public:
    // One line, prefixed with the time of day in UTC+7.
    [[gnu::format(printf, 1, 2)]] static void writeLog(const char* format, ...);
    // The bare text, then a line with the millisecond clock.
    [[gnu::format(printf, 1, 2)]] static void writeLogNow(const char* format, ...);
    // Reports something that should have held; the program goes on.
    static void assertFailed(const char* what);

    // These print to standard output.
    static void writeByteArray(std::span<const std::uint8_t> bytes);
    static void writeIntArray(std::span<const int> values);
};

}  // namespace tovin
