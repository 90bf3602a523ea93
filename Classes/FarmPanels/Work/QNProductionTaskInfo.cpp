/*
 * Rebuilds the whole card on every setInfo: background, name and heading, then an icon for each
 * ingredient with the needed and held counts, and the description last. The counts are read from
 * the farm manager once, in that call, so a card left open doesn't follow later changes in the
 * storehouse.
 */
#include "FarmPanels/Work/QNProductionTaskInfo.h"

#include "FarmPanels/Shop/QNFarmInventItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr Color kBrown{133, 70, 44};

}  // namespace

QNProductionTaskInfo::QNProductionTaskInfo() {
    setContentSize({300, 200});
    setTouchEnabled(false);
}

void QNProductionTaskInfo::setInfo(const List<QNFarmItemIngredient>& ingredients, const std::string& description,
                                   const std::string& name) {
    // Without this, a second call would stack its labels and icons on those of the first.
    removeAllChildren();
    add(ui::ninePatch("farm/bgcontent.png").anchor(0, 0).at(0, 0).size(getContentSize()));
    add(ui::bitmapLabel(name, "fonts/namefont.fnt", 300).anchor(0.5F, 0).at(150, 170).scale(0.7F));
    add(ui::bitmapLabel(ui::text("needmaterial"), "fonts/bluefont.fnt", 400).anchor(0, 0).at(10, 150).scale(0.5F));
    auto* farm = QNFarmManager::getInstance();
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        const auto& ingredient = *ingredients[i];
        const int needed = ingredient.getNum();
        const int held = farm->getCountVegeInvent(ingredients[i]);
        auto icon =
            add(ui::make<QNFarmInventItem>().anchor(0, 0).at(80.0F * static_cast<float>(i) + 20, 80).scale(0.8F));
        icon->setItem(ingredient.getMetaId(), ingredient.getMetaType(), needed);
        icon->setnum(needed, held);
        // Holding exactly the needed number is enough: 3 held of 3 stays unmarked, 2 of 3 is
        // marked.
        if (held < needed) icon->setNotEnough();
    }
    add(ui::label(description, 20).color(kBrown).centeredIn(300, 100).anchor(0.5F, 0).at(160, 0));
}

}  // namespace tovin
