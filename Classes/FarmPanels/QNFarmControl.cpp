/*
 * Shows a ring of icons beside a farm cell and turns taps and drags on them into calls to the
 * listener. The show methods fill items_ with entries for the cell, a layout chosen by their
 * number places one QNItemControl per visible entry, and placeAt then keeps the whole drawing on
 * the screen. The layout must come before placeAt, which reads the box size and the icons that it
 * made. A touch picks an icon up, reports its use while it is dragged or when it is let go, and
 * closes the bar at the end.
 */
#include "FarmPanels/QNFarmControl.h"

#include "Animation/QNAnimationBase.h"
#include "Engine/Scene/Action.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kIconSize = 75;
// A count's badge, low in the middle of its icon.
constexpr Point kCountAt{kIconSize / 2, kIconSize / 2 - 17};
constexpr Size kCountBadge{30, 22};
constexpr float kCountSize = 15;
// The height of the display's top row: fame, KEN and level.
constexpr float kTopRow = 60;
// Depths inside the container: the icon under the finger is raised above its neighbours and
// returns to the resting depth when let go.
constexpr int kRaised = 10;
constexpr int kResting = 1;

// A square box of the given side, the scale of its background, and the centres of its icons.
// Places may lie so near the box's edge that icons reach beyond it, which placeAt allows for.
struct Layout {
    float side;
    float backgroundScale;
    std::vector<Point> places;
};

// One, two, three, and four or more icons.
const Layout kLayouts[] = {
    {100, 0.5F, {{160, 55}}},
    {120, 0.75F, {{110, 50}, {170, 100}}},
    {150, 0.75F, {{70, 15}, {115, 73}, {168, 120}}},
    {200, 1.2F, {{0, 20}, {30, 80}, {85, 135}, {150, 190}, {125, 72}, {95, 20}, {177, 110}}},
};

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// The cache keeps the entries in the order they last changed, so the wheel would shuffle after every sowing: what the
// player holds comes first, each part in the catalogue's order.
List<QNFarmVegeItem> heldFirst(List<QNFarmVegeItem> entries) {
    // With counts 0, 3 and 0 for ids 5, 9 and 2, the order becomes 9, 2, 5: the held one first,
    // then the rest by id.
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
        const bool aHeld = a->getNum() > 0;
        const bool bHeld = b->getNum() > 0;
        return aHeld != bHeld ? aHeld : a->getMetaId() < b->getMetaId();
    });
    return entries;
}

}  // namespace

QNItemControl::QNItemControl(QNItemObject item) : item_(std::move(item)) {
    setContentSize({kIconSize, kIconSize});
    setAnchorPoint({0.5F, 0.5F});
    loaditem();
}

std::string QNItemControl::pictureOf(const QNItemObject& item) {
    const bool downloaded = item.type == ItemObjectType::Seed || item.type == ItemObjectType::Crop;
    const std::string image = plainPictureName(item.image);
    // Seeds and crops build their path from the image name. Without a name the path would point at
    // no picture, so the circle stands in.
    if (downloaded && image.empty()) return "farm/goldcircle.png";
    switch (item.type) {
        case ItemObjectType::PutBack: return "farm/iconinvent.png";
        case ItemObjectType::Seed: return FarmItem::farmFolder() + "thumb/" + image + "mini.png";
        case ItemObjectType::Crop: return FarmItem::farmFolder() + "thumb/" + image + "_harvest.png";
        case ItemObjectType::Hammer: return "farm/hammer.png";
        case ItemObjectType::Sickle: return "farm/scythe.png";
        case ItemObjectType::Rotate: return "farm/rotation.png";
        case ItemObjectType::OpenPanel: return "farm/btnUpgrade.png";
        case ItemObjectType::Shovel: return "farm/shovel.png";
        case ItemObjectType::Axe: return "farm/ax.png";
        case ItemObjectType::Dumbbell: return "farm/excersice.png";
        case ItemObjectType::ExpandLand: return "farm/expand.png";
        case ItemObjectType::StationDefender: return "farm/addhorse.png";
        case ItemObjectType::RemoveDefender: return "farm/delhorse.png";
        case ItemObjectType::RemoveItem: return "farm/removeitem.png";
        default: return "farm/goldcircle.png";
    }
}

