/*
 * Builds the full-screen shop: the scene adds one ShopLayer, whose onEnter sorts the horses into
 * classes, lays out the screen and opens the horse tab on the highest class. The grids draw on
 * classLists_ and items_, which hold ids taken from the managers. The horse grid shows the list of
 * selectedClass_ alone, so a change of class or a new catalogue has to be followed by a reload.
 * sortHorse and refillItems rebuild the lists when replies arrive.
 */
#include "Shop/ShopScene.h"

#include <algorithm>

#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shop/KVItemShop.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;
constexpr float kInformationHeight = ui::kHeight * 0.2F;
constexpr float kHeaderHeight = 156;

// One entry for each class, in the order of the numbers that classOf returns. The key is looked up
// with ui::text. The places run from right to left: class 0 stands at x 772 and class 4 at x 0.
struct ClassLook {
    const char* key;
    const char* picked;
    const char* plain;
    Point place;
};

// In one row: the boxes are ribbons of one size, and a ribbon five points higher than its neighbour looks dropped.
constexpr ClassLook kClassLooks[ShopLayer::kClasses] = {
    {"socap", "UI/fresher1.png", "UI/fresher.png", {772, 100}},
    {"trungcap", "UI/junior1.png", "UI/junior.png", {590, 100}},
    {"caocap", "UI/senior1.png", "UI/senior.png", {390, 100}},
    {"thuongcap", "UI/superior1.png", "UI/superior.png", {185, 100}},
    {"sieucap", "UI/premier1.png", "UI/premier.png", {0, 100}},
};

}  // namespace

void ShopScene::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Shopping);
    addChild(makeRef<ShopLayer>());
}

void ShopScene::keyBackClicked() {
    routes::showMainMenu();
}

ShopLayer::~ShopLayer() {
    QNLog::writeLog("killed ShopLayer layer\n");
}

// The upper bounds are inclusive: level 10 is class 0 and 11 is class 1, 44 and 45 divide classes
// 1 and 2, and 120 is the first level of class 4. Anything below 1 also lands in class 0, so the
// result is always a valid index into classLists_.
int ShopLayer::classOf(int level) {
    if (level <= 10) return 0;
    if (level <= 44) return 1;
    if (level <= 99) return 2;
    if (level <= 119) return 3;
    return 4;
}

void ShopLayer::onEnter() {
    MainLayer::onEnter();
    // Class and lists are set before addGrids, because each grid loads its rows as it is made.
    selectedClass_ = kClasses - 1;
    sortHorse();
    items_ = shop::itemIds();
    shop::requestMissingCatalogues();
    // Added to the grid's lower edge at kInformationHeight + 20, this puts its top 184 points
    // below the top of the screen, 28 below the header. On a screen 640 high the grid is 512 - 156
    // - 48 = 308 high. It must be set before addGrids uses it.
    gridHeight_ = ui::kHeight * 0.8F - kHeaderHeight - 48;
    addBackdrop();
    addGrids();
    addTabs();
    addInformation();
    addPlayer();
    addButtons();
    addClasses();
    // Both calls need every node made above. selectTab does not tick a class box, so selectClass
    // has to follow it.
    selectTab(kHorseTab);
    selectClass(selectedClass_);
}

void ShopLayer::addBackdrop() {
    add(ui::picture("UI/Main.jpg").size({ui::kWidth, ui::kHeight}).anchor(0, 0));
    add(ui::ninePatch("UI/whiteslide.png").size({ui::kWidth, ui::kHeight * 0.8F}).anchor(0, 1).at(0, ui::kHeight));
    add(ui::picture("UI/header.png").anchor(0.5F, 1).at(ui::kWidth / 2, ui::kHeight));
    add(ui::picture("UI/titleshop.png").anchor(0, 1).at(0, ui::kHeight).z(1));
}

void ShopLayer::addTabs() {
    const std::array<std::pair<shop::TabLook, void (ShopLayer::*)()>, 3> tabs{
        std::pair{shop::kHorseTab, &ShopLayer::tabHorseTouchUpInsideAction},
        {shop::kItemTab, &ShopLayer::tabItemTouchUpInsideAction},
        {shop::kBackgroundTab, &ShopLayer::tabDecoTouchUpInsideAction}};
    const float xs[] = {47, 367, 687};
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        auto box = add(ui::checkBox(tabs[tab].first.picked, tabs[tab].first.plain).z(1));
        // Worked out from the box's own height, so it can be set only once the box exists. On a
        // screen 640 high a box of 60 stands at 640 - 156 - 60 + 6 = 430.
        box->setPosition({xs[tab], ui::kHeight - kHeaderHeight - box->getContentSize().height + 6});
        box->addHandler(ControlEvent::TouchUpInside, [this, action = tabs[tab].second] { (this->*action)(); });
        tabs_[tab] = std::move(box);
    }
    // Nothing but board backgrounds is sold yet.
    tabs_[kItemTab]->setVisible(false);
}

