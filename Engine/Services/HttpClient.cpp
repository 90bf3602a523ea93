/*
 * Runs GET requests one at a time on a worker thread and hands the responses back on the main
 * thread. get() files the handler under a fresh id and queues a Request with that id; the worker
 * performs it and posts deliver(), which finds the handler again by id. The mutex guards the
 * waiting queue alone, so the rest of Client is for the main thread.
 */
#include "Engine/Services/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/MainThread.h"
#include "Engine/Services/HttpTransfer.h"

namespace tovin {
namespace {

struct Request {
    int id = 0;
    HttpTransfer transfer;
    std::string tag;
    BackgroundJob job;
};

struct Client {
    // The main thread's own: handlers may hold Refs, so the worker only ever sees their ids.
    std::map<int, HttpClient::Handler> handlers;
    // Not reset by shutdown(), so a response posted late can't reach the handler of a newer
    // request.
    int lastId = 0;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds readTimeout{60};
    std::jthread worker;

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<Request> waiting;
};

Client& client() {
    return *immortal<Client>();
}

void deliver(int id, const HttpResponse& response) {
    // Taken out of the table before the call, so the handler may itself call get(). An unknown id
    // gives an empty node and the response is dropped.
    const auto handler = client().handlers.extract(id);
    if (handler && handler.mapped()) handler.mapped()(response);
}

std::optional<Request> nextRequest(const std::stop_token& stop) {
    std::unique_lock lock(client().mutex);
    client().arrived.wait(lock, stop, [] { return !client().waiting.empty(); });
    // Tested before the queue is touched, so a stop leaves the waiting requests unstarted.
    if (stop.stop_requested()) return std::nullopt;
    Request request = std::move(client().waiting.front());
    client().waiting.pop_front();
    return request;
}

void work(const std::stop_token& stop) {
    for (;;) {
        const auto request = nextRequest(stop);
        if (!request) return;
        HttpResponse response = request->transfer.perform(stop);
        response.tag = request->tag;
        MainThread::post([id = request->id, response = std::move(response)] { deliver(id, response); });
    }
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    return immortal<HttpClient>();
}

void HttpClient::setTimeouts(std::chrono::seconds connect, std::chrono::seconds read) {
    client().connectTimeout = connect;
    client().readTimeout = read;
}

void HttpClient::get(std::string url, std::string tag, Handler handler) {
    Client& self = client();
    self.handlers[++self.lastId] = std::move(handler);
    if (!self.worker.joinable()) self.worker = std::jthread(work);

    const std::scoped_lock lock(self.mutex);
    self.waiting.push_back({self.lastId, {std::move(url), self.connectTimeout, self.readTimeout}, std::move(tag)});
    self.arrived.notify_one();
}

void HttpClient::shutdown() {
    // Assigning an empty jthread requests a stop and joins the old thread. Only then can the queue
    // be cleared without the lock, and a later get() starts a new worker.
    client().worker = {};
    client().waiting.clear();
    // Dropping a handler may destroy its owner, which must find the table in order.
    const auto dropped = std::exchange(client().handlers, {});
}

}  // namespace tovin