void QNItemControl::loaditem() {
    // This runs again when the picture has arrived, so it starts from nothing. The label pointer
    // is cleared as well, or setCount would go on writing to a label that has been removed.
    removeAllChildren();
    countLabel_ = nullptr;
    const std::string picture = pictureOf(item_);
    // The folder at the start of the path tells a downloaded picture from a packaged one.
    const bool downloaded = picture.starts_with(FarmItem::farmFolder());
    if (!item_.tapOnly) arrow_ = add(ui::picture("farm/arrow_move.png").anchor(0, 0.5F).at(37, 7).z(-1));
    if (!downloaded || QNFileCacheManager::isCached(picture)) {
        add(ui::picture(picture).anchor(0.5F, 0.5F).at(kIconSize / 2, kIconSize / 2));
    } else {
        // Until the file arrives the icon shows just its arrow and count. The URL is kept so that
        // onFinishDownload can recognise the answer.
        const std::string file = picture.substr(picture.rfind('/') + 1);
        auto* cache = QNFileCacheManager::getInstance();
        pictureUrl_ = cache->getURLWithSize(resourceURL("/resource/tovin/farm/thumb/")) + file;
        cache->downloadControler->download(
            MessageDownload::file(pictureUrl_, FarmItem::farmFolder() + "thumb/", file, item_.type));
    }
    if (item_.type == ItemObjectType::ExpandLand) {
        // A land's price carries the coin, left of the only icon.
        countLabel_ = add(ui::label(std::to_string(item_.count), 20).anchor(1, 0.5F).at(5, 45).z(1));
        // The plate grows with the price: a text 50 wide gets a plate of 84, while one of 5 keeps
        // the minimum of 44. The spare width on the right holds the coin.
        const Size text = countLabel_->getContentSize();
        add(ui::ninePatch("farm/bglabel.png")
                .anchor(1, 0.5F)
                .at(34, 45)
                .size({std::max(44.0F, text.width + 34), std::max(30.0F, text.height + 10)}));
        add(ui::picture("UI/ken.png").anchor(0.5F, 0.5F).at(20, 45).scale(0.5F).z(1));
    } else if (item_.count >= 0) {
        // In a full ring the icons stand close: a count kept within its own icon's lower rim hides no neighbour.
        countLabel_ = add(ui::label(std::to_string(item_.count), kCountSize).at(kCountAt).z(1));
        // A text 30 wide gets a badge of 38. Up to 22 wide, the badge keeps its own width of 30.
        const Size text = countLabel_->getContentSize();
        add(ui::ninePatch("farm/bglabel.png")
                .anchor(0.5F, 0.5F)
                .at(kCountAt)
                .size({std::max(kCountBadge.width, text.width + 8), kCountBadge.height}));
    }
}

void QNItemControl::onFinishDownload(MessageDownload* download) {
    // Icons of the same type pass the same number with their downloads, so the URL is what tells
    // one seed's picture from another's.
    if (download && download->url == pictureUrl_) loaditem();
}

void QNItemControl::setCount(int count) {
    item_.count = count;
    // Entries made with a count of -1 have no label, and for them just the stored number changes.
    if (countLabel_) countLabel_->setString(std::to_string(count));
}

void QNItemControl::isMoving(bool moving) {
    // Tap-only icons have no arrow, hence the check.
    if (arrow_) arrow_->setVisible(!moving);
}

void QNItemControl::animtouch() {
    runAction(act::sequence(act::scaleTo(0.3F, 0.9F), act::scaleTo(0.3F, 1.1F), act::scaleTo(0.3F, 1)));
}

