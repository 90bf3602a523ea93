/*
 * Runs the download cache, the avatar fetcher and the package updater against a web server on the
 * loopback and a temporary folder. A test serves some paths or leaves them out, asks for files,
 * and lets finishTransfers bring the work to its end. Only then does it look at the three traces
 * that are left: the requests the server received, the ids the widget was told of, and the files
 * and versions stored. Taking the requests also resets their count, so each check covers the time
 * since the last one. The tests about waiting move a stepped clock by hand.
 */
#include <gmock/gmock.h>

#include "Engine/Graphics/Picture.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "tests/Fixtures/LoopbackWeb.h"
#include "tests/Fixtures/Record.h"
#include "tests/Fixtures/ZipOf.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Listens in two ways: through its registration it hears of every finished download, and keep is
// handed to the avatar fetcher as the receiver of a response.
struct Widget : RefCounted, MessageDownloadListener {
    void onFinishDownload(MessageDownload* download) override {
        finished.push_back(download->id);
        // Letting go of the sibling here can destroy another registered listener while the news is
        // still being passed round, which the controller has to survive.
        sibling = nullptr;
    }
    void onProcess(float downloaded, float total, MessageDownload* /*download*/) override {
        progress = downloaded / total;
    }
    void keep(const HttpResponse& response) { QNFileCacheManager::getInstance()->writeResponseToFile(response); }

    std::vector<int> finished;
    float progress = 0;
    Ref<Widget> sibling;
    // Declared last, so it is destroyed first, while the fields that its callbacks write to still
    // exist.
    callbackMessageDownload registration{this};
};

class Downloads : public testing::Test {
protected:
    Downloads() {
        // The writable path has to be set before the root is asked for, because the cache lies in
        // a folder below it.
        Files::setWritablePath(data.path());
        Endpoints::getInstance()->setWebBases(web.url());
        cache = QNFileCacheManager::getInstance();
        root = cache->getPathRoot();
        widget = makeRef<Widget>();
    }
    // The body of a destructor runs before the members go, so transfers are stopped while the
    // widget, the server and the folder are still there.
    ~Downloads() override { cache->shutdown(); }

    // Stores a version first, as the loading screens do.
    void queue(const std::string& url, const std::string& fileName, int id) {
        // Without a stored version, the tests could not tell that a failure forgets it.
        UserDefault::setString(hasdcode(url), "1");
        cache->downloadControler->download(MessageDownload::file(url, root, fileName, 0, id));
    }
    // An empty string stands for no version, so a version must have some text to count.
    static bool hasVersion(const std::string& url) { return !UserDefault::getString(hasdcode(url)).empty(); }

    TempFolder data;
    LoopbackWeb web;
    QNFileCacheManager* cache;
    std::string root;
    Ref<Widget> widget;
};

TEST_F(Downloads, PackagedFilesStandInUntilTheRealOnesArrive) {
    EXPECT_TRUE(QNSetting::getInstance()->getDowloadAll());
    // This size class takes its maps from the Norm folder, which is why the package is served
    // there.
    QNSetting::getInstance()->setSizeScreen(2);
    web.serve("/resource/tovin/Map/Norm/map3.zip", zipOf({{"map3/map_horse.tmx", "board"}}));
    web.serve("/resource/tovin/Sound/main8.mp3", "tune");
    widget->sibling = makeRef<Widget>();

    // Five questions lead to two requests: map 3 and tune 8 are fetched, the second question about
    // tune 8 joins the first, and map 0 and kick 4 are answered from the package alone.
    EXPECT_EQ(cache->getPathMapTMXFromID(3), "Gamebackground/Map/map_horse.tmx");
    EXPECT_EQ(cache->getPathSoundMainFromID(8), "sound/main_default.ogg");
    EXPECT_EQ(cache->getPathSoundMainFromID("8"), "sound/main_default.ogg");
    EXPECT_EQ(cache->getPathMapTMXFromID("0"), "Gamebackground/Map/map_horse.tmx");
    EXPECT_EQ(cache->getPathSoundHorseKickFromID(4), "sound/horse_kick_default.ogg");
    finishTransfers();

    EXPECT_EQ(web.takeRequests().size(), 2U);
    EXPECT_THAT(widget->finished, ElementsAre(3, 0));
    EXPECT_EQ(widget->progress, 1);
    EXPECT_EQ(Files::read(cache->getPathMapTMXFromID("3")), "board");
    EXPECT_EQ(Files::read(cache->getPathSoundMainFromID(8)), "tune");
    // A relative name is found as well, so the unpacked files can be reached through the search
    // paths and not only by their full path.
    EXPECT_EQ(Files::read("map3/map_horse.tmx"), "board");
}

