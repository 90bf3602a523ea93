// The main menu's map: a fair whose buildings are the buttons, with a sky that never stands still.
#include "Content/Art/Fairground.h"
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/TileMap.h"

namespace tovin::content {
namespace {

// Paints the fair's ground as one backdrop, then lays the buildings, their captions and three
// looping skeletons over it as objects of a tile map 960 by 640 in size. The points here are in
// that map's coordinates and tie the layers together: the gate, tent, mill and mascot are each
// placed or decorated by more than one function, so a shared foot moves them in step. For each
// building addBuilding writes a picture and adds a button and a label. The skeletons are written
// under the name their map object carries, and the map itself is written last, once it holds
// everything.
constexpr Point kGateFoot{480, 338};
constexpr Point kTentFoot{742, 306};
constexpr Point kMillFoot{96, 212};
constexpr Point kGreenCenter{480, 492};
constexpr Point kMascotFoot{484, 504};
// How far a building's picture reaches below its foot, to hold the sign.
constexpr double kApron = 32;

// The foot is where the building stands on the map, while the size is that of its whole picture,
// apron included. A sign must be no higher than the picture below its top edge allows, as it is
// drawn into the same picture and ends flush with its bottom.
struct Building {
    const char* name;
    void (*draw)(Canvas&);
    Point foot;
    Size size;
    Color signColor;
    Size sign{140, 44};
    int captionSize = 25;
};

constexpr int kMascotBreed = 5;

void racersGate(Canvas& canvas) {
    fair::gate(canvas);
    // The negative horizontal scale turns the horse to face the other way; its height keeps the
    // same 0.68.
    canvas.stretched({-2, -30}, -0.68, 0.68, [&] { drawHorse(canvas, 1, HorseStance::Galloping); });
}

const std::array kBuildings{
    Building{"play", racersGate, kGateFoot, {324, 296}, kGreen, {236, 64}, 38},
    Building{"shop", fair::stall, {218, 306}, {192, 200}, kOrange},
    Building{"mini", fair::tent, kTentFoot, {196, 216}, kOrange},
    Building{"inventory", fair::stable, {262, 506}, {220, 184}, kOrange},
    Building{"market", fair::barn, {698, 506}, {212, 184}, kOrange},
};

void racecourse(Canvas& canvas) {
    const Point middle{480, 252};
    const Path track = ellipse(middle, 190, 36);
    // The darker stroke is 4 wider than the sand drawn over it, which leaves a rim of 2 on either
    // side of the track.
    canvas.stroke(track, kSoil.alpha(0.5), 30);
    canvas.stroke(track, rgb(0xe6ac6a), 26);
    canvas.dashed(track, kCream.alpha(0.8), 1.5, 9, 7);
    fence(canvas, {330, 214}, {630, 214}, 16);
    flowers(canvas, Box::around(middle, {200, 22}), 16, 3);
}

void paths(Canvas& canvas) {
    // The ends are written out by hand to meet the buildings: the shop stands at 218, 306 and its
    // path ends at 218, 326. Moving a foot does not move its path, so these numbers have to
    // follow.
    const Path ways =
        svg("M480 330V680M400 466C390 380 330 356 218 326M560 466C570 380 630 356 742 326"
            "M400 500Q350 526 262 520M560 500Q610 526 698 520");
    trail(canvas, ways + ellipse(kGreenCenter, 92, 40), 40);
    canvas.shape(ellipse(kGreenCenter, 76, 28), shaded(kGrass, 0.1), kLeaf, 2);
    for (int angle = 0; angle < 360; angle += 20) {
        // A unit vector stretched by the green's two radii lands on its rim: angle 0 gives 556,
        // 492. Steps of 20 make 18 flowers, and since that is even, pink and white still alternate
        // where the ring closes.
        const Point way = Point::polar(1, angle);
        flower(canvas, kGreenCenter + Point{way.x * 76, way.y * 28}, 5, angle % 40 ? kWhite : kPink);
    }
    // The mascot is a separate skeleton, so its shadow is painted into the ground at the same
    // foot.
    groundShadow(canvas, kMascotFoot, 54, 11);
}

// The badge for news appears at its corner.
void noticeBoard(Canvas& canvas) {
    for (const double x : {160.0, 204.0}) plank(canvas, {x, 590, 10, 56}, kDarkWood, 2);
    plank(canvas, {148, 572, 78, 54});
    card(canvas, {157, 579, 28, 36}, kCream, 3);
    card(canvas, {189, 581, 28, 32}, kWhite, 3);
    canvas.stroke(svg("M163 589h16M163 596h16M163 603h10M195 591h16M195 598h12"), kNavy.alpha(0.5), 2);
}

void pond(Canvas& canvas) {
    const Path water = blob({{-30, 470}, {50, 452}, {122, 478}, {108, 522}, {30, 538}, {-40, 520}});
    canvas.shape(water, vertical(kWater, kWater.lighter(0.35)), kSand, 6);
    canvas.innerShadow(water, {6, {0, 4}, kNavy.alpha(0.35)});
    canvas.stroke(svg("M20 512h26M78 484h20M10 480h14"), kWhite.alpha(0.7), 2);
    canvas.emoji("🦆", {62, 492}, 30);
    rock(canvas, {112, 532}, 26);
}

void vegetablePatch(Canvas& canvas) {
    const Path bed = roundPolygon({{826, 446}, {980, 446}, {980, 536}, {842, 536}}, 12);
    canvas.shape(bed, shaded(kSoil), kSoil.darker(0.3), 2);
    int row = 0;
    for (const char* crop : {"🌽", "🥬", "🍅"}) {
        // Each row shifts 5 to the right for 29 down, following the bed's slanted left edge, which
        // moves 16 over its height of 90.
        const Point first{852 + row * 5, 456 + row * 29};
        canvas.stroke(line(first + Point{-10, 10}, first + Point{130, 10}), kSoil.darker(0.25), 7);
        for (int i = 0; i < 4; ++i) canvas.emoji(crop, first + Point{i * 31, 0}, 25);
        ++row;
    }
    fence(canvas, {838, 552}, {970, 552}, 24);
}

// Later things cover earlier ones, so the order is the depth: flower beds go down before the
// track, trees, bushes and notice board that may overlap them. The mill is painted here, while its
// sails are left to breeze.
void grounds(Canvas& canvas) {
    fair::countryside(canvas, canvas.box(), 190);
    canvas.at(kMillFoot, [&] { fair::mill(canvas); });
    for (const Box bed : {Box{0, 230, 130, 200}, {830, 230, 130, 190}, {120, 560, 720, 70}, {120, 350, 90, 60}}) {
        flowers(canvas, bed, 14, 4.5);
    }
    racecourse(canvas);
    paths(canvas);
    pond(canvas);
    bunting(canvas, {280, 166}, {350, 186}, 12, 15);
    bunting(canvas, {610, 186}, {700, 206}, 14, 15);
    tree(canvas, {22, 290}, 104);
    tree(canvas, {868, 262}, 84, kPink);
    tree(canvas, {936, 290}, 108);
    tree(canvas, {128, 420}, 82, kPink);
    tree(canvas, {838, 428}, 72);
    vegetablePatch(canvas);
    for (const Point foot : {Point{326, 338}, {634, 338}, {150, 520}}) bush(canvas, foot, 52);
    for (const Point foot : {Point{20, 650}, {110, 660}, {200, 664}, {770, 664}, {860, 656}, {945, 646}}) {
        bush(canvas, foot, 130, kLeaf.darker(0.1));
    }
    noticeBoard(canvas);
}

void addBuilding(TileMap& map, const Output& output, const Building& building) {
    // The foot in the picture's own coordinates. For the gate, 324 by 296, it is 162, 264, which
    // leaves the apron's 32 below it.
    const Point foot{building.size.width / 2, building.size.height - kApron};
    // Measured from the foot. A sign 44 high is centred 10 below it and spans -12 to 32; the
    // gate's sign, 64 high, is centred on the foot itself.
    const Point signCenter{0, kApron - building.sign.height / 2};
    output.picture("UI/" + std::string(building.name) + ".png", building.size, [&](Canvas& canvas) {
        canvas.at(foot, [&] {
            building.draw(canvas);
            button(canvas, Box::around(signCenter, building.sign), building.signColor);
        });
    });

    const auto spot = [](Point point) { return Box{point.x, point.y, 0, 0}; };
    // Colour channels run from 0 to 1 here but are stored as whole numbers up to 255, with the
    // fraction cut off: 0.5 becomes 127.
    const auto channel = [](double value) { return std::to_string(static_cast<int>(value * 255)); };
    const Color stroke = building.signColor.darker(0.62);
    // The button sits at the middle of the picture, not at the foot: for the gate, 338 + 148 - 264
    // puts it at height 222.
    map.object("button",
               {.name = building.name, .box = spot(building.foot + Point{0, building.size.height / 2 - foot.y})});
    map.object("label", {.name = building.name,
                         .box = spot(building.foot + signCenter - Point{0, 3}),
                         .properties = {{"size", std::to_string(building.captionSize)},
                                        {"r", "255"},
                                        {"g", "255"},
                                        {"b", "255"},
                                        {"stroke", "true"},
                                        {"r1", channel(stroke.r)},
                                        {"g1", channel(stroke.g)},
                                        {"b1", channel(stroke.b)}}});
}

// Everything that moves behind the buildings, placed from the map's upper left corner.
Skeleton breeze() {
    constexpr double kSeconds = 48;
    Skeleton scene;
    // This must stay a reference; tracks added to a copy would not reach the scene.
    Animation& idle = scene.animation("idle");
    // The count runs on from the clouds to the pennants, giving cloud1 to cloud3 and pennant4 to
    // pennant6. It also sets the offset of their movements, so neighbours do not move in step.
    int number = 0;
    for (const auto& [place, width] : {std::pair<Point, double>{{170, 52}, 110}, {{470, 34}, 84}, {{800, 66}, 124}}) {
        const std::string name = "cloud" + std::to_string(++number);
        scene.bone(name, "root", place).part(name, name, {-66, -40, 132, 70}, [width](Canvas& canvas) {
            cloud(canvas, {}, width);
        });
        idle.bob(name, {46, 0}, kSeconds, number * 0.3);
    }
    scene.bone("balloon", "root", {682, 62}).part("balloon", "balloon", {-38, -42, 76, 96}, fair::airBalloon);
    // The same foot and hub offset as the painted mill keep the sails on it.
    scene.bone("sails", "root", kMillFoot + fair::kMillHub)
        .part("sails", "sails", {-56, -56, 112, 112}, fair::millSails);
    idle.bob("balloon", {4, 9}, kSeconds, 0, 8).swing("balloon", 3, kSeconds, 0.25, 6).spin("sails", kSeconds, 5);

    for (const auto& [top, color] : {std::pair{kGateFoot + fair::kGatePoles[0], kYellow},
                                     {kGateFoot + fair::kGatePoles[1], kGreen},
                                     {kTentFoot + fair::kTentPole, kRed}}) {
        const std::string name = "pennant" + std::to_string(++number);
        // The box starts at the bone, so the cloth hangs from the pole's top and swings about that
        // point.
        scene.bone(name, "root", top).part(name, name, {0, 0, 42, 26}, [color](Canvas& canvas) {
            fair::pennant(canvas, color);
        });
        idle.swing(name, 6, kSeconds, number * 0.3, 30);
    }
    return scene;
}

Skeleton glitter() {
    Skeleton scene;
    scene.picture("spark", {-14, -14, 28, 28}, [](Canvas& canvas) { sparkle(canvas, {}, 12); });
    double start = 0.1;
    for (const Point place : {Point{-26, -216}, {108, -22}, {30, -176}, {-106, 14}}) {
        const std::string name = "spark" + std::to_string(static_cast<int>(start * 10));
        scene.bone(name, "root", place).slot(name, name, "spark");
        // A spark lasts 0.8 and the next starts 0.9 later, so they never overlap. The last is gone
        // at 3.6, and the closing key at 4 gives all of them the same length.
        scene.animation("idle").scale(name, {{0, 0}, {start, 0}, {start + 0.35, 1}, {start + 0.8, 0}, {4, 0}});
        start += 0.9;
    }
    return scene;
}

Skeleton mascot() {
    Skeleton pony = horseSkeleton(kMascotBreed);
    // A single key holds this scale throughout the idle.
    pony.animation("idle").scale("root", {{0, 0.76}});
    return pony;
}

// The name serves as both object and atlas, so it must match the file written under UI/, and that
// skeleton needs an animation called "idle".
void addAnimation(TileMap& map, const std::string& group, const std::string& name, Point place) {
    map.object(group, {.name = name,
                       .box = {place.x, place.y, 0, 0},
                       .type = "1",
                       .properties = {{"atlas", name}, {"action", "idle"}, {"loop", "true"}}});
}

void build(const Site& site) {
    const Output package = site.package();
    TileMap map(15, 10, {64, 64});
    map.backdrop("grounds", "fairground.jpg", grounds);
    for (const Building& building : kBuildings) addBuilding(map, package, building);
    breeze().write(package, "UI/breeze");
    // Placed at the origin because its bones already use map coordinates; glitter's are measured
    // from the gate's foot.
    addAnimation(map, "deco1", "breeze", {});
    mascot().write(package, "UI/mascot");
    addAnimation(map, "deco1", "mascot", kMascotFoot);
    glitter().write(package, "UI/glitter");
    addAnimation(map, "deco2", "glitter", kGateFoot);
    map.write(package, "UI/newmain.tmx");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
