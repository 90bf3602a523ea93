/*
 * Runs an HTTP server on a thread of its own and answers every request in the hook that comes
 * before the library's routing. A handler registered for the path wins; otherwise GET and HEAD are
 * looked up in WebFiles and other methods get 405. The handlers are shared between callers of
 * handle and the workers, so a mutex guards them. The constructor binds before it starts the
 * thread, and the destructor stops the server before the thread is joined.
 */
#include "LocalServer/Net/WebPort.h"

#include <fmt/format.h>
#include <httplib.h>

namespace tovin::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkers = 3;

// The library's own choice would let a second server share a taken port.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void answer(const WebFiles& files, const httplib::Request& request, httplib::Response& response) {
    if (request.method != "GET" && request.method != "HEAD") {
        response.status = 405;
    } else if (const auto body = files.find(request.path)) {
        response.status = 200;
        response.set_content(*body, "application/octet-stream");
    } else {
        response.status = 404;
    }
}

}  // namespace

struct WebPort::Listener {
    httplib::Server server;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;

    // Returns a copy, so that the handler runs without the lock and may itself call handle.
    Handler find(const std::string& path) {
        const std::scoped_lock lock(mutex);
        const auto found = handlers.find(path);
        return found == handlers.end() ? Handler() : found->second;
    }
    std::atomic<bool> ended = false;
    // Declared last and so destroyed first: it is joined while the server and the flag that it
    // uses still exist.
    std::jthread thread;
};

WebPort::WebPort(const WebFiles& files, int port) : listener_(std::make_unique<Listener>()) {
    auto& server = listener_->server;
    // The library takes over the raw pointer, hence the release.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    server.set_socket_options(reuseAddressOnly);
    server.set_tcp_nodelay(true);
    // An idle connection would hold a worker, and delay the server's end.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // The files are captured by reference and must outlive the port.
    server.set_pre_routing_handler(
        [&files, listener = listener_.get()](const httplib::Request& request, httplib::Response& response) {
            if (const auto handler = listener->find(request.path)) {
                Query query;
                for (const auto& [name, value] : request.params) query.emplace(name, value);
                response.set_content(handler(query), "text/plain");
                return httplib::Server::HandlerResponse::Handled;
            }
            answer(files, request, response);
            return httplib::Server::HandlerResponse::Handled;
        });

    port_ = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0)
        throw std::runtime_error(fmt::format("cannot listen on web port {}: {}", port, std::strerror(errno)));

    listener_->thread = std::jthread([listener = listener_.get()] {
        listener->server.listen_after_bind();
        // Set also when listening fails, or the constructor would wait forever.
        listener->ended = true;
    });
    // A stop before the server runs would be lost.
    while (!server.is_running() && !listener_->ended) std::this_thread::yield();
}

void WebPort::handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(listener_->mutex);
    listener_->handlers[path] = std::move(handler);
}

WebPort::~WebPort() {
    listener_->server.stop();
}

}  // namespace tovin::server
