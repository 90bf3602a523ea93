/*
 * Performs one GET through a libcurl that is loaded at run time. perform() fetches the shared
 * function table from curl() and builds an Exchange, which sets the options, drives the transfer
 * until it ends or a stop is requested, and turns the outcome into an HttpResponse. Body bytes
 * come in through receive() and take(), which pass them to the sink or collect them for the
 * response. Failures are reported in the response's error fields.
 */
#include "Engine/Services/HttpTransfer.h"

#include <curl/curl.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "Engine/Base/LateLibrary.h"

namespace tovin {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// The longest single wait; socket activity or a wakeup ends it sooner.
constexpr int kPollMilliseconds = 1000;

// The transfer library and what it needs (TLS, compression, name lookups) come with the first request.
struct Curl {
    LateLibrary library{"libcurl.so.4"};
    // decltype only names the function's type and never calls it, so these lines create no
    // link-time need for libcurl.
    decltype(&curl_global_init) global_init = library.find<decltype(global_init)>("curl_global_init");
    decltype(&curl_easy_init) easy_init = library.find<decltype(easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) easy_cleanup = library.find<decltype(easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easy_setopt = library.find<decltype(easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easy_getinfo = library.find<decltype(easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easy_strerror = library.find<decltype(easy_strerror)>("curl_easy_strerror");
    decltype(&curl_multi_init) multi_init = library.find<decltype(multi_init)>("curl_multi_init");
    decltype(&curl_multi_cleanup) multi_cleanup = library.find<decltype(multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multi_add_handle =
        library.find<decltype(multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multi_remove_handle =
        library.find<decltype(multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multi_perform = library.find<decltype(multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_poll) multi_poll = library.find<decltype(multi_poll)>("curl_multi_poll");
    decltype(&curl_multi_wakeup) multi_wakeup = library.find<decltype(multi_wakeup)>("curl_multi_wakeup");
    decltype(&curl_multi_info_read) multi_info_read = library.find<decltype(multi_info_read)>("curl_multi_info_read");
    // Has to stay the last member: members are initialised in order, so whole() is asked after
    // every lookup, and global_init is called only if it was found.
    bool ready = library.whole() && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

// Null when the library is missing or lacks a function.
const Curl* curl() {
    // Initialised once, even when several threads arrive together. A failed load is remembered and
    // not tried again.
    static const Curl loaded;
    return loaded.ready ? &loaded : nullptr;
}

struct EasyCleanup {
    // A handle can exist only if curl() gave a table, so the pointer is not null here.
    void operator()(CURL* easy) const { curl()->easy_cleanup(easy); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl()->multi_cleanup(multi); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

// Naming any host overrides the environment's list, so that list is carried along.
std::string hostsWithoutProxy() {
    std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* hosts = std::getenv(variable);
        // An empty variable counts as unset. With no_proxy set to "corp" the result is the
        // loopback list followed by ",corp". A lone "*" is returned as it is, because libcurl
        // takes it as a wildcard only when it stands alone.
        if (hosts && *hosts) return hosts == std::string_view("*") ? hosts : loopback + "," + hosts;
    }
    return loopback;
}

// The state of one transfer. libcurl keeps pointers to this object and to its error buffer, so it
// must stay where it is until the easy handle is gone.
class Exchange {
public:
    Exchange(const HttpTransfer& transfer, const Curl& curl) : transfer_(transfer), curl_(curl) {}

    HttpResponse run(const std::stop_token& stop) {
        if (!easy_ || !multi_)
            return {.url = transfer_.url, .error = "can not init curl", .errorCode = CURLE_FAILED_INIT};
        const CURLcode result = configure() ? drive(stop) : CURLE_FAILED_INIT;
        long status = 0;
        curl_.easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);

        HttpResponse response{.url = transfer_.url, .status = static_cast<int>(status), .errorCode = result};
        // With FAILONERROR a 404 already arrives as an error result. A 304 comes with CURLE_OK,
        // but 304 / 100 is 3, so it goes to the "status 304" branch below.
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        if (response.succeeded) {
            response.body = std::move(body_);
        } else if (result == CURLE_OK) {
            response.error = "status " + std::to_string(status);
            response.errorCode = CURLE_HTTP_RETURNED_ERROR;
        } else {
            // The buffer holds the more detailed text but may be empty, for instance when the
            // transfer was broken off; then the general text for the code is used.
            response.error = error_[0] ? error_.data() : curl_.easy_strerror(result);
        }
        return response;
    }

private:
    // easy_setopt is variadic and converts nothing, so the value must already have the exact type
    // the option expects: 1L and not 1.
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_.easy_setopt(easy_.get(), option, value) == CURLE_OK;
    }

    bool configure() {
        // The chain ends at the first option that is refused, and run() then reports
        // CURLE_FAILED_INIT without starting. libcurl copies the strings, so the temporary from
        // hostsWithoutProxy() may die at once.
        return set(CURLOPT_ERRORBUFFER, error_.data()) && set(CURLOPT_URL, transfer_.url.c_str()) &&
               set(CURLOPT_PROTOCOLS_STR, kProtocols) && set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
               set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str()) && set(CURLOPT_FAILONERROR, 1L) &&
               set(CURLOPT_WRITEFUNCTION, &Exchange::receive) && set(CURLOPT_WRITEDATA, this) && limitWaiting();
    }

    // The low-speed pair forms the read time-out: with a readTimeout of 60, a transfer that stays
    // below one byte per second for 60 seconds fails. NOSIGNAL keeps libcurl from using signals,
    // which don't suit a process with several threads.
    bool limitWaiting() {
        // Without the quick exit, breaking off would wait for a name lookup that hangs.
        return set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) &&
               set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer_.connectTimeout.count())) &&
               set(CURLOPT_TIMEOUT, static_cast<long>(transfer_.totalTimeout.count())) &&
               set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
               set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer_.readTimeout.count()));
    }

