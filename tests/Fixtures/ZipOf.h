// Builds zip archives, the ill-meant ones too.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <vector>

#include "Engine/Services/Files.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {

struct Zipped {
    std::string name;
    std::string bytes;
    // The Unix file type of the entry; S_IFLNK instead makes it a symbolic link whose target is
    // `bytes`.
    zip_uint32_t type = S_IFREG;
};

inline std::string zipOf(const std::vector<Zipped>& entries, zip_int32_t method = ZIP_CM_DEFLATE) {
    const TempFolder folder;
    const std::string file = folder.path() / "archive.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes, type] : entries) {
        // The 0 leaves the buffer with the caller. libzip reads it only in zip_close, so `entries`
        // must stay alive until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(zip, name.c_str(), source, 0));
        zip_set_file_compression(zip, index, method, 0);
        // Unix attributes keep the file mode in the upper 16 bits.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, type << 16);
    }
    zip_close(zip);
    return Files::read(file).value();
}

}  // namespace tovin::test