QNFarmControl::QNFarmControl() {
    setContentSize({200, 200});
    setAnchorPoint({1, 0});
    setTouchMode(TouchMode::Single);
    background_ = add(ui::picture("farm/bgoption.png").anchor(0.5F, 0.5F).at(100, 100));
    container_ = addChild(makeRef<Node>(), 1);
    container_->setContentSize({200, 200});
    next_ = add(ui::button("farm/next.png")
                    .anchor(1, 0)
                    .at(180, -50)
                    .z(2)
                    .hidden()
                    .onTap(this, &QNFarmControl::nextTouchUpInsideAction));
    previous_ = add(ui::button("farm/previos.png")
                        .anchor(1, 0)
                        .at(120, -50)
                        .z(2)
                        .hidden()
                        .onTap(this, &QNFarmControl::previosTouchUpInsideAction));
    arrow_ = add(ui::animation("farm/muiten.json", "farm/muiten.atlas").at(100, 100).z(-1).hidden());
    // The bar stays hidden until layIcons shows it with its first icons.
    setVisible(false);
}

void QNFarmControl::nextTouchUpInsideAction() {
    // page_ is the index of the first entry shown, not a page number, so it moves by kSlots. The
    // check keeps it from passing the last entry.
    if (page_ + kSlots >= static_cast<int>(items_.size())) return;
    page_ += kSlots;
    // Paging lays the icons out anew but ignores the returned offset, so the bar stays where it
    // was opened.
    addLong();
}

void QNFarmControl::previosTouchUpInsideAction() {
    if (page_ == 0) return;
    page_ = std::max(0, page_ - kSlots);
    addLong();
}

// The bar's right edge at x, and the whole bar on the screen.
void QNFarmControl::moveControl(float x, float /*y*/) {
    const float width = getContentSize().width;
    setPosition({std::clamp(x - width, 0.0F, ui::kWidth - width), getPosition().y});
}

// Appends the entries that suit the cell's type; show clears the list beforehand. A count of -1
// means that the icon has no badge. A type without a case adds nothing, and show then hides the
// bar.
void QNFarmControl::fillFor(const QNCell& cell) {
    const auto add = [&](int type, int count, int metaId, std::string image, bool tapOnly) {
        items_.push_back({type, count, metaId, std::move(image), tapOnly});
    };
    const auto addTools = [&](int type) {
        // A tool whose catalogue entry is not found is still listed, with no image name. Tools
        // take their pictures from their type, so the icon looks the same.
        for (const auto& tool : farm().getFarmConsumableItems(type)) {
            const auto meta = farm().getConsumableItemMeta(tool->getMetaId());
            add(type, tool->getNum(), tool->getMetaId(), meta ? meta->getImage() : "", false);
        }
    };
    switch (cell.type) {
        case FarmMetaType::AnimatedDecoration:
        case FarmMetaType::StillDecoration: add(ItemObjectType::PutBack, -1, cell.metaid, "", true); break;
        case FarmMetaType::Barn: add(ItemObjectType::OpenPanel, -1, cell.metaid, "", true); break;
        case FarmMetaType::Plot: {
            const auto* plot = dynamic_cast<const QNDirt*>(&cell);
            if (!plot) break;
            if (plot->seedMetaId > 0) {
                // The sum is made in 64 bits, so a late seed time cannot overflow an int. Sown at
                // 1000 with 600 to grow, a plot offers the sickle from 1600 on; at 1599 it offers
                // nothing.
                if (QNSettingFarm::getInstance()->timenow() >=
                    static_cast<std::int64_t>(plot->seedTime) + plot->growTime) {
                    add(ItemObjectType::Sickle, -1, 0, "", false);
                }
            } else if (userId_ == QNFarmManager::myUserId()) {
                // Sowing is limited to the player's own farm, whereas the sickle above is also
                // offered to a visitor whom show lets through.
                for (const auto& seed : heldFirst(farm().getFarmVegeItems(FarmMetaType::Seed))) {
                    const auto meta = farm().getSeedMeta(seed->getMetaId());
                    add(ItemObjectType::Seed, seed->getNum(), seed->getMetaId(), meta ? meta->getImage() : "", false);
                }
            }
            break;
        }
        case FarmMetaType::Tree: addTools(ItemObjectType::Axe); break;
        case FarmMetaType::Stone: addTools(ItemObjectType::Hammer); break;
        case FarmMetaType::Water: addTools(ItemObjectType::Shovel); break;
        case FarmMetaType::Horse:
            addTools(ItemObjectType::Dumbbell);
            for (const auto& crop : heldFirst(farm().getFarmVegeItems(FarmMetaType::Crop))) {
                const auto meta = farm().getHarvestMeta(crop->getMetaId());
                add(ItemObjectType::Crop, crop->getNum(), crop->getMetaId(), meta ? meta->getImage() : "", false);
            }
            break;
        case FarmMetaType::Defender: {
            add(ItemObjectType::StationDefender, -1, cell.metaid, "", true);
            const auto* defender = dynamic_cast<const QNDefender*>(&cell);
            // A post with a horse gets three icons and the short layout; an empty post gets two.
            if (defender && defender->horseid != 0) add(ItemObjectType::RemoveDefender, -1, cell.metaid, "", true);
            add(ItemObjectType::OpenPanel, -1, cell.metaid, "", true);
            break;
        }
        default: break;
    }
}

