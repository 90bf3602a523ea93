// The home of a singleton: made on first use and never destroyed, so the order of exit cannot matter.
#pragma once

namespace tovin {

template <class T>
T* immortal() {
    static T* const instance = new T;
    return instance;
}

}  // namespace tovin