TEST_F(Downloads, TheFarmPlaysItsPackagedTuneUntilTheChosenOneArrives) {
    const auto* farm = QNSettingFarm::getInstance();
    web.serve("/resource/tovin/farm/sound/farm2.mp3", "tune");

    EXPECT_EQ(farm->getPathSoundMapFromID("2"), "farm/sound/mp3/bgfarm.mp3");
    // An id that climbs out of its folder gets the packaged tune like any other that is not there,
    // but causes no request, so only the one for farm2 is counted below.
    EXPECT_EQ(farm->getPathSoundMapFromID("/../../../outside"), "farm/sound/mp3/bgfarm.mp3");
    finishTransfers();

    EXPECT_EQ(web.takeRequests().size(), 1U);
    EXPECT_EQ(Files::read(farm->getPathSoundMapFromID("2")), "tune");
}

TEST_F(Downloads, AHorseLooksLikeThePackagedOneUntilItsPackageArrives) {
    const std::string rig = R"({"bones": [{"name": "root"}], "slots": [], "skins": {}, "animations": {}})";
    const std::string atlas = "\npage.png\nfilter: Linear,Linear\nbody\n  xy: 0, 0\n  size: 2, 2\n";
    const std::string page = Picture(2, 2).toPng();
    data.write("package/GameAnimation/horse/horse0.json", rig);
    data.write("package/GameAnimation/horse/horse0.atlas", atlas);
    data.write("package/GameAnimation/horse/page.png", page);
    Files::setSearchPaths({data.path() / "package/"});
    web.serve("/resource/tovin/horse/HD/horse5.zip",
              zipOf({{"bay5.json", rig}, {"coat5.atlas", atlas}, {"page.png", page}}));
    const auto meta = makeRef<GameHorseMeta>();
    meta->metaId = 5;
    Message pictures = Record(0, 0, 1, "bay", "coat").toMessage();
    GameHorseMeta::parseMeta5(meta, pictures);
    QNHorseManager::getInstance()->setHorseMeta(meta);

    const auto packaged = cache->getHorse(0);
    ASSERT_TRUE(packaged);
    // The same object is expected, not an equal one: a horse that is still on its way shares the
    // packaged data.
    EXPECT_EQ(cache->getHorse(5), packaged);
    EXPECT_EQ(cache->getHorse(6), packaged) << "not in the catalogue, so not asked for";
    finishTransfers();

    EXPECT_EQ(web.takeRequests().size(), 1U);
    EXPECT_THAT(widget->finished, ElementsAre(5));
    const auto own = cache->getHorse(5);
    EXPECT_NE(own, packaged);
    // Asking twice gives the same object again, so the package is read once and then kept.
    EXPECT_EQ(cache->getHorse(5), own);
}

TEST_F(Downloads, AHorseWhosePackageFailedIsAskedForAgainAfterAGrowingWait) {
    using namespace std::chrono_literals;
    SteppedClock clock;
    const auto meta = makeRef<GameHorseMeta>();
    meta->metaId = 7;
    QNHorseManager::getInstance()->setHorseMeta(meta);
    // Moves the clock, asks once, lets the transfers end and returns how many requests that took.
    // With no time to add, it shows what asking again at once does.
    const auto requestsAfter = [&](Clock::Duration wait) {
        clock.advance(wait);
        cache->getHorse(7);
        finishTransfers();
        return web.takeRequests().size();
    };
    const std::size_t attempts = DownloadControler::kPackageAttempts;
    const Clock::Duration longest = DownloadControler::kLongestRetryDelay;

    // A failed package is tried several times in a row before it counts as failed, so one question
    // makes several requests.
    EXPECT_EQ(requestsAfter({}), attempts);
    EXPECT_EQ(requestsAfter({}), 0U);
    // Each round comes one second short of the wait and then reaches it exactly. If the first
    // delay were 30 seconds and the longest 120, the rounds would be 30 and 60, and 120 would be
    // left for the check after the loop.
    for (Clock::Duration wait = DownloadControler::kFirstRetryDelay; wait < longest; wait *= 2) {
        EXPECT_EQ(requestsAfter(wait - 1s), 0U);
        EXPECT_EQ(requestsAfter(1s), attempts);
    }
    EXPECT_EQ(requestsAfter(longest - 1s), 0U) << "the wait grows no further";

    // The server is told paths without its own address, so that part is cut off the full one.
    web.serve(cache->getHorseURL(7).substr(web.url().size()), zipOf({{"horse7.json", "{}"}}));
    EXPECT_EQ(requestsAfter(1s), 1U);
    EXPECT_THAT(widget->finished, ElementsAre(7));
}

