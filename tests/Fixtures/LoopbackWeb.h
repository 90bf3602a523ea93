// A real HTTP server on a free loopback port, with pages that succeed, break off or never end.
#pragma once

#include <httplib.h>

#include <atomic>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "Engine/Base/MainThread.h"

namespace tovin::test {

// Any path containing "cut" announces more than it sends, and one containing "stall" falls silent after one byte. One
// containing "held" is answered as served, but only once release() has been called.
class LoopbackWeb {
public:
    LoopbackWeb() {
        server_.Get(".*", [this](const auto& request, auto& response) { answer(request.path, response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    LoopbackWeb(const LoopbackWeb&) = delete;
    LoopbackWeb& operator=(const LoopbackWeb&) = delete;
    ~LoopbackWeb() {
        closing_.count_down();
        release();
        server_.stop();
    }

    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // With a status of 3xx the body is also where the page points to. Returns the page's address.
    std::string serve(const std::string& path, std::string body, int status = 200) {
        const std::scoped_lock lock(mutex_);
        pages_[path] = {std::move(body), status};
        return url(path);
    }

    // The paths asked for since the last call.
    std::vector<std::string> takeRequests() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(requests_, {});
    }

    void waitUntilStalled() { stalled_.wait(); }

    void release() {
        released_ = true;
        released_.notify_all();
    }

private:
    struct Page {
        std::string body = "not found";
        int status = 404;
    };

    void answer(const std::string& path, httplib::Response& response) {
        if (path.find("held") != std::string::npos) released_.wait(false);
        const std::scoped_lock lock(mutex_);
        requests_.push_back(path);
        const bool stalls = path.find("stall") != std::string::npos;
        if (stalls || path.find("cut") != std::string::npos) {
            response.set_content_provider(100, "text/plain", [this, stalls](auto, auto, httplib::DataSink& sink) {
                sink.write("x", 1);
                if (stalls) {
                    stalled_.count_down();
                    closing_.wait();
                }
                return false;
            });
            return;
        }
        const Page& page = pages_[path];
        response.status = page.status;
        if (page.status / 100 == 3) response.set_header("Location", page.body);
        response.set_content(page.body, "text/plain");
    }

    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::vector<std::string> requests_;
    std::latch stalled_{1};
    std::latch closing_{1};
    std::atomic<bool> released_ = false;
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

// Runs frames' worth of background work and its reports: more than any chain of downloads in the tests needs.
inline void finishTransfers() {
    for (int frame = 0; frame < 20; ++frame) {
        BackgroundJob::waitUntilNone();
        MainThread::runPosted();
    }
}

}  // namespace tovin::test
