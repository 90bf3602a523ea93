// What follows from the choice of a screen-size class: which pictures are used, and at what scale.
#pragma once

#include <string>

namespace tovin {

// A `sizeClass` is one of QNSetting's.
std::string resourcePackageURL(int sizeClass);
// Stores the class in the settings, and sets the search paths, the content scale and the design size.
void useSizeClass(int sizeClass);

}  // namespace tovin
