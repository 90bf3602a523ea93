// A downloaded property list, run as a particle effect.
#include "Engine/Services/Plist.h"

#include "Engine/Graphics/Formats/Emitter.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    const auto description = Plist::parse(input);
    if (!description) return;
    Emitter emitter(*description);
    for (const float dt : {0.016F, 0.25F, 0.25F}) emitter.advance(dt);
}
