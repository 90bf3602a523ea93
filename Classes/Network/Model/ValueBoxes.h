// Results of scene events that are a single value, or a list of other results.
#pragma once

#include <string>

#include "Network/Model/QNBaseModel.h"

namespace tovin {

class QNBool : public Model<QNBool> {
public:
    explicit QNBool(bool value) : value_(value) {}

    bool getValue() const { return value_; }
    bool getIsValue() const { return value_; }
    void setIsValue(bool value) { value_ = value; }

private:
    bool value_;
};

template <class Value>
class ValueBox : public Model<ValueBox<Value>> {
public:
    explicit ValueBox(Value value = {}) : value_(std::move(value)) {}

    const Value& getValue() const { return value_; }

private:
    Value value_;
};

using QNInteger = ValueBox<std::int32_t>;
using QNInteger64 = ValueBox<std::int64_t>;
using QNString = ValueBox<std::string>;

// Its elements may be of different classes, and lists themselves.
class ResultList : public Model<ResultList> {
public:
    ResultList() = default;
    template <class T>
    explicit ResultList(const List<T>& models) {
        items.assign(models.begin(), models.end());
    }

    // Boxes each value: ResultList::of(7, true, name).
    template <class... Values>
    static Ref<ResultList> of(const Values&... values) {
        auto list = makeRef<ResultList>();
        (list->add(values), ...);
        return list;
    }

    void add(bool value) { items.emplace_back(makeRef<QNBool>(value)); }
    void add(std::int32_t value) { items.emplace_back(makeRef<QNInteger>(value)); }
    void add(std::int64_t value) { items.emplace_back(makeRef<QNInteger64>(value)); }
    void add(const std::string& value) { items.emplace_back(makeRef<QNString>(value)); }
    template <class T>
    void add(const Ref<T>& model) {
        items.emplace_back(model);
    }

    std::size_t size() const { return items.size(); }
    // Null when there is no such element, or it is of another class.
    template <class T>
    T* at(std::size_t index) const {
        return index < items.size() ? dynamic_cast<T*>(items[index].get()) : nullptr;
    }
    // The value in a box of that class; else zero, false or "".
    template <class Box>
    auto valueAt(std::size_t index) const {
        const Box* box = at<Box>(index);
        return box ? box->getValue() : std::decay_t<decltype(box->getValue())>{};
    }

    OwnedList<QNBaseModel> items;
};

}  // namespace tovin