    // The multi interface is used for one reason: another thread can wake it from its wait.
    CURLcode drive(const std::stop_token& stop) {
        CURLM* multi = multi_.get();
        // Runs at once if the stop was requested before. A wakeup that comes between perform and
        // poll isn't lost, as it makes the next poll return immediately. Its destructor waits for
        // a callback in progress, so the multi handle outlives the call.
        const std::stop_callback wake(stop, [this, multi] { curl_.multi_wakeup(multi); });
        curl_.multi_add_handle(multi, easy_.get());
        int running = 0;
        while (!stop.stop_requested() && curl_.multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_.multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        int unread = 0;
        const CURLMsg* outcome = curl_.multi_info_read(multi, &unread);
        // No message means that the transfer didn't finish, as after a stop. The result is copied
        // before the handle is removed, since removal invalidates the message.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_.multi_remove_handle(multi, easy_.get());
        return result;
    }

    // libcurl calls this with an element size of 1, so the second count is the number of bytes.
    // Returning a different number makes it fail the transfer.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t size, void* self) {
        return static_cast<Exchange*>(self)->take({bytes, size}) ? size : 0;
    }

    bool take(std::string_view bytes) {
        // Counted for the sink as well. A body of exactly maxBytes passes, and one byte more ends
        // the transfer.
        received_ += bytes.size();
        if (received_ > transfer_.maxBytes) return false;
        if (transfer_.onProgress) {
            curl_off_t total = 0;
            curl_.easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // libcurl gives -1 for an unknown length, which is passed on as 0. The count already
            // includes the bytes that are handed over below.
            transfer_.onProgress(static_cast<double>(received_), total > 0 ? static_cast<double>(total) : 0);
        }
        if (transfer_.sink) return transfer_.sink(bytes);
        body_ += bytes;
        return true;
    }

    const HttpTransfer& transfer_;
    const Curl& curl_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    std::string body_;
    std::size_t received_ = 0;
    // Declared after curl_, which their initialisers use, and after error_, so that the handles
    // are destroyed before the buffer they write to.
    MultiHandle multi_{curl_.multi_init()};
    EasyHandle easy_{curl_.easy_init()};
};

}  // namespace

HttpResponse HttpTransfer::perform(const std::stop_token& stop) const {
    const Curl* library = curl();
    if (!library) return {.url = url, .error = "can not load curl", .errorCode = CURLE_FAILED_INIT};
    return Exchange(*this, *library).run(stop);
}

}  // namespace tovin
