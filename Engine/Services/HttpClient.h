// HTTP GET requests, run first in, first out on one worker and answered on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace tovin {

struct HttpResponse {
    std::string url;
    std::string tag;
    // True only for a complete answer with a 2xx status.
    bool succeeded = false;
    int status = 0;
    std::string body;
    std::string error;
    // libcurl's number for the error.
    int errorCode = 0;
};

class HttpClient {
public:
    // Made, called and destroyed on the main thread, so it may hold Refs.
    using Handler = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();

    void setTimeouts(std::chrono::seconds connect, std::chrono::seconds read);
    // Only http and https are spoken, redirects included.
    void get(std::string url, std::string tag, Handler handler);
    // Breaks off the running request, forgets the waiting ones and joins the worker.
    void shutdown();
};

}  // namespace tovin
