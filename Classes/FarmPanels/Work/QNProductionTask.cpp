/*
 * Shows a workshop's recipes above which its queue of running tasks stands, with both grids fed by
 * this one dialog and told apart by tag. A tap on a recipe asks the farm manager to start a task,
 * a tap on a running task cancels it, and a tap on a locked slot offers to buy the next one. The
 * server's production replies lead to refresh(), which reads the tasks again and redraws the
 * bubble and the queue. A timer for the first task calls the same refresh() when that task ends on
 * the local clock.
 */
#include "FarmPanels/Work/QNProductionTask.h"

#include <algorithm>

#include "Dialog/Popup.h"
#include "Engine/Scene/Action.h"
#include "FarmPanels/Battle/TutorialHand.h"
#include "FarmPanels/Work/QNRecipItem.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/MessageCommand.h"
#include "Screen/Routes.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;
constexpr int kFlyingTag = 100;
// Marks the timer for the end of the first task, so that it can be stopped without touching the
// dialog's other actions.
constexpr int kEndTag = 101;
constexpr int kWorkshopType = 32;
constexpr const char* kPickSound = "farm/sound/mp3/pick_item.mp3";
// The panel, and the lists on it.
// The panel stands left of the middle, so that the bubble of the first task fits beside the queue.
constexpr Point kPanelCentre{400, 320};
constexpr Point kRecipeListAt{100, 100};
// Six slots of 100 fill the whole panel; a little smaller about the list's middle, they stand inside its wooden edge.
constexpr Point kQueueListAt{100, 400};
constexpr float kQueueScale = 0.92F;
// The bubble, 270 wide with its border, ends inside the screen's right edge.
constexpr Point kBubbleAt{690, 500};
// The lists' captions start inside the frame's wooden edge.
constexpr float kCaptionX = 128;

std::int64_t now() {
    return QNSettingFarm::getInstance()->timenow();
}

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

QNRecipItem* itemOf(const TableViewCell& cell) {
    return cell.getChildByTag<QNRecipItem>(kRowTag);
}

void toast(const std::string& key) {
    QNSetting::getInstance()->postToast(ui::text(key));
}

}  // namespace

// Keeps a copy of the workshop and its id apart, since the id is what later lookups and requests
// go by. The info box is made here but joins the dialog in onEnter().
QNProductionTask::QNProductionTask(const QNFarmItem& workshop)
    : workshop_(copyOf(&workshop)), workshopId_(workshop.getItemID()) {
    taskInfo_ = makeRef<QNProductionTaskInfo>();
    taskInfo_->setAnchorPoint({0.5F, 0});
    taskInfo_->setVisible(false);
}

// True when the inventory covers each ingredient taken by itself; a recipe without ingredients
// passes.
bool QNProductionTask::checkMaterial(const QNFarmItemRecipe& recipe) {
    return std::ranges::all_of(recipe.getIngredientList(),
                               [](const auto& ingredient) { return farm().checkVegeInvent(ingredient); });
}

// Picks the tasks whose end still lies ahead, in order of task id. A task that ends at this very
// second is left out: with an end of 1000 it runs at 999 and is gone at 1000.
List<QNFarmProductionTask> QNProductionTask::runningTasks(std::int64_t workshopId) {
    List<QNFarmProductionTask> running;
    const std::int64_t time = now();
    for (const auto& task : farm().getFarmProductionTasks(workshopId)) {
        if (task->getTaskTime() > time) running.push_back(task);
    }
    // The order matters beyond looks: the position in this list is the slot number in the queue,
    // and the front entry is the one that the bubble times.
    std::ranges::sort(running, {}, [](const auto& task) { return task->getTaskId(); });
    return running;
}

