// The cells of the shop's lists, by themselves.
#include "CustomControl/KVControlProgressBar.h"
#include "Shop/KVItemBuy.h"
#include "Shop/KVItemInvent.h"
#include "Shop/KVItemShop.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

class ShopCells : public ShopTest {
protected:
    // Enters in English first, so that the cells are made with the player and the language in
    // place.
    ShopCells() { enter("en"); }

    template <class T>
    static std::vector<T*> partsOf(Node& root) {
        // Looks at direct children only, not deeper. The pointers are borrowed and hold only while
        // the root keeps its children.
        std::vector<T*> found;
        for (const Ref<Node>& child : root.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }
};

TEST_F(ShopCells, TheFirstFiveStoreRowsShowAPileAndAPriceAndLaterOnesNeither) {
    // The rows with a pile are 0 to 4; -1 and 5 are the nearest indices outside them.
    for (const int index : {-1, 0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(index);
        auto item = makeRef<KVItemBuy>();
        // The price is 9900 / 10000 = 0.99, which the row must write as $0.99.
        item->setItem("Handful", 9900 / 10000.0F, "tovin.ken.small");
        item->setIndex(index);
        std::vector<std::string> piles;
        bool circle = false;
        std::string price;
        for (const Sprite* part : partsOf<Sprite>(*item)) {
            // Parts may be hidden instead of removed, so only visible ones count.
            if (!part->isVisible()) continue;
            if (part->shownPicture() == "UI/item_circle.png") circle = true;
            if (part->shownPicture().starts_with("UI/ken")) piles.push_back(part->shownPicture());
        }
        for (const Label* label : partsOf<Label>(*item)) {
            if (label->getString().starts_with("$")) price = label->getString();
        }
        const bool shown = index >= 0 && index < 5;
        // Pictures are numbered from 1, so index 0 shows UI/ken1.png and index 4 shows
        // UI/ken5.png. Comparing the whole list also rules out a second pile.
        EXPECT_EQ(piles, shown ? std::vector{fmt::format("UI/ken{}.png", index + 1)} : std::vector<std::string>{});
        EXPECT_EQ(circle, shown);
        EXPECT_EQ(price, shown ? "$0.99" : "");
    }
}

// The old price of a horse on sale stands clear of the circle the horse stands in, and of the price it was cut to.
TEST_F(ShopCells, AnOldPriceLiesOffTheCircleAndBesideTheNewOne) {
    GameHorseMeta meta;
    meta.metaId = 1;
    meta.price = 450'000;
    meta.dPrice = 360'000;
    auto cell = makeRef<KVItemShop>();
    cell->setHorseItem(&meta);
    Rect oldPrice;
    Rect price;
    for (const Label* label : partsOf<Label>(*cell)) {
        if (label->getString() == kenText(450'000)) oldPrice = label->getBoundingBox();
        if (label->getString() == kenText(360'000)) price = label->getBoundingBox();
    }
    // Stops here if no label carried the old price, since the checks below would then measure an
    // empty rectangle.
    ASSERT_GT(oldPrice.width, 0);
    const Size size = cell->getContentSize();
    const Point centre{size.width / 2, size.height / 2};
    // Clamping the centre to the label's edges gives the label's point closest to it. If that
    // point is outside the circle, the whole label is. For a centre at 100 and a label from 130 to
    // 180, the nearest x is 130.
    const Point nearest{std::clamp(centre.x, oldPrice.x, oldPrice.right()),
                        std::clamp(centre.y, oldPrice.y, oldPrice.top())};
    // The rim's outer edge lies two points inside the picture.
    EXPECT_GT(std::hypot(nearest.x - centre.x, nearest.y - centre.y), size.width / 2 - 2);
    EXPECT_EQ(oldPrice.intersected(price).width * oldPrice.intersected(price).height, 0);
    EXPECT_GE(oldPrice.x, 0);
}

TEST_F(ShopCells, AHorseWithoutAnExperienceSpanShowsAnEmptyBar) {
    GameHorseProfile horse;
    horse.horseId = 7;
    horse.metaId = 1;
    horse.exp = 500;
    horse.expLevelStart = 500;
    // With a span of 0 the share would be (500 - 500) / 0, which is not a number; the bar must
    // show 0 instead.
    horse.expLevelRange = 0;
    auto cell = makeRef<KVItemInvent>();
    cell->setHorseItem(&horse);
    const auto bars = partsOf<KVControlProgressBar>(*cell);
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_EQ(bars.front()->getPercent(), 0);
}

// A row reused for a board whose picture is still on its way shows no picture rather than the last board's.
TEST_F(ShopCells, AReusedBackgroundRowDropsThePictureOfTheBoardBefore) {
    auto* cache = QNFileCacheManager::getInstance();
    GameItem autumn;
    autumn.itemId = 11;
    autumn.metaId = 1;
    auto cell = makeRef<KVItemInvent>();
    cell->setItem(&autumn);
    // Waits for the cache and not for the cell, because the cell's first setItem only had to start
    // the fetch.
    driver.waitUntil([&] { return !cache->getPathFromID(file_type::kItem, 1, path_kind::kPng).empty(); },
                     "the autumn board's picture");
    // Set once more now that the file is there, so that the cell takes the picture straight from
    // the cache.
    cell->setItem(&autumn);
    const auto pictures = [&] {
        std::vector<std::string> shown;
        for (const Sprite* part : partsOf<Sprite>(*cell)) {
            // Leaves out the cell's own frames and icons, which come from these two folders, so
            // that only the board's picture remains.
            if (!part->shownPicture().starts_with("UI/") && !part->shownPicture().starts_with("market/")) {
                shown.push_back(part->shownPicture());
            }
        }
        return shown;
    };
    // The picture must be there first, or its absence after the next setItem would mean nothing.
    ASSERT_EQ(pictures().size(), 1U);

    GameItem unknown;
    unknown.itemId = 12;
    // No picture is in the cache for this board, so the cell has nothing to put in place of the
    // old one.
    unknown.metaId = 999;
    cell->setItem(&unknown);
    EXPECT_EQ(pictures(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tovin::test
