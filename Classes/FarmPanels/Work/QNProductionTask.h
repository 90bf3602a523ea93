// A weapon workshop's dialog: every recipe, the queue of six slots (as many usable as the workshop has bought), the
// first running task's time in a bubble that offers to end it for KEN, and the buying of the next slot.
#pragma once

#include "CustomControl/KVGridView.h"
#include "FarmPanels/QNFarmControlStatus.h"
#include "FarmPanels/Work/QNProductionTaskInfo.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/Model/QNFarmProductionTask.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class QNProductionTask final : public DialogLayer,
                               public TableViewDataSource,
                               public TableViewDelegate,
                               public EventListener {
public:
    static constexpr int kRecipeListTag = 1;
    static constexpr int kQueueListTag = 2;
    static constexpr int kSlots = 6;

    explicit QNProductionTask(const QNFarmItem& workshop);

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // The storehouse holds every ingredient.
    static bool checkMaterial(const QNFarmItemRecipe& recipe);
    // The workshop's tasks still running, the lowest task id first: the order of the queue.
    static List<QNFarmProductionTask> runningTasks(std::int64_t workshopId);

    void exitTouchUpInsideAction();
    void unlockTouchUpInsideAction();
    void noTouchUpInsideAction() {}
    void notEnoughKenPopup();
    void callbackremoveanim();

    QNFarmControlStatus& getStatusBubble() const { return *statusBubble_; }
    const List<QNFarmProductionTask>& getQueue() const { return running_; }

private:
    void addLists();
    void readTasks();
    void showFirstTask();
    // Rebuilds the queue from what the farm's cache now holds.
    void refresh();
    void tapRecipe(const Ref<QNFarmItemRecipe>& recipe, Point from);
    void tapSlot(int slot, Point from);
    void askToBuySlot();
    void flyIcon(const Ref<QNFarmItemRecipe>& recipe, Point from, float rise);
    // The point of the dialog at the middle of a list's cell.
    Point middleOf(const TableViewCell& cell) const;
    void finishHint();
    int slotExpand() const { return workshop_ ? workshop_->getSlotExpand() : 0; }

    Ref<KVGridView> recipeList_;
    Ref<KVGridView> queueList_;
    Ref<QNFarmControlStatus> statusBubble_;
    Ref<QNProductionTaskInfo> taskInfo_;
    Ref<QNFarmItem> workshop_;
    std::int64_t workshopId_;
    std::int64_t pressTime_ = 0;
    bool longPress_ = false;
    List<QNFarmItemRecipe> recipes_;
    // The running tasks; each slot keeps its task, so that a cancel names the task that the player saw.
    List<QNFarmProductionTask> running_;
};

}  // namespace tovin
