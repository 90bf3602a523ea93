/*
 * Draws a pony in profile, facing left, as a stack of parts that can be turned on their joints.
 * horseParts lists the parts from back to front, and each holds its bounds, its joint and a
 * drawing that keeps its own copy of what it needs. Everything uses the coordinates of the
 * standing pony, with y growing downwards, so a part's shape, its box and its joint in horseJoints
 * have to be changed together. Legs, body and head are built alike: first a wide edge stroke, then
 * the hide over its inner half, then the details.
 */
#include "Content/Art/HorseParts.h"

#include <algorithm>

#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Parts that have a hide are stroked at twice this width. The hide then covers the inner half,
// which leaves an edge of 2.6 outside the shape.
constexpr double kEdge = 2.6;
constexpr Color kOutline = rgb(0x381a14);
constexpr Color kLeather = rgb(0x8a4a26);

// Spreads the hair colours evenly from root to tip. The number of stops so far is the index of the
// next, so three colours land at 0, 0.5 and 1. At least two colours are needed, as the last index
// is the divisor.
Paint hairPaint(const Breed& breed, Point root, Point tip) {
    std::vector<Paint::Stop> stops;
    stops.reserve(breed.hair.size());
    const auto last = static_cast<double>(breed.hair.size() - 1);
    for (const Color color : breed.hair) stops.push_back({static_cast<double>(stops.size()) / last, color});
    return linear(root, tip, stops);
}

void hair(Canvas& canvas, const Breed& breed, const Path& lock, const Path& strands) {
    const Box box = lock.bounds();
    canvas.shape(lock, hairPaint(breed, box.at(0.4, 0.1), box.at(0.6, 0.9)), kOutline, kEdge);
    canvas.clipped(lock, [&] {
        canvas.stroke(strands, kOutline.alpha(0.28), 1.6);
        canvas.stroke(strands.moved({2.2, -1.6}), kWhite.alpha(0.3), 2);
    });
}

// One pattern lies over the whole pony, so it runs on from part to part.
Path markings(Breed::Marking marking) {
    static const std::vector<Point> places{{36, -64},  {44, -52},  {31, -49}, {38, -39},   {-22, -50}, {-12, -41},
                                           {-14, -76}, {-24, -66}, {22, -37}, {-10, -104}, {-15, -94}, {33, -24}};
    Path path;
    switch (marking) {
        case Breed::Marking::Plain: break;
        case Breed::Marking::Dapples:
            for (const Point place : places) path += circle(place, 4.2) + circle(place + Point{6, 5}, 1.8);
            break;
        case Breed::Marking::Spots:
            // The angle depends on x, which varies the spots without any randomness: x = 36 turns
            // one by 324 degrees, x = 44 by 396.
            for (const Point place : places) path += ellipse(place, 3.6, 2.8).rotated(place.x * 9, place);
            break;
        case Breed::Marking::Stars:
            for (std::size_t i = 0; i < places.size(); ++i) path += star(places[i], i % 2 ? 3.4 : 6, i % 2 ? 1.5 : 2.6);
            break;
        case Breed::Marking::Patches:
            path = blob({{28, -80}, {56, -70}, {52, -42}, {38, -44}, {28, -54}}) +
                   blob({{-36, -66}, {-18, -68}, {-10, -52}, {-16, -38}, {-36, -40}}) +
                   blob({{-38, -128}, {-14, -142}, {2, -116}, {-12, -98}, {-34, -102}});
            break;
        case Breed::Marking::Stripes:
            for (const double x : {-22, -11, 29, 39}) path += svg("M-3-82Q-6-58 1-38Q1-60 5-82Z").moved({x, 0});
            for (const double y : {-122, -111, -100, -84}) path += svg("M2-4Q-8-3-19 3Q-8 3 2 3Z").moved({0, y});
            // These bands cross the whole figure from x = -40 to 60, and the clip in hide leaves
            // the piece on the leg being drawn. The upper one starts at -27, just below the belly
            // at -28, so the body stays free of them.
            for (const double y : {-27, -18}) path += rect({-40, y, 100, 4});
            break;
        case Breed::Marking::Flames:
            path =
                svg("M-34-28V-52Q-26-48-23-42Q-22-52-16-57Q-14-44-6-40H22Q29-46 28-58Q35-52 36-45Q43-52 42-64"
                    "Q52-54 54-28Z");
            break;
    }
    // Plain leaves the path empty, so hide paints nothing over the coat.
    return path;
}

