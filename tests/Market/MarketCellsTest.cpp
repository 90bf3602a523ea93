// A market cell draws farm goods from the server's catalogue: only a plain picture name of known goods becomes a
// file, and the cell holds its offer while the picture is on its way.
#include "Network/Farm/Model/QNFarmSeedMeta.h"
#include "Network/Farm/QNFarmManager.h"
#include "Shop/Market/KVItemMarket.h"
#include "Shop/Market/MarketPictures.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

constexpr int kSeedId = 90601;

class MarketCells : public ShopTest {
protected:
    // The end of the goods' picture's file name, or "" when the cell shows none.
    static std::string goodsPicture(const KVItemMarket& cell) {
        for (const Ref<Node>& child : cell.getChildren()) {
            const std::string picture = child->shownPicture();
            if (picture.find("farm/thumb/") != std::string::npos) return picture.substr(picture.rfind('/') + 1);
        }
        return "";
    }

    static void knowSeed(const std::string& image) {
        auto meta = makeRef<QNFarmSeedMeta>();
        meta->setMetaId(kSeedId);
        meta->setMetaType(market_goods::kSeed);
        meta->setNameEN("Wheat");
        meta->setImage(image);
        QNFarmManager::getInstance()->addFarmSeedMeta(meta);
    }
};

TEST_F(MarketCells, ShowTheGoodsOwnPictureOnlyFromAPlainNameOfKnownGoods) {
    enter("en");
    struct Case {
        const char* what;
        const char* image;  // null: the catalogue does not know the seed
        const char* shown;
    };
    for (const Case& test :
         {Case{"known goods", "wheat", "wheatmini.png"}, Case{"a name that climbs out of the cache", "../../wheat", ""},
          Case{"a name with a folder", "farm/wheat", ""}, Case{"goods missing from the catalogue", nullptr, ""}}) {
        SCOPED_TRACE(test.what);
        QNFarmManager::getInstance()->removeFarmSeedMeta(kSeedId);
        if (test.image) knowSeed(test.image);
        auto cell = MainScene::running()->addChild(makeRef<KVItemMarket>());
        auto offer = makeRef<FarmInShop>();
        offer->setMetaType(market_goods::kSeed);
        offer->setMetaId(kSeedId);
        offer->setNum(10);
        offer->setPrice(100);
        cell->setFarmItem(offer.get());
        // Only the cell keeps the offer now, as when a reply has replaced the market's lists.
        offer = nullptr;
        driver.sleep(1);
        EXPECT_EQ(goodsPicture(*cell), test.shown);
        cell->removeFromParent();
    }
}

}  // namespace
}  // namespace tovin::test
