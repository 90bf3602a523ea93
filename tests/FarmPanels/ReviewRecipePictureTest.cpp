// A recipe's picture comes in a package that the cache fetches once, whichever row asked for it first.
#include "FarmPanels/Work/QNRecipItem.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

using ReviewRecipePicture = GameTest;

TEST_F(ReviewRecipePicture, TwoRecipesOfOnePictureBothShowItWhenItsOneDownloadEnds) {
    driver.enterAsGuest();
    std::vector<Ref<QNRecipItem>> rows;
    for (const int metaId : {1, 7}) {
        auto recipe = makeRef<QNFarmItemRecipe>();
        recipe->setMetaId(metaId);
        recipe->setImage("bomb1");
        rows.push_back(makeRef<QNRecipItem>());
        rows.back()->setRecip(recipe);
    }
    ASSERT_FALSE(rows[0]->hasPicture()) << "not cached before";
    driver.waitUntil([&] { return rows[0]->hasPicture(); }, "the package");
    driver.frame();
    EXPECT_TRUE(rows[1]->hasPicture()) << "the second row's request was the first's";
}

}  // namespace
}  // namespace tovin::test
