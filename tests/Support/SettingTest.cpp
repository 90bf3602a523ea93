/*
 * Tests the player's settings, the choice of language and the log line. They work through shared
 * state such as UserDefault, the log's listener and the singletons, so the order of calls within a
 * test matters. Where a result hangs on the time, a SteppedClock moves it.
 */
#include <gmock/gmock.h>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/ProtocolTest.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;

TEST(Setting, MusicIsRememberedWhileOffAndNotRestarted) {
    // No such tracks exist, so the log tells of every attempt to start one.
    std::vector<std::string> started;
    // The track is the last word of the line; without a space rfind gives npos, and adding 1 wraps
    // to 0, which takes the whole line.
    Log::setListener([&](std::string_view line) { started.emplace_back(line.substr(line.rfind(' ') + 1)); });
    UserDefault::setBool("music", false);
    QNSetting setting;

    // While music is off the later track replaces the earlier one, so switching on starts lobby
    // alone. Asking for it again changes nothing, and after stopMusic nothing is left to resume.
    setting.playMusic("unheard", true);
    setting.playMusic("lobby", true);
    setting.setMusic(true);
    setting.playMusic("lobby", true);
    setting.playMusic("race", true);
    setting.stopMusic();
    setting.setMusic(true);
    Log::setListener(nullptr);
    EXPECT_THAT(started, ElementsAre("lobby", "race"));
}

TEST(Setting, EventBadgeReturnsWithNewEventsAndEachDayForEachPlayer) {
    SteppedClock clock;
    QNSetting setting;
    setting.setNewEvent(false, 7);
    // Asking uses the badge up: a second call gives false until an event is added or the day
    // changes.
    EXPECT_TRUE(setting.getNewEvent(7));
    EXPECT_FALSE(setting.getNewEvent(7));
    EXPECT_TRUE(setting.isNewDay(8));

    QNGameHallManager::getInstance()->getEventList().emplace_back(makeRef<QNGameEvent>())->setDescriptionEn("Fair");
    EXPECT_TRUE(setting.getNewEvent(7));
    EXPECT_FALSE(setting.getNewEvent(7));
    clock.advance(std::chrono::days(2));
    EXPECT_TRUE(setting.getNewEvent(7));
}

class Language : public ProtocolTest {
protected:
    Language() {
        Files::setPackageRoot(package_.path());
        // Each table holds its own name under "table", so a looked-up text tells which file was
        // loaded.
        for (const std::string table : {"en", "vn", "china", "german"}) {
            const std::string extra = table == "en" ? "<key>extra</key><string>%d more</string>" : "";
            package_.write("lang/lang_" + table + ".plist",
                           "<plist><dict><key>table</key><string>" + table + "</string>" + extra + "</dict></plist>");
        }
    }

    QNLanguageManager& language() { return *QNLanguageManager::getInstance(); }

private:
    TempFolder package_;
};

TEST_F(Language, FollowsTheDeviceUntilThePlayerChooses) {
    // With local payments shown, "vn" is taken even for a German device; a locale without a table
    // falls back to English.
    const std::vector<std::tuple<const char*, bool, const char*, int>> cases{
        {"de_AT.UTF-8", false, "german", 4}, {"zh_CN", false, "china", 3}, {"vi_VN", false, "vn", 2},
        {"nl_NL", false, "en", 1},           {"C.UTF-8", false, "en", 1},  {"de_DE", true, "vn", 2}};
    for (const auto& [locale, localPayments, table, number] : cases) {
        setenv("LC_ALL", locale, 1);
        QNSetting::getInstance()->setShowPayment(localPayments);
        language().loadLanguage();
        EXPECT_EQ(langText("table"), table) << locale;
        EXPECT_EQ(langeString("vn", "en", "china", "german"), table);
        EXPECT_EQ(sent.back(), Record(10011, 333, number));
    }
    // The device still says de_DE and local payments are still on, so the player's choice must
    // outweigh both.
    language().setLanguageChina();
    language().loadLanguage();
    EXPECT_EQ(langText("table"), "china");
}

TEST_F(Language, EnglishDoesNotStandInForAMissingText) {
    language().setLanguageEN();
    EXPECT_EQ(langText("extra", 3), "3 more");
    language().setLanguageGerman();
    EXPECT_EQ(langText("extra"), "");
    EXPECT_THAT(Log::missingContent(), ElementsAre("text extra"));
}

TEST(QNLog, StampsEachLineAndCutsALongOne) {
    std::string logged;
    Log::setListener([&](std::string_view line) { logged = line; });
    SteppedClock clock;
    const auto timeOfDay = clock.wallTime().time_since_epoch() % std::chrono::days(1);
    // The first part reaches the next midnight whatever the start; 18:05:09 after it, read seven
    // hours ahead, is 1:05:09, the hour without a leading zero.
    clock.advance(std::chrono::duration_cast<Clock::Duration>(std::chrono::days(1) - timeOfDay) +
                  std::chrono::hours(18) + std::chrono::seconds(309));

    QNLog::writeLog("%s", std::string(10'000, 'x').c_str());
    Log::setListener(nullptr);
    EXPECT_EQ(logged, "Time: 1:05:09 " + std::string(4095, 'x'));
}

}  // namespace
}  // namespace tovin::test