void QNProductionTask::onEnter() {
    DialogLayer::onEnter();
    add(ui::ninePatch("farm/bgpopup.png").size({600, 500}).anchor(0.5F, 0.5F).at(kPanelCentre));
    add(ui::label(ui::text("congxuong"), 34).color(ui::kTitleBrown).anchor(0.5F, 0.5F).at(400, 540));
    add(ui::bitmapLabel(ui::text("making"), "fonts/bluefont.fnt").anchor(0, 0).at(kCaptionX, 500).scale(0.7F));
    add(ui::bitmapLabel(ui::text("weaspon"), "fonts/bluefont.fnt").anchor(0, 0).at(kCaptionX, 345).scale(0.7F));
    // Recipes and tasks are read before the grids are made, as these ask for counts and cells
    // while they are being built.
    recipes_ = farm().getFarmRecipeList();
    readTasks();
    addLists();
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(685, 555)
            .scale(0.6F)
            .z(3)
            .onTap(this, &QNProductionTask::exitTouchUpInsideAction));
    statusBubble_ = add(ui::make<QNFarmControlStatus>().z(4));
    statusBubble_->setUserID(QNFarmManager::myUserId());
    addChild(taskInfo_, 5);
    showFirstTask();
    // Over the first recipe.
    farm_hint::pointAt(*this, {kRecipeListAt.x + 100, kRecipeListAt.y + 160}, 0.7F, FarmFlag::AddProduction);
}

void QNProductionTask::addLists() {
    recipeList_ = add(ui::place(KVGridView::create(this, {600, 240})).at(kRecipeListAt).tag(kRecipeListTag));
    recipeList_->setDirection(ScrollDirection::Vertical);
    recipeList_->setVerticalFillOrder(FillOrder::TopDown);
    recipeList_->setDelegate(this);
    recipeList_->reloadData();
    queueList_ =
        add(ui::place(KVGridView::create(this, {600, 100})).at(kQueueListAt).scale(kQueueScale).tag(kQueueListTag));
    queueList_->setDirection(ScrollDirection::Horizontal);
    queueList_->setDelegate(this);
    queueList_->reloadData();
}

void QNProductionTask::readTasks() {
    running_ = runningTasks(workshopId_);
}

void QNProductionTask::showFirstTask() {
    statusBubble_->hide();
    // Stopped before the check for an empty queue, so that a timer for a task that was cancelled
    // or has ended does not outlive it.
    stopActionByTag(kEndTag);
    if (running_.empty()) return;
    const auto& first = running_.front();
    statusBubble_->show(first->getStartTime(), first->getTaskTime(), workshopId_, 0, kWorkshopType);
    statusBubble_->setPosition(kBubbleAt);
    // The server's word of the end may come while this clock still runs a little behind: the end is shown when
    // this clock reaches it as well.
    const auto left = static_cast<float>(first->getTaskTime() - now());
    runAction(act::sequence(act::delay(left), act::call([this] { refresh(); })), kEndTag);
}

void QNProductionTask::refresh() {
    // The workshop may have gone from the player's items; the dialog then keeps the last one that it knew.
    if (auto workshop = farm().getFarmItem(QNFarmManager::myUserId(), workshopId_)) workshop_ = copyOf(workshop.get());
    // The tasks are read first, because both the bubble and the queue draw from running_.
    readTasks();
    showFirstTask();
    queueList_->reloadData();
}

// The queue has a fixed number of cells, whether they are busy, free or locked; tableCellTouched()
// uses the same number as its range check.
int QNProductionTask::numberOfCells(TableView& table) {
    return table.getTag() == kQueueListTag ? kSlots : static_cast<int>(recipes_.size());
}

Size QNProductionTask::cellSize(TableView& table, int /*index*/) {
    return table.getTag() == kQueueListTag ? Size{100, 100} : Size{120, 120};
}

