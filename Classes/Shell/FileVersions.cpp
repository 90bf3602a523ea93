/*
 * Stores the version of each downloaded file under a key made from its URL: checkUpdate notes the
 * wanted version, and onFinishDownload records it.
 */
#include "Shell/FileVersions.h"

#include "Engine/Services/UserDefault.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {

bool FileVersions::checkUpdate(const std::string& url, const std::string& version) {
    if (!QNSetting::getInstance()->getDowloadAll() && UserDefault::getString(hasdcode(url)) == version) return false;
    // Forgetting the old version first means that a download that never finishes is asked for
    // again.
    UserDefault::remove(hasdcode(url));
    awaited_[url] = version;
    return true;
}

void FileVersions::onFinishDownload(MessageDownload* download) {
    // A URL that nobody awaits gives an empty handle and is ignored.
    if (const auto entry = awaited_.extract(download->url))
        UserDefault::setString(hasdcode(entry.key()), entry.mapped());
}

}  // namespace tovin
