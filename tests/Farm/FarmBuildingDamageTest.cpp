#include "FarmWorld/BarnItem.h"
#include "FarmWorld/ReduceHP.h"
#include "Network/Manager/QNFriendManager.h"
#include "Screen/Ui.h"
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
    QNCell& cell = barn->getCellInfo();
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

// Two hits on one barn at once: the second number rises a line below the first, a third below that, one elsewhere
// where it was put.
TEST_F(FarmBuildingDamage, NumbersOfHitsAtOnePlaceRiseApart) {
    Node& farmLayer = *barn->getParent();
    const auto number = [&](Point at) { return farmLayer.add(ui::place(ReduceHP::create(-25)).at(at)); };
    const Point hit{300, 300};
    auto first = number(hit);
    auto second = number(hit);
    auto third = number(hit + Point{5, 10});
    const Point elsewhere = hit + Point{400, 0};
    auto far = number(elsewhere);
    const float line = first->getChildren().front()->getBoundingBox().height;
    ASSERT_GT(line, 0);
    EXPECT_EQ(first->getPosition(), hit);
    EXPECT_FLOAT_EQ(second->getPosition().y, hit.y - line);
    EXPECT_FLOAT_EQ(third->getPosition().y, hit.y - 2 * line);
    EXPECT_EQ(far->getPosition(), elsewhere);
}

// Friends who helped the horses stand by the barn, each once and only if a friend, until the barn is selected.
TEST_F(FarmBuildingDamage, HelpingFriendsStandByTheBarnUntilItIsSelected) {
    auto& barnCell = barn->getBarn();
    if (barnCell.horses.empty()) {
        auto foal = makeRef<QNHorseBaby>();
        foal->horseId = 1;
        barnCell.horses.push_back(foal);
    }
    auto pal = makeRef<QNFriend>();
    pal->setFriendID(424242);
    pal->setUserName("A friend with a very long name");
    QNFriendManager::getInstance()->getFriendList().push_back(pal);
    barnCell.horses.front()->helpers = {424242, 0, 999999, 424242};

    const auto& barns = grid->getLayout().barns;
    const auto cell = std::ranges::find_if(barns, [&](const Ref<QNBarn>& one) { return one.get() == &barnCell; });
    ASSERT_NE(cell, barns.end());
    auto helped = makeRef<BarnItem>(*cell);
    const auto avatars = [&] {
        return std::ranges::count_if(helped->getChildren(),
                                     [](const Ref<Node>& node) { return node->getTag() == BarnItem::kHelperTag; });
    };
    EXPECT_TRUE(helped->getHelpersShown());
    EXPECT_EQ(avatars(), 1) << "one friend, once; no one for 0 or a stranger";
    helped->setSelect(true);
    EXPECT_FALSE(helped->getHelpersShown());
    EXPECT_EQ(avatars(), 0);
}

}  // namespace
}  // namespace tovin::test
