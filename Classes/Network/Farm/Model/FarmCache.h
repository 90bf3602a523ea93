// A dictionary of farm models in the order they were stored, which hands out its lists as copies.
#pragma once

#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Model/OrderedMap.h"

namespace tovin {

// Keys are 64 bits wide, so that one made of several numbers cannot overflow.
template <class T>
class FarmCache : private OrderedMap<std::int64_t, T> {
    using Map = OrderedMap<std::int64_t, T>;

public:
    using Map::clear, Map::empty, Map::erase, Map::find, Map::size, Map::values;

    // A model that replaces another goes to the end.
    void store(std::int64_t key, const Ref<T>& model) {
        if (find(key) != model) erase(key);
        Map::set(key, model);
    }

    template <class Predicate>
    void eraseIf(Predicate unwanted) {
        for (const std::int64_t key : std::vector(Map::keys())) {
            if (unwanted(*find(key))) erase(key);
        }
    }

    List<T> copies() const { return copyOf(values()); }
    template <class Predicate>
    List<T> copies(Predicate wanted) const {
        List<T> models = values();
        std::erase_if(models, [&](const Ref<T>& model) { return !wanted(*model); });
        return copyOf(models);
    }
    List<T> copiesOfType(int metaType) const {
        return copies([&](const T& model) { return metaType == FarmMetaType::Any || model.getMetaType() == metaType; });
    }
};

}  // namespace tovin
