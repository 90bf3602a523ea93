// One of the market's lists, whose entries keep their identity and their place from one reply to the next.
#pragma once

#include <algorithm>
#include <set>

#include "Network/Market/MarketOffers.h"

namespace tovin {

// Offers are known by their market id, other horses by their horse id.
template <class T>
class MarketList {
public:
    const List<T>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    Ref<T> find(std::int64_t key) const {
        return findIf([key](const Ref<T>& entry) { return keyOf(entry) == key; });
    }
    Ref<T> findInSlot(std::int64_t sellerId, int position) const {
        return findIf([=](const Ref<T>& offer) {
            return offer->getSellerId() == sellerId && offer->getShopPosition() == position;
        });
    }

    // An entry with the same key takes the new one's data.
    void add(const Ref<T>& entry) {
        if (!entry) return;
        if (const Ref<T> known = find(keyOf(entry))) {
            known->copyData(entry);
        } else {
            entries_.push_back(entry);
        }
    }
    void remove(std::int64_t key) {
        removeLastIf([key](const Ref<T>& entry) { return keyOf(entry) == key; });
    }
    template <class Predicate>
    void removeLastIf(Predicate matches) {
        const auto last = std::find_if(entries_.rbegin(), entries_.rend(), matches);
        if (last != entries_.rend()) entries_.erase(std::next(last).base());
    }

    // Adds every incoming entry, and with `prune` drops those that did not come.
    void sync(const List<T>& incoming, bool prune = true) {
        std::set<std::int64_t> keys;
        for (const Ref<T>& entry : incoming) {
            add(entry);
            keys.insert(keyOf(entry));
        }
        if (prune) std::erase_if(entries_, [&](const Ref<T>& entry) { return !keys.contains(keyOf(entry)); });
    }

private:
    static std::int64_t keyOf(const Ref<T>& entry) {
        if constexpr (std::is_base_of_v<MarketOffer, T>) {
            return entry->getMarketId();
        } else {
            return entry->horseId;
        }
    }
    template <class Predicate>
    Ref<T> findIf(Predicate matches) const {
        const auto entry = std::ranges::find_if(entries_, matches);
        return entry == entries_.end() ? nullptr : *entry;
    }

    List<T> entries_;
};

// The three lists that each kind of goods has.
template <class Offer>
struct MarketLists {
    MarketList<Offer> shop;
    MarketList<Offer> advertised;
    MarketList<Offer> found;
};

}  // namespace tovin
