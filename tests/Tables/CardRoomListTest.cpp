// The card room list: what a room created from it may cost.
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/QNControlSlider.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"
#include "Rooms/RoomRow.h"
#include "Screen/Routes.h"
#include "Tables/CardSelectRoomScene.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class CardRooms : public GameTest {
protected:
    CardRooms() { driver.enterAsGuest(); }

    void openList(const std::string& gameKey) {
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key(gameKey));
        driver.waitFor(Target::picture("UI/Refresh.png"));
    }

    // The highest stake the create dialog's slider offers.
    static int highestStakeOffered() {
        auto* dialog = findNode<CardCreateRoom>();
        auto* slider = findNode<QNControlSlider>(dialog);
        slider->setValue(slider->getMaximumValue());
        int highest = 0;
        std::function<void(const Node&)> walk = [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node)) {
                const std::string& text = label->getString();
                if (!text.empty() && std::ranges::all_of(text, ::isdigit)) highest = std::max(highest, std::stoi(text));
            }
            for (const auto& child : node.getChildren()) walk(*child);
        };
        walk(*dialog);
        return highest;
    }

    // The number that a label anchored at the given point of the running screen shows.
    static int shownNumber(Point at) {
        int shown = -1;
        std::function<void(const Node&)> walk = [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getPosition() == at) {
                std::string digits = label->getString();
                std::erase_if(digits, [](char c) { return c == ',' || c == '.'; });
                shown = std::stoi(digits);
            }
            for (const auto& child : node.getChildren()) walk(*child);
        };
        walk(*Stage::getInstance()->getRunningScene());
        return shown;
    }
};

// A Mau Binh game can cost three stakes, so a room may ask a third of the own KEN at most, also once it has changed.
TEST_F(CardRooms, AMauBinhRoomAsksAThirdOfTheKenAtMost) {
    openList("maubinh");
    QNProfileManager::getInstance()->getMyProfile()->setKen(1'000'000);
    postSceneEvent(MessageCommand::Profile, ProfileSubcommand::KenChanged);
    driver.sleep(1);
    driver.tap(Target::picture("UI/create.png"));
    driver.waitFor(driver.key("createroom"));
    const int highest = highestStakeOffered();
    EXPECT_GT(highest, 0);
    EXPECT_LE(highest, 1'000'000 / 3);
}

class StakeFilter : public CardRooms, public testing::WithParamInterface<const char*> {};

// The list's filter, unlike the create dialog, may rise to the whole own KEN in every game.
TEST_P(StakeFilter, RisesToTheWholeKen) {
    openList(GetParam());
    QNProfileManager::getInstance()->getMyProfile()->setKen(1'000'000);
    postSceneEvent(MessageCommand::Profile, ProfileSubcommand::KenChanged);
    driver.sleep(1);
    auto* slider = findNode<QNControlSlider>(findNode<CardSelectRoomLayer>());
    slider->setValue(slider->getMaximumValue());
    EXPECT_GT(shownNumber({90, 440}), 1'000'000 / 3);
    EXPECT_LE(shownNumber({90, 440}), 1'000'000);
}

INSTANTIATE_TEST_SUITE_P(CardRooms, StakeFilter, testing::Values("maubinh", "tldl", "tlmn"),
                         [](const auto& each) { return std::string(each.param); });

// The list counts KEN in 32 bits: more than fits is taken as the most that fits, never as a debt that keeps the
// player out.
TEST_F(CardRooms, ABalanceBeyondTwoBillionStillEntersARoom) {
    openList("tlmn");
    QNProfileManager::getInstance()->getMyProfile()->setKen(3'000'000'000);
    driver.tap(Target::text("Market Square"));
    driver.waitForScene("TienLenScene");
}

// Before the levels are known the experience bar stands empty, rather than full of a division by nothing.
TEST_F(CardRooms, TheExperienceBarIsEmptyBeforeTheLevelsAreKnown) {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    me->exp = 5;
    me->expLevelStart = 0;
    me->expNextLevel = 0;
    openList("tlmn");
    EXPECT_EQ(findNode<KVControlProgressBar>()->getPercent(), 0);
}

// The names on every room row of the running screen.
std::set<std::string> namesOnRows(const Node& node, bool inRow = false) {
    std::set<std::string> names;
    inRow = inRow || dynamic_cast<const RoomRow*>(&node) != nullptr;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && inRow) names.insert(label->getString());
    for (const auto& child : node.getChildren()) names.merge(namesOnRows(*child, inRow));
    return names;
}

class ListOpenedAtOnce : public CardRooms, public testing::WithParamInterface<const char*> {};

// The lobby asks for the race's rooms as it opens. A list opened before they come shows only the answer to its own
// request, never the race's rooms, not even for a frame.
TEST_P(ListOpenedAtOnce, ShowsNoRaceRoomAtAnyMoment) {
    routes::openTableGamePicker(*MainScene::running());
    driver.tap(driver.key(GetParam()));
    std::set<std::string> seen;
    int frames = 0;
    driver.waitUntil([&] {
        seen.merge(namesOnRows(*Stage::getInstance()->getRunningScene()));
        return ++frames > 150 && driver.find(Target::picture("UI/Refresh.png"));
    });
    for (const char* race : {"Pony Meadow", "Neck and Neck", "Village Green", "Sunday Derby", "Grand Prix"}) {
        EXPECT_FALSE(seen.contains(race)) << race;
    }
    EXPECT_GT(seen.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(CardRooms, ListOpenedAtOnce, testing::Values("tldl", "rua"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace tovin::test