// Nobody asks again: whoever waits is told when the file comes.
TEST_F(Downloads, WhatFailedIsQueuedAgainWhenItsWaitIsOverAndReportedWhenItComes) {
    using namespace std::chrono_literals;
    SteppedClock clock;
    const auto requestsAfter = [&](Clock::Duration wait) {
        clock.advance(wait);
        // Only the controller is prompted here; no file is asked for by name after the two are
        // queued.
        cache->downloadControler->retryDue();
        finishTransfers();
        return web.takeRequests().size();
    };
    queue(web.url("/farm/house1.zip"), "", 1);
    queue(web.url("/farm/tower1.png"), "tower1.png", 2);
    // The package uses up all its attempts, while the plain file is tried once.
    EXPECT_EQ(requestsAfter({}), DownloadControler::kPackageAttempts + 1U);
    EXPECT_EQ(requestsAfter(DownloadControler::kFirstRetryDelay - 1s), 0U);

    web.serve("/farm/house1.zip", zipOf({{"house1.txt", "1"}}));
    web.serve("/farm/tower1.png", "tower");
    EXPECT_EQ(requestsAfter(1s), 2U);
    EXPECT_THAT(widget->finished, ElementsAre(1, 2));
    EXPECT_EQ(requestsAfter(DownloadControler::kLongestRetryDelay), 0U) << "what came is not asked for again";
}

TEST_F(Downloads, AFailureIsSilentLeavesNothingAndForgetsItsVersion) {
    // This makes folder a directory, so a download that wants to be a file of that name cannot be
    // written.
    data.write(".tovins/folder/file", "");
    // The number is how many requests each failure may cost: one for a plain file, three for a
    // package, and none for a name that leaves the cache, which is refused before anything is
    // sent.
    const std::vector<std::tuple<std::string, std::string, std::size_t>> failures{
        {web.url("/absent"), "a", 1},
        {web.url("/cut"), "a", 1},
        {web.serve("/unwritable", "x"), "folder", 1},
        {web.serve("/escaping", "x"), "../a", 0},
        {web.url("/absent.zip"), "", 3},
        {web.url("/cut.zip"), "", 3},
        {web.serve("/hostile.zip", zipOf({{"a", "x"}, {"../a", "x"}})), "", 3},
    };
    for (const auto& [url, fileName, attempts] : failures) {
        SCOPED_TRACE(url);
        queue(url, fileName, 1);
        // A good download follows each bad one, to show that a failure does not hold up the queue.
        // It overwrites the existing file, so the number of entries stays the same.
        queue(web.serve("/next", "x"), "folder/file", 2);
        finishTransfers();
        EXPECT_THAT(std::exchange(widget->finished, {}), ElementsAre(2));
        EXPECT_EQ(web.takeRequests().size(), attempts + 1);
        EXPECT_FALSE(hasVersion(url));
        EXPECT_TRUE(hasVersion(web.url("/next")));
        // The three entries are .tovins, folder and file, so there is no partial download or half
        // unpacked package among them.
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(data.path()), {}), 3);
    }
}

