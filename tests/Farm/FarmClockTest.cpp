/*
 * Follows one field from seed to illness while the phone's clock is an hour wrong either way. The
 * skew is set before the farm is entered and taken back afterwards. The test sows the second
 * field, waits for the server's times, and then sleeps by the server's clock to just before and
 * just after the changes, checking both the stage and the picture shown.
 */
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/DirtItem.h"
#include "LocalServer/Core/Timers.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/Utilities.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr std::int64_t kHour = 3600;

std::int64_t serverSeconds() {
    return server::wallTimeIn<std::chrono::seconds>();
}

// The player's phone is set an hour ahead of the server's clock, or an hour behind it, before the game starts.
class FarmClock : public FarmScreen, public ::testing::WithParamInterface<std::int64_t> {
protected:
    void SetUp() override {
        setDeviceClockSkew(GetParam());
        enterFarm("DirtItem");
    }
    // The skew does not belong to the fixture, so it would carry over into later tests in the same
    // process.
    void TearDown() override { setDeviceClockSkew(0); }

    // The picture of the crop on the field, by the stage it shows.
    static std::string cropPicture(const DirtItem& field) {
        // With the image "wheat" the stem is "wheat_", and a shown "some/folder/wheat_1.png" is
        // cut to "wheat_1.png". Hidden sprites are passed over; no match gives an empty string.
        const std::string stem = field.getDirt().image + "_";
        for (const auto& child : field.getChildren()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (!sprite || !sprite->isVisible()) continue;
            const std::string shown = sprite->shownPicture();
            if (const auto at = shown.rfind(stem); at != std::string::npos) return shown.substr(at);
        }
        return "";
    }

    // Lets the game run until the server's clock reaches that time.
    void waitForServer(std::int64_t time) {
        // A time already past gives a sleep of 0, never a negative one.
        driver.sleep(static_cast<float>(std::max<std::int64_t>(time - serverSeconds(), 0)));
    }

    void expectStage(const DirtItem& field, DirtStage stage) {
        driver.waitUntil([&] { return field.getStage() == stage; }, "stage " + std::to_string(static_cast<int>(stage)));
        EXPECT_EQ(cropPicture(field), field.getDirt().image + "_" + std::to_string(static_cast<int>(stage)) + ".png");
    }
};

TEST_P(FarmClock, CropsGrowThroughTheirPicturesToRipeAndIllOnTheServersClock) {
    ASSERT_NEAR(static_cast<double>(timeNow() - serverSeconds()), static_cast<double>(GetParam()), 1)
        << "the phone's clock is off";
    // Allows from two seconds behind up to level with the server.
    EXPECT_NEAR(static_cast<double>(QNSettingFarm::getInstance()->timenow() - serverSeconds()), -1, 1)
        << "the farm keeps the server's time, a second behind";

    const auto fields = drawn<DirtItem>(FarmMetaType::Plot);
    driver.waitUntil([&] { return fields.at(0)->getStage() == DirtStage::Ripe; }, "the farm's fields from the server");
    DirtItem* field = fields.at(1);
    dragIconOnto(*field, ItemObjectType::Seed);
    // The sown stage can show before the server has answered, so both times are awaited before
    // they are used.
    driver.waitUntil([&] { return field->getDirt().seedTime > 0 && field->getDirt().illtime > 0; },
                     "the server's times");
    const auto& plot = field->getDirt();
    // A copy, whereas `plot` refers to the field's live data.
    const std::int64_t sown = plot.seedTime;
    EXPECT_NEAR(static_cast<double>(sown), static_cast<double>(serverSeconds()), 2) << "sown at the server's time";
    expectStage(*field, DirtStage::Planted);

    // Two seconds either side absorb rounding and the farm's lag. With a growTime of 120 the looks
    // fall 58, 62 and 122 seconds after sowing.
    waitForServer(sown + plot.growTime / 2 - 2);
    EXPECT_EQ(field->getStage(), DirtStage::Planted) << "not before half its time";
    waitForServer(sown + plot.growTime / 2 + 2);
    expectStage(*field, DirtStage::Growing);
    waitForServer(sown + plot.growTime + 2);
    expectStage(*field, DirtStage::Ripe);
    waitForServer(plot.illtime - 2);
    EXPECT_EQ(field->getStage(), DirtStage::Ripe) << "not ill before its time";
    waitForServer(plot.illtime + 2);
    expectStage(*field, DirtStage::Ill);
}

// The whole test runs once for each skew, and the sign picks the name.
INSTANTIATE_TEST_SUITE_P(PhoneClock, FarmClock, ::testing::Values(kHour, -kHour),
                         [](const auto& info) { return info.param > 0 ? "AnHourAhead" : "AnHourBehind"; });

}  // namespace
}  // namespace tovin::test
