#include "FarmWorld/BarnItem.h"
#include "FarmWorld/ReduceHP.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

// A barn under attack shows its strength in a bar, checked each second, and falls in when none is left.
class FarmBuildingDamage : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("BarnItem");
        barn = drawn<BarnItem>(FarmMetaType::Barn).front();
        driver.waitUntil([&] { return !barn->getChildren().empty(); }, "the barn's figure");
    }

    std::size_t floatingNumbers() const {
        return std::ranges::count_if(barn->getParent()->getChildren(), [](const Ref<Node>& node) {
            return dynamic_cast<ReduceHP*>(node.get()) != nullptr;
        });
    }

    BarnItem* barn = nullptr;
};

TEST_F(FarmBuildingDamage, ABarnLosesHPUnderItsBarAndFallsInWhenNoneIsLeft) {
    QNCell& cell = barn->getCell();
    ASSERT_GT(cell.hp, 10);
    cell.maxHp = cell.hp;
    const int full = cell.hp;
    EXPECT_FALSE(barn->isUnderAttack());

    barn->setAttacked();
    EXPECT_TRUE(barn->isUnderAttack());
    const std::size_t numbers = floatingNumbers();
    barn->reducedHP(full / 2);
    EXPECT_EQ(cell.hp, full - full / 2);
    EXPECT_EQ(floatingNumbers(), numbers + 1) << "the loss floats up";
    driver.sleep(1.5F);
    EXPECT_FALSE(barn->hasFallen()) << "half its strength left";

    barn->reducedHP(full);
    driver.waitUntil([&] { return barn->hasFallen(); }, "the fallen barn");
    EXPECT_LE(cell.hp, 0);
}

}  // namespace
}  // namespace tovin::test