// Paints the coat, then the markings clipped to the shape. The pattern is not shifted to fit the
// part, or it would no longer meet up across the joints.
void hide(Canvas& canvas, const Breed& breed, const Path& shape) {
    canvas.fill(shape, breed.coat);
    canvas.clipped(shape, [&] { canvas.fill(markings(breed.marking), breed.markingColor); });
}

void roundOff(Canvas& canvas, const Path& shape) {
    canvas.innerShadow(shape, {5, {-2, -7}, rgb(0x50203c, 0.26)});
    canvas.innerShadow(shape, {3, {1, 4}, kWhite.alpha(0.3)});
}

void leg(Canvas& canvas, const Breed& breed, Point hip, bool far) {
    // Near hips at y = -44 put the foot at 1, far hips at -47 put it at -2, so the far pair stands
    // a little further back on the ground.
    const Point foot{hip.x, hip.y + 45};
    const Path shape =
        svg("M-10-46C-10-58 11-58 11-46C11-34 7-26 8-14L10-3Q10-1 7-1H-9Q-12-1-11.5-4L-8-15C-7-26-10-34-10-46Z")
            .moved(foot);
    canvas.stroke(shape, kOutline, 2 * kEdge);
    hide(canvas, breed, shape);
    // The order matters here: the sock runs down to the sole and the hoof covers its lower end,
    // while the shades come last so that they darken sock and hoof as well.
    canvas.clipped(shape, [&] {
        if (breed.socks) canvas.fill(svg("M-14-21L-5-19L-1-23L3-19L14-22V0H-14Z").moved(foot), *breed.socks);
        canvas.shape(svg("M-14-10Q0-7 14-10V2H-14Z").moved(foot), rgb(0x6a4c44), kOutline, 1.4);
        canvas.stroke(line({-7, -5.5}, {-3, -5}).moved(foot), kWhite.alpha(0.4), 1.8);
        canvas.fill(shape, horizontal({{0.45, kOutline.alpha(0)}, {1, kOutline.alpha(0.2)}}));
        if (far) canvas.fill(shape, kOutline.alpha(0.24));
    });
    // Covers the pale fringe that the hide leaves around a dark hoof.
    canvas.stroke(shape, kOutline, 1);
}

void saddle(Canvas& canvas, const Breed& breed) {
    // The girth goes first because the blanket has to hide its upper end: the strap starts at -50
    // and the blanket reaches down to -47.
    canvas.shape(svg("M5-50H13V-28H5Z"), kLeather, kOutline, 1.4);
    const Path blanket = svg("M-5-77Q10-73 27-78L26-56Q26-47 18-47H2Q-6-47-6-56Z");
    canvas.shape(blanket, shaded(breed.blanket, 0.14), kOutline, 1.8);
    canvas.dashed(svg("M-2-70V-57Q-2-51 3-51H17Q22-51 22-57V-70"), kWood, 1.5, 2, 3);
    const Path seat = svg("M-3-82Q0-85 4-80Q12-76 20-82Q26-87 26-80Q24-72 19-70Q19-60 10-60Q2-60 2-70Q-4-74-3-82Z");
    canvas.shape(seat, shaded(kLeather, 0.25), kOutline, 1.8);
    canvas.shape(circle({10.5, -68}, 2.2), kGold, kOutline, 0.8);
}

void body(Canvas& canvas, const Breed& breed) {
    const Path shape =
        svg("M-29-54C-29-72-14-78 0-76C12-74 20-78 30-77C44-76 51-65 50-52C49-36 38-28 24-28H-2"
            "C-18-28-29-37-29-54Z");
    canvas.stroke(shape, kOutline, 2 * kEdge);
    hide(canvas, breed, shape);
    canvas.innerShadow(shape, {5, {-2, -8}, rgb(0x50203c, 0.26)});
    canvas.stroke(svg("M32-72Q41-70 44-63"), kWhite.alpha(0.4), 3);
}

// Both the part that strokes the neck's edge and the one that paints its hide take their outline
// from here, since the two must match exactly.
Path neckShape() {
    return svg("M-27-58C-29-74-34-86-36-100C-36-120-6-122-4-102C-3-88 0-80 2-66C2-48-25-44-27-58Z");
}

void neck(Canvas& canvas, const Breed& breed) {
    hide(canvas, breed, neckShape());
    canvas.fill(neckShape(), linear({-22, -90}, {-18, -68}, kOutline.alpha(0.3), kOutline.alpha(0)));
}

