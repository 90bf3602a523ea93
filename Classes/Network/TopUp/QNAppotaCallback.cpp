#include "Network/TopUp/QNAppotaCallback.h"

namespace tovin {

Ref<QNAppotaOption> QNAppotaOption::parseCallback(Message& message) {
    auto option = makeRef<QNAppotaOption>();
    option->price_ = message.readInt();
    option->name_ = message.readStringUTF();
    option->description_ = message.readStringUTF();
    option->type_ = message.readInt();
    return option;
}

Ref<QNAppotaCallback> QNAppotaCallback::parseCallback(Message& message) {
    auto callback = makeRef<QNAppotaCallback>();
    callback->type_ = message.readInt();
    callback->noticeURL_ = message.readStringUTF();
    callback->target_ = message.readStringUTF();
    callback->options_ = readList(message, QNAppotaOption::parseCallback);
    for (const auto& option : callback->options_) callback->desc_ += option->getDescription() + "\n";
    return callback;
}

}  // namespace tovin
