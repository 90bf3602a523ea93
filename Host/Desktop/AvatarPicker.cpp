/*
 * Uses one flag, asking_, to decide whether a file is accepted. ask raises it and opens a chooser,
 * whose answer a background thread posts back to offer; files dropped on the window reach offer as
 * well. offer shrinks the picture, writes it to the scratch file, lowers the flag and starts the
 * upload.
 */
#include "Host/Desktop/AvatarPicker.h"

#include "Engine/Base/MainThread.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Host/Desktop/ChildProcess.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kSidePixels = 128;

std::unique_ptr<ChildProcess> startFileChooser() {
    auto chooser = ChildProcess::start({"zenity", "--file-selection", "--file-filter=*.png *.jpg *.jpeg"}, true);
    return chooser ? std::move(chooser)
                   : ChildProcess::start({"kdialog", "--getopenfilename", ".", "*.png *.jpg *.jpeg"}, true);
}

}  // namespace

AvatarPicker::AvatarPicker(std::filesystem::path scratchFile, bool useFileChooser)
    : scratchFile_(std::move(scratchFile)), useFileChooser_(useFileChooser) {
    Stage::getInstance()->setFileDropHandler([this](const std::string& file) { offer(file); });
}

AvatarPicker::~AvatarPicker() {
    // The handler holds a bare this, so it must go before the picker does.
    Stage::getInstance()->setFileDropHandler({});
}

void AvatarPicker::ask() {
    asking_ = true;
    if (!useFileChooser_ || !openFileChooser()) QNSetting::getInstance()->postToast(langText("droppicture"));
}

void AvatarPicker::offer(const std::string& file) {
    if (file.empty()) asking_ = false;
    if (!asking_) return;
    const auto bytes = Files::read(std::filesystem::absolute(file));
    const auto picture = bytes ? shrinkToFit(*bytes, kSidePixels, PlatformHelper::kMaxAvatarBytes) : std::nullopt;
    // asking_ stays set here, so the player can drop another file after one that cannot be used.
    if (!picture || !Files::write(scratchFile_, *picture)) {
        QNSetting::getInstance()->postToast(langText("notapicture"));
        return;
    }
    asking_ = false;
    PlatformHelper::getInstance()->uploadAvatar(scratchFile_);
}

bool AvatarPicker::openFileChooser() {
    const std::shared_ptr<ChildProcess> chooser = startFileChooser();
    if (!chooser) return false;
    // Replacing the thread closes a chooser that is still open.
    chooser_ = std::jthread([chooser, self = WeakRef<AvatarPicker>(this)](const std::stop_token& stop) {
        const std::string output = chooser->readOutput(stop);
        // A replaced chooser must stay silent: its empty output would reach offer as a cancelled
        // choice and end the newer request.
        if (stop.stop_requested()) return;
        // "/home/a.png\n" gives "/home/a.png"; without a line break find returns npos and the
        // whole output is kept.
        MainThread::post([self, file = output.substr(0, output.find('\n'))] {
            if (self) self->offer(file);
        });
    });
    return true;
}

}  // namespace tovin