TEST_F(Downloads, NamesFromTheServerCannotLeaveTheCache) {
    // With main in place, the id /../.. would climb from .tovins/main to the temporary folder,
    // where the next line puts a file of the name looked for. Getting the packaged path shows that
    // it was not followed.
    data.write(".tovins/main/keep", "");
    data.write("newmain.tmx", "private");
    EXPECT_EQ(cache->getPathMainTMXFromID("/../.."), "UI/newmain.tmx");
    EXPECT_FALSE(QNFileCacheManager::writeFileData(root + "../a", "x"));
    EXPECT_FALSE(QNFileCacheManager::writeFileData(data.path() / "a", "x"));
    EXPECT_FALSE(QNFileCacheManager::createDirectory("../b"));
    finishTransfers();
    EXPECT_THAT(web.takeRequests(), IsEmpty());

    EXPECT_TRUE(QNFileCacheManager::createDirectory("farm/thumb"));
    EXPECT_EQ(std::filesystem::status(root + "farm").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Downloads, ShutdownBreaksOffAPackage) {
    queue(web.url("/stall.zip"), "", 1);
    // The shutdown has to come while the server holds the request, or it would stop a download
    // that had not begun.
    web.waitUntilStalled();
    cache->shutdown();
    finishTransfers();
    EXPECT_THAT(widget->finished, IsEmpty());
    EXPECT_FALSE(hasVersion(web.url("/stall.zip")));
    EXPECT_TRUE(std::filesystem::is_empty(root));
}

TEST_F(Downloads, AnAvatarIsAskedForOnceAndCachedEvenIfItsWidgetWasDropped) {
    const std::string url = web.serve("/7.png", "face");
    // This widget lives only until the end of the statement, so the answer finds it gone; the file
    // must be cached all the same.
    EXPECT_TRUE(HttpDowndload::download(url, makeRef<Widget>().get(), &Widget::keep, "my avatar"));
    // Refused because the first transfer of that address is still under way, whoever asked for it
    // and under whatever label.
    EXPECT_FALSE(HttpDowndload::download(url, widget.get(), &Widget::keep, "avatar"));
    finishTransfers();
    EXPECT_EQ(Files::read(cache->getPathFromURL(url)), "face");
    EXPECT_TRUE(HttpDowndload::download(url, widget.get(), &Widget::keep));
}

TEST_F(Downloads, AFileIsFetchedAgainUntilItsVersionHasArrived) {
    const auto fetches = [&] {
        HttpDowndload::download(web.url("/file"), web.url("/v"), widget.get(), &Widget::keep, "");
        finishTransfers();
        // Counts only requests for the file itself, as the version is asked for along the way and
        // would blur the number.
        return std::ranges::count(web.takeRequests(), "/file") == 1;
    };
    web.serve("/file", "one");
    EXPECT_TRUE(fetches());
    EXPECT_FALSE(fetches()) << "without a version file the cached copy will do";

    web.serve("/v", "2");
    // The version is new but the file fails. The version must not be remembered then, or the next
    // call would keep the old copy for good.
    web.serve("/file", "", 500);
    EXPECT_TRUE(fetches());
    web.serve("/file", "two");
    EXPECT_TRUE(fetches());
    // File and version 2 have both arrived, so the cached copy is current.
    EXPECT_FALSE(fetches());
    EXPECT_EQ(Files::read(cache->getPathFromURL(web.url("/file"))), "two");
}

// The version file is answered only after the call has returned: waiting for it there would never see it.
TEST_F(Downloads, AVersionCheckLeavesTheCallerFreeAndShowsTheNewFileWhenItComes) {
    web.serve("/face.png", "old");
    // Puts the old picture into the cache while the server has no version to give.
    HttpDowndload::download(web.url("/face.png"), web.url("/held-version"), widget.get(), &Widget::keep, "");
    finishTransfers();
    web.serve("/face.png", "new");
    web.serve("/held-version", "2");

    std::vector<std::string> shown;
    const auto show = [&](const HttpResponse& response) { shown.push_back(response.body); };
    // The callback is not called for the cached copy, which the false result leaves to the caller;
    // it gets the new body alone, as the last check shows.
    EXPECT_FALSE(HttpDowndload::download(web.url("/face.png"), web.url("/held-version"), widget.get(), show, ""))
        << "the cached copy is shown at once";
    web.release();
    finishTransfers();
    EXPECT_THAT(shown, ElementsAre("new"));
}

TEST_F(Downloads, TheUpdaterSkipsAPackageThatIsCurrentAndComplete) {
    // Collects the outcomes in one string, so that their number and order are checked together.
    struct : DownloadResourceDelegateProtocol {
        void onError(ErrorCode code) override { outcomes += std::to_string(static_cast<int>(code)); }
        void onSuccess() override { outcomes += "ok"; }
        std::string outcomes;
    } delegate;
    QNSetting::getInstance()->setDowloadAll(false);
    // The a in the second argument names a file that the package has to leave in the folder;
    // without it the package does not count as complete.
    DownloadResource updater(web.serve("/p.zip", zipOf({{"a", "x"}})), "5,a", root);
    updater.setDelegate(&delegate);
    const auto outcome = [&] {
        updater.update();
        finishTransfers();
        return std::exchange(delegate.outcomes, "");
    };

    // This update is still running when outcome starts another, so one succeeds and the other
    // reports 1. Which is heard first is left open.
    EXPECT_TRUE(updater.update());
    EXPECT_THAT(outcome(), testing::AnyOf("1ok", "ok1")) << "the second of two at once is refused";
    EXPECT_EQ(outcome(), "2");
    // The version is still current, but with the file gone the package has to be fetched once
    // more.
    std::filesystem::remove(root + "a");
    EXPECT_EQ(outcome(), "ok");
    updater.configDownload(web.url("/p.zip"), "", root + "absent");
    EXPECT_EQ(outcome(), "0");
}

TEST_F(Downloads, AddressesFollowTheSizeClass) {
    QNSetting::getInstance()->setSizeScreen(1);
    EXPECT_EQ(cache->getURL(5, 120, 2), web.url("/avatar/Small/120.png"));
    // For this kind the address ends at the folder, without the id.
    EXPECT_EQ(cache->getURL(4, 12, 7), web.url("/resource/tovin/Item/Mini/"));
    QNSetting::getInstance()->setSizeScreen(0);
    EXPECT_EQ(cache->getHorseURL(9), web.url("/resource/tovin/horse/HD/horse9.zip"));
    // The version file lies beside the size folders and not in them, so one version covers the
    // avatar in every size.
    EXPECT_EQ(cache->getVersionURL(5, 120), web.url("/avatar/version120.txt"));
}

}  // namespace
}  // namespace tovin::test
