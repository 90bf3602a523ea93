// The display's questions: removing an item, and the tool or seed that the player lacks. One is open at a time.
#include "Dialog/Popup.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmWorld/QNItemObject.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"

namespace tovin {
namespace {

// Each question bears this one tag, which is how openQuestion finds the one to replace.
constexpr int kPopupTag = 1004;
constexpr float kBodySize = 20;

// The packaged picture of a missing tool; none for any other.
std::string toolPicture(int type) {
    // The four tools share the pictures that QNItemControl::pictureOf gives them. The empty
    // default makes openQuestion show the text alone.
    switch (type) {
        case ItemObjectType::Dumbbell: return "farm/excersice.png";
        case ItemObjectType::Shovel: return "farm/shovel.png";
        case ItemObjectType::Hammer: return "farm/hammer.png";
        case ItemObjectType::Axe: return "farm/ax.png";
        default: return "";
    }
}

}  // namespace

// The caller adds the buttons to the popup returned here. Removing the tagged child first means a
// new question replaces an open one instead of lying over it.
Ref<Popup> FarmUI::openQuestion(const std::string& text, const std::string& picture) {
    removeChildByTag(kPopupTag);
    auto popup = Popup::create(*this);
    popup->setTag(kPopupTag);
    auto body = ui::label(text, kBodySize).centeredIn(400, 300).color(ui::kBodyNavy).node();
    if (!picture.empty()) body->add(ui::picture(picture).anchor(0.5F, 0).at(200, 170));
    popup->addContent(body);
    return popup;
}

void FarmUI::removeItem(int itemId) {
    // The Yes handler takes no argument, so the id waits in this member until the answer comes.
    removeItemId_ = itemId;
    openQuestion(ui::text("confirmremoveitem"))
        ->addButtonYesAndNo([this] { removeItemTouchUpInsideAction(); }, [this] { noTouchUpInsideAction(); });
}

void FarmUI::removeItemTouchUpInsideAction() {
    // Removal is sent as a position update with -1, 0, 0, and the local event then tells the scene
    // that the item is gone.
    QNFarmManager::getInstance()->updateFarmItemPosition(removeItemId_, -1, 0, 0);
    postSceneEvent(MessageCommand::GameHall, FarmLocalEvent::ItemRemoved);
}

void FarmUI::notConsum(const std::string& text, int type) {
    // The flag drops further warnings while one is waiting for its answer. Both the Yes and the No
    // handlers clear it, and a new way of closing the popup must do the same.
    if (!isOwnFarm() || warningShown_) return;
    warningShown_ = true;
    openQuestion(text, toolPicture(type))
        ->addButtonYesAndNo([this] { notConsumTouchUpInsideAction(); }, [this] { noTouchUpInsideAction(); });
}

void FarmUI::notVege(const std::string& text, int seedMetaId) {
    if (!isOwnFarm() || warningShown_) return;
    warningShown_ = true;
    std::string picture;
    if (const auto seed = QNFarmManager::getInstance()->getSeedMeta(seedMetaId)) {
        const std::string name = plainPictureName(seed->getImage());
        const std::string path = QNFileCacheManager::getInstance()->getPathRoot() + "farm/thumb/" + name + "mini.png";
        // A thumbnail that is not in the cache is not fetched here: the question then opens with
        // its text alone.
        if (!name.empty() && QNFileCacheManager::isCached(path)) picture = path;
    }
    openQuestion(text, picture)
        ->addButtonYesAndNo([this] { notVegeTouchUpInsideAction(); }, [this] { noTouchUpInsideAction(); });
}

// Tools are sold on the shop's equipment tab, seeds on its items tab.
void FarmUI::notConsumTouchUpInsideAction() {
    warningShown_ = false;
    showShopTab(QNFarmShop::kToolTab);
}

void FarmUI::notVegeTouchUpInsideAction() {
    warningShown_ = false;
    showShopTab(QNFarmShop::kItemTab);
}

// This is the No answer of all three questions.
void FarmUI::noTouchUpInsideAction() {
    warningShown_ = false;
}

}  // namespace tovin
