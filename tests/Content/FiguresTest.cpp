// The race replay takes its pace from the horses' actions, and leaves effects on the board when they have played.
#include <gtest/gtest.h>

#include "Engine/Graphics/Formats/Rig.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

// A missing file is parsed as empty text and fails here with its name. The caller then gets an
// empty rig, on which animations.at throws.
Rig packagedRig(const std::string& name) {
    std::string problem;
    const auto rig = Rig::parse(Files::read("GameAnimation/" + name + ".json").value_or(""), problem);
    EXPECT_TRUE(rig) << name << ": " << problem;
    return rig.value_or(Rig{});
}

TEST(Figures, HorseHasEveryActionAndKeepsThePaceOfTheReplay) {
    const Rig horse = packagedRig("horse/horse0");
    for (const char* action : {"idle", "move1st", "attack", "bombed", "cheers", "Lose", "sleep", "scared"}) {
        EXPECT_TRUE(horse.animations.contains(action)) << action;
    }
    // These lengths are in seconds, and a new export of the horse that changes one also changes
    // the pace of the replay.
    for (const auto& [action, seconds] : {std::pair{"move", 0.4F}, {"kick", 0.8F}, {"hit", 0.9F}}) {
        EXPECT_FLOAT_EQ(horse.animations.at(action).duration, seconds) << action;
    }
}

TEST(Figures, EffectsThatNothingHidesEndUnseen) {
    for (const auto& [name, action] : {std::pair{"lvlup", "cheers"}, {"exphorse", "out1"}, {"exphorse", "out4"}}) {
        const Rig rig = packagedRig(name);
        const Rig::Animation& animation = rig.animations.at(action);
        Pose pose;
        // Poses the rig at the very end of the action, the moment whose picture would stay on the
        // board.
        pose.take(rig, &animation, animation.duration);
        // A slot counts as unseen when it has no attachment or is fully transparent, and one
        // visible slot is enough to fail.
        for (const auto& slot : pose.slots)
            EXPECT_TRUE(slot.attachment == Rig::kNone || slot.color.a == 0) << name << action;
    }
}

}  // namespace
}  // namespace tovin
