/*
 * Checks that the web server can find a picture for what the farm sells or builds. picturesOf
 * turns a catalogue entry's type and image into path patterns, the test gathers them for the
 * catalogues, and each pattern is then filled with the three size folders and looked up in the
 * default web root.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmCatalogue.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Net/WebFiles.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::server {
namespace {

using namespace farm::kind;

// What the client fetches for a thing of the farm's catalogue, below /resource/tovin/farm/ and a size folder: the
// shop's pictures, and the package or picture that draws it on the farm.
std::vector<std::string> picturesOf(int type, const std::string& image) {
    // The braces stay in the pattern as the place of the size folder, which the test fills in. A
    // seed gets five patterns, so with three sizes it asks for 15 files.
    std::vector<std::string> files{"thumb/{}/" + image + "thumb.png", "thumb/{}/" + image + "thumbunlock.png"};
    switch (type) {
        case Decoration:
        case Barn:
        case House:
        case Market:
        case Storage:
        case Workshop:
        case Foal: files.push_back("{}/" + image + ".zip"); break;
        case Defender: files.push_back("{}/" + image + ".png"); break;
        case Seed:
            files.push_back("{}/" + image + ".zip");
            files.push_back("thumb/{}/" + image + "mini.png");
            files.push_back("thumb/{}/" + image + "_harvest.png");
            break;
        // A type not named above is checked for its two shop pictures alone.
        default: break;
    }
    return files;
}

TEST(FarmPictures, EverythingTheFarmSellsOrBuildsHasItsPicturesOnTheWebServerInEverySize) {
    TempFolder data;
    const WebFiles web(ServerOptions::defaultWebRoot(), data.path());
    std::vector<std::pair<std::string, std::vector<std::string>>> wanted;
    for (const auto& meta : farm::buildings()) wanted.emplace_back(meta.image, picturesOf(meta.type, meta.image));
    for (const auto& meta : farm::seeds()) wanted.emplace_back(meta.image, picturesOf(Seed, meta.image));
    for (const auto& meta : farm::tools()) wanted.emplace_back(meta.image, picturesOf(meta.type, meta.image));
    for (const auto& meta : farm::foals()) wanted.emplace_back(meta.image, picturesOf(Foal, meta.image));
    for (const auto& recipe : farm::recipes()) {
        const std::string image = recipe.image;
        // Recipes don't go through picturesOf: their shop picture has an underscore before "thumb"
        // and there is no unlock picture.
        wanted.push_back({image, {"thumb/{}/" + image + "_thumb.png", "{}/" + image + ".zip"}});
    }
    for (const auto& [image, files] : wanted) {
        for (const auto& file : files) {
            for (const char* size : {"Mini", "Norm", "HD"}) {
                // The pattern is put together at run time, so fmt::runtime is needed in place of a
                // format string checked by the compiler.
                const auto path = "/resource/tovin/farm/" + fmt::format(fmt::runtime(file), size);
                EXPECT_TRUE(web.find(path)) << path;
            }
        }
    }
}

}  // namespace
}  // namespace tovin::server
