// Tagged GET requests for remote files, and the ways to skip one whose cached copy will do.
#pragma once

#include <functional>
#include <string>

#include "Engine/Base/Ref.h"
#include "Engine/Services/HttpClient.h"

namespace tovin {

// A handler is a member function of the target or a lambda, and takes `const HttpResponse&`. It runs on the main
// thread. The target is kept alive until then, though it may have left the screen.
// Each download returns whether a request was sent, and never waits for the network. A URL whose tag contains
// "version" or "avatar" is asked for only once in a run.
class HttpDowndload {
public:
    template <std::derived_from<RefCounted> Target, class Handler>
    static bool download(const std::string& url, Target* target, Handler handler, const std::string& tag = "default") {
        return send(url, bind(target, std::move(handler)), tag);
    }

    // Skipped while the cached file is current by the given version.
    template <std::derived_from<RefCounted> Target, class Handler>
    static bool download(const std::string& url, const std::string& versionKey, const std::string& versionText,
                         Target* target, Handler handler, const std::string& tag) {
        const auto isOutdated = [&] { return checkUpdate(versionKey, versionText); };
        return sendIfOutdated(url, versionKey, isOutdated, bind(target, std::move(handler)), tag);
    }

    // Skipped while the cached file is current by a version file on the server. With a cached file, this returns
    // false at once, so that the caller shows that; the version file is asked for meanwhile, and the handler runs only
    // when it names a newer version.
    template <std::derived_from<RefCounted> Target, class Handler>
    static bool download(const std::string& url, const std::string& versionFileUrl, Target* target, Handler handler,
                         const std::string& tag) {
        return sendIfVersionFileChanged(url, versionFileUrl, bind(target, std::move(handler)), tag);
    }

    // Whether the version differs from the one cached under the key, which it then replaces.
    static bool checkUpdate(const std::string& versionKey, const std::string& versionText);
    // The same for the version file at the address, which the HTTP worker fetches. The answer comes on the main
    // thread, and is false when the server cannot be reached.
    static void checkUpdate(const std::string& versionFileUrl, std::function<void(bool outdated)> answer);

    // How a handler begins: logs that the request completed, and why it failed. Returns whether it succeeded.
    static bool logOutcome(const HttpResponse& response);

private:
    template <class Target, class Handler>
    static HttpClient::Handler bind(Target* target, Handler handler) {
        return [owner = Ref<Target>(target), handler = std::move(handler)](const HttpResponse& response) {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                std::invoke(handler, *owner, response);
            } else {
                handler(response);
            }
        };
    }

    static bool send(const std::string& url, HttpClient::Handler handler, const std::string& tag);
    static bool sendIfOutdated(const std::string& url, const std::string& versionKey,
                               const std::function<bool()>& isOutdated, HttpClient::Handler handler,
                               const std::string& tag);
    static bool sendIfVersionFileChanged(const std::string& url, const std::string& versionFileUrl,
                                         HttpClient::Handler handler, const std::string& tag);
    static void sendWhileVersionIsWithdrawn(const std::string& url, const std::string& versionKey,
                                            HttpClient::Handler handler, const std::string& tag);
};

}  // namespace tovin
