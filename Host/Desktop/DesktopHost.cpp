#include "Host/Desktop/DesktopHost.h"

#include <random>

#include "Engine/Base/MainThread.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Codec.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Support/PlatformHelper.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr const char* kPendingPurchases = "desktop.pendingpurchases";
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

// The serial is the guest account's only credential, so it has a file of its own that nothing rewrites.
std::string loadOrMakeSerial(const std::filesystem::path& file) {
    if (std::string stored = Files::exists(file) ? Files::read(file).value_or("") : ""; !stored.empty()) return stored;
    std::random_device random;
    std::string serial = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    return Files::write(file, serial) ? serial : "";
}

std::vector<std::string> pendingPurchases() {
    return split(UserDefault::getString(kPendingPurchases), "\n", false);
}

void storePendingPurchases(const std::vector<std::string>& products) {
    UserDefault::setString(kPendingPurchases, fmt::to_string(fmt::join(products, "\n")));
}

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path dataFolder, bool startsPrograms)
    : dataFolder_(std::move(dataFolder)),
      startsPrograms_(startsPrograms),
      serial_(loadOrMakeSerial(dataFolder_ / "serial")),
      avatarPicker_(makeRef<AvatarPicker>(dataFolder_ / "chosen-avatar", startsPrograms)) {}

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

void DesktopHost::buyProduct(Text productId) {
    auto pending = pendingPurchases();
    if (std::ranges::count(pending, productId) == 0) pending.push_back(productId);
    storePendingPurchases(pending);
    reportPurchase(productId);
}

void DesktopHost::syncPurchases(int /*userId*/) {
    for (const std::string& productId : pendingPurchases()) reportPurchase(productId);
}

void DesktopHost::consumeProduct(Text productId) {
    auto pending = pendingPurchases();
    std::erase(pending, productId);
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
    return codec::md5Hex(serial_ + purpose);
}

void DesktopHost::reportPurchase(const std::string& productId) const {
    answer([productId, token = tokenFor("purchase " + productId)](PlatformHelper& platform) {
        platform.verifyToken("tovin", productId, token, "");
    });
}

}  // namespace tovin