void ShopLayer::addInformation() {
    add(ui::ninePatch("UI/path_Info.png").size({ui::kWidth, kInformationHeight}).anchor(0, 0));
    descriptionLabel_ = add(ui::label("", 20)
                                .box(ui::kWidth / 2, kInformationHeight - 30, HAlign::Left)
                                .anchor(0, 1)
                                .at(ui::kWidth / 4, kInformationHeight - 40));
    buyButton_ = add(ui::button("UI/smallblue.png")
                         .pressed("UI/smallblue_tap.png")
                         .title(ui::label(ui::text("buy"), 30))
                         .at(ui::kWidth / 1.3F, (kInformationHeight - 20) / 2)
                         .onTap(this, &ShopLayer::buyTouchUpInsideAction));
}

void ShopLayer::addGrids() {
    // Counted in cells, so the grids widen with cellWidth_.
    const std::array<float, 3> widths{4.11F, 4, 4};
    for (std::size_t tag = 1; tag <= grids_.size(); ++tag) {
        auto grid = KVGridView::create(this, {cellWidth_ * widths[tag - 1], gridHeight_});
        grid->setDirection(ScrollDirection::Horizontal);
        grid->setVerticalFillOrder(FillOrder::TopDown);
        grid->setIsZoonOnTouch(false);
        grid->setDelegate(this);
        // Set before reloadData, which asks numberOfCells for the rows of this tag.
        grid->setTag(static_cast<int>(tag));
        grid->reloadData();
        grids_[tag - 1] = add(ui::place(grid).at(tag == 1 ? 36 : 50, kInformationHeight + 20));
    }
}

void ShopLayer::addPlayer() {
    const auto profile = QNProfileManager::getInstance()->getMyProfile();
    const auto addKen = add(
        ui::button("UI/Ken_add_big.png").anchor(0.5F, 1).at(400, 630).onTap(this, &ShopLayer::kenTouchUpInsideAction));
    // Beside the coin and level with its middle, as on the room lists.
    const Rect coin = addKen->getBoundingBox();
    // Never left of 450: a coin that ends at 430 leaves the label there, and one that ends at 470
    // moves it to 475.
    kenLabel_ = add(ui::label("", 40).anchor(0, 0.5F).at(std::max(450.0F, coin.right() + 5), coin.center().y));
    showKen();
    add(ui::picture("UI/playerlvl_big.png").anchor(0.5F, 1).at(650, 600));
    // The level and the bar are read once, here; the event for changed KEN renews only the KEN
    // label.
    levelLabel_ = add(ui::label(std::to_string(profile->level), 30).at(650, 570));
    experienceBar_ = add(
        ui::place(KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png")).anchor(0, 0.5F).at(690, 570));
    experienceBar_->setValue(profile->levelProgress());
}

void ShopLayer::addButtons() {
    add(ui::closeButton()
            .anchor(1, 1)
            .at(ui::kWidth - 6, ui::kHeight - 6)
            .onTap(this, &ShopLayer::closeTouchUpInsideAction));
    // Small enough to stay clear of the class boxes above it.
    add(ui::button("UI/miniinvent.png").scale(0.6F).at(900, 30).onTap(this, &ShopLayer::inventTouchUpInsideAction));
    add(ui::button("UI/btnplay.png")
            .anchor(0, 0.5F)
            .at(10, kInformationHeight / 2)
            .onTap(this, &ShopLayer::playTouchUpInsideAction));
}

void ShopLayer::addClasses() {
    // Entry n has to be the handler for class n, since the same number picks the look and the
    // place in classBoxes_.
    void (ShopLayer::*const actions[kClasses])() = {
        &ShopLayer::tabHorse0TouchUpInsideAction, &ShopLayer::tabHorse1TouchUpInsideAction,
        &ShopLayer::tabHorse2TouchUpInsideAction, &ShopLayer::tabHorse3TouchUpInsideAction,
        &ShopLayer::tabHorse4TouchUpInsideAction};
    for (int horseClass = 0; horseClass < kClasses; ++horseClass) {
        const ClassLook& look = kClassLooks[horseClass];
        auto label = ui::label(ui::text(look.key), 22).outline(ui::kTitleBrown, 2).node();
        auto box = KVControlCheckBox::create(ui::picture(look.picked).node(), ui::picture(look.plain).node(), nullptr,
                                             label, "");
        box->addHandler(ControlEvent::TouchUpInside, [this, action = actions[horseClass]] { (this->*action)(); });
        classBoxes_[horseClass] = add(ui::place(box).at(look.place).z(2));
    }
}

// Clears the lists first, so that it can run again for each reply without listing a horse twice.
// Within a class the catalogue's order is kept. It touches neither the grid nor the chosen row;
// the caller reloads the grid.
void ShopLayer::sortHorse() {
    for (auto& list : classLists_) list.clear();
    auto& metas = QNHorseManager::getInstance()->getHorseMetas();
    for (const int id : metas.keys()) {
        if (const auto meta = metas.find(id)) classLists_[classOf(meta->getLevel())].push_back(id);
    }
}

// Reloads both grids, because the ids of items and backgrounds come out of the same catalogue and
// are replaced together.
void ShopLayer::refillItems() {
    items_ = shop::itemIds();
    grids_[kItemTab]->reloadData();
    grids_[kBackgroundTab]->reloadData();
}

}  // namespace tovin
