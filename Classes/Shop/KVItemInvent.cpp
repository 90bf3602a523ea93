/*
 * Shows one owned horse or item in a cell that can be refilled with either kind. setHorseItem and
 * setItem store the ids, swap the picture, fill the texts and end in setEquip, which sets the
 * ready mark and the horse's gait. isHorse_ and metaId_ then decide whether a finished download
 * belongs to what the cell shows now. The gift and sell buttons work from the sale record that
 * setAvaibleSale hands over, and the taps open dialogs in the running main scene.
 */
#include "Shop/KVItemInvent.h"

#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Shop/ItemPicture.h"
#include "Shop/SelectFriend.h"
#include "Shop/SellHorse.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

// A spare pony while the team is full rests: paler, but not darkened as if it were locked away.
constexpr Color kResting{190, 190, 190};
constexpr Color kNoTint{255, 255, 255};

// A level without a span shows an empty bar rather than none.
float progressOf(const GameHorseProfile& horse) {
    if (horse.expLevelRange == 0) return 0;
    // Experience 250 in a level that starts at 200 and spans 100 gives 0.5, half a bar.
    return static_cast<float>(horse.exp - horse.expLevelStart) / static_cast<float>(horse.expLevelRange);
}

}  // namespace

KVItemInvent::KVItemInvent() {
    setTexture(TextureCache::getInstance()->load("UI/item_circle.png"));
    const Size size = getContentSize();
    levelBadge_ = add(ui::picture("UI/horselvl.png").anchor(1, 1).at(size.width, size.height).z(2));
    levelLabel_ = add(ui::label("", 25).color(ui::kBodyNavy).at(size.width - 22, size.height - 20).z(3));
    powerIcon_ = add(ui::picture("UI/horsepower.png").anchor(0, 1).at(8, size.height - 40).z(2));
    readyMark_ = add(ui::picture("UI/ready.png").at(size.width - 20, 40).z(3).hidden());
    nameLabel_ = add(ui::label("", 20).color(ui::kTitleBrown).anchor(0.5F, 0).at(size.width / 2, size.height + 4));
    descriptionLabel_ =
        add(ui::label("", 15).color(ui::kBodyNavy).box(200, 80).anchor(0.5F, 1).at(size.width / 2, -32));
    progressBar_ =
        add(ui::place(KVControlProgressBar::create("UI/Hexpbase.png", "UI/Hexpwide.png")).at(size.width / 2, -20));
    giftButton_ =
        add(ui::button("market/gift.png").at(30, 30).z(3).hidden().onTap(this, &KVItemInvent::giftTouchUpInsideAction));
    sellButton_ = add(ui::button("market/sell.png")
                          .at(size.width - 30, 30)
                          .z(3)
                          .hidden()
                          .onTap(this, &KVItemInvent::sellTouchUpInsideAction));
}

// The ids and the level are stored first, because showHorse reads metaId_ and setAvaibleSale reads
// level_. setEquip comes last, since it works on the animation that showHorse has just made.
void KVItemInvent::setHorseItem(const GameHorseProfile* horse) {
    if (!horse) return;
    isHorse_ = true;
    showHorseParts(true);
    ownedId_ = static_cast<int>(horse->horseId);
    horseId_ = horse->horseId;
    metaId_ = horse->metaId;
    level_ = horse->level;
    showHorse();
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(metaId_);
    // Only a horse whose metadata names a hidden form gets the check box. The box is made on first
    // need and then kept, so a refilled cell shows or hides the same one and its handler is added
    // once.
    if (meta && !meta->getHiddenMetaId().empty()) {
        if (!hiddenBox_) {
            hiddenBox_ = add(ui::checkBox("UI/horseAbility.png", "UI/horseAbility_null.png")
                                 .at(0, getContentSize().height - 50)
                                 .z(2));
            // Only the player's own tap asks the server: setting the state also reports a change.
            hiddenBox_->addHandler(ControlEvent::TouchUpInside, [this] { hiddenTouchUpInsideAction(); });
        }
        hiddenBox_->setVisible(true);
        hiddenBox_->setIsChecked(horse->getHidden());
    } else if (hiddenBox_) {
        hiddenBox_->setVisible(false);
    }
    nameLabel_->setString(meta ? langeString(meta->nameVi, meta->nameEn) : horse->name);
    descriptionLabel_->setString(meta ? langeString(meta->descVi, meta->descEn) : "");
    levelLabel_->setString(std::to_string(level_));
    progressBar_->setValue(progressOf(*horse));
    // An equipIndex of -1 means that the horse is not equipped; any other value puts up the ready
    // mark.
    setEquip(horse->equipIndex != -1);
}

