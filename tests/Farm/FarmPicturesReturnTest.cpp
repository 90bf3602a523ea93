#include <fstream>
#include <sstream>

#include "LocalServer/LocalServer.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FarmPicturesReturn : public FarmScreen {
protected:
    // Every package of the farm's pictures, in each size folder: taken off the web server, or served again.
    void cutFarmPackages(bool cut) {
        const auto farmRoot = server::ServerOptions::defaultWebRoot() / "resource/tovin/farm";
        for (const char* size : {"Mini", "Norm", "HD"}) {
            for (const auto& file : std::filesystem::directory_iterator(farmRoot / size)) {
                if (file.path().extension() != ".zip") continue;
                const std::string path =
                    "/resource/tovin/farm/" + std::string(size) + "/" + file.path().filename().string();
                driver.server().replaceWebFile(path, cut ? std::nullopt : std::optional(bytesOf(file.path())));
            }
        }
    }

    // The items of a new farm that are drawn from a package, and whether each has its figure.
    std::vector<std::pair<int, bool>> drawnFromPackages() const {
        std::vector<std::pair<int, bool>> items;
        for (const auto& item : grid->getItems()) {
            const int type = item->getCellInfo().type;
            if (type == FarmMetaType::House || type == FarmMetaType::Storage || type == FarmMetaType::Market ||
                type == FarmMetaType::Barn || FarmMetaType::isNatural(type)) {
                items.emplace_back(type, !item->getChildren().empty());
            }
        }
        return items;
    }
};

TEST_F(FarmPicturesReturn, BuildingsAndTreesAreDrawnOnceTheWebServerIsBackAfterAFailedDownload) {
    useFarmLanguage();
    driver.enterAsGuest();
    finishFarmTutorial();
    cutFarmPackages(true);
    play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
    map = findNode<MapFarm>();
    ASSERT_NE(map, nullptr);
    grid = map->getFarmMaxtrix();
    driver.sleep(5);
    const auto before = drawnFromPackages();
    ASSERT_GE(before.size(), 5U) << "a house, a storehouse, a market, a barn and the trees";
    for (const auto& [type, drawn] : before) EXPECT_FALSE(drawn) << "type " << type << " without its package";

    cutFarmPackages(false);
    // The first retry falls due 30 s after the failure; nothing on the farm asks again by itself.
    driver.sleep(40);
    for (const auto& [type, drawn] : drawnFromPackages()) EXPECT_TRUE(drawn) << "type " << type << " drawn";
    farmShot(driver, "farm-pictures-return");
}

}  // namespace
}  // namespace tovin::test