Ref<TableViewCell> QNProductionTask::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    const bool queue = table.getTag() == kQueueListTag;
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<QNRecipItem>().tag(kRowTag));
    }
    QNRecipItem& item = *itemOf(*cell);
    // A list may fill cells before it knows which list it is.
    item.setPosition(queue ? Point{0, 0} : Point{10, 10});
    if (!queue) {
        item.setRecip(recipes_[index]);
        return cell;
    }
    if (index < std::ssize(running_)) {
        item.setRecip(farm().getItemRecipeMeta(running_[index]->getRecipeId()));
    } else {
        // A reused cell may still show a recipe from a slot that was busy before.
        item.removeRecip();
    }
    // Marks the slots still to be bought: if slotExpand() is 3, slots 0 to 2 are open and those
    // from 3 on are marked.
    item.setUnlock(index >= slotExpand());
    return cell;
}

// Goes through world space, because the item sits inside a cell of a scrolling, and for the queue
// scaled, grid, while the info box and the flying icon are children of the dialog.
Point QNProductionTask::middleOf(const TableViewCell& cell) const {
    const Rect box = itemOf(cell)->getWorldBox();
    return convertToNodeSpace({box.x + box.width / 2, box.y + box.height / 2});
}

// Pressing a recipe shows its ingredients and notes the time; the release decides whether it was a
// long press.
void QNProductionTask::tableCellHighlight(TableView& table, TableViewCell& cell) {
    if (table.getTag() != kRecipeListTag) return;
    const int index = cell.getIdx();
    if (index < 0 || index >= std::ssize(recipes_)) return;
    pressTime_ = now();
    longPress_ = false;
    const auto& recipe = *recipes_[index];
    const Point middle = middleOf(cell);
    const float half = taskInfo_->getContentSize().width / 2;
    // The clamp keeps the whole box on the screen: a box 300 wide has a half of 150, so a recipe
    // centred at 110 gets its box at 150.
    taskInfo_->setPosition({std::clamp(middle.x, half, ui::kWidth - half), middle.y + 60});
    taskInfo_->setInfo(recipe.getIngredientList(), langeString(recipe.getDescVI(), recipe.getDescEN()),
                       langeString(recipe.getNameVI(), recipe.getNameEN()));
    taskInfo_->setVisible(true);
}

void QNProductionTask::tableCellUnhighlight(TableView& /*table*/, TableViewCell& /*cell*/) {
    taskInfo_->setVisible(false);
    // The difference must exceed 1 second: a press at 100 let go at 101 is still a tap, one let go
    // at 102 is long. A pressTime_ of 0 means that no press is being timed. tapRecipe() relies on
    // this result.
    longPress_ = pressTime_ > 0 && now() - pressTime_ > 1;
}

void QNProductionTask::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= numberOfCells(table)) return;
    if (table.getTag() == kRecipeListTag) return tapRecipe(recipes_[index], middleOf(cell));
    tapSlot(index, middleOf(cell));
}

// Starts a task if the farm level, a free slot and the materials allow it.
void QNProductionTask::tapRecipe(const Ref<QNFarmItemRecipe>& recipe, Point from) {
    // A long press was for reading the info box, so it starts nothing; both marks are cleared for
    // the next tap.
    if (longPress_) {
        longPress_ = false;
        pressTime_ = 0;
        return;
    }
    QNSetting::getInstance()->playEffect(kPickSound);
    const auto profile = farm().getMyFarmProfile();
    // Without a profile the level counts as 0.
    const int level = profile ? profile->getFarmLevel() : 0;
    const bool slotFree = std::ssize(running_) < slotExpand();
    if (recipe->getShopLevel() <= level && slotFree) {
        if (checkMaterial(*recipe)) {
            // The queue is not changed here; the new task shows up when a production reply leads
            // to refresh().
            farm().addFarmProduction(workshopId_, recipe->getMetaId());
            flyIcon(recipe, from, 100);
        } else {
            toast("notenoughmaterial");
        }
    } else if (!slotFree) {
        toast("notenoughtask");
    }
    // A refused tap ends the hint as well, but a long press has returned before this point.
    finishHint();
}

