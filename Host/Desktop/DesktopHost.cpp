#include "Host/Desktop/DesktopHost.h"

#include "Engine/Base/MainThread.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Codec.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Host/Desktop/NetworkReach.h"
#include "Screen/MainScene.h"
#include "Support/Endpoints.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// One line for each purchase that waits to be consumed: its product id, a space and its token.
constexpr const char* kPendingPurchases = "desktop.pendingpurchases";
// How many purchases were made, so that each has a token of its own.
constexpr const char* kPurchasesMade = "desktop.purchasesmade";
constexpr float kNewGuestNoticeSeconds = 20;
constexpr const char* kFriendListStamp = "desktop";
constexpr const char* kLastCursor = "end";
constexpr const char* kFriendsPage = R"([
    {"id": "1", "name": "Mai", "picture": {"data": {"url": ""}}},
    {"id": "2", "name": "Jonas", "picture": {"data": {"url": ""}}},
    {"id": "3", "name": "Wei", "picture": {"data": {"url": ""}}}])";

// A host never answers from inside the call.
void answer(std::function<void(PlatformHelper&)> result) {
    MainThread::post([result = std::move(result)] { result(*PlatformHelper::getInstance()); });
}

void answerCommand(int type, const std::string& text) {
    answer([=](PlatformHelper& platform) { platform.callbackPlatformCommand(type, text); });
}

std::vector<std::string> pendingPurchases() {
    return split(UserDefault::getString(kPendingPurchases), "\n", false);
}

std::string productOf(const std::string& purchase) {
    return purchase.substr(0, purchase.find(' '));
}

void storePendingPurchases(const std::vector<std::string>& products) {
    UserDefault::setString(kPendingPurchases, fmt::to_string(fmt::join(products, "\n")));
}

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path dataFolder, bool startsPrograms)
    : dataFolder_(std::move(dataFolder)),
      startsPrograms_(startsPrograms),
      guest_(dataFolder_),
      avatarPicker_(makeRef<AvatarPicker>(dataFolder_ / "chosen-avatar", startsPrograms)) {}

void DesktopHost::wakelock(bool on) {
    Stage::getInstance()->keepScreenOn(on);
}

bool DesktopHost::isInternetConnection() {
    return !switchedOffline_ && network::canReachServer(Endpoints::getInstance()->gameHost);
}

// On a phone the system would say it. Here a banner says it on the screen that the player is about to see, which
// hands it on to the next.
std::string DesktopHost::getSerialNO() {
    if (std::exchange(newGuestUntold_, false)) {
        MainThread::post([] {
            const Stage* stage = Stage::getInstance();
            auto* scene =
                dynamic_cast<MainScene*>(stage->getNextScene() ? stage->getNextScene() : stage->getRunningScene());
            if (scene) {
                scene->showPush(kNewGuestNoticeSeconds, "", langText("newguest"));
            } else {
                QNSetting::getInstance()->postToast(langText("newguest"));
            }
        });
    }
    return guest_.value();
}

std::string DesktopHost::getClientInfo() {
    const Size frame = Stage::getInstance()->getFrameSize();
    return fmt::format("Tovin;Linux;{}x{}", frame.width, frame.height);
}

void DesktopHost::viewURL(Text url) {
    std::erase_if(browsers_, [](const auto& browser) { return browser->hasEnded(); });
    auto browser = startsPrograms_ ? ChildProcess::start({"xdg-open", url}, false) : nullptr;
    if (browser) {
        browsers_.push_back(std::move(browser));
    } else {
        Host::viewURL(url);
    }
}

void DesktopHost::loginFB() {
    answer([token = tokenFor("facebook")](PlatformHelper& platform) { platform.receiveLoginFB(token); });
}

void DesktopHost::loginGoogle() {
    answer([token = tokenFor("google"), id = tokenFor("google id")](PlatformHelper& platform) {
        platform.receiveLoginGoogle(token, id);
    });
}

void DesktopHost::loginAppota() {
    answer([token = tokenFor("appota")](PlatformHelper& platform) { platform.loginAppotaToken(token); });
}

// As a store does, a product that waits to be consumed is not bought again: its purchase is reported once more.
void DesktopHost::buyProduct(Text productId) {
    auto pending = pendingPurchases();
    const auto waiting = std::ranges::find(pending, productId, productOf);
    if (waiting != pending.end()) return reportPurchase(*waiting);
    const int made = UserDefault::getInt(kPurchasesMade) + 1;
    UserDefault::setInt(kPurchasesMade, made);
    pending.push_back(fmt::format("{} {}", productId, tokenFor(fmt::format("purchase {} {}", productId, made))));
    storePendingPurchases(pending);
    reportPurchase(pending.back());
}

void DesktopHost::syncPurchases(int /*userId*/) {
    for (const std::string& purchase : pendingPurchases()) reportPurchase(purchase);
}

void DesktopHost::consumeProduct(Text productId) {
    auto pending = pendingPurchases();
    std::erase_if(pending, [&](const std::string& purchase) { return productOf(purchase) == productId; });
    storePendingPurchases(pending);
}

void DesktopHost::callPlatformCommand(int type, Text text) {
    using namespace platform_command;
    switch (type) {
        case kInvitableFriends:
            // There is one page. Answering beyond it would have the popup ask for ever.
            if (!text.empty()) break;
            answerCommand(kNextCursor, kLastCursor);
            answerCommand(kInvitableFriends, kFriendsPage);
            break;
        case kInviteFriends: answerCommand(kInviteFriends, text); break;
        case kCheckList:
            answerCommand(kCheckList, kFriendListStamp);
            MainThread::post([] { UserDefault::setString("checkauthen", kFriendListStamp); });
            break;
        case kCopyText: Stage::getInstance()->setClipboardText(text); break;
        default: Host::callPlatformCommand(type, text); break;
    }
}

std::string DesktopHost::tokenFor(const std::string& purpose) const {
    return codec::md5Hex(guest_.value() + purpose);
}

// A line of an older version holds only the product id, whose token was made from it alone.
void DesktopHost::reportPurchase(const std::string& purchase) const {
    const std::string productId = productOf(purchase);
    const std::string token =
        purchase.size() > productId.size() ? purchase.substr(productId.size() + 1) : tokenFor("purchase " + productId);
    answer([productId, token](PlatformHelper& platform) { platform.verifyToken("tovin", productId, token, ""); });
}

}  // namespace tovin
