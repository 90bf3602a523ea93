// A downloaded tile map.
#include "Engine/Graphics/Formats/Tmx.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    std::string problem;
    Tmx::parse(input, problem);
}
