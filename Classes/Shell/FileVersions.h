// Remembers which version of a remote file the cache holds.
#pragma once

#include <map>

#include "Engine/Base/Immortal.h"
#include "Support/MessageDownload.h"

namespace tovin {

// A version counts only once its file has arrived, which may be long after the screen that asked has gone.
class FileVersions : public MessageDownloadListener {
public:
    static FileVersions* getInstance() { return immortal<FileVersions>(); }

    // Whether the file must be fetched. If so, its arrival stores the version.
    bool checkUpdate(const std::string& url, const std::string& version);
    void onFinishDownload(MessageDownload* download) override;

private:
    std::map<std::string, std::string> awaited_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
