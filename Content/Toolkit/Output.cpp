/*
 * Writes built files to disk and records their names. A Site hands out Outputs, whose folders each
 * pair a scale with a write function; picture renders once per folder, and file passes the same
 * bytes to the folders that take plain files. Folder writes go straight to disk, while those for a
 * zip gather in memory until the archive is written. Both add the path to one shared set, which
 * writeManifest empties into a list for the family.
 */
#include "Content/Toolkit/Output.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tovin::content {
namespace {

namespace fs = std::filesystem;

// A fixed date keeps a zip's bytes the same from build to build.
constexpr std::time_t kZipDate = 1'600'000'000;

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out errors that buffering would otherwise hide until the
    // file closes.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void writeZip(const fs::path& path, const std::map<std::string, std::string>& entries) {
    fs::create_directories(path.parent_path());
    // If a check throws, the guard drops the archive without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw std::runtime_error("cannot write " + path.string());
    };
    check(zip != nullptr);
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the bytes with the caller: libzip reads them only in zip_close, so entries
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const auto index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        check(index >= 0);
        zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, 1);
        zip_file_set_mtime(zip.get(), index, kZipDate, 0);
    }
    // A successful zip_close frees the archive itself, so the guard has to let go of it first.
    check(zip_close(zip.release()) == 0);
}

// With the default folders, "horses/{}3.zip" gives horses/Mini/3.zip at 0.5, horses/Norm/3.zip at
// 1 and horses/HD/3.zip at 2. Only the first "{}" is replaced.
std::map<double, std::string> pathsByScale(const std::string& pattern, const Site::SizeFolders& sizes) {
    const auto gap = pattern.find("{}");
    if (gap == std::string::npos) return {{1, pattern}};
    const auto with = [&](const std::string& folder) { return std::string(pattern).replace(gap, 2, folder); };
    return {{0.5, with(sizes.half)}, {1, with(sizes.normal)}, {2, with(sizes.twice)}};
}

}  // namespace

void Output::picture(const std::string& name, Size size, const Drawing& drawing) const {
    for (const Folder& folder : folders_) {
        const Image image = render({0, 0, size.width, size.height}, folder.scale, drawing);
        folder.write(name, name.ends_with(".jpg") ? image.jpeg() : image.png());
    }
}

void Output::file(const std::string& name, const std::string& bytes) const {
    for (const Folder& folder : folders_) {
        if (folder.takesPlainFiles) folder.write(name, bytes);
    }
}

Output::Folder Site::folder(const std::string& path, double scale, bool takesPlainFiles) const {
    // The function holds copies of the paths and a share of the set, so an Output may outlive its
    // Site. Path and name are joined as they are, so a folder path needs its own closing slash.
    const auto write = [root = root_ + "/", path, written = written_](const std::string& name,
                                                                      const std::string& bytes) {
        writeFile(root + path + name, bytes);
        written->insert(path + name);
    };
    return {scale, write, takesPlainFiles};
}

Output Site::package() const {
    return Output({folder("package/", 1), folder("package/mini/", 0.5, false), folder("package/hd/", 2, false)});
}

Output Site::web(const std::string& pattern, const SizeFolders& sizes) const {
    std::vector<Output::Folder> folders;
    for (const auto& [scale, path] : pathsByScale(pattern, sizes)) folders.push_back(folder("web/" + path, scale));
    return Output(std::move(folders));
}

void Site::zip(const std::string& name, const std::function<void(const Output&)>& fill) const {
    // fill runs once per scale, with a fresh set of entries each time. Its Output refers to that
    // local map and must not be kept after fill returns. Writing a name twice keeps the later
    // bytes.
    for (const auto& [scale, path] : pathsByScale(name, {})) {
        std::map<std::string, std::string> entries;
        fill(Output({{scale, [&](const std::string& entry, const std::string& bytes) { entries[entry] = bytes; }}}));
        writeZip(root_ + "/web/" + path, entries);
        written_->insert("web/" + path);
    }
}

void Site::writeManifest(const std::string& family) const {
    std::string lines;
    // Taking the names clears them, so a second call lists only what was written in between. The
    // set yields them sorted and without duplicates.
    for (const auto& name : takeWritten()) lines += name + '\n';
    writeFile(root_ + "/manifests/" + family, lines);
}

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file makes this insertion set the stream's fail bit, but str() still returns an
    // empty string.
    bytes << file.rdbuf();
    return bytes.str();
}

std::string fileNameOf(const std::string& name) {
    return fs::path(name).filename();
}

}  // namespace tovin::content
