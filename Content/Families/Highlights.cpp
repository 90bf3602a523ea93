// Small animations that draw the eye: the invite hint, a finishing rank, the mark for new events, a prize.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Builds four small skeleton animations in code and writes them into the package. Each function
// fills a fresh Skeleton with bones, pictures and named animations, and the tracks refer to bones
// and slots by the same strings, so a bone renamed in one place must be renamed in its tracks too.
// The functions share no state, and build may call them in any order. The rank differs from the
// rest in holding an entrance and an exit for each place.
Skeleton inviteArrow() {
    Skeleton arrow;
    // It points down from above its place, which leaves the caption of a button readable.
    arrow.bone("arrow", "root", {0, -26}, -90, {0.66, 0.66})
        .part("arrow", "arrow", {-4, -32, 76, 64}, [](Canvas& canvas) {
            const Path shape =
                roundPolygon({{-2, 0}, {34, -30}, {34, -13}, {66, -13}, {66, 13}, {34, 13}, {34, 30}}, 5);
            canvas.shape(shape, vertical(kYellow.lighter(0.4), kOrange), kInk, 2.5);
            canvas.gloss(shape);
        });
    arrow.animation("anim").bob("arrow", {0, 7}, 0.8).pulse("arrow", 0.05, 0.8, 0.5);
    return arrow;
}

// Layers go from back to front: ribbons, toothed rim, disc, number. One ribbon is drawn and
// mirrored for the other; its lowest point, 45, fits the box finishingRank gives the picture,
// which reaches down to 50.
void medal(Canvas& canvas, const std::string& place, Color metal) {
    const Path tail = svg("M-19 10L-27 40L-16 36L-8 45L0 14Z");
    canvas.shape(tail + tail.mirrored(), shaded(kRed), kInk, 1.6);
    canvas.shape(star({}, 30, 26.5, 16), shaded(metal, 0.28), metal.darker(0.65), 1.8);
    canvas.shape(circle({}, 20.5), vertical(metal.darker(0.14), metal.lighter(0.3)), metal.darker(0.4), 1.2);
    canvas.text(place, {}, captionStyle(36, metal));
}

Skeleton finishingRank() {
    Skeleton rank;
    // The rays hang on the medal's bone, so they take on its scaling besides their own turning.
    rank.bone("medal", "root").bone("rays", "medal");
    rank.part("rays", "rays", {-64, -64, 128, 128}, [](Canvas& canvas) { sunburst(canvas, {}, 64, kYellow); },
              {kWhite.alpha(0)});
    rank.slot("medal", "medal", "");
    int number = 0;
    for (const Color metal : {kGold, rgb(0xc5d0dc), rgb(0xd98a4a), rgb(0x7fa3c4)}) {
        const std::string place = std::to_string(++number);
        // Rays shine for first place; the other places run the same tracks with 0 and stay dark.
        // The exit starts from this value too, so it picks up where the entrance ended.
        const double glow = number == 1 ? 1 : 0;
        rank.picture(place, {-34, -34, 68, 84}, [=](Canvas& canvas) { medal(canvas, place, metal); });
        rank.animation(place)
            .show("medal", {{0, place}})
            .fade("medal", {{0, 0}, {0.15, 1}})
            .scale("medal", {{0, 2.4, Ease::In}, {0.25, 0.85}, {0.4, 1.1}, {0.55, 1}})
            .fade("rays", {{0.2, 0}, {0.5, glow}})
            .rotate("rays", {{0, 0, Ease::Out}, {1.5, 120}});
        // The exit names the picture again instead of relying on what the entrance showed. Its
        // rays are gone at 0.2, before the medal finishes shrinking at 0.35.
        rank.animation(place + "out")
            .show("medal", {{0, place}})
            .fade("medal", {{0.1, 1}, {0.35, 0}})
            .scale("medal", {{0, 1}, {0.1, 1.15}, {0.35, 0.2}})
            .fade("rays", {{0, glow}, {0.2, 0}});
    }
    return rank;
}

Skeleton newEventMark() {
    Skeleton mark;
    mark.bone("mark", "root").part("mark", "mark", {-26, -26, 52, 52}, [](Canvas& canvas) {
        canvas.shape(star({}, 23, 18, 10), shaded(kRed), kWhite, 2);
        canvas.text("!", {}, captionStyle(30, kRed));
    });
    mark.animation("animation").pulse("mark", 0.1, 1.6, 0, 2).swing("mark", 10, 1.6);
    return mark;
}

// Nothing hides it again, so it ends transparent.
Skeleton starBurst() {
    constexpr int kStars = 22;
    Skeleton burst;
    burst.picture("star", {-22, -22, 44, 44},
                  [](Canvas& canvas) { canvas.shape(star({}, 19, 9.5), shaded(kYellow, 0.3), kOrange.darker(0.3)); });
    Random random;
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "star" + std::to_string(i);
        // Starts spread over 0.35 and a star lives 1.4, so the burst is over by 1.75 at the
        // latest.
        const double start = random.between(0, 0.35), end = start + 1.4;
        // Directions are even and distances random: star 11 of 22 flies at 180 degrees.
        const Point peak = Point::polar(random.between(150, 300), 360.0 * i / kStars);
        burst.bone(name, "root").slot(name, name, "star", {kWhite.alpha(0)});
        // The stepped key holds a star at 0 until its start, where it appears at once; a smooth
        // key would let it show during the wait. It then sinks 70 from its peak, fading over the
        // last 0.5.
        burst.animation("stars")
            .move(name, {{start, {}, Ease::Out}, {start + 0.7, peak, Ease::In}, {end, peak + Point{0, 70}}})
            .scale(name, {{start, 0.2, Ease::Out}, {start + 0.5, random.between(0.6, 1.3)}})
            .rotate(name, {{start, 0, Ease::Linear}, {end, random.between(-170, 170)}})
            .fade(name, {{0, 0, Ease::Step}, {start, 1}, {start + 0.9, 1}, {end, 0}});
    }
    return burst;
}

void build(const Site& site) {
    inviteArrow().write(site.package(), "GameAnimation/arrow");
    finishingRank().write(site.package(), "GameAnimation/rank");
    newEventMark().write(site.package(), "GameAnimation/newanim");
    starBurst().write(site.package(), "luckywheel/stars");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
