// Draws and sounds the game's files.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Content/Toolkit/Family.h"

using tovin::content::Family;
using tovin::content::Site;

namespace {

void printUsage() {
    std::cout << "Usage: tovin-content FOLDER [FAMILY...]\n"
                 "Builds the families, or all of them, into FOLDER/package and FOLDER/web.\n\nFamilies:\n";
    for (const auto& [name, build] : Family::all()) std::cout << "  " << name << '\n';
}

// Each family is built before its manifest is written. Names are checked as they are reached, so
// with the names a, b and x, where x is no family, a and b are already built when the error is
// thrown.
void build(const Site& site, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (!Family::all().contains(name)) throw std::runtime_error("there is no family " + name);
        Family::all().at(name)(site);
        site.writeManifest(name);
    }
    // Only an empty list stands for every family; with names given, the loop above has done the
    // work.
    if (!names.empty()) return;
    for (const auto& [name, buildFamily] : Family::all()) {
        buildFamily(site);
        site.writeManifest(name);
    }
}

}  // namespace

int main(int count, char** arguments) try {
    const std::string first = count > 1 ? arguments[1] : "--help";
    if (first == "--help") {
        printUsage();
    } else if (first == "--version") {
        std::cout << "tovin-content " TOVIN_VERSION "\n";
    } else if (first.starts_with('-')) {
        throw std::runtime_error("unknown option " + first);
    } else {
        // The folder is argument 1, so the families start at 2. With the folder alone this range
        // is empty, and build takes them all.
        build(Site(first), {arguments + 2, arguments + count});
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tovin-content: " << error.what() << '\n';
    return 1;
}
