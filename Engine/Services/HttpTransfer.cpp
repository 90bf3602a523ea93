#include "Engine/Services/HttpTransfer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace tovin {
namespace {

constexpr int kMaxRedirects = 5;
// What "no limit" waits for: the library knows none.
constexpr std::chrono::hours kForever{24};
constexpr std::chrono::milliseconds kConnectSlice{1000};

// An address split as the transfer needs it.
struct Address {
    std::string scheme;
    std::string host;
    // None when the address names none.
    int port = 0;
    // scheme://host[:port], as the client is made for it.
    std::string origin;
    // With the query, without the fragment.
    std::string path;

    static std::optional<Address> of(const std::string& url) {
        const std::size_t colon = url.find("://");
        if (colon == std::string::npos) return std::nullopt;
        std::string scheme = url.substr(0, colon);
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "http" && scheme != "https") return std::nullopt;
        const std::string rest = url.substr(colon + 3, url.find('#') - colon - 3);
        const std::size_t slash = rest.find_first_of("/?");
        std::string authority = rest.substr(0, slash);
        if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
        if (authority.empty()) return std::nullopt;
        std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
        if (path.front() == '?') path.insert(0, "/");
        const std::size_t bracket = authority.find(']');
        const std::size_t port = authority.find(':', bracket == std::string::npos ? 0 : bracket);
        std::string host = authority.substr(0, port);
        if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
        const int number = port == std::string::npos ? 0 : std::atoi(authority.c_str() + port + 1);
        return Address{scheme, host, number, scheme + "://" + authority, path};
    }

    // Where a redirect's Location leads from here.
    std::string resolve(const std::string& location) const {
        if (location.find("://") != std::string::npos) return location;
        if (location.starts_with("//")) return scheme + ":" + location;
        if (location.starts_with('/')) return origin + location;
        const std::string directory = path.substr(0, path.find('?'));
        return origin + directory.substr(0, directory.rfind('/') + 1) + location;
    }
};

