/*
 * Reads a recipe together with its nested list of ingredients, which are parsed by their own
 * class.
 */
#include "Network/Farm/Model/QNFarmItemRecipe.h"

#include "Support/QNLog.h"

namespace tovin {

Ref<QNFarmItemIngredient> QNFarmItemIngredient::parseMessage(Message& message) {
    auto item = makeRef<QNFarmItemIngredient>();
    item->metaId_ = message.readInt();
    item->metaType_ = message.readInt();
    item->num_ = message.readInt();
    QNLog::writeLog("my ingredient item %d %d %d", item->metaId_, item->metaType_, item->num_);
    return item;
}

Ref<QNFarmItemRecipe> QNFarmItemRecipe::parseMessage(Message& message) {
    auto recipe = makeRef<QNFarmItemRecipe>();
    recipe->recipeId_ = message.readInt();
    // The record holds this number once, so the value already read is copied to the meta id; a
    // second read would swallow the type.
    recipe->setMetaId(recipe->recipeId_);
    recipe->setMetaType(message.readInt());
    recipe->num_ = message.readInt();
    // The list sits in the middle of the record, so its length decides where the prices start.
    recipe->ingredientList_ = readList(message, QNFarmItemIngredient::parseMessage);
    recipe->readPricesAndTexts(message);
    recipe->effectTime_ = message.readInt();
    recipe->hp_ = message.readInt();
    recipe->damage_ = message.readInt();
    recipe->range_ = message.readInt();
    recipe->productTime_ = message.readLong();
    recipe->readShopListing(message);
    return recipe;
}

}  // namespace tovin
