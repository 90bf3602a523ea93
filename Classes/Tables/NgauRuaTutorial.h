// Opens the rules of Ngau Rua over a screen: the help buttons call this one function.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

void openNgauRuaTutorial(Node& parent);

}  // namespace tovin
