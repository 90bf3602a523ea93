#include "LocalServer/Net/GamePort.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "LocalServer/Net/FrameReader.h"

namespace tovin::server {
namespace {

using asio::ip::tcp;

// A client that has stopped reading is dropped before it uses up the memory.
constexpr std::size_t kMaxUnsentBytes = 4 << 20;
constexpr std::chrono::milliseconds kAcceptRetry{200};
// A player may say nothing for as long as they like, between frames. But a connection must open with a whole frame,
// and finish each frame it begins, within this time, or it is a peer that will never speak.
constexpr std::chrono::seconds kFrameTimeLimit{60};

// Kept alive by its pending read, which is also the one place where the game learns that it has ended.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, GameServer& game, std::uint32_t roundConstant)
        : socket_(std::move(socket)),
          game_(game),
          frames_(roundConstant),
          client_(&game.connect([this](const Message& message) { send(message); })) {
        std::error_code onlySlower;
        socket_.set_option(tcp::no_delay(true), onlySlower);
        awaitFrame();
    }

    void read() {
        socket_.async_read_some(asio::buffer(incoming_),
                                [self = shared_from_this()](std::error_code error, std::size_t count) {
                                    if (!error && self->receive(count)) return self->read();
                                    self->end();
                                });
    }

    void close() {
        std::error_code alreadyClosed;
        socket_.close(alreadyClosed);
    }

    void end() {
        close();
        if (client_) game_.disconnect(*std::exchange(client_, nullptr));
    }

private:
    bool receive(std::size_t count) {
        frames_.append(std::span(incoming_).first(count));
        while (socket_.is_open()) {
            auto request = frames_.next();
            if (!request) {
                awaitFrame();
                return !frames_.isBroken();
            }
            spoken_ = true;
            frameDue_.cancel();
            game_.receive(*client_, *request);
        }
        return false;
    }

    // The time runs from the connect, or from the first byte of a frame, and only a whole frame stops it.
    void awaitFrame() {
        if (spoken_ && frames_.isBetweenFrames()) return frameDue_.cancel();
        if (!frameDue_.isPending()) frameDue_ = game_.hub().timers.after(kFrameTimeLimit, [this] { end(); });
    }

    // The game server hands a request's messages over only once its changes are committed, so nothing is written
    // here that a crash could still undo.
    void send(const Message& message) {
        if (!socket_.is_open()) return;
        const Bytes frame = message.exportData(frames_.cipher());
        waiting_.insert(waiting_.end(), frame.begin(), frame.end());
        if (waiting_.size() > kMaxUnsentBytes) return close();
        if (writing_.empty()) write();
    }

    // Always whole frames in one piece: a client waits a full second for the rest of a frame that comes in parts.
    void write() {
        writing_ = std::exchange(waiting_, {});
        if (writing_.empty()) return;
        asio::async_write(socket_, asio::buffer(writing_),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              if (error) return self->close();
                              self->write();
                          });
    }

    tcp::socket socket_;
    GameServer& game_;
    FrameReader frames_;
    Client* client_;
    bool spoken_ = false;
    Timer frameDue_;
    std::array<std::uint8_t, 16'384> incoming_{};
    Bytes writing_;
    Bytes waiting_;
};

}  // namespace

struct GamePort::Sockets {
    Sockets(GameServer& server, std::uint32_t constant) : game(server), roundConstant(constant) {}

    void listen(int port) {
        const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
        std::error_code error;
        acceptor.open(address.protocol(), error);
        // Lets a restarted server have its port back at once. A port that is being listened on stays taken.
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(address, error);
        if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
        if (error) throw std::runtime_error(fmt::format("cannot listen on game port {}: {}", port, error.message()));
    }

    void accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error) return acceptLater();
            const auto connection = std::make_shared<Connection>(std::move(socket), game, roundConstant);
            std::erase_if(connections, [](const auto& each) { return each.expired(); });
            connections.push_back(connection);
            connection->read();
            accept();
        });
    }

    // Out of descriptors, every accept fails at once.
    void acceptLater() {
        pause.expires_after(kAcceptRetry);
        pause.async_wait([this](std::error_code) { accept(); });
    }

    GameServer& game;
    std::uint32_t roundConstant;
    asio::io_context events{1};
    tcp::acceptor acceptor{events};
    asio::steady_timer pause{events};
    std::vector<std::weak_ptr<Connection>> connections;
};

GamePort::GamePort(GameServer& game, int port, std::uint32_t roundConstant)
    : sockets_(std::make_unique<Sockets>(game, roundConstant)) {
    sockets_->listen(port);
    sockets_->accept();
}

GamePort::~GamePort() {
    dropConnections();
}

int GamePort::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

void GamePort::poll() {
    sockets_->events.poll();
}

void GamePort::wait(std::optional<Clock::Duration> limit) {
    if (limit) {
        sockets_->events.run_one_for(*limit);
    } else {
        sockets_->events.run_one();
    }
}

void GamePort::interrupt() {
    asio::post(sockets_->events, [] {});
}

void GamePort::dropConnections() {
    for (const auto& each : std::exchange(sockets_->connections, {})) {
        if (const auto connection = each.lock()) connection->end();
    }
}

}  // namespace tovin::server