void QNFarmControl::show(const QNCell& cell, float x, float y) {
    if (userId_ != QNFarmManager::myUserId()) {
        const auto owner = farm().getFarmProfile(userId_);
        // On another player's farm the bar opens just for horses and plots, and then only if the
        // owner's profile is there, the owner is offline and the farm lock is not 0. Otherwise a
        // bar still open is closed.
        const bool mayHelp = (cell.type == FarmMetaType::Horse || cell.type == FarmMetaType::Plot) && owner &&
                             !owner->getOnline() && owner->getFarmLock() != 0;
        if (!mayHelp) return hide();
    }
    page_ = 0;
    items_.clear();
    fillFor(cell);
    // An empty list must stop here, since layOut would treat it as a full ring and show a
    // background without icons.
    if (items_.empty()) return hide();
    // use() hides the background after a successful use, so each opening brings it back.
    background_->setVisible(true);
    // A pop-in still running from the last opening would otherwise go on changing the scale
    // alongside the new one.
    stopAllActions();
    const Point offset = layOut();
    placeAt(x + offset.x, y + offset.y);
    popIn();
}

void QNFarmControl::showLongClick(const QNCell& cell, float x, float y) {
    items_.clear();
    page_ = 0;
    items_.push_back({ItemObjectType::Rotate, -1, 0, "", true});
    // Barns and plots get two icons here and so the second layout; other cells get the rotation
    // alone.
    if (cell.type == FarmMetaType::Barn || cell.type == FarmMetaType::Plot) {
        items_.push_back({ItemObjectType::RemoveItem, -1, 0, "", true});
    }
    background_->setVisible(true);
    arrow_->setVisible(true);
    arrow_->setAction("anim", false);
    const Point offset = layOut();
    placeAt(x + offset.x, y + offset.y);
    setScale(1);
}

void QNFarmControl::showExpand(float x, float y, int landId, int price) {
    // The price travels as the entry's count and the land's id as its metaId. loaditem draws the
    // count of this type as a price with a coin.
    items_ = {{ItemObjectType::ExpandLand, price, landId, "", true}};
    background_->setVisible(true);
    const Point offset = addOne();
    placeAt(x + offset.x, y + offset.y);
    setScale(1);
}

