// An entry of the download queue, and how a widget hears of it.
#pragma once

#include <memory>
#include <string>

#include "Engine/Base/Ref.h"

namespace tovin {

// The kinds of file that the cache knows by number. Features use further numbers of their own.
namespace file_type {
inline constexpr int kOther = 0;
inline constexpr int kMap = 2;
inline constexpr int kChecklist = 3;
inline constexpr int kItem = 4;
inline constexpr int kAvatar = 5;
inline constexpr int kHorseIcon = 6;
inline constexpr int kHorse = 1000;
}  // namespace file_type

class MessageDownload : public RefCounted {
public:
    static Ref<MessageDownload> file(std::string url, std::string storagePath, std::string fileName, int type = 0,
                                     int id = 0);
    static Ref<MessageDownload> package(std::string url, std::string storagePath, int type = 0, int id = 0);

    // One that contains ".zip" is a package, and is unpacked into storagePath.
    std::string url;
    std::string versionFileUrl;
    std::string fileName;
    // A folder of the cache, ending in "/".
    std::string storagePath;
    // Chosen by whoever asks, so that listeners know their own entries.
    int type = 0;
    int id = 0;
};

// Hears of every entry, whoever queued it. A download that fails is never reported.
class MessageDownloadListener {
public:
    virtual ~MessageDownloadListener() = default;

    virtual void onFinishDownload(MessageDownload* /*download*/) {}
    // In bytes, for packages only. The total is 0 while it is unknown.
    virtual void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) {}
};

// A listener's registration with the file cache's queue, from its construction to its destruction:
//     callbackMessageDownload downloadCallback_{this};
class callbackMessageDownload {
public:
    static std::unique_ptr<callbackMessageDownload> create(MessageDownloadListener* listener);

    explicit callbackMessageDownload(MessageDownloadListener* listener);
    callbackMessageDownload(const callbackMessageDownload&) = delete;
    callbackMessageDownload& operator=(const callbackMessageDownload&) = delete;
    ~callbackMessageDownload();

    void onFinishDownload(MessageDownload* download) const;
    void onProcess(float downloaded, float total, MessageDownload* download) const;

private:
    MessageDownloadListener* listener_;
};

}  // namespace tovin
