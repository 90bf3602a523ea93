// The celebration of a new farm level: stars, a tune, and a grid of what the level has put in the shop. A thing's
// name and description show on a card while it is pressed.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVGridView.h"
#include "FarmPanels/Shop/QNFarmInventItem.h"
#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNFarmUnlockItem final : public Control, public MessageDownloadListener {
public:
    static constexpr Size kSize{100, 100};

    QNFarmUnlockItem();
    void setItem(const Ref<QNFarmMeta>& meta);
    void loaditem();
    void select();
    void unselect();
    const std::string& getNameText() const { return name_; }
    const std::string& getDescriptionText() const { return description_; }

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    std::string name_;
    std::string description_;
    Ref<QNFarmMeta> meta_;
    callbackMessageDownload downloadCallback_{this};
    Ref<Sprite> picture_;
    FarmThumb thumb_;
};

class QNFarmUnlock final : public Control, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kTag = 615;

    QNFarmUnlock();

    // Keeps the first list while it is open.
    void show(List<QNFarmMeta> metas);
    void hide();
    bool isShown() const { return shown_; }
    void exitTouchUpInsideAction();
    const List<QNFarmMeta>& getMetas() const { return metas_; }
    KVGridView& getList() const { return *list_; }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

private:
    bool shown_ = false;
    Ref<KVGridView> list_;
    Ref<QNAnimationBase> stars_;
    List<QNFarmMeta> metas_;
    Ref<QNFarmInventInfo> info_;
};

}  // namespace tovin
