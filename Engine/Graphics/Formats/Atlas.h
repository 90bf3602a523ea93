// Where a skeleton's pictures lie on their pages.
//
// The file is text: a page's file name and its "key: value" lines, then each region's name and its "key: value" lines.
// A blank line starts another page.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Geometry.h"

namespace tovin {

// All measures are pixels.
struct Atlas {
    struct Page {
        std::string file;
        // Empty when the file does not say.
        Size size;
    };
    struct Region {
        std::size_t page = 0;
        // From the page's top left.
        Point position;
        // Upright, even when the region lies on the page turned a quarter counter-clockwise.
        Size size;
        bool rotated = false;
        // The picture before its clear margins were trimmed, and how much went at its left and bottom.
        Size original;
        Point offset;
    };

    static std::optional<Atlas> parse(std::string_view text, std::string& problem);

    std::vector<Page> pages;
    std::map<std::string, Region> regions;
};

}  // namespace tovin
