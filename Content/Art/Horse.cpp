/*
 * Draws the pony in two ways from the same joints, parts and poses. A still picture poses each
 * part directly on the canvas by walking up its chain of joints, while the skeleton turns joints
 * into bones, parts into pictures and lists of poses into animation tracks. Both start from parts
 * drawn in the standing pony's coordinates. The skeleton needs its figure first, then the actions,
 * then the effects that add to animations by name.
 */
#include "Content/Art/Horse.h"

#include <algorithm>

#include "Content/Art/HorsePoses.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

constexpr int kDizzyStars = 3;

// Runs `steps` with the standing pony's plane carried along by a joint.
void onJoint(Canvas& canvas, const HorsePose& pose, const std::string& name, const Canvas::Steps& steps) {
    // Recursion reaches the outermost joint first, so a parent's turn carries its children. Each
    // turn moves to the joint, rotates and moves back, which leaves `steps` in standing
    // coordinates. The chain must end at "root", where the stretch is taken about the origin, to
    // keep the hooves on the ground, and also scales the shift.
    const HorseJoint& joint = horseJoint(name);
    if (joint.parent == "root") {
        return canvas.stretched({}, pose.stretch.x, pose.stretch.y, [&] { canvas.at(pose.shift, steps); });
    }
    onJoint(canvas, pose, joint.parent,
            [&] { canvas.at(joint.at, 1, pose.angleOf(name), [&] { canvas.at(joint.at * -1, steps); }); });
}

std::string faceName(Face face) {
    return "face" + std::to_string(static_cast<int>(face));
}

void addPicture(Skeleton& horse, const std::string& name, const HorsePart& part) {
    // A bone draws about its own joint, so both the bounds and the drawing move back by the
    // joint's place. The drawing captures a copy of the part, since the list it came from is
    // temporary.
    const Point back = horseJoint(part.joint).at * -1;
    horse.picture(name, part.bounds.moved(back),
                  [=](Canvas& canvas) { canvas.at(back, [&] { part.drawing(canvas); }); });
}

void addFigure(Skeleton& horse, const Breed& breed) {
    for (const auto& joint : horseJoints()) {
        // Joints are placed on the whole pony, but bones relative to their parent: a joint at
        // (-30, -100) under one at (-10, -70) gets (-20, -30).
        horse.bone(joint.name, joint.parent,
                   joint.parent == "root" ? joint.at : joint.at - horseJoint(joint.parent).at);
    }
    for (const auto& part : horseParts(breed)) {
        const std::string picture = part.name == "face" ? faceName(Face::Awake) : part.name;
        addPicture(horse, picture, part);
        horse.slot(part.name, part.joint, picture);
    }
    // These share the slot "face" and appear when an action shows them by name, so a face used in
    // a pose needs its picture here.
    for (const Face face : {Face::Asleep, Face::Happy, Face::Fierce, Face::Scared, Face::Dizzy, Face::Sad}) {
        addPicture(horse, faceName(face), horseFace(breed, face));
    }
}

void addAction(Animation& animation, const std::vector<Key<HorsePose>>& poses) {
    // Pulls one value out of every pose and keeps the times and eases, so all tracks stay in step.
    const auto keysOf = [&](auto pick) {
        std::vector<Key<decltype(pick(HorsePose{}))>> keys;
        keys.reserve(poses.size());
        for (const auto& key : poses) keys.push_back({key.time, pick(key.value), key.ease});
        return keys;
    };
    for (const auto& joint : horseJoints()) {
        const auto angles = keysOf([&](const HorsePose& pose) { return pose.angleOf(joint.name); });
        // Joints that stay at 0 throughout get no track. One other angle is enough to keep all the
        // keys, zeros included.
        if (std::ranges::any_of(angles, [](const auto& key) { return key.value != 0; })) {
            animation.rotate(joint.name, angles);
        }
    }
    animation.move("body", keysOf([](const HorsePose& pose) { return pose.shift; }))
        .stretch("figure", keysOf([](const HorsePose& pose) { return pose.stretch; }))
        .show("face", keysOf([](const HorsePose& pose) { return faceName(pose.face); }));
}

void addDizzyStars(Skeleton& horse) {
    horse.picture("star", {-12, -12, 24, 24},
                  [](Canvas& canvas) { canvas.shape(star({}, 9, 4.4), shaded(kGold), kInk, 1.6); });
    for (int i = 0; i < kDizzyStars; ++i) {
        const std::string name = "star" + std::to_string(i);
        // Spaces the stars a third of a round apart. The sideways and upright bobs differ by a
        // quarter, which makes a flat loop instead of a slanted line.
        const double phase = 1.0 * i / kDizzyStars;
        horse.bone(name + "Orbit", "root", {-32, -126}).bone(name, name + "Orbit").slot(name, name, "");
        horse.animation("bombed")
            .show(name, {{0, "star"}})
            .bob(name + "Orbit", {32, 0}, 1.6, phase)
            .bob(name, {0, 8}, 1.6, phase + 0.25);
    }
}

void addSnore(Skeleton& horse) {
    horse.bone("snore", "root", {-36, -104}).slot("snore", "snore", "");
    horse.picture("snore", {-20, -18, 40, 36}, [](Canvas& canvas) { canvas.text("zZ", {}, captionStyle(28, kBlue)); });
    horse.animation("sleep")
        .show("snore", {{0, "snore"}})
        .move("snore", {{0, {}}, {2.4, {14, -34}}})
        .fade("snore", {{0, 0}, {0.5, 1}, {1.8, 1}, {2.4, 0}});
}

void addImpact(Skeleton& horse) {
    horse.bone("impact", "root", {0, -66}).slot("impact", "impact", "");
    horse.picture("impact", {-50, -50, 100, 100}, [](Canvas& canvas) {
        canvas.shape(star({}, 46, 24, 9), radial({}, 44, {{0.2, kWhite}, {0.6, kYellow}, {1, kOrange}}), kInk, 2);
    });
    horse.animation("hit")
        .show("impact", {{0, "impact"}})
        .scale("impact", {{0, 0.5, Ease::Out}, {0.25, 1.4}})
        .fade("impact", {{0.12, 1}, {0.3, 0}});
}

}  // namespace

void drawHorse(Canvas& canvas, int breed, HorseStance stance) {
    const HorsePose pose = poseOf(stance);
    for (const auto& part : horseParts(breedOf(breed), pose.face)) {
        onJoint(canvas, pose, part.joint, [&] { part.drawing(canvas); });
    }
}

void drawHorsePortrait(Canvas& canvas, int breed) {
    // Brings the point (-27, -108) of the standing pony to the origin. Only parts on the neck, or
    // on joints directly under the neck or head, are drawn.
    canvas.at({27, 108}, [&] {
        for (const auto& part : horseParts(breedOf(breed))) {
            if (part.joint == "neck" || horseJoint(part.joint).parent == "neck" ||
                horseJoint(part.joint).parent == "head") {
                part.drawing(canvas);
            }
        }
    });
}

Skeleton horseSkeleton(int breed) {
    Skeleton horse;
    addFigure(horse, breedOf(breed));
    for (const auto& [name, poses] : horseActions()) addAction(horse.animation(name), poses);
    addDizzyStars(horse);
    addSnore(horse);
    addImpact(horse);
    return horse;
}

}  // namespace tovin::content
