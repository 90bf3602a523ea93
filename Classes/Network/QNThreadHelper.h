// The socket thread of one connection, with its queue of requests and its quit flag.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "Network/Wire/Message.h"

namespace tovin {

class QNThreadHelper {
public:
    using Work = std::function<void(const std::stop_token&)>;

    QNThreadHelper() = default;
    QNThreadHelper(const QNThreadHelper&) = delete;
    QNThreadHelper& operator=(const QNThreadHelper&) = delete;
    ~QNThreadHelper();

    // The thread runs `open` once, then `pass` again and again until it is told to quit.
    void createThread(Work open, Work pass);
    // From any thread. The loop ends with the current pass.
    void quitThread();
    bool hasQuit() const { return quit_; }
    // Cuts the thread's pause short and waits for it to end.
    void join() { thread_ = {}; }

    void sendMessageToSubThread(MessagePtr message);
    // Null when the queue is empty.
    MessagePtr getMessageFromSubThread();

private:
    std::mutex mutex_;
    std::deque<MessagePtr> queue_;
    std::atomic<bool> quit_ = false;
    // Last, so that it is joined before the rest goes.
    std::jthread thread_;
};

}  // namespace tovin
