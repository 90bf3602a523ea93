// A dictionary of models that keeps the order in which its keys first arrived, which is the order screens show.
#pragma once

#include <unordered_map>

#include "Network/Model/QNBaseModel.h"

namespace tovin {

template <class Key, class T>
class OrderedMap {
public:
    // Null when the key is not there.
    Ref<T> find(const Key& key) const {
        const auto entry = models_.find(key);
        return entry == models_.end() ? Ref<T>() : Ref<T>(entry->second);
    }
    bool contains(const Key& key) const { return models_.contains(key); }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }

    // A key that is set again keeps its place.
    void set(const Key& key, Ref<T> model) {
        if (!contains(key)) keys_.push_back(key);
        models_[key] = std::move(model);
    }
    void erase(Key key) {
        if (models_.erase(key) > 0) std::erase(keys_, key);
    }
    void clear() {
        models_.clear();
        keys_.clear();
    }

    const std::vector<Key>& keys() const { return keys_; }
    List<T> values() const {
        List<T> models;
        models.reserve(keys_.size());
        for (const Key& key : keys_) models.push_back(find(key));
        return models;
    }

private:
    std::vector<Key> keys_;
    // Copying the map copies its models.
    std::unordered_map<Key, Owned<T>> models_;
};

}  // namespace tovin