void KVItemInvent::setItem(const GameItem* item) {
    if (!item) return;
    isHorse_ = false;
    showHorseParts(false);
    ownedId_ = static_cast<int>(item->itemId);
    metaId_ = item->metaId;
    // Clearing horse_ also makes the setEquip call below skip the gait and tint, which only a
    // horse has.
    if (horse_) horse_->removeFromParent();
    horse_ = nullptr;
    // An empty path means that there is no picture to show yet; onFinishDownload puts it in when
    // the item's file arrives.
    if (const std::string path = itemPictureOrFetch(metaId_); !path.empty()) {
        showIcon(path);
    } else {
        // A reused row would show the board it showed before until this one's picture comes.
        if (icon_) icon_->removeFromParent();
        icon_ = nullptr;
    }
    const auto meta = QNItemManager::getInstance()->getItemMeta(metaId_);
    nameLabel_->setString(meta ? langeString(meta->nameVi, meta->nameEn) : "");
    descriptionLabel_->setString(meta ? langeString(meta->descVi, meta->descEn) : "");
    setEquip(item->equipIndex != -1);
}

// Showing and hiding are not mirror images. Hiding also puts away the hidden-form box, both sale
// buttons and the sale record, while showing leaves them alone: setHorseItem decides on the box,
// and the owner of the cell decides on the sale through setAvaibleSale.
void KVItemInvent::showHorseParts(bool shown) {
    for (Node* part :
         std::initializer_list<Node*>{levelLabel_.get(), progressBar_.get(), powerIcon_.get(), levelBadge_.get()}) {
        part->setVisible(shown);
    }
    if (!shown) {
        if (hiddenBox_) hiddenBox_->setVisible(false);
        setAvaibleSale(false, nullptr);
    }
}

// The tint depends on availableHorse_, and setAvaibleHorse only stores that flag without
// repainting. It therefore has to be called before this method, or before setHorseItem, which ends
// here.
void KVItemInvent::setEquip(bool equipped) {
    setIsEquip(equipped);
    readyMark_->setVisible(equipped);
    if (horse_) {
        horse_->setAction(equipped ? "move" : "idle", true);
        // Only a horse that is neither equipped nor able to join is paled; the white tint brings
        // back the full colours when either changes.
        horse_->setTint(!equipped && !availableHorse_ ? kResting : kNoTint);
    }
}

// Call this after setHorseItem, because the sell button is judged by the level stored there: at 89
// only the gift button appears, at 90 both do.
void KVItemInvent::setAvaibleSale(bool available, Ref<HorseForSale> record) {
    saleRecord_ = std::move(record);
    giftButton_->setVisible(available);
    sellButton_->setVisible(available && level_ >= 90);
}

// Replaces an earlier waiting animation instead of stacking a second one on it. hideWaiting merely
// hides the node, so it is this call that removes it.
void KVItemInvent::showWaitng() {
    if (waiting_) waiting_->removeFromParent();
    waiting_ = add(ui::animation("GameAnimation/wait.json", "GameAnimation/wait.atlas")
                       .looping("animation")
                       .at(readyMark_->getPosition() + Point{24, 0})
                       .z(3));
}

void KVItemInvent::hideWaiting() {
    if (waiting_) waiting_->setVisible(false);
}

// Rebuilds the animation from metaId_ and clears any item picture. The gait is read from the ready
// mark, so an equipped horse goes on trotting when its download makes it be drawn again.
void KVItemInvent::showHorse() {
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
    if (horse_) horse_->removeFromParent();
    horse_ = add(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(metaId_))
                     .anchor(0.5F, 0)
                     .at(getContentSize().width / 2, 30)
                     .scale(0.9F)
                     .z(1)
                     .looping(readyMark_->isVisible() ? "move" : "idle"));
}

// The new sprite is made before the old one is removed, so a picture that fails to load leaves the
// current one in place.
void KVItemInvent::showIcon(const std::string& path) {
    auto icon = Sprite::create(path);
    if (!icon) return;
    if (icon_) icon_->removeFromParent();
    icon_ = add(ui::place(icon).anchor(0.5F, 0).at(getContentSize().width / 2, 30).z(1));
}

// The id alone does not settle it: the file's type must also agree with isHorse_, so a horse's
// file is never drawn in a cell that now holds an item, nor the reverse.
void KVItemInvent::onFinishDownload(MessageDownload* download) {
    if (!download || download->id != metaId_) return;
    if (download->type == file_type::kHorse && isHorse_) {
        showHorse();
    } else if (download->type == file_type::kItem && !isHorse_) {
        const std::string path =
            QNFileCacheManager::getInstance()->getPathFromID(file_type::kItem, metaId_, path_kind::kPng);
        if (!path.empty()) showIcon(path);
    }
}

void KVItemInvent::giftTouchUpInsideAction() {
    // The record is null until setAvaibleSale supplies one, and a tap without it does nothing.
    if (saleRecord_) MainScene::running()->addChild(makeRef<SelectFriend>(saleRecord_), ui::kDialogZ);
}

void KVItemInvent::sellTouchUpInsideAction() {
    if (saleRecord_) SellHorse::create(*MainScene::running(), saleRecord_, saleRecord_->getMinPrice());
}

void KVItemInvent::hiddenTouchUpInsideAction() {
    sendRequest(GameHorseMessageFactory::toggleHiddenHorseMessage(horseId_));
}

}  // namespace tovin