void ear(Canvas& canvas, const Breed& breed, Color coat) {
    canvas.shape(svg("M-24-128C-26-140-19-149-12-153C-6-145-5-134-11-124Z"), coat, kOutline, kEdge);
    canvas.fill(svg("M-19-130C-20-137-17-143-13-146C-10-140-10-134-14-128Z"), breed.muzzle.mixed(kPink, 0.45));
}

void head(Canvas& canvas, const Breed& breed) {
    const Path shape =
        svg("M-28-137C-12-137-2-125-2-110C-2-96-12-87-26-84C-34-82-40-77-51-77C-64-77-71-85-71-95"
            "C-71-104-64-109-57-114C-53-128-43-137-28-137Z");
    canvas.stroke(shape, kOutline, 2 * kEdge);
    hide(canvas, breed, shape);
    canvas.clipped(shape, [&] {
        // The blaze comes before the muzzle, which covers its lower end: the blaze reaches down to
        // -102 and the muzzle begins at -111.
        if (breed.blaze) canvas.fill(svg("M-50-136Q-41-128-46-117Q-48-110-46-102L-66-104Z"), rgb(0xfffcf4));
        canvas.fill(ellipse({-57, -91}, 21, 20), breed.muzzle);
        canvas.fill(circle({-22, -97}, 8), radial({-22, -97}, 8, rgb(0xff6c7c, 0.55), rgb(0xff6c7c, 0)));
    });
    roundOff(canvas, shape);
    canvas.clipped(shape, [&] {
        // The straps are drawn after the rounding, so its shadows do not tint them. The 4.6 stroke
        // beneath the 2.6 one leaves an outline of 1 on either side.
        const Path straps = svg("M-56-115Q-36-108-33-80M-36-92Q-12-84-5-122");
        canvas.stroke(straps, kOutline, 4.6);
        canvas.stroke(straps, kLeather.lighter(0.12), 2.6);
    });
    canvas.shape(circle({-35.5, -92}, 2.8), kGold, kOutline, 1.1);
    canvas.fill(ellipse({-62, -98}, 2.2, 3.3).rotated(20, {-62, -98}), kOutline.alpha(0.85));
}

// White, pupil, lid, creases and tear are all placed from this point. If it moves, the box in
// horseFace must still hold them.
constexpr Point kEye{-28, -113};

// Draws the white, then iris, pupil and glints about a centre shifted by the glance and clipped to
// the white. `pupil` scales that group: 0.45 shrinks the iris from 7 by 9 to about 3 by 4.
void openEye(Canvas& canvas, double pupil, Point glance) {
    const Path white = ellipse(kEye, 9.5, 11.5);
    canvas.shape(white, kWhite, kOutline, 1.6);
    canvas.clipped(white, [&] {
        canvas.at(kEye + glance, pupil, [&] {
            canvas.fill(ellipse({}, 7, 9), vertical(rgb(0x241010), rgb(0x94501e)));
            canvas.fill(ellipse({0, -0.5}, 4.4, 5.8), rgb(0x1a0c0c));
            canvas.fill(circle({-2.2, -4}, 2.9) + circle({2.8, 3.8}, 1.3), kWhite);
        });
    });
}

// The lid comes down to the line between two heights on the eye's front and back.
void eyelid(Canvas& canvas, const Breed& breed, double front, double back) {
    // The pony faces left, so the front is at x = -12. The other three sides lie beyond the clip,
    // which lets the stroke show along the lower edge alone. Fierce, with 0 in front and -10
    // behind, slants down towards the nose; Sad slants the other way.
    const Path lid = polygon({{-12, -14}, {12, -14}, {12, back}, {-12, front}}).moved(kEye);
    canvas.clipped(ellipse(kEye, 9.8, 11.8), [&] { canvas.shape(lid, breed.coat.darker(0.1), kOutline, 2.2); });
}