void QNProductionTask::tapSlot(int slot, Point from) {
    QNSetting::getInstance()->playEffect(kPickSound);
    // The locked slots are tested first, since they also lie beyond the running tasks and would
    // otherwise pass for empty ones.
    if (slot >= slotExpand()) return askToBuySlot();
    if (slot >= std::ssize(running_)) return;
    // Held by its own reference, because the task is still needed for the icon after the erase.
    const auto task = running_[slot];
    farm().cancelProduceFarmItem(task->getTaskId());
    // Taken out at once without waiting for the reply. The tasks behind it move up one slot, and
    // the reply's refresh() brings bubble and timer into line.
    running_.erase(running_.begin() + slot);
    queueList_->reloadData();
    if (const auto recipe = farm().getItemRecipeMeta(task->getRecipeId())) flyIcon(recipe, from, -100);
}

void QNProductionTask::askToBuySlot() {
    const auto popup = Popup::create(*this);
    const Size size = popup->getContentSize();
    // The price goes by the number of slots already open, so whichever locked slot was tapped, the
    // offer is for the next one.
    const int price = QNMarketManager::getInstance()->getShopUnlockPrice(slotExpand());
    popup->addContent(ui::label(langText("infoUnlockSale", price), 25)
                          .color(ui::kBodyNavy)
                          .centeredIn(size.width * 0.4F, size.height * 0.3F)
                          .node());
    popup->addButtonYesAndNo([this] { unlockTouchUpInsideAction(); }, [this] { noTouchUpInsideAction(); });
}

void QNProductionTask::unlockTouchUpInsideAction() {
    // Asked for again on confirming, as the number of open slots may have changed while the popup
    // stood.
    const int price = QNMarketManager::getInstance()->getShopUnlockPrice(slotExpand());
    if (QNProfileManager::getInstance()->getMyProfile()->getKen() < price) return notEnoughKenPopup();
    farm().expandFarmProduction(workshopId_);
}

void QNProductionTask::notEnoughKenPopup() {
    routes::openTopUp(*this);
}

// Lets an icon of the recipe rise from a recipe put in the queue, or sink from a cancelled slot,
// where rise is negative. An icon still in flight is removed first, so one is on show at a time.
void QNProductionTask::flyIcon(const Ref<QNFarmItemRecipe>& recipe, Point from, float rise) {
    removeChildByTag(kFlyingTag);
    auto icon = makeRef<QNRecipItem>();
    icon->setRecip(recipe);
    icon->setAnchorPoint({0.5F, 0.5F});
    icon->setPosition(from);
    icon->setTag(kFlyingTag);
    addChild(icon, 6);
    icon->runAction(act::sequence(act::moveBy(0.3F, {0, rise}), act::fadeOut(0.2F)));
    // The 0.5 seconds match the icon's 0.3 of moving and 0.2 of fading. The timer runs on the
    // dialog, so the icon is not removed from within its own action.
    runAction(act::sequence(act::delay(0.5F), act::call([this] { callbackremoveanim(); })));
}

void QNProductionTask::callbackremoveanim() {
    removeChildByTag(kFlyingTag);
}

void QNProductionTask::finishHint() {
    farm_hint::learnt(*this, FarmFlag::AddProduction);
}

void QNProductionTask::exitTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void QNProductionTask::onProcessReceive(const SceneEvent& event) {
    using enum FarmMessageCode;
    // The replies that can change the queue, its open slots or the farm's level; they share one
    // answer, a full refresh(), and other events are passed over.
    static constexpr FarmMessageCode kProductionReplies[] = {
        UPDATE_FARM_EXP,
        EXPAND_FARM_ITEM_PRODUCTION,
        ADD_FARM_ITEM_PRODUCTION,
        GET_FARM_ITEM_PRODUCTION_TASK_LIST,
        QUICK_PRODUCE_ITEM,
        CANCEL_PRODUCE_ITEM,
        UPDATE_FARM_ITEM_PRODUCTION_TASK,
    };
    const bool production = std::ranges::any_of(
        kProductionReplies, [&](FarmMessageCode code) { return event.is(MessageCommand::GameHall, code); });
    if (production) refresh();
}

}  // namespace tovin
