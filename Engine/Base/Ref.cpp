#include "Engine/Base/Ref.h"

namespace tovin {

void RefCounted::dropOwner() const {
    if (--owners_ > 0) return;
    // Weak pointers must already be null while the destructors run, and a Ref made there must not delete twice.
    lifetime_.reset();
    owners_ = 1;
    delete this;
}

std::weak_ptr<const void> RefCounted::lifetime() const {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

}  // namespace tovin
