// The base of every model, and the members that make a model's copy constructor a deep copy.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Base/Ref.h"

namespace tovin {

// An amount of the game's currency.
using Ken = std::int64_t;

// Anything that can be the result of a scene event, of which every screen gets a copy of its own.
class QNBaseModel : public RefCounted {
public:
    virtual Ref<QNBaseModel> copyWithZone() const = 0;
};

// `class GameRoom : public Model<GameRoom>` copies itself through its copy constructor.
template <class Derived, class Base = QNBaseModel>
class Model : public Base {
public:
    using Base::Base;

    Ref<QNBaseModel> copyWithZone() const override { return makeRef<Derived>(static_cast<const Derived&>(*this)); }
};

// A deep copy, of the object's real class. Null stays null.
template <class T>
Ref<T> copyOf(const T* model) {
    return model ? static_cast<T*>(model->copyWithZone().get()) : Ref<T>();
}

template <class T>
Ref<T> copyOf(const Ref<T>& model) {
    return copyOf(model.get());
}

template <class T>
using List = std::vector<Ref<T>>;

template <class T>
List<T> copyOf(const List<T>& models) {
    List<T> copies;
    copies.reserve(models.size());
    for (const auto& model : models) copies.push_back(copyOf(model));
    return copies;
}

// A member that is used like the Ref or List it is, but is copied deeply along with the model that holds it.
template <class Holder>
class Deep : public Holder {
public:
    Deep() = default;
    Deep(const Deep& other) : Holder(copyOf(static_cast<const Holder&>(other))) {}
    Deep(Deep&& other) noexcept = default;
    ~Deep() = default;

    Deep& operator=(const Deep& other) { return *this = Deep(other); }  // NOLINT(cert-oop54-cpp)
    Deep& operator=(Deep&& other) noexcept = default;
    Deep& operator=(Holder shared) {
        Holder::operator=(std::move(shared));
        return *this;
    }
};

template <class T>
using Owned = Deep<Ref<T>>;
template <class T>
using OwnedList = Deep<List<T>>;

}  // namespace tovin
