// The Android host's library inside a real Java machine.
#include <jni.h>

#include "Engine/Base/MainThread.h"
#include "Engine/Services/UserDefault.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/ProtocolTest.h"

// A Java machine catches its own segmentation faults, and never frees its memory.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0";
}
extern "C" int __lsan_is_turned_off() {
    return 1;
}

namespace tovin::test {
namespace {

// The suite shares one Java machine, created before the first test, because a process cannot
// simply create a second one for each test.
class AndroidHost : public ProtocolTest {
protected:
    static void SetUpTestSuite() {
        std::array<std::string, 4> texts{"-Djava.class.path=" JAVA_CLASSES, "-Dlibrary=" HOST_LIBRARY, "-Xcheck:jni",
                                         "-Xmx32m"};
        std::vector<JavaVMOption> options;
        // The options point into texts without copying, so texts must outlive the call that
        // creates the machine. It is not const because JavaVMOption takes a plain char pointer.
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        // JNI_FALSE makes creation fail on an option the machine does not know, instead of
        // skipping it.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        ASSERT_TRUE(env->FindClass("com/velmar/jni/PlatformHelper"));
    }

    PlatformHelper& platform = *PlatformHelper::getInstance();
};

// The horse lies outside the 16-bit range, where JNI's modified UTF-8 differs from standard UTF-8,
// so it shows whether text is converted properly in both directions.
TEST_F(AndroidHost, ArgumentsAndResultsCrossWhole) {
    EXPECT_EQ(platform.getSerialNO(), "horse 🐎");
    platform.muatn({3, 4}, "a", "b", "c");
    platform.wakelock(true);
    // The answer also carries what the two calls before it passed: the numbers 3,4, the three
    // texts and true. The 6 matches the code points in the text, which are 7 units in UTF-16.
    EXPECT_EQ(platform.callPlatformCommandGetStr(7, "ngựa 🐎"), "3,4|b|a|ctrue 7 6 ngựa 🐎");
}

TEST_F(AndroidHost, MethodThatIsMissingOrThrowsDoesNothing) {
    platform.vibration();
    EXPECT_TRUE(platform.isInternetConnection());
    EXPECT_EQ(platform.getDevideToken(), "");
    EXPECT_EQ(platform.getClientInfo(), "");
    // A Java exception left pending would spoil later JNI calls, so a normal answer here shows
    // that the failures above were cleared.
    EXPECT_EQ(platform.getSerialNO(), "horse 🐎");
}

TEST_F(AndroidHost, AnswersFromOtherThreadsArriveInOrderOnTheMainThread) {
    platform.loginFB();
    // Nothing may be sent from inside the call: the answers wait in the queue until the main
    // thread runs it, and a single run must deliver them all.
    EXPECT_TRUE(sent.empty());
    MainThread::runPosted();

    std::vector<int> subcommands;
    for (const Record& request : sent) subcommands.push_back(request.toMessage().getSubcommand());
    EXPECT_EQ(subcommands, (std::vector{10001, 911, 40004, 59, 200, 59, 201, 202, 95}));
    // The empty text must keep its place between its neighbours.
    EXPECT_EQ(sent.at(0), Record(88888, 10001, "a", "🐎", "", "d"));
    EXPECT_EQ(UserDefault::getInt("countinvite"), 3);
    EXPECT_EQ(UserDefault::getString("invitable"), "page");
    EXPECT_TRUE(QNSetting::getInstance()->getShowPayment());
}

}  // namespace
}  // namespace tovin::test
