// Fetches and unpacks one zip package at a time on a worker of its own, and reports on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace tovin {

enum class ErrorCode { ErrorCreateFile, ErrorNetwork, ErrorNoNewVersion, ErrorUncompress };

class DownloadResourceDelegateProtocol {
public:
    virtual ~DownloadResourceDelegateProtocol() = default;

    virtual void onError(ErrorCode /*code*/) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onProgress(int /*percent*/, double /*downloaded*/, double /*total*/) {}
    virtual void onSuccess() {}
};

class DownloadResource {
public:
    static bool isPackage(const std::string& url) { return url.find(".zip") != std::string::npos; }

    // `versionFileUrl` is the address of a version file, the version text itself, or empty to fetch every time.
    DownloadResource(std::string packageUrl, std::string versionFileUrl, std::string storagePath);
    DownloadResource(const DownloadResource&) = delete;
    DownloadResource& operator=(const DownloadResource&) = delete;
    ~DownloadResource() = default;

    void configDownload(std::string packageUrl, std::string versionFileUrl, std::string storagePath);
    const std::string& getPackageUrl() const { return package_.url; }
    void setPackageUrl(std::string url) { package_.url = std::move(url); }
    const std::string& getVersionFileUrl() const { return package_.versionFileUrl; }
    void setVersionFileUrl(std::string url) { package_.versionFileUrl = std::move(url); }
    const std::string& getStoragePath() const { return package_.storagePath; }
    void setStoragePath(std::string path);
    const std::string& getVersion() const { return package_.version; }
    // The delegate owns this object, or else outlives it.
    void setDelegate(DownloadResourceDelegateProtocol* delegate) { delegate_ = delegate; }
    // A whole transfer may take half as long.
    void setConnectionTimeout(unsigned seconds) { package_.connectTimeout = std::chrono::seconds(seconds); }
    unsigned getConnectionTimeout() const { return static_cast<unsigned>(package_.connectTimeout.count()); }

    // True when the worker was started. Either way the delegate hears the outcome, never before the next frame.
    bool update();
    // Whether the package must be fetched; if not, the delegate is told why.
    bool checkUpdate();
    // A version text is a version, then the cache files that belong to it, separated by commas.
    bool checkExistFile(const std::string& version) const;
    void setSearchPath() const;
    void sendErrorMessage(ErrorCode code);
    // Joins the worker and forgets the delegate and whatever was still to be reported.
    void releaseDownload();

private:
    struct Package {
        std::string url;
        std::string versionFileUrl;
        std::string storagePath;
        std::string version;
        std::chrono::seconds connectTimeout{};
    };
    class Helper;
    class Worker;

    bool readVersion();
    void handleUpdateSucceed(const Package& package);
    void tellError(ErrorCode code);

    Package package_;
    DownloadResourceDelegateProtocol* delegate_ = nullptr;
    bool running_ = false;
    // Reports reach this object only while the handle exists.
    std::shared_ptr<DownloadResource*> handle_ = std::make_shared<DownloadResource*>(this);
    std::jthread worker_;
};

}  // namespace tovin
