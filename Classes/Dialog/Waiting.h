// The modal dialog with a running horse, shown while an answer is awaited. It gives up after half a minute.
#pragma once

#include "Screen/DialogLayer.h"
#include "Support/MessageDownload.h"

namespace tovin {

class Waiting final : public DialogLayer, public MessageDownloadListener {
public:
    // Adds the new dialog to the parent.
    static Ref<Waiting> create(Node& parent);
    Waiting();

    // The dialog shows neither a title nor a close button.
    void setTitle(const std::string& title) { title_ = title; }
    void addButtonClose() {}
    // Says that there is no network, if there was none when the dialog opened.
    void dismiss();

    void onEnter() override;
    void onFinishDownload(MessageDownload* download) override;

private:
    void addHorse();

    std::string title_;
    bool online_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
