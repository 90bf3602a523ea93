// The base of the singletons that hold the client's copy of server state. They belong to the main thread.
#pragma once

#include <cstdint>

#include "Engine/Base/Immortal.h"

namespace tovin {

template <class Derived>
class Manager {
public:
    static Derived* getInstance() { return immortal<Derived>(); }

    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

protected:
    Manager() = default;
    ~Manager() = default;

    // Dictionaries are keyed by the low half of a 64-bit id.
    static int keyOf(std::int64_t id) { return static_cast<int>(id); }
};

}  // namespace tovin
