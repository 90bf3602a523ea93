// A weapon workshop: a building like the house, above which what it has finished making hops until a tap collects it.
#pragma once

#include "FarmWorld/HouseItem.h"
#include "Network/Farm/Layout/CellKinds.h"

namespace tovin {

class WeasponHouseItem final : public HouseItem {
public:
    static constexpr std::size_t kMostProducts = 6;

    explicit WeasponHouseItem(Ref<QNWeasponHouse> workshop);
    QNWeasponHouse& getWorkshop() const { return static_cast<QNWeasponHouse&>(getCellInfo()); }

    static constexpr int kHintTag = 99;

    // Shows an icon for every finished task, up to six; until the first collection a hand points at them.
    void addProductions();
    // Takes `count` finished tasks of the recipe (at least one) off the workshop, the latest first.
    void removeProduct(int recipeId, int count);
    // Points the hand at a workshop that has never been opened.
    void showtuto();
    void animTouch() override;

    // Under attack: the bar shows, the workshop shakes, and with no HP left it falls.
    void setAttacked() override;
    void hit();
    void reducedHP(int amount) { loseHP(amount); }
    void fall();
    void refesh() override { addProductions(); }
    // Collects the products under a point of the grid; true when one was hit. Only the owner collects, once a tap.
    bool collectAt(Point inGrid, bool ownFarm);
    std::size_t getProductCount() const { return products_.size(); }

protected:
    void loadItem() override;
    // A product whose package was missing shows once the package has come.
    void onFinishDownload(MessageDownload* download) override;

private:
    void addHint(Point at);

    std::vector<Ref<Node>> products_;
};

}  // namespace tovin