// Returns how far the bar should stand from the point given to the show method. Each branch also
// builds the icons, so this is more than a lookup.
Point QNFarmControl::layOut() {
    switch (items_.size()) {
        case 1: return addOne();
        case 2: return addTwo();
        case 3: return addShort();
        default: return addLong();
    }
}

// A single icon stands left of the point, a few icons below and left of it, a full ring above and right of it.
Point QNFarmControl::addOne() {
    layIcons(0);
    // The width is read after layIcons has set it to the side of the single layout, which gives
    // -100.
    return {-getContentSize().width, 0};
}

Point QNFarmControl::addTwo() {
    layIcons(1);
    return {-80, -50};
}

Point QNFarmControl::addShort() {
    layIcons(2);
    return {-50, -20};
}

Point QNFarmControl::addLong() {
    layIcons(3);
    return {0, -30};
}

// Rebuilds the icons from page_ on, using the layout at that index. Old icons are dropped first,
// so any pointer to one is stale afterwards.
void QNFarmControl::layIcons(std::size_t index) {
    reset();
    const Layout& layout = kLayouts[index];
    setContentSize({layout.side, layout.side});
    // Behind the icons, wherever the layout puts them.
    Point middle;
    // The inner minimum keeps the unsigned subtraction from wrapping when page_ lies past the end;
    // the count is then 0.
    const std::size_t shown =
        std::min(layout.places.size(), items_.size() - std::min<std::size_t>(page_, items_.size()));
    // The background goes to the average of the places in use: (110, 50) and (170, 100) give (140,
    // 75). With no icon it goes to the middle of the box.
    for (std::size_t i = 0; i < shown; ++i) middle = middle + layout.places[i] * (1.0F / shown);
    background_->setPosition(shown > 0 ? middle : Point{layout.side / 2, layout.side / 2});
    background_->setScale(layout.backgroundScale);
    for (std::size_t i = 0; i < layout.places.size() && page_ + i < items_.size(); ++i) {
        auto icon = container_->addChild(makeRef<QNItemControl>(items_[page_ + i]), kResting);
        icon->setPosition(layout.places[i]);
        slots_.push_back(icon);
    }
    const bool paged = items_.size() >= 4;
    // The test matches the one in nextTouchUpInsideAction, so the button disappears exactly when a
    // tap on it would do nothing.
    next_->setVisible(paged && items_.size() > static_cast<std::size_t>(page_ + kSlots));
    previous_->setVisible(paged && page_ > 0);
    setVisible(true);
}

// The bar's box on the screen, and then all that it draws: a full ring reaches well above and right of its box,
// and stays below the display's top row.
void QNFarmControl::placeAt(float x, float y) {
    const Size size = getContentSize();
    // This first step fits just the box; the corrections below move it further for whatever is
    // drawn outside the box.
    Point place{std::clamp(x, 0.0F, ui::kWidth - size.width), std::clamp(y, 0.0F, ui::kHeight - size.height)};
    // The rectangle is gathered in the bar's own coordinates. The icons' boxes fit in because the
    // container is never moved within the bar.
    Rect drawn = background_->getBoundingBox();
    for (const auto& icon : slots_) drawn = drawn.united(icon->getBoundingBox());
    for (const Node* button : {next_.get(), previous_.get()}) {
        if (button->isVisible()) drawn = drawn.united(button->getBoundingBox());
    }
    // The bar stands by its lower right corner.
    drawn.x -= getAnchorPoint().x * size.width;
    // After this the rectangle is relative to the bar's position. With a side of 100 and the
    // anchor at (1, 0), x drops by 100 and y stays.
    drawn.y -= getAnchorPoint().y * size.height;
    // Each correction is 0 when that side fits; a drawing 20 past the right edge moves 20 left.
    // Left and bottom are corrected last, so they win if the drawing is larger than the space.
    place.x -= std::max(0.0F, place.x + drawn.right() - ui::kWidth);
    place.x += std::max(0.0F, -(place.x + drawn.x));
    place.y -= std::max(0.0F, place.y + drawn.top() - (ui::kHeight - kTopRow));
    place.y += std::max(0.0F, -(place.y + drawn.y));
    setPosition(place);
}

