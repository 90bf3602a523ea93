/*
 * Reads an atlas's text line by line into pages and regions. What a line means hangs on what came
 * before it: the first line after a blank names a page, a later line without a colon opens a
 * region, and a "key: value" line goes to the open region, or to the page while none is open. A
 * failed check throws, and parse() turns that into an empty result with the reason.
 */
#include "Engine/Graphics/Formats/Atlas.h"

#include <utility>

#include "Engine/Graphics/Formats/Parsing.h"

namespace tovin {
namespace {

using namespace parsing;

constexpr std::size_t kMaxPages = 16;
constexpr std::size_t kMaxRegions = 4096;

// From "2, 7" takeUntil() leaves " 7" to be read as y. Without a comma nothing is left, which
// toNumber() refuses.
Point readPoint(std::string_view text) {
    const float x = boundedNumber(toNumber(takeUntil(text, ',')));
    return {x, boundedNumber(toNumber(text))};
}

Size readSize(std::string_view text) {
    const Point size = readPoint(text);
    require(size.x >= 0 && size.y >= 0, "a size is negative");
    return {std::floor(size.x), std::floor(size.y)};
}

// Keys other than these are passed over without an error.
void readRegionValue(Atlas::Region& region, std::string_view key, std::string_view value) {
    if (key == "rotate") region.rotated = value == "true";
    if (key == "xy") region.position = readPoint(value);
    if (key == "size") region.size = readSize(value);
    if (key == "orig") region.original = readSize(value);
    if (key == "offset") region.offset = readPoint(value);
}

Atlas readAtlas(std::string_view text) {
    Atlas atlas;
    Atlas::Region* region = nullptr;
    // Starts true, so a page comes before any region and `pages.size() - 1` below cannot wrap.
    bool pageIsNext = true;
    while (!text.empty()) {
        std::string_view line = trim(takeUntil(text, '\n'));
        if (line.empty()) {
            pageIsNext = true;
        } else if (std::exchange(pageIsNext, false)) {
            require(atlas.pages.size() < kMaxPages, "too many pages");
            atlas.pages.push_back({pictureName(line)});
            region = nullptr;
        } else if (line.find(':') == std::string_view::npos) {
            require(atlas.regions.size() < kMaxRegions, "too many regions");
            // Map entries stay where they are as others are added, so the pointer holds. A
            // repeated name replaces the earlier region.
            region = &(atlas.regions[std::string(line)] = {.page = atlas.pages.size() - 1});
        } else if (const std::string_view key = trim(takeUntil(line, ':')); region) {
            readRegionValue(*region, key, trim(line));
        } else if (key == "size") {
            atlas.pages.back().size = readSize(line);
        }
    }

    require(!atlas.pages.empty(), "no page");
    for (auto& [name, each] : atlas.regions) {
        // Checked only now, since the size line may come late or not at all. readSize() rounds
        // down, so a width of 0.5 fails too.
        require(each.size.width > 0 && each.size.height > 0, "a region has no size");
        if (each.original.width == 0 || each.original.height == 0) each.original = each.size;
    }
    return atlas;
}

}  // namespace

std::optional<Atlas> Atlas::parse(std::string_view text, std::string& problem) {
    return attempt(problem, [text] { return readAtlas(text); });
}

}  // namespace tovin
