// One HTTP GET, carried out on the calling thread.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "Engine/Services/HttpClient.h"

namespace tovin {

// Only http and https are spoken, redirects included, and certificates are verified.
struct HttpTransfer {
    std::string url;
    // Zero means no limit. The read time-out is the longest silence that is put up with.
    std::chrono::seconds connectTimeout{};
    std::chrono::seconds readTimeout{};
    std::chrono::seconds totalTimeout{};
    // A longer body fails the transfer.
    std::size_t maxBytes = 32 << 20;
    // When set, it takes the body in place of the response. Returning false fails the transfer.
    std::function<bool(std::string_view bytes)> sink;
    // Called as the body arrives. The total is 0 while the server has announced none.
    std::function<void(double downloaded, double total)> onProgress;

    HttpResponse perform(const std::stop_token& stop = {}) const;
};

}  // namespace tovin
