/*
 * Runs a connection's work on a thread of its own and feeds it requests through a queue guarded by
 * a mutex. Requests leave in the order in which they were added.
 */
#include "Network/QNThreadHelper.h"

#include "Engine/Base/Clock.h"
#include "Support/QNLog.h"

namespace tovin {

QNThreadHelper::~QNThreadHelper() {
    QNLog::writeLog("~QNThreadHelper");
}

void QNThreadHelper::createThread(Work open, Work pass) {
    auto threadFunc = [this, open = std::move(open), pass = std::move(pass)](const std::stop_token& stop) {
        // Runs even if quitThread() came first; the flag is looked at only between passes.
        open(stop);
        while (!quit_ && !stop.stop_requested()) pass(stop);
    };
    thread_ = Clock::current().startThread(std::move(threadFunc));
}

void QNThreadHelper::quitThread() {
    QNLog::writeLog("quitThread");
    quit_ = true;
}

void QNThreadHelper::sendMessageToSubThread(MessagePtr message) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(message));
}

MessagePtr QNThreadHelper::getMessageFromSubThread() {
    const std::scoped_lock lock(mutex_);
    // Returns at once instead of waiting.
    if (queue_.empty()) return nullptr;
    MessagePtr message = std::move(queue_.front());
    queue_.pop_front();
    return message;
}

}  // namespace tovin
