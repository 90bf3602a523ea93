/*
 * Runs transfers against a web server on the same machine. The first test performs single
 * transfers directly and checks which answers count as a success. The second goes through the
 * shared client, whose answers are posted to the main thread, so nothing is heard until the test
 * runs the posted tasks itself.
 */
#include <gmock/gmock.h>

#include "Engine/Services/HttpTransfer.h"
#include "tests/Fixtures/LoopbackWeb.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

TEST(Http, OnlyAWholeAnswerOfTheWebSucceeds) {
    // Names a proxy and removes the exceptions to it, so the loopback pages below can be fetched
    // only if transfers pay no heed to these variables. They stay set for the rest of the process.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    LoopbackWeb web;
    const TempFolder folder;
    const std::string localFile = "file://" + folder.write("secret", "hello");
    // The limit is 1000 bytes, so a body of 1001 fails. A redirect is followed to another page,
    // but neither round a circle nor to a local file, even though that file exists and holds the
    // very text expected of a success.
    const std::map<std::string, bool> cases{
        {web.serve("/page", "hello"), true},
        {web.serve("/moved", "/page", 302), true},
        {web.url("/absent"), false},
        {web.url("/cut"), false},
        {web.serve("/large", std::string(1001, 'x')), false},
        {web.serve("/circle", "/circle", 302), false},
        {web.serve("/unchanged", "", 304), false},
        {web.serve("/inward", localFile, 302), false},
        {localFile, false},
    };
    for (const auto& [url, succeeds] : cases) {
        const HttpResponse response = HttpTransfer{.url = url, .maxBytes = 1000}.perform();
        EXPECT_EQ(response.succeeded, succeeds) << url;
        // A failed transfer must hand over no part of a body, and always a reason.
        EXPECT_EQ(response.body, succeeds ? "hello" : "") << url;
        EXPECT_EQ(response.error.empty(), succeeds) << url;
    }
}

TEST(Http, AnswersInOrderOnTheMainThreadAndNeverAfterShutdown) {
    LoopbackWeb web;
    HttpClient* client = HttpClient::getInstance();
    std::vector<std::string> heard;
    const auto note = [&](const HttpResponse& answer) {
        heard.push_back(fmt::format("{} {}", answer.tag, answer.status));
    };

    client->get(web.url("/absent"), "first", note);
    client->get(web.serve("/page", "hello"), "second", note);
    BackgroundJob::waitUntilNone();
    // Both transfers are over, yet the callbacks are still waiting for the main thread.
    EXPECT_THAT(heard, testing::IsEmpty());
    MainThread::runPosted();

    client->setTimeouts({}, {});
    client->get(web.url("/stall"), "running", note);
    client->get(web.url("/page"), "waiting", note);
    // Makes sure that the first request is truly under way at shutdown, so that a running and a
    // queued one are both covered.
    web.waitUntilStalled();
    client->shutdown();
    finishTransfers();
    EXPECT_THAT(heard, testing::ElementsAre("first 404", "second 200"));
}

}  // namespace
}  // namespace tovin::test
