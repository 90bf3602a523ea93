#include "Host/Desktop/GuestSerial.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <random>

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> readSerial(const fs::path& file) {
    // Looked at before it is read, so that a folder or a huge file logs nothing.
    std::error_code ignored;
    const bool fits = fs::is_regular_file(file, ignored) && fs::file_size(file, ignored) == GuestSerial::kLength;
    auto serial = fits ? Files::read(file) : std::nullopt;
    if (!serial || !GuestSerial::isWellFormed(*serial)) return std::nullopt;
    return serial;
}

// A folder in the way goes aside first, since it cannot be written over.
bool store(const fs::path& file, const std::string& serial) {
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(file, ignored))) Files::setAside(file);
    return Files::write(file, serial);
}

std::string makeSerial() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

bool GuestSerial::isWellFormed(std::string_view serial) {
    return serial.size() == kLength && std::ranges::all_of(serial, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

GuestSerial::GuestSerial(const fs::path& folder) {
    const fs::path file = folder / "serial";
    const fs::path copy = folder / "serial.copy";
    const auto stored = readSerial(file);
    const auto copied = readSerial(copy);
    if (stored || copied) {
        value_ = stored ? *stored : *copied;
        if (!stored) Log::write("the guest serial was damaged or lost; it came back from its copy");
        if (stored != value_ && !store(file, value_)) Log::write("cannot repair {}", file.string());
        if (copied != value_ && !store(copy, value_)) Log::write("cannot write {}", copy.string());
        return;
    }

    newAfterDamage_ = isThere(file) || isThere(copy);
    if (newAfterDamage_) {
        Log::write("the guest serial and its copy are damaged; they are kept aside, and a new guest begins");
        for (const fs::path& damaged : {file, copy}) {
            if (isThere(damaged)) Files::setAside(damaged);
        }
    }
    const std::string serial = makeSerial();
    if (store(file, serial)) value_ = serial;
    if (!store(copy, serial)) Log::write("cannot write {}", copy.string());
}

}  // namespace tovin
