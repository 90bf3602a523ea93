// A weapon that a workshop can produce: what it takes, and what it does in a battle.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

// One line of a recipe: a kind of item, named by meta id and type together, and how many of it are
// needed. It refers to the kind by number and holds no pointer to its catalogue entry.
class QNFarmItemIngredient : public Model<QNFarmItemIngredient> {
public:
    static Ref<QNFarmItemIngredient> parseMessage(Message& message);

    int getMetaId() const { return metaId_; }
    void setMetaId(int value) { metaId_ = value; }
    int getMetaType() const { return metaType_; }
    void setMetaType(int value) { metaType_ = value; }
    int getNum() const { return num_; }
    void setNum(int value) { num_ = value; }

private:
    int metaId_ = 0;
    int metaType_ = 0;
    int num_ = 0;
};

// Adds production and battle values to the shared catalogue fields. A parsed recipe has its own
// ingredient objects, read along with it.
class QNFarmItemRecipe : public Model<QNFarmItemRecipe, QNFarmMeta> {
public:
    static Ref<QNFarmItemRecipe> parseMessage(Message& message);

    // The same number as the meta id.
    int getRecipeId() const { return recipeId_; }
    // Sets this number alone. Code that changes it must also call setMetaId to keep the two equal,
    // as parseMessage does.
    void setRecipeId(int value) { recipeId_ = value; }
    // How many items one production yields.
    int getNum() const { return num_; }
    void setNum(int value) { num_ = value; }
    int getEffectTime() const { return effectTime_; }
    void setEffectTime(int value) { effectTime_ = value; }
    int getHP() const { return hp_; }
    void setHP(int value) { hp_ = value; }
    int getRange() const { return range_; }
    void setRange(int value) { range_ = value; }
    int getDamage() const { return damage_; }
    void setDamage(int value) { damage_ = value; }
    std::int64_t getProductTime() const { return productTime_; }
    void setProductTime(std::int64_t value) { productTime_ = value; }
    const List<QNFarmItemIngredient>& getIngredientList() const { return ingredientList_; }
    // Swaps in a whole new list; the getter gives read-only access to the list, so ingredients are
    // not added through it.
    void setIngredientList(List<QNFarmItemIngredient> list) { ingredientList_ = std::move(list); }

private:
    int recipeId_ = 0;
    int num_ = 0;
    int effectTime_ = 0;
    int hp_ = 0;
    int range_ = 0;
    int damage_ = 0;
    std::int64_t productTime_ = 0;
    OwnedList<QNFarmItemIngredient> ingredientList_;
};

}  // namespace tovin
