// Where a family's files go: the package, the web tree or a zip, each at one or several size classes.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Content/Toolkit/Canvas.h"

namespace tovin::content {

class Output {
public:
    struct Folder {
        // Pixels per design unit.
        double scale;
        std::function<void(const std::string& name, const std::string& bytes)> write;
        // The game looks in the other folders first and then here, so files without pixels need not be repeated.
        bool takesPlainFiles = true;
    };

    explicit Output(std::vector<Folder> folders) : folders_(std::move(folders)) {}

    // Drawn once for each size class. A name that ends in ".jpg" gives a JPEG, any other a PNG. Even sizes halve
    // exactly.
    void picture(const std::string& name, Size size, const Drawing& drawing) const;
    // The same bytes for every size class.
    void file(const std::string& name, const std::string& bytes) const;

    const std::vector<Folder>& folders() const { return folders_; }

private:
    std::vector<Folder> folders_;
};

// Everything that is built: the packaged files and the web server's tree.
class Site {
public:
    struct SizeFolders {
        std::string half = "Mini/";
        std::string normal = "Norm/";
        std::string twice = "HD/";
    };

    explicit Site(std::string root) : root_(std::move(root)) {}

    // What has been written since the last call, from the root: one family's files, so that no two families write
    // the same one and leave it to the build order which picture the game shows.
    std::set<std::string> takeWritten() const { return std::exchange(*written_, {}); }
    // Lists, in the root's manifests/ folder, the files that the family wrote.
    void writeManifest(const std::string& family) const;

    Output package() const;
    // A folder of the web tree. "{}" in it stands for each size folder in turn; without it there is only scale 1.
    Output web(const std::string& folder = "") const { return web(folder, {}); }
    Output web(const std::string& folder, const SizeFolders& sizes) const;
    // A zip in the web tree, such as "horses/{}3.zip", holding whatever `fill` writes.
    void zip(const std::string& name, const std::function<void(const Output&)>& fill) const;

private:
    Output::Folder folder(const std::string& path, double scale, bool takesPlainFiles = true) const;

    std::string root_;
    std::shared_ptr<std::set<std::string>> written_ = std::make_shared<std::set<std::string>>();
};

std::string readFile(const std::string& path);
// "a/b/c.png" gives "c.png".
std::string fileNameOf(const std::string& name);

}  // namespace tovin::content
