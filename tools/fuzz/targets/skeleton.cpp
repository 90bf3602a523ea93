// A downloaded skeleton, posed in each of its animations.
#include "Engine/Graphics/Formats/Rig.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    std::string problem;
    const auto rig = Rig::parse(input, problem);
    if (!rig) return;
    Pose pose;
    for (const auto& [name, animation] : rig->animations) {
        for (const float time : {0.0F, 0.3F, 100.0F}) pose.take(*rig, &animation, time);
    }
}
