// Builds a skeletal animation with its atlas. Like the canvas it takes y down and clockwise angles.
//
//     Skeleton mill;
//     mill.part("tower", "root", {-30, -120, 60, 120}, drawTower);
//     mill.bone("sails", "root", {0, -100}).part("sails", "sails", {-60, -60, 120, 120}, drawSails);
//     mill.animation("idle").spin("sails", 4);
//     mill.write(site.package(), "lobby/mill");
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Content/Toolkit/Output.h"

namespace tovin::content {

// How a key leads to the next one.
enum class Ease { Linear, Smooth, In, Out, Step };

template <class Value>
struct Key {
    double time;
    Value value;
    Ease ease = Ease::Smooth;
};

// Rotations and moves add to the setup pose and scales multiply it. It lasts until its latest key.
class Animation {
public:
    // Neighbouring keys must be less than 180 degrees apart.
    Animation& rotate(const std::string& bone, std::vector<Key<double>> keys);
    Animation& move(const std::string& bone, std::vector<Key<Point>> keys);
    Animation& scale(const std::string& bone, const std::vector<Key<double>>& keys);
    Animation& stretch(const std::string& bone, std::vector<Key<Point>> keys);
    Animation& fade(const std::string& slot, const std::vector<Key<double>>& keys);
    Animation& tint(const std::string& slot, std::vector<Key<Color>> keys);
    // Switches the slot's picture; "" shows none.
    Animation& show(const std::string& slot, std::vector<Key<std::string>> keys);

    // Waves about the setup pose that loop without a seam. `phase` is a share of one cycle.
    Animation& swing(const std::string& bone, double angle, double seconds, double phase = 0, int cycles = 1);
    Animation& bob(const std::string& bone, Point reach, double seconds, double phase = 0, int cycles = 1);
    Animation& pulse(const std::string& bone, double growth, double seconds, double phase = 0, int cycles = 1);
    // Whole turns at an even pace; negative ones go anticlockwise.
    Animation& spin(const std::string& bone, double seconds, int turns = 1);

private:
    friend class SkeletonWriter;
    template <class Value>
    using Timelines = std::map<std::string, std::vector<Key<Value>>>;

    Timelines<double> rotations_;
    Timelines<Point> moves_;
    Timelines<Point> scales_;
    Timelines<Color> colors_;
    Timelines<std::string> pictures_;
};

struct SlotStyle {
    Color color = rgb(0xffffff);
    bool additive = false;
};

class Skeleton {
public:
    // "root" is there from the start. `at` is measured from the parent, which must exist already.
    Skeleton& bone(const std::string& name, const std::string& parent, Point at = {}, double angle = 0,
                   Point scale = {1, 1});
    // Drawn with the origin at the bone that will carry it; `bounds` is the part that is kept. The drawing runs in
    // write(), so it must not refer to anything that is gone by then.
    Skeleton& picture(const std::string& name, Box bounds, Drawing drawing);
    // Slots are drawn in the order they were added. One with the picture "" starts empty.
    Skeleton& slot(const std::string& name, const std::string& bone, const std::string& picture, SlotStyle style = {});
    // A picture and a slot for it, under one name.
    Skeleton& part(const std::string& name, const std::string& bone, Box bounds, Drawing drawing, SlotStyle style = {});

    Animation& animation(const std::string& name) { return animations_[name]; }

    // Writes name.json, name.atlas and name.png.
    void write(const Output& output, const std::string& name) const;
    // Writes each skeleton's name.json, and one atlas.atlas and atlas.png for all of their pictures, whose names
    // must differ.
    static void writeSharingAtlas(const Output& output, const std::string& atlas,
                                  const std::vector<std::pair<std::string, const Skeleton*>>& skeletons);

private:
    friend class SkeletonWriter;
    struct Bone {
        std::string name;
        std::string parent;
        Point at;
        double angle = 0;
        Point scale{1, 1};
    };
    struct Picture {
        Box bounds;
        Drawing drawing;
    };
    struct Slot {
        std::string name;
        std::string bone;
        std::string picture;
        SlotStyle style;
    };

    std::vector<Bone> bones_{{"root"}};
    std::map<std::string, Picture> pictures_;
    std::vector<Slot> slots_;
    std::map<std::string, Animation> animations_;
};

}  // namespace tovin::content
