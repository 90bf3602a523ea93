/*
 * Reads zip archives from memory and unpacks them into a folder by way of a staging folder.
 * parse() checks and inflates the entries in turn through readEntry() and gives up at the first
 * that is refused. unpack() reads the archive file, has parse() turn it into entries and lets
 * install() write them under numbers in the staging folder, then rename them into place.
 */
#include "Engine/Services/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t kMaxEntries = 20'000;
constexpr std::size_t kMaxNameBytes = 511;
constexpr std::size_t kChunkBytes = 8192;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The archive reads straight from the caller's bytes, which must outlive it. It owns the source
// once opened; if opening fails, the source is still ours to free.
Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

bool isSafeName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameBytes && !name.starts_with('/') && !Files::climbsUp(name);
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives 0xA1FF,
    // octal 120777, which is a link.
    return S_ISLNK(attributes >> 16);
}

// The size that the entry claims is not believed. Its checksum is verified by reading on to the very end.
std::optional<Zip::Entry> readEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (!name || !isSafeName(name) || isLink(archive, index)) return std::nullopt;
    const OpenEntry file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) return std::nullopt;

    Zip::Entry entry{name};
    std::array<char, kChunkBytes> chunk;
    while (const zip_int64_t size = zip_fread(file.get(), chunk.data(), chunk.size())) {
        // A negative size is a read error, a wrong checksum included. The limit is tested before
        // appending, so the entry never grows beyond maxBytes; reaching it exactly is allowed.
        if (size < 0 || entry.bytes.size() + static_cast<std::size_t>(size) > maxBytes) return std::nullopt;
        entry.bytes.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return entry;
}

// Whatever is likely to fail happens before the first rename: folders first, as they may clash with a file's name.
bool install(std::vector<Zip::Entry> entries, const fs::path& staging, const fs::path& folder) {
    for (const Zip::Entry& entry : entries) {
        // For a folder entry such as "docs/" the parent path is "docs" itself, so this creates
        // empty folders too.
        if (!Files::createFolders((folder / entry.name).parent_path())) return false;
    }
    // Must come before the two loops below, which rely on the same index for the same entry.
    std::erase_if(entries, std::mem_fn(&Zip::Entry::isFolder));

    std::error_code error;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const fs::file_type inTheWay = fs::status(folder / entries[index].name, error).type();
        // A failed lookup yields another type than these two and is refused as well.
        if (inTheWay != fs::file_type::not_found && inTheWay != fs::file_type::regular) return false;
        if (!Files::write(staging / std::to_string(index), entries[index].bytes)) return false;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The staging folder lies inside the target folder, so this normally stays a rename within
        // one file system. It replaces an existing file, and of two entries with the same name the
        // later one wins.
        fs::rename(staging / std::to_string(index), folder / entries[index].name, error);
        if (error) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<Zip::Entry>> Zip::parse(std::string_view archive, std::size_t maxBytes) {
    // libzip takes no bytes at all for an archive without entries.
    if (archive.empty()) return std::nullopt;
    const Archive zip = openArchive(archive);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // An archive that didn't open gives -1 here.
    if (count < 0 || count > kMaxEntries) return std::nullopt;

    std::vector<Entry> entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        auto entry = readEntry(zip.get(), index, maxBytes);
        if (!entry) return std::nullopt;
        // What is left for the remaining entries. With a limit of 100, sizes 60 and 40 pass, while
        // 60 and 41 fail at the second. It can't wrap below zero, as readEntry() has kept the size
        // within it.
        maxBytes -= entry->bytes.size();
        entries.push_back(std::move(*entry));
    }
    return entries;
}

bool Zip::unpack(const fs::path& archive, const fs::path& folder) {
    const auto bytes = Files::read(archive);
    if (!bytes) return false;
    auto entries = parse(*bytes);

    bool unpacked = false;
    std::string staging = folder / ".unpacking-XXXXXX";
    // The order matters: the folder must exist before mkdtemp can create the staging folder in it.
    // mkdtemp writes the final name over the X's in the string.
    if (entries && Files::createFolders(folder) && mkdtemp(staging.data())) {
        unpacked = install(std::move(*entries), staging, folder);
        std::error_code ignored;
        // Runs whether or not install() succeeded, and removes staged files that were not renamed.
        fs::remove_all(staging, ignored);
    }
    if (!unpacked) Log::write("cannot unpack {}", archive.string());
    return unpacked;
}

}  // namespace tovin