void eye(Canvas& canvas, const Breed& breed, Face face) {
    const auto crease = [&](const char* data) {
        // The pale edge keeps a shut eye visible on a dark coat.
        canvas.stroke(svg(data).moved(kEye), kWhite.alpha(0.35), 5);
        canvas.stroke(svg(data).moved(kEye), kOutline, 2.8);
    };
    switch (face) {
        case Face::Awake: return openEye(canvas, 1, {-2, 0.5});
        case Face::Asleep: return crease("M-8 1Q0 9 8 1");
        case Face::Happy: return crease("M-8 4Q0-9 8 4");
        case Face::Scared: return openEye(canvas, 0.45, {-1, 0});
        case Face::Fierce: openEye(canvas, 0.85, {-2, 2}); return eyelid(canvas, breed, 0, -10);
        case Face::Sad:
            openEye(canvas, 1, {-1.5, 3});
            eyelid(canvas, breed, -8, 1);
            return canvas.shape(svg("M6 9Q12 18 6 20Q0 18 6 9Z").moved(kEye), kSky.lighter(0.4), kNavy, 1);
        case Face::Dizzy:
            canvas.shape(ellipse(kEye, 9.5, 11), kWhite, kOutline, 1.6);
            // This case has to stay last, as a later label could not jump past the vector's
            // initialisation.
            std::vector<Point> spiral(14);
            // Radius and angle grow together. The last of the 14 points has radius 7.8 and angle
            // 715, almost two turns, and still fits inside the white.
            for (int i = 0; i < std::ssize(spiral); ++i) spiral[i] = kEye + Point::polar(0.6 * i, 55 * i);
            return canvas.stroke(curve(spiral), kOutline, 1.8);
    }
}

void mouth(Canvas& canvas, Face face) {
    const auto open = [&](const Path& shape) {
        canvas.shape(shape, rgb(0x8c2430), kOutline, 1.5);
        // The tongue is one fixed circle, cut to the shape by the clip. In the scared mouth, which
        // ends near -80, it shows from -83.5 down.
        canvas.clipped(shape, [&] { canvas.fill(circle({-50, -77}, 6.5), kPink); });
    };
    switch (face) {
        case Face::Happy: return open(svg("M-62-88Q-52-86-43-92Q-43-80-52-80Q-59-80-62-88Z"));
        case Face::Scared: return open(ellipse({-53, -85}, 5, 4.6));
        case Face::Fierce:
            return canvas.shape(svg("M-62-87Q-52-86-43-91Q-43-82-52-82Q-59-82-62-87Z"), kWhite, kOutline, 1.5);
        case Face::Sad: return canvas.stroke(svg("M-61-85Q-52-90-45-83"), kOutline, 2);
        case Face::Dizzy:
            canvas.shape(svg("M-56-85V-78Q-52-72-48-78V-86Z"), kPink, kOutline, 1.3);
            return canvas.stroke(svg("M-62-86Q-58-83-54-86T-44-87"), kOutline, 2);
        default: return canvas.stroke(svg("M-62-86Q-51-81-44-90"), kOutline, 2);
    }
}

void horn(Canvas& canvas) {
    const Path shape = svg("M-48-128L-56-162L-36-134Z");
    canvas.shape(shape, horizontal(kCream, kGold), kOutline, 2);
    canvas.clipped(shape, [&] { canvas.stroke(svg("M-52-135L-38-141M-54-143L-42-149"), kWood, 1.5); });
}

void crown(Canvas& canvas) {
    canvas.at({-35, -141}, 1, -14, [&] {
        canvas.shape(svg("M-10 0L-13-15L-5-9L0-18L5-9L13-15L10 0Z"), shaded(kGold, 0.3), kOutline, 2);
        canvas.fill(circle({0, -5}, 2.6), kPurple);
    });
}

void wing(Canvas& canvas) {
    const Path shape = svg("M2-64C-2-86 18-108 52-114Q56-102 45-97Q54-90 40-83Q46-74 31-71Q32-61 18-62Q8-56 2-64Z");
    canvas.shape(shape, linear({40, -108}, {8, -60}, kWhite, rgb(0xcfe0f8)), kOutline, 2.2);
    canvas.stroke(svg("M45-97Q34-92 26-91M40-83Q28-80 20-81M31-71Q22-70 15-73"), kOutline.alpha(0.5), 1.6);
}

// The part shares its joint's name. Its box reaches 50 below the hip, enough for a foot at 45 and
// the edge around it. The drawing copies the breed, so it may outlive the reference passed in.
HorsePart legPart(const Breed& breed, const std::string& name, bool far) {
    const Point hip = horseJoint(name).at;
    return {name, name, {hip.x - 16, hip.y - 14, 32, 64}, [=](Canvas& canvas) { leg(canvas, breed, hip, far); }};
}

// The box is the lock's own, grown by 4 to hold the edge; the strands need no room, as they are
// clipped to the lock. The drawing keeps the two pointers and not the text, so pass string
// literals.
HorsePart hairPart(const Breed& breed, const std::string& name, const char* lock, const char* strands) {
    return {name, name, svg(lock).bounds().inset(-4),
            [=](Canvas& canvas) { hair(canvas, breed, svg(lock), svg(strands)); }};
}