void QNFarmControl::popIn() {
    // The bar grows from nothing and settles at full size after 0.6 seconds.
    setScale(0);
    runAction(act::sequence(act::scaleTo(0.3F, 1), act::scaleTo(0.1F, 0.9F), act::scaleTo(0.1F, 1.1F),
                            act::scaleTo(0.1F, 1)));
}

// The icons stay in slots_ until the next layout; onTouchBegan turns touches away while the bar is
// hidden.
void QNFarmControl::hide() {
    setVisible(false);
    arrow_->setVisible(false);
}

void QNFarmControl::reset() {
    container_->removeAllChildren();
    slots_.clear();
    // The selection is cleared along with the icons, so the move and end of a touch still under
    // way find nothing and return.
    selected_ = nullptr;
}

bool QNFarmControl::onTouchBegan(Touch& touch) {
    if (!isVisible()) return false;
    const Point inside = container_->convertToNodeSpace(touch.getLocation());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Neighbouring icons of a full ring overlap, for example those at (125, 72) and (95, 20).
        // The earlier slot takes a touch on the shared part.
        if (!slots_[i]->getBoundingBox().contains(inside)) continue;
        selected_ = slots_[i];
        startPos_ = selected_->getPosition();
        // The index counts from 1 over all entries, not over the visible page.
        selectedIndex_ = page_ + static_cast<int>(i) + 1;
        QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
        selected_->setZOrder(kRaised);
        if (listener_) listener_->onStartSelect();
        return true;
    }
    return false;
}

void QNFarmControl::use(Touch& touch) {
    if (!listener_ || !selected_) return;
    // The listener answers with the number of items it used, and 0 or less leaves the bar as it
    // is. A count of 5 with 2 used shows 3. That lowers the icon's own copy; items_ keeps the old
    // number until the bar is filled again.
    const int used = listener_->onTouchItem(selected_->getItem(), touch);
    if (used <= 0) return;
    if (selected_->getItem().count > 0) selected_->setCount(std::max(0, selected_->getItem().count - used));
    background_->setVisible(false);
    // Once something has been used, the dragged icon is left alone on the screen.
    for (const auto& slot : slots_) slot->setVisible(slot == selected_);
}

void QNFarmControl::onTouchMoved(Touch& touch) {
    if (!selected_ || selected_->getItem().tapOnly) return;
    selected_->setPosition(container_->convertToNodeSpace(touch.getLocation()));
    selected_->isMoving(true);
    const int type = selected_->getItem().type;
    // These three follow the finger but act just once, when they are let go. Other dragged items,
    // such as seeds and the sickle, are offered to the listener at every move.
    if (type == ItemObjectType::Hammer || type == ItemObjectType::Shovel || type == ItemObjectType::Axe) return;
    use(touch);
}

void QNFarmControl::onTouchEnded(Touch& touch) {
    if (!selected_) return;
    selected_->setPosition(startPos_);
    // The listener's calls below may lead to a new layout, which drops the icons and clears
    // selected_. This reference keeps the icon alive for the lines that still need it.
    const Ref<QNItemControl> icon = selected_;
    if (icon->getItem().tapOnly) {
        // Letting go outside a tap-only icon cancels it: the listener is not asked, and the bar
        // just closes.
        if (icon->getBoundingBox().contains(container_->convertToNodeSpace(touch.getLocation()))) {
            icon->animtouch();
            if (listener_) listener_->onTouchItem(icon->getItem(), touch);
        }
    } else {
        icon->animtouch();
        use(touch);
        if (listener_) listener_->onStopSelect();
    }
    hide();
    icon->isMoving(false);
    icon->setZOrder(kResting);
    selected_ = nullptr;
}

}  // namespace tovin
