// A downloaded texture atlas.
#include "Engine/Graphics/Formats/Atlas.h"

#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    std::string problem;
    Atlas::parse(input, problem);
}
