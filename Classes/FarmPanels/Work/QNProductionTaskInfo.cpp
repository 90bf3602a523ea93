#include "FarmPanels/Work/QNProductionTaskInfo.h"

#include "FarmPanels/QNFarmControl.h"
#include "Network/Farm/QNFarmManager.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr Color kBrown{133, 70, 44};
constexpr Color kShort{200, 40, 30};

// What the catalogue calls the crop or seed, for its picture.
std::string imageOf(const QNFarmItemIngredient& ingredient) {
    auto* farm = QNFarmManager::getInstance();
    if (ingredient.getMetaType() == FarmMetaType::Seed) {
        if (const auto seed = farm->getSeedMeta(ingredient.getMetaId())) return seed->getImage();
    } else if (const auto crop = farm->getHarvestMeta(ingredient.getMetaId())) {
        return crop->getImage();
    }
    return "";
}

}  // namespace

QNProductionTaskInfo::QNProductionTaskInfo() {
    setContentSize({300, 200});
    setTouchEnabled(false);
}

void QNProductionTaskInfo::setInfo(const List<QNFarmItemIngredient>& ingredients, const std::string& description,
                                   const std::string& name) {
    removeAllChildren();
    add(ui::ninePatch("farm/bgcontent.png").anchor(0, 0).at(0, 0).size(getContentSize()));
    add(ui::bitmapLabel(name, "fonts/namefont.fnt", 300).anchor(0.5F, 0).at(150, 170).scale(0.7F));
    add(ui::bitmapLabel(ui::text("needmaterial"), "fonts/bluefont.fnt", 400).anchor(0, 0).at(10, 150).scale(0.5F));
    auto* farm = QNFarmManager::getInstance();
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        const auto& ingredient = ingredients[i];
        const int needed = ingredient->getNum();
        const int held = farm->getCountVegeInvent(ingredient);
        const QNItemObject icon{ingredient->getMetaType(), -1, ingredient->getMetaId(), imageOf(*ingredient), true};
        const float x = 80.0F * static_cast<float>(i) + 20;
        add(ui::make<QNItemControl>(icon).anchor(0, 0).at(x, 80).scale(0.8F));
        add(ui::label(std::to_string(held) + "/" + std::to_string(needed), 18)
                .color(held < needed ? kShort : ui::kBodyNavy)
                .anchor(0.5F, 1)
                .at(x + 30, 80));
    }
    add(ui::label(description, 20).color(kBrown).centeredIn(290, 60).anchor(0.5F, 0).at(150, 0));
}

}  // namespace tovin
