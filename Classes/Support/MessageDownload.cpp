#include "Support/MessageDownload.h"

#include "Support/QNFileCacheManager.h"

namespace tovin {

Ref<MessageDownload> MessageDownload::file(std::string url, std::string storagePath, std::string fileName, int type,
                                           int id) {
    auto download = package(std::move(url), std::move(storagePath), type, id);
    download->fileName = std::move(fileName);
    return download;
}

Ref<MessageDownload> MessageDownload::package(std::string url, std::string storagePath, int type, int id) {
    auto download = makeRef<MessageDownload>();
    download->url = std::move(url);
    download->storagePath = std::move(storagePath);
    download->type = type;
    download->id = id;
    return download;
}

std::unique_ptr<callbackMessageDownload> callbackMessageDownload::create(MessageDownloadListener* listener) {
    return std::make_unique<callbackMessageDownload>(listener);
}

callbackMessageDownload::callbackMessageDownload(MessageDownloadListener* listener) : listener_(listener) {
    QNFileCacheManager::getInstance()->downloadControler->registerCallback(this);
}

callbackMessageDownload::~callbackMessageDownload() {
    QNFileCacheManager::getInstance()->downloadControler->unregisterCallback(this);
}

void callbackMessageDownload::onFinishDownload(MessageDownload* download) const {
    if (listener_) listener_->onFinishDownload(download);
}

void callbackMessageDownload::onProcess(float downloaded, float total, MessageDownload* download) const {
    if (listener_) listener_->onProcess(downloaded, total, download);
}

}  // namespace tovin
