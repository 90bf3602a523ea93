// Shared ownership of nodes and models: one counted base and the pointers that go with it.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace tovin {

// Base of everything held through a Ref. The count is not atomic: such objects belong to the main thread.
class RefCounted {
public:
    RefCounted() = default;
    // A copy is a new object, with owners of its own.
    RefCounted(const RefCounted& /*other*/) {}
    RefCounted& operator=(const RefCounted& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~RefCounted() = default;

    int useCount() const { return owners_; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void addOwner() const { ++owners_; }
    void dropOwner() const;
    std::weak_ptr<const void> lifetime() const;

    // Starts at one, which makeRef takes over, so a constructor may safely hand out Refs to its own object.
    mutable int owners_ = 1;
    mutable std::shared_ptr<const void> lifetime_;
};

// An owning pointer. The count lives in the object, so a Ref can be made from any plain pointer, `this` included.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->addOwner();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->dropOwner();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.get();
    }

private:
    template <class U, class... Args>
    friend Ref<U> makeRef(Args&&... args);

    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> ref;
    ref.object_ = new T(std::forward<Args>(args)...);
    return ref;
}

// Null when the object is of another class.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
    return dynamic_cast<T*>(ref.get());
}

// A pointer that owns nothing and turns null when its object dies. T may be an interface that the object implements.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <std::derived_from<RefCounted> U>
    WeakRef(U* object) : object_(object) {
        if (object) lifetime_ = object->lifetime();
    }
    template <class U>
    WeakRef(const Ref<U>& object) : WeakRef(object.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace tovin