void addGift(std::vector<HorsePart>& parts, Breed::Gift gift) {
    if (gift == Breed::Gift::Horn) parts.push_back({"horn", "head", {-60, -168, 30, 44}, horn});
    if (gift == Breed::Gift::Crown) parts.push_back({"crown", "head", {-56, -164, 38, 32}, crown});
    if (gift == Breed::Gift::Wings) parts.push_back({"wing", "wing", {-4, -118, 62, 64}, wing});
}

}  // namespace

const std::vector<HorseJoint>& horseJoints() {
    // Built on the first call and then shared. The near legs stand 13 further out than the far
    // ones, so that all four can be seen.
    static const std::vector<HorseJoint> joints{
        {"figure", "root", {}},
        {"body", "figure", {10, -54}},
        {"farFore", "body", {-2, -47}},
        {"farHind", "body", {22, -47}},
        {"fore", "body", {-15, -44}},
        {"hind", "body", {35, -44}},
        {"tail", "body", {44, -66}},
        {"wing", "body", {8, -66}},
        {"neck", "body", {-12, -62}},
        {"mane", "neck", {-14, -122}},
        {"head", "neck", {-20, -102}},
        {"ear", "head", {-17, -127}},
        {"forelock", "head", {-26, -136}},
    };
    return joints;
}

const HorseJoint& horseJoint(const std::string& name) {
    // The name must be one from horseJoints, as the element found is returned directly and there
    // is no fallback.
    return *std::ranges::find(horseJoints(), name, &HorseJoint::name);
}

HorsePart horseFace(const Breed& breed, Face face) {
    return {"face", "head", {-66, -128, 52, 56}, [=](Canvas& canvas) {
                eye(canvas, breed, face);
                mouth(canvas, face);
            }};
}

std::vector<HorsePart> horseParts(const Breed& breed, Face face) {
    // The inner closure copies the breed and the function pointer, so the drawing does not depend
    // on this call once it has returned.
    const auto of = [&](void (*draw)(Canvas&, const Breed&)) { return [=](Canvas& canvas) { draw(canvas, breed); }; };
    // The order hides the joins: the legs come before the body that covers their hips, the mane
    // before the neck, and the far ear before the head.
    std::vector<HorsePart> parts{
        hairPart(breed, "tail",
                 "M39-68C43-87 65-85 65-62C65-50 61-44 67-33Q60-32 57-37Q57-29 60-24C44-27 43-42 46-52Q47-62 39-62Z",
                 "M50-75Q60-68 56-52Q54-44 57-37"),
        legPart(breed, "farFore", true),
        legPart(breed, "farHind", true),
        legPart(breed, "fore", false),
        legPart(breed, "hind", false),
        hairPart(breed, "mane",
                 "M-22-138C-4-144 10-132 12-118L7-119C16-111 17-102 15-94L11-98C16-88 13-78 6-71L-14-84Z",
                 "M-6-132Q4-128 7-119M0-114Q9-107 11-98M0-96Q7-88 6-78"),
        // The neck's edge lies behind the body and its hide in front, so the two join without a line.
        {"neckEdge",
         "neck",
         {-40, -122, 46, 78},
         [](Canvas& canvas) { canvas.stroke(neckShape(), kOutline, 2 * kEdge); }},
        {"body", "body", {-34, -82, 88, 58}, of(body)},
        {"neck", "neck", {-40, -122, 46, 78}, of(neck)},
        {"saddle", "body", {-10, -88, 40, 64}, of(saddle)},
        {"farEar",
         "head",
         {-48, -158, 30, 38},
         [=](Canvas& canvas) {
             // The same ear, 17 further forward. It hangs on "head" and not on "ear", so it does
             // not flick with the near one.
             canvas.at({-17, 0}, [&] { ear(canvas, breed, breed.coat.darker(0.22)); });
         }},
        {"head", "head", {-76, -142, 78, 70}, of(head)},
        horseFace(breed, face),
        {"ear", "ear", {-30, -158, 28, 38}, [=](Canvas& canvas) { ear(canvas, breed, breed.coat); }},
        hairPart(breed, "forelock",
                 "M-19-134C-24-147-46-146-54-133Q-58-126-62-123Q-53-120-47-126Q-47-122-48-119Q-39-122-36-129Q-26-126-"
                 "19-134Z",
                 "M-30-139Q-42-136-47-126"),
    };
    addGift(parts, breed.gift);
    return parts;
}

}  // namespace tovin::content
