// The picture of an item kind, as the shop's and the stable's rows show it.
#pragma once

#include <string>

namespace tovin {

// The cached picture of the kind, or "" once it has been asked for; the row hears of it as a finished download.
std::string itemPictureOrFetch(int metaId);

}  // namespace tovin