std::string lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string variable(const char* lower, const char* upper) {
    for (const char* name : {lower, upper}) {
        if (!name) continue;
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

// The loopback never goes through a proxy, nor do the hosts that no_proxy names, by name or by domain.
bool bypassesProxy(const std::string& host) {
    const std::string name = lowercase(host);
    if (name == "localhost" || name.starts_with("127.") || name == "::1") return true;
    const std::string hosts = variable("no_proxy", "NO_PROXY");
    if (hosts == "*") return true;
    for (std::size_t start = 0; start <= hosts.size();) {
        const std::size_t end = std::min(hosts.find(',', start), hosts.size());
        std::string entry = lowercase(hosts.substr(start, end - start));
        std::erase(entry, ' ');
        if (entry.starts_with('.')) entry.erase(0, 1);
        if (!entry.empty() && (name == entry || name.ends_with("." + entry))) return true;
        start = end + 1;
    }
    return false;
}

// The proxy that the environment names for the address, as the usual variables do; none for the hosts exempted.
std::optional<std::pair<std::string, int>> proxyFor(const Address& address) {
    if (bypassesProxy(address.host)) return std::nullopt;
    // The upper-case name is left out for http, since a web server's scripts may be handed one by a request.
    std::string proxy =
        address.scheme == "https" ? variable("https_proxy", "HTTPS_PROXY") : variable("http_proxy", nullptr);
    if (proxy.empty()) proxy = variable("all_proxy", "ALL_PROXY");
    if (proxy.empty()) return std::nullopt;
    if (proxy.find("://") == std::string::npos) proxy = "http://" + proxy;
    const auto parsed = Address::of(proxy);
    if (!parsed) return std::nullopt;
    constexpr int kUsualProxyPort = 1080;
    return std::pair{parsed->host, parsed->port > 0 ? parsed->port : kUsualProxyPort};
}

template <class Duration>
std::chrono::seconds orForever(Duration duration) {
    return duration.count() > 0 ? std::chrono::duration_cast<std::chrono::seconds>(duration)
                                : std::chrono::duration_cast<std::chrono::seconds>(kForever);
}

// Breaks off a transfer that has gone on too long, from a thread of its own.
class Deadline {
public:
    Deadline(std::chrono::seconds limit, std::function<void()> breakOff) {
        if (limit.count() <= 0) return;
        watch_ = std::jthread([this, limit, breakOff = std::move(breakOff)](const std::stop_token& done) {
            std::unique_lock lock(mutex_);
            woken_.wait_for(lock, done, limit, [] { return false; });
            if (done.stop_requested()) return;
            passed_ = true;
            breakOff();
        });
    }
    bool passed() const { return passed_; }

private:
    std::mutex mutex_;
    std::condition_variable_any woken_;
    std::atomic<bool> passed_ = false;
    std::jthread watch_;
};

class Exchange {
public:
    explicit Exchange(const HttpTransfer& transfer) : transfer_(transfer) {}

    HttpResponse run(const std::stop_token& stop) {
        std::string url = transfer_.url;
        for (int redirects = 0;; ++redirects) {
            const auto address = Address::of(url);
            if (!address) return failure("only http and https are spoken", httplib::Error::Unknown);
            if (stop.stop_requested()) return failure("broken off", httplib::Error::Canceled);
            std::optional<std::string> location = fetch(*address, stop);
            if (!location) return finish();
            if (redirects == kMaxRedirects) return failure("too many redirects", httplib::Error::ExceedRedirectCount);
            url = address->resolve(*location);
            status_ = 0;
            body_.clear();
            received_ = 0;
        }
    }

private:
    // The Location of a redirect, or nothing once the answer or the error is in.
    std::optional<std::string> fetch(const Address& address, const std::stop_token& stop) {
        httplib::Client client(address.origin);
        if (!client.is_valid()) {
            error_ = httplib::Error::Connection;
            return std::nullopt;
        }
        client.set_follow_location(false);
        client.set_keep_alive(false);
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(orForever(transfer_.readTimeout));
        if (const auto proxy = proxyFor(address)) client.set_proxy(proxy->first, proxy->second);

        const std::stop_callback breakOff(stop, [&client] { client.stop(); });
        const Deadline deadline(transfer_.totalTimeout, [&client] { client.stop(); });
        std::string location;
        double total = 0;
        const auto heard = [&](const httplib::Response& response) {
            status_ = response.status;
            location = response.get_header_value("Location");
            total = std::atof(response.get_header_value("Content-Length").c_str());
            return true;
        };
        const auto receive = [&](const char* bytes, std::size_t size) {
            if (status_ / 100 != 2) return true;
            return take({bytes, size}, total);
        };
        // The library holds a lock while it connects, which a stop would wait for, so it connects a second at a time.
        const auto connectBy = std::chrono::steady_clock::now() + orForever(transfer_.connectTimeout);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(connectBy - std::chrono::steady_clock::now());
            client.set_connection_timeout(std::clamp(left, std::chrono::milliseconds(1), kConnectSlice));
            error_ = client.Get(address.path, {}, heard, receive).error();
            if (error_ != httplib::Error::ConnectionTimeout || stop.stop_requested() || deadline.passed() ||
                std::chrono::steady_clock::now() >= connectBy) {
                break;
            }
        }
        if (deadline.passed()) timedOut_ = true;
        const bool redirected = status_ / 100 == 3 && status_ != 304 && !location.empty();
        if (error_ == httplib::Error::Success && redirected) return location;
        return std::nullopt;
    }

    bool take(std::string_view bytes, double total) {
        received_ += bytes.size();
        if (received_ > transfer_.maxBytes) return false;
        if (transfer_.onProgress) transfer_.onProgress(static_cast<double>(received_), total > 0 ? total : 0);
        if (transfer_.sink) return transfer_.sink(bytes);
        body_ += bytes;
        return true;
    }

    HttpResponse finish() {
        if (timedOut_) return failure("the transfer took too long", httplib::Error::Canceled);
        if (error_ != httplib::Error::Success) return failure(httplib::to_string(error_), error_);
        HttpResponse response{.url = transfer_.url, .status = status_};
        response.succeeded = status_ / 100 == 2;
        if (response.succeeded) {
            response.body = std::move(body_);
        } else {
            response.error = "status " + std::to_string(status_);
            response.errorCode = static_cast<int>(httplib::Error::Unknown);
        }
        return response;
    }

    HttpResponse failure(const std::string& error, httplib::Error code) const {
        return {.url = transfer_.url, .status = status_, .error = error, .errorCode = static_cast<int>(code)};
    }

    const HttpTransfer& transfer_;
    int status_ = 0;
    std::string body_;
    std::size_t received_ = 0;
    httplib::Error error_ = httplib::Error::Success;
    bool timedOut_ = false;
};

}  // namespace

HttpResponse HttpTransfer::perform(const std::stop_token& stop) const {
    return Exchange(*this).run(stop);
}

}  // namespace tovin
