/*
 * Reads an error's two texts from a message, English first, and logs both before handing the error
 * back to the caller.
 */
#include "Network/Model/GameModel/QNErrorMessage.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<QNErrorMessage> QNErrorMessage::parseQNErrorMessage(Message& message) {
    auto error = makeRef<QNErrorMessage>();
    error->messageEn_ = message.readStringUTF();
    error->messageVi_ = message.readStringUTF();
    QNLog::writeLog("error en %s\n", error->messageEn_.c_str());
    QNLog::writeLog("error vi %s\n", error->messageVi_.c_str());
    return error;
}

}  // namespace tovin
