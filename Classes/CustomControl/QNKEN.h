// The coins that fly from the seat that pays to the seat that is paid.
#pragma once

#include <optional>

#include "CustomControl/QNPlayerProfileIngamePanel.h"

namespace tovin {

class QNKEN : public QNAnimationBase {
public:
    using QNAnimationBase::QNAnimationBase;

    static Ref<QNKEN> createWithSkeletonData(Ref<SkeletonData> data) { return makeRef<QNKEN>(std::move(data)); }
    static Ref<QNKEN> createWithFile(const std::string& json, const std::string& atlas) {
        return createWithSkeletonData(SkeletonData::load(json, atlas));
    }

    // 1 to 4, from a coin to a heap; anything else counts as 1.
    void setAnimIndex(int index) { index_ = index >= 1 && index <= 4 ? index : 1; }
    std::string getActionStr(bool in) const { return (in ? "in" : "out") + std::to_string(index_); }

    // What each seat holds once this payment is made. Without them a seat shows its player's balance as it stands,
    // which already counts any later payment of the same move.
    struct Balances {
        std::optional<Ken> receiving;
        std::optional<Ken> paying;
    };

    // Adds itself to the parent, flies, and removes itself. Each seat, which may be null, shows its new balance as
    // the coins leave or reach it.
    void setAnimationKEN(Node& parent, QNPlayerProfileIngamePanel* receiving, QNPlayerProfileIngamePanel* paying,
                         Point target, Point start, Balances after = {});

private:
    void callbackToPlayer();
    void callbackFinish() { removeFromParent(); }

    WeakRef<QNPlayerProfileIngamePanel> receiving_;
    std::optional<Ken> receivingAfter_;
    int index_ = 1;
};

}  // namespace tovin
