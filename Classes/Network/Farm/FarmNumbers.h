// Arithmetic on numbers from the server, which may be anything and must not overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tovin {

// Wide enough for a product of a 64-bit and a 32-bit number.
__extension__ using WideInt = __int128;

// The nearest value that a T can hold.
template <class T>
constexpr T saturated(WideInt value) {
    return static_cast<T>(std::clamp<WideInt>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The farm files its objects, and its layout keeps ids and times, under the low 32 bits.
constexpr int low32(std::int64_t value) {
    return static_cast<int>(value);
}

}  // namespace tovin
