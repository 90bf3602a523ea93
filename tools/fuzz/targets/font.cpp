// A bitmap font, and a text set in it.
#include "Engine/Graphics/BitmapFont.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    if (const auto font = BitmapFont::parse(input)) font->setLine(std::string(input.substr(0, 4)));
}
