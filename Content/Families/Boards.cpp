// The race boards: the course in its landscape, in summer and in autumn, and the marbles that colour the ladders.
#include <fmt/format.h>

#include "Content/Art/Course.h"
#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/TileMap.h"

namespace tovin::content {
namespace {

// Paints the race maps and writes each as a tile map, with the moving pieces in a skeleton of
// their own. A Season carries the colours and emoji that set summer apart from autumn, and the
// same drawing code serves both. build passes a season and its courses to writeBoards, which
// paints the landscape and then the course into one backdrop, and adds objects for the cells and
// rung numbers. Still scenery and moving parts meet at shared points such as kMillFoot and kPond.
// What is painted later covers what came before, so the order of the calls is the depth of the
// scene.
struct Season {
    Color sky;
    Color grass;
    std::array<Color, 3> leaves;
    const char* crop;
    // What drifts over the meadow.
    const char* drifter;
};

// The scattered bushes and far trees draw from the first two leaf colours; the third, pink here,
// is an accent that only fairground uses.
constexpr Season kSummer{kSky, kGrass, {kLeaf, rgb(0x6cbf3f), rgb(0xf79ac0)}, "🌻", "🦋"};
constexpr Season kAutumn{rgb(0x8fc3e6), rgb(0xbfc253), {rgb(0xe8862a), rgb(0xd5532c), rgb(0xf0b932)}, "🍄", "🍂"};

constexpr Box kMap{0, 0, Course::kMapSize.width, Course::kMapSize.height};
constexpr double kHorizon = 150;
// These three points are used twice: the landscape draws the still part there, and breeze hangs
// the sails, the pennant and the duck from the same point. Move a part through its constant, or
// the two come apart.
constexpr Point kMillFoot{1330, 146};
constexpr Point kTentFoot{150, 420};
constexpr Point kPond{84, 1020};

// Works from back to front: sky, two rows of hills, meadow, then the trees along the horizon. The
// farther hills take on some of the sky's colour, so that they look more distant.
void distance(Canvas& canvas, const Season& season) {
    canvas.fill(rect({0, 0, kMap.width, kHorizon}), vertical(season.sky, kCream.mixed(season.sky, 0.25)));
    hills(canvas, {0, 62, kMap.width, 120}, season.grass.mixed(season.sky, 0.55), 40, 5);
    hills(canvas, {0, 100, kMap.width, 90}, season.grass.mixed(season.leaves[0], 0.35), 26, 4);
    meadow(canvas, {0, kHorizon, kMap.width, kMap.height - kHorizon}, season.grass);
    // The loop runs 40 past the right edge, so that the uneven steps of 44 to 70 leave no bare gap
    // there.
    for (double x = 0; x < kMap.width + 40; x += canvas.random().between(44, 70)) {
        const Point foot{x, kHorizon + canvas.random().between(2, 10)};
        const Color leaves = season.leaves[canvas.random().below(2)];
        // No tree within 90 of the mill, that is from x 1240 to 1420, where it would crowd the
        // building. The bushes below have no such limit.
        if (std::abs(x - kMillFoot.x) > 90 && canvas.random().below(5) < 2) {
            tree(canvas, foot, canvas.random().between(70, 104), leaves);
        }
        // Drawn after the tree and 4 lower, so that the bush covers the foot of the trunk.
        bush(canvas, foot + Point{10, 4}, 80, leaves);
    }
    canvas.at(kMillFoot, [&] { fair::mill(canvas); });
}

// All coordinates in here count from kPond. The water reaches to -170, which is x -86 on the map,
// so the pond runs out of the picture at the left edge.
void pond(Canvas& canvas) {
    canvas.at(kPond, [&] {
        const Path water = blob({{-170, -70}, {-40, -92}, {60, -50}, {70, 20}, {130, 90}, {20, 140}, {-170, 110}});
        canvas.shape(water, vertical(kWater.darker(0.1), kWater.lighter(0.25)), kSand, 12);
        canvas.innerShadow(water, {10, {0, 8}, kNavy.alpha(0.4)});
        for (const Point at : {Point{-70, -40}, {10, -10}, {-50, 70}, {50, 90}}) {
            canvas.stroke(curve({at, at + Point{12, 4}, at + Point{24, 0}, at + Point{36, 4}}), kWhite.alpha(0.7), 3);
        }
        // The leaf is squashed about the origin first and moved afterwards; in the other order the
        // scaling would shift its place as well.
        canvas.shape(sector({}, 24, 20, 340).scaled(1, 0.5).moved({-10, 104}), kLeaf, kLeaf.darker(0.4));
        flower(canvas, {-16, 98}, 9, kPink);
        rock(canvas, {88, -18}, 44);
        for (const Point foot : {Point{-60, -88}, {30, -70}, {140, 110}}) tuft(canvas, foot, 36);
    });
}

void fairground(Canvas& canvas, const Season& season) {
    // The names fit summer only: they stand for the leaf colours 0, 1 and 2, and in autumn green
    // is an orange.
    const auto& [green, light, accent] = season.leaves;
    tree(canvas, {40, 290}, 170, light);
    tree(canvas, {265, 250}, 130, accent);
    tree(canvas, {1670, 250}, 130, accent);
    tree(canvas, {1880, 280}, 170, green);
    canvas.at(kTentFoot, [&] { fair::tent(canvas); });
    canvas.at({1775, 420}, [&] { fair::stall(canvas); });
    tree(canvas, {70, 890}, 160, green);
    tree(canvas, {1860, 900}, 160, accent);
    tree(canvas, {1810, 1010}, 150, light);
    for (const Point foot : {Point{30, 470}, {190, 850}, {1900, 470}, {1740, 850}}) bush(canvas, foot, 84, green);
    for (const Point foot : {Point{250, 470}, {1665, 470}, {330, 1160}, {372, 1174}, {1500, 1160}, {1542, 1174}}) {
        groundShadow(canvas, foot, 20, 7);
        // An emoji is placed by its middle, so it is lifted 24, nearly half its size of 52, to
        // stand on its shadow.
        canvas.emoji(season.crop, foot - Point{0, 24}, 52);
    }
}

void foreground(Canvas& canvas, const Season& season) {
    // Both ends lie 10 outside the map, so that the fence seems to go on.
    fence(canvas, {-10, 1262}, {kMap.width + 10, 1262}, 54);
    for (double x = 0; x < kMap.width; x += 320) bunting(canvas, {x, 1212}, {x + 320, 1212}, 16, 24);
    // The bushes stand at 1322, below the 1280 rows of the map, so only their upper parts show
    // along the bottom edge.
    for (double x = 0; x < kMap.width + 60; x += canvas.random().between(90, 150)) {
        bush(canvas, {x, 1322}, canvas.random().between(110, 150), season.leaves[canvas.random().below(2)]);
    }
}

void landscape(Canvas& canvas, const Season& season) {
    distance(canvas, season);
    // Flowers start 30 below the horizon and stop 30 above the bottom edge. They come before the
    // pond, whose water then covers those that fall inside it.
    flowers(canvas, {0, kHorizon + 30, kMap.width, kMap.height - kHorizon - 60}, 260, 6);
    pond(canvas);
    fairground(canvas, season);
    foreground(canvas, season);
}

// Everything that moves, placed from the map's upper left corner. It keeps clear of the course.
Skeleton breeze(const Season& season) {
    // Every movement of idle is given this one length, because the maps play it in a loop and the
    // parts should come round together.
    constexpr double kSeconds = 48;
    Skeleton scene;
    Animation& idle = scene.animation("idle");
    scene.picture("cloud", {-76, -46, 152, 80}, [](Canvas& canvas) { cloud(canvas, {}, 130); });
    // The season is captured by value, so the drawing holds no reference that could outlive this
    // call.
    scene.picture("drifter", {-20, -20, 40, 40}, [season](Canvas& canvas) { canvas.emoji(season.drifter, {}, 32); });
    // One count runs through clouds and drifters, which gives cloud1 to cloud4 and drifter5 to
    // drifter7. It keeps bone names unique, and times 0.3 it sets the neighbours out of step: 0.3
    // for cloud1, 1.5 for drifter5.
    int number = 0;
    const auto add = [&](const std::string& picture, Point place) {
        std::string name = picture + std::to_string(++number);
        scene.bone(name, "root", place).slot(name, name, picture);
        return name;
    };
    for (const Point place : {Point{230, 34}, {700, 28}, {1150, 24}, {1620, 32}}) {
        const std::string name = add("cloud", place);
        idle.bob(name, {60, 0}, kSeconds, number * 0.3);
    }
    for (const Point place : {Point{110, 520}, {1790, 760}, {560, 1150}}) {
        const std::string name = add("drifter", place);
        idle.bob(name, {44, 18}, kSeconds, number * 0.3, 5).swing(name, 22, kSeconds, 0, 24);
    }
    scene.bone("balloon", "root", {520, 54}).part("balloon", "balloon", {-38, -42, 76, 96}, fair::airBalloon);
    scene.bone("sails", "root", kMillFoot + fair::kMillHub)
        .part("sails", "sails", {-56, -56, 112, 112}, fair::millSails);
    scene.bone("pennant", "root", kTentFoot + fair::kTentPole)
        .part("pennant", "pennant", {0, 0, 42, 26}, [](Canvas& canvas) { fair::pennant(canvas, kOrange); });
    scene.bone("duck", "root", kPond + Point{-20, 20}).part("duck", "duck", {-38, -34, 76, 68}, [](Canvas& canvas) {
        canvas.emoji("🦆", {}, 54);
        // Water painted over the lower part of the emoji makes the duck seem to float.
        canvas.fill(ellipse({0, 23}, 30, 10), kWater.lighter(0.2));
        canvas.stroke(ellipse({0, 20}, 33, 9), kWhite.alpha(0.6), 2);
    });
    idle.bob("balloon", {4, 8}, kSeconds, 0, 8).spin("sails", kSeconds, 5).swing("pennant", 6, kSeconds, 0, 30);
    idle.bob("duck", {26, 5}, kSeconds, 0, 3).swing("duck", 4, kSeconds, 0, 16);
    return scene;
}

// Puts a named point, a box without size, on each cell. Indexes count from 0 but names from 1, so
// side 0, rung 2 becomes "1-3".
void addCells(TileMap& map, const Course& course) {
    const auto add = [&](const char* group, const std::string& name, Point place) {
        map.object(group, {.name = name, .box = {std::round(place.x), std::round(place.y), 0, 0}});
    };
    for (int i = 0; i < course.ringLength(); ++i) add("wood_object", std::to_string(i + 1), course.cell(i));
    for (int side = 0; side < Course::kSides; ++side) {
        const auto name = [side](int index) { return fmt::format("{}-{}", side + 1, index + 1); };
        for (int i = 0; i < Course::kStalls; ++i) add("barn_object", name(i), Course::stall(side, i));
        for (int i = 0; i < Course::kRungs; ++i) add("end_object", name(i), course.rung(side, i));
    }
}

// The rungs' numbers lie over the horses, on the layer that is drawn above them, so that none stays hidden behind
// the horse on the rung in front of it.
void addRungNumbers(TileMap& map, const std::string& board, const Course& course) {
    constexpr Size kNumber{48, 40};
    for (int index = 0; index < Course::kRungs; ++index) {
        // The tile is made once for each rung and shared by all sides. Its file name starts with
        // the board's, so that two boards in one folder do not overwrite each other's pictures.
        const int tile = map.tile(fmt::format("{}_rung{}.png", board, index + 1), kNumber,
                                  [index](Canvas& canvas) { Course::paintRungNumber(canvas, index, canvas.center()); });
        for (int side = 0; side < Course::kSides; ++side) {
            const Point center = course.rung(side, index);
            // A tile object in a tmx map is placed by its lower left corner, hence minus half the
            // width and plus half the height: a rung at 500, 300 gives 476, 320.
            const Box box{std::round(center.x - kNumber.width / 2), std::round(center.y + kNumber.height / 2), 0, 0};
            map.object("decoration2", {.box = box, .tile = tile});
        }
    }
}

// The maps of one folder share the breeze.
void writeBoards(const Output& output, const std::string& folder, const Season& season,
                 std::initializer_list<std::pair<std::string, Course>> boards) {
    // Written once, before the loop; each map then names it through the atlas property of its
    // breeze object.
    breeze(season).write(output, folder + "breeze");
    for (const auto& board : boards) {
        // Fifteen by ten tiles of 128 make 1920 by 1280, the area that the landscape's fixed
        // coordinates are laid out for.
        TileMap map(15, 10, {128, 128});
        map.backdrop("ground", board.first + ".jpg", [&](Canvas& canvas) {
            landscape(canvas, season);
            board.second.paint(canvas);
        });
        map.object(
            "decoration1",
            {.name = "breeze", .type = "1", .properties = {{"atlas", "breeze"}, {"action", "idle"}, {"loop", "true"}}});
        addCells(map, board.second);
        addRungNumbers(map, board.first, board.second);
        map.write(output, folder + board.first + ".tmx");
    }
}

// Tinted glass in a rim: it lies on a rung, under the rung's number.
void marble(Canvas& canvas, Color color) {
    const Point center = canvas.center();
    const Path glass = ellipse(center, 28, 17);
    // Joining the ellipse with a copy 3 lower gives the rim its thickness.
    canvas.shape(ellipse(center + Point{0, 3}, 41, 23) + ellipse(center, 41, 23), color.darker(0.25),
                 color.darker(0.6));
    canvas.fill(ellipse(center, 41, 23), shaded(color, 0.15));
    // The factor 0.56 is about 23 / 41, the flatness of the rim, so the shine follows its curve.
    canvas.stroke(arc({}, 35, 195, 235).scaled(1, 0.56).moved(center), kWhite.alpha(0.8), 3);
    // The rim was filled as a solid disc, so its middle has to be cleared before the thin tint
    // goes in; otherwise the rung would not show through.
    canvas.erase(glass);
    canvas.fill(glass, color.alpha(0.25));
}

void build(const Site& site) {
    const Output package = site.package();
    writeBoards(package, "Gamebackground/Map/", kSummer, {{"map_horse", Course(56)}, {"map_horse1", Course(48)}});
    site.zip("resource/tovin/Map/{}map1.zip", [](const Output& zip) {
        writeBoards(zip, "map1/", kAutumn, {{"map_horse", Course(56)}});
    });

    // The order must match kSeatColors, since one seat index picks both the file name and the
    // colour.
    constexpr std::array kColorNames{"red", "green", "blue", "yellow"};
    for (std::size_t seat = 0; seat < kColorNames.size(); ++seat) {
        package.picture(fmt::format("Gamebackground/{}_marble.png", kColorNames[seat]), {88, 60},
                        [seat](Canvas& canvas) { marble(canvas, kSeatColors[seat]); });
    }
    package.picture("Gamebackground/GameBackground.jpg", {960, 640},
                    [](Canvas& canvas) { canvas.at({}, 0.5, [&] { landscape(canvas, kSummer); }); });
    package.picture("Gamebackground/tree.png", {180, 200}, [](Canvas& canvas) { tree(canvas, {90, 186}, 170); });
    package.picture("Gamebackground/Circle.png", {48, 48},
                    [](Canvas& canvas) { canvas.shape(circle(canvas.center(), 20), shaded(kPink), kWhite, 3); });
}

// build has internal linkage, so it is through this object that the rest of the program reaches
// it.
const Family family(build);

}  // namespace
}  // namespace tovin::content
