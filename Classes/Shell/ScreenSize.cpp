/*
 * Maps a screen-size class to the archive its pictures come from, and to the search paths and
 * content scale they are shown with. Both switches treat a value other than mini or normal as high
 * definition, so an unknown class still gets a complete setup.
 */
#include "Shell/ScreenSize.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {

std::string resourcePackageURL(int sizeClass) {
    switch (sizeClass) {
        case QNSetting::kSizeMini: return resourceURL("/resource/tovin/mini/resource.zip");
        case QNSetting::kSizeNormal: return resourceURL("/resource/tovin/resource.zip");
        default: return resourceURL("/resource/tovin/hd/resource.zip");
    }
}

void useSizeClass(int sizeClass) {
    QNSetting::getInstance()->setSizeScreen(sizeClass);
    const std::string downloaded = QNFileCacheManager::getInstance()->getPathRoot() + "resource/";
    switch (sizeClass) {
        case QNSetting::kSizeMini:
            Files::setSearchPaths({"mini", downloaded});
            Files::setContentScale(0.5F);
            break;
        case QNSetting::kSizeNormal:
            Files::setSearchPaths({downloaded});
            Files::setContentScale(1);
            break;
        default:
            Files::setSearchPaths({"hd", downloaded});
            Files::setContentScale(2);
            break;
    }
    // The design size is the same for each class and only the content scale differs, so layout
    // coordinates hold whichever pictures are in use.
    Stage::getInstance()->setDesignSize({ui::kWidth, ui::kHeight});
}

}  // namespace tovin
