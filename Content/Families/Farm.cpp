// The farm seen from above at a slant: its meadow, the cells of the grid, the buildings and the crops at each stage of
// their growth. Buildings and crops are downloads named after their picture, as the server's catalogue names them.
#include <fmt/format.h>

#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Particles.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/TileMap.h"

namespace tovin::content {
namespace {

constexpr Size kCell{150, 100};
constexpr double kMeadowTile = 240;
constexpr int kMapColumns = 16;
constexpr int kMapRows = 10;

Path diamond(Box box) {
    const Point c = box.center();
    return polygon({{c.x, box.y}, {box.x + box.width, c.y}, {c.x, box.y + box.height}, {box.x, c.y}});
}

void meadowTile(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), kGrass);
    auto& random = canvas.random();
    for (int i = 0; i < 40; ++i) {
        const Point at{random.between(0, kMeadowTile), random.between(0, kMeadowTile)};
        tuft(canvas, at, random.between(6, 11), i % 3 ? kLeaf : kGrass.lighter(0.2));
    }
    for (int i = 0; i < 6; ++i) {
        flower(canvas, {random.between(10, kMeadowTile - 10), random.between(10, kMeadowTile - 10)}, 3,
               i % 2 ? kWhite : kYellow);
    }
}

void soil(Canvas& canvas) {
    const Path plot = diamond(canvas.box().inset(4));
    canvas.shadow(plot, {4, {0, 3}, kSoil.alpha(0.4)});
    canvas.shape(plot, vertical(kSoil.lighter(0.25), kSoil), kDarkWood, 2);
    canvas.clipped(plot, [&] {
        for (double x = -60; x < 200; x += 22) canvas.stroke(line({x, 100}, {x + 80, 0}), kDarkWood.alpha(0.35), 3);
    });
}

void lockedLand(Canvas& canvas) {
    const Path cell = diamond(canvas.box());
    canvas.fill(cell, kLeaf.darker(0.1));
    canvas.clipped(cell, [&] {
        for (int i = 0; i < 8; ++i) tuft(canvas, {18.0 + i * 16, 40.0 + (i % 3) * 14}, 10, kLeaf.darker(0.3));
    });
}

void cellMarker(Canvas& canvas) {
    const Path cell = diamond(canvas.box().inset(4));
    canvas.fill(cell, kWhite.alpha(0.25));
    canvas.stroke(cell, kYellow, 5);
}

void stones(const Output& package) {
    for (int kind = 5; kind <= 9; ++kind) {
        package.picture(fmt::format("farm/stone{}.png", kind), kCell, [kind](Canvas& canvas) {
            rock(canvas, {55.0 + kind * 4, 70}, 30 + kind * 3);
            rock(canvas, {95.0 - kind * 2, 62}, 18 + kind);
            tuft(canvas, {40, 74}, 10);
        });
    }
}

// The meadow around the farm: bushes and flowers, a windmill that turns at the top right, and a balloon that drifts
// across the sky now and then. The map's groups place them; the figures lie beside the map.
void writeScenery(TileMap& map, const Output& package) {
    const int bushes = map.tile("scenery_bushes.png", {260, 150}, [](Canvas& canvas) {
        bush(canvas, {70, 130}, 110);
        bush(canvas, {170, 140}, 130, kLeaf.lighter(0.15));
        flowers(canvas, {20, 110, 220, 40}, 9);
    });
    const int flowerBed = map.tile("scenery_flowers.png", {200, 90}, [](Canvas& canvas) {
        flowers(canvas, {10, 20, 180, 60}, 14, 6);
        tuft(canvas, {40, 80}, 14);
        tuft(canvas, {160, 82}, 12);
    });
    for (const auto& [x, y, tile] : {std::tuple{300.0, 700.0, bushes},
                                     {1050.0, 420.0, flowerBed},
                                     {620.0, 560.0, flowerBed},
                                     {3350.0, 900.0, bushes},
                                     {2700.0, 520.0, flowerBed}}) {
        map.object("decoration1", {.name = "meadow", .box = {x, y, 0, 0}, .tile = tile});
    }
    map.object("items", {.name = "none", .box = {0, 0, 0, 0}});
    Skeleton mill;
    mill.bone("tower", "root");
    mill.part("tower", "tower", {-60, -230, 120, 240}, [](Canvas& canvas) {
        canvas.at({0, 0}, 2.6, [&] { fair::mill(canvas); });
    });
    mill.bone("sails", "root", fair::kMillHub * 2.6).part("sails", "sails", {-150, -150, 300, 300}, [](Canvas& canvas) {
        canvas.at({0, 0}, 2.6, [&] { fair::millSails(canvas); });
    });
    mill.animation("turn").spin("sails", 6, 1);
    mill.write(package, "farm/scenery_mill");
    map.object("decoration2",
               {.name = "scenery_mill",
                .box = {3050, 600, 0, 0},
                .type = "1",
                .properties = {{"atlas", "scenery_mill"}, {"action", "turn"}, {"loop", "1"}, {"delay", "0"}}});
    map.object("decoration3", {.name = "none", .box = {0, 0, 0, 0}});
    Skeleton balloon;
    balloon.bone("balloon", "root").part("balloon", "balloon", {-80, -90, 160, 200}, [](Canvas& canvas) {
        canvas.at({0, 0}, 2, [&] { fair::airBalloon(canvas); });
    });
    balloon.animation("float").bob("balloon", {6, 14}, 4).swing("balloon", 3, 4, 0.25);
    balloon.write(package, "farm/scenery_balloon");
    map.object("decoration4", {.name = "scenery_balloon",
                               .box = {-200, 300, 0, 0},
                               .type = "10",
                               .properties = {{"atlas", "scenery_balloon"},
                                              {"action", "float"},
                                              {"loop", "1"},
                                              {"arraypos", "-200,2150;1900,2250;4100,2050"},
                                              {"time", "60"},
                                              {"startdelay", "3"},
                                              {"enddelay", "20"}}});
}

// The signs that lead to the rest of the hub, each a round board on a post that sways in the breeze. They stand on
// the meadow left of the farm, three, two and one, where the farm first opens clear of the display's left-hand
// buttons, of its top bar and of the farm's buildings, fields and trees. Their 400-wide touch boxes are wider than
// the boards, so neighbours stand at least a box apart less a board's margin. A figure stands on the middle of its
// foot at (x, y), y counting down; the attack sign rides in to (x, y) as its lower left corner instead, so its object
// lies half a box to the left of its foot. It stands in the top row, on a post tall enough that its count of horses,
// at the top of its box, sits on the rim of its board.
struct Sign {
    int id;
    const char* name;
    Point foot;
    Color color;
    const char* symbol;
    double post = 110;
};

constexpr double kSignHalf = 200;
constexpr Sign kSigns[] = {
    {2, "horsegame", {1135, 1050}, kRed, "🏇"},    {5, "attack", {1435 - kSignHalf, 1050}, kRed, "⚔", 200},
    {3, "minigames", {1735, 1050}, kPurple, "🎲"}, {4, "market", {1100, 1450}, kOrange, "🛒"},
    {6, "ranking", {1400, 1450}, kYellow, "🏆"},   {7, "consume", {1195, 1850}, kGreen, "🥕"},
};

void signFigure(const Output& package, const Sign& sign, double phase) {
    Skeleton figure;
    const double post = sign.post;
    figure.part("post", "root", {-50, -post - 5, 100, post + 15}, [post](Canvas& canvas) {
        groundShadow(canvas, {0, 0}, 45, 9);
        canvas.shape(roundRect({-12, -post + 2, 24, post - 2}, 7), vertical(kWood.lighter(0.2), kWood.darker(0.1)),
                     kDarkWood, 3);
    });
    figure.bone("board", "root", {0, 10 - post})
        .part("board", "board", {-100, -200, 200, 200}, [&sign](Canvas& canvas) {
            iconButton(canvas, {-95, -195, 190, 190}, sign.color, sign.symbol);
        });
    figure.animation("stand").swing("board", 3, 3, phase).bob("board", {0, 4}, 3, phase);
    figure.write(package, fmt::format("farm/sign_{}", sign.name));
}

void writeSigns(TileMap& map, const Output& package) {
    double phase = 0;
    for (const Sign& sign : kSigns) {
        signFigure(package, sign, phase);
        phase += 0.17;
        const std::string figure = fmt::format("sign_{}", sign.name);
        map.object("button", {.name = figure,
                              .box = {sign.foot.x, sign.foot.y, 0, 0},
                              .type = "1",
                              .properties = {{"id", std::to_string(sign.id)},
                                             {"atlas", figure},
                                             {"action", "stand"},
                                             {"loop", "1"},
                                             {"delay", "0"}}});
    }
}

void writeMap(const Output& package) {
    TileMap map(kMapColumns, kMapRows, {kMeadowTile, kMeadowTile});
    const int grass = map.tile("meadow.png", {kMeadowTile, kMeadowTile}, meadowTile);
    map.layer("meadow", std::vector<int>(kMapColumns * kMapRows, grass));
    writeScenery(map, package);
    writeSigns(map, package);
    // The pictures that the farm's trees, stones and ponds wear.
    for (const auto& [name, picture] : {std::pair{"tree1", "tree1"}, std::pair{"tree2", "tree2"},
                                        std::pair{"stone", "stone1"}, std::pair{"water", "pond1"}}) {
        map.object("button", {.name = name, .box = {0, 0, 0, 0}, .type = "3", .properties = {{"itemname", picture}}});
    }
    map.write(package, "farm/map.tmx");
}

void loadingPicture(Canvas& canvas) {
    fair::countryside(canvas, canvas.box(), 300);
    canvas.at({480, 520}, 1.4, [&] { fair::barn(canvas); });
    canvas.at({250, 560}, [&] { tree(canvas, {0, 0}, 150); });
    canvas.at({730, 560}, [&] { tree(canvas, {0, 0}, 130); });
    for (int row = 0; row < 3; ++row) {
        canvas.at({180.0 + row * 40, 600.0 + row * 14}, [&] { fence(canvas, {0, 0}, {160, 0}, 16); });
    }
}

// A building drawn about the middle of its foot, centred in a footprint of w by h cells.
struct Building {
    const char* image;
    int width;
    int height;
    int depth;
    void (*draw)(Canvas&);
    double scale;
};

void house(Canvas& canvas) {
    fair::stable(canvas);
}

void storehouse(Canvas& canvas) {
    fair::stall(canvas);
}

void marketStall(Canvas& canvas) {
    fair::tent(canvas);
}

// A timber workshop with a smithy's chimney: where the farm's traps and shields are made.
void workshop(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 100, 14);
    canvas.shape(rect({-80, -80, 160, 80}), vertical(kWood.lighter(0.25), kWood), kDarkWood, 3);
    for (double y = -64; y < 0; y += 16) canvas.stroke(line({-80, y}, {80, y}), kDarkWood.alpha(0.4), 1.5);
    canvas.shape(rect({40, -150, 22, 60}), vertical(kGrey.lighter(0.2), kGrey), kInk, 2);
    canvas.shape(polygon({{-96, -78}, {0, -136}, {96, -78}}), vertical(kRed.lighter(0.2), kRed.darker(0.1)), kInk, 3);
    canvas.shape(roundRect({-26, -56, 52, 56}, 6), vertical(kDarkWood.lighter(0.2), kDarkWood), kInk, 2);
    canvas.emoji("⚒️", {-52, -44}, 30);
    canvas.emoji("💨", {52, -166}, 26);
}

// A round bed of flowers that fills its one cell, drawn at the scale of a small building.
void flowerBed(Canvas& canvas) {
    canvas.shape(ellipse({0, -8}, 112, 52), vertical(kSoil.lighter(0.3), kSoil), kDarkWood, 4);
    canvas.shape(ellipse({0, -14}, 96, 40), vertical(kLeaf.lighter(0.15), kLeaf.darker(0.1)), kLeaf.darker(0.3), 2);
    flowers(canvas, Box{-84, -70, 168, 64}, 12, 11);
}

constexpr Building kBuildings[] = {
    {"house1", 4, 4, 60, house, 1.7},        {"house2", 4, 4, 80, house, 1.9},
    {"storage1", 3, 3, 40, storehouse, 1.3}, {"storage2", 3, 3, 50, storehouse, 1.45},
    {"market1", 3, 3, 40, marketStall, 1.2}, {"workshop1", 3, 3, 50, workshop, 1.3},
    {"flowerbed", 1, 1, 20, flowerBed, 0.6},
};

// The skeleton stands with the middle of the footprint's front corner at its origin, as the items anchor it.
void writeBuilding(const Site& site, const Building& building) {
    const double width = building.width * kCell.width;
    const double height = building.height * kCell.height + building.depth + 160;
    Skeleton skeleton;
    skeleton.bone("body", "root", {0, -building.height * kCell.height * 0.25});
    skeleton.part("body", "body", {-width / 2, -height + building.height * kCell.height * 0.25, width, height},
                  [&building](Canvas& canvas) {
                      groundShadow(canvas, {0, 0}, 110 * building.scale, 24 * building.scale);
                      canvas.at({0, 0}, building.scale, [&] { building.draw(canvas); });
                  });
    skeleton.animation("stand").pulse("body", 0.01, 3);
    skeleton.animation("show").scale("body", {{0, 0.8}, {0.3, 1.05}, {0.45, 1}});
    skeleton.animation("hide").scale("body", {{0, 1}, {0.3, 0.01}});
    skeleton.animation("hit").rotate("body", {{0, 0}, {0.08, -3}, {0.16, 3}, {0.24, 0}});
    skeleton.animation("fall").scale("body", {{0, 1}, {0.5, 0.05}}).fade("body", {{0, 1}, {0.5, 0}});
    // A decoration nods when it is tapped.
    skeleton.animation("touch").scale("body", {{0, 1}, {0.1, 1.1}, {0.25, 0.95}, {0.35, 1}});
    site.zip(fmt::format("resource/tovin/farm/{{}}{}.zip", building.image), [&](const Output& zip) {
        skeleton.write(zip, building.image);
        zip.file(std::string(building.image) + ".txt", "1");
    });
}

struct Crop {
    const char* image;
    const char* symbol;
    Color leaves;
};

constexpr Crop kCrops[] = {
    {"wheat", "🌾", kGold},    {"carrot", "🥕", kLeaf}, {"corn", "🌽", kLeaf},
    {"tomato", "🍅", kLeaf},   {"potato", "🥔", kLeaf}, {"pepper", "🌶️", kLeaf},
    {"eggplant", "🍆", kLeaf}, {"pumpkin", "🎃", kLeaf},   {"strawberry", "🍓", kLeaf},
};

// Stage 1 is a sprout, 2 a young plant, 3 the ripe crop and 4 the crop fallen ill.
void cropStage(Canvas& canvas, const Crop& crop, int stage) {
    const Point foot{75, 110};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Point at = foot + Point{(column - row) * 26.0, (column + row) * 12.0 - 40};
            if (stage == 1) {
                tuft(canvas, at, 10, kLeaf.lighter(0.2));
            } else if (stage == 2) {
                tuft(canvas, at, 22, crop.leaves);
            } else {
                canvas.faded(stage == 4 ? 0.75 : 1, [&] {
                    canvas.emoji(crop.symbol, at + Point{0, -16}, 34);
                    if (stage == 4) canvas.fill(circle(at + Point{6, -18}, 7), rgb(0x6b4f2a, 0.8));
                });
            }
        }
    }
}

// The icons of the option bar, each on a round badge of its own colour.
struct Icon {
    const char* file;
    Color color;
    const char* symbol;
};

constexpr Icon kIcons[] = {
    {"farm/scythe.png", kYellow, "🌾"},       {"farm/btnUpgrade.png", kGreen, "🏠"},
    {"farm/rotation.png", kBlue, "🔄"},       {"farm/removeitem.png", kRed, "🗑️"},
    {"farm/expand.png", kOrange, "🗺️"},
};

void optionBar(const Output& package) {
    for (const auto& icon : kIcons) {
        package.picture(icon.file, {64, 64}, [&icon](Canvas& canvas) {
            iconButton(canvas, canvas.box().inset(2), icon.color, icon.symbol);
        });
    }
    package.picture("farm/bgoption.png", {180, 180}, [](Canvas& canvas) {
        const Path ring = circle(canvas.center(), 84);
        canvas.shadow(ring, {6, {0, 3}, kInk.alpha(0.3)});
        canvas.shape(ring, kCream.alpha(0.85), kWood, 6);
    });
    package.picture("farm/bglabel.png", {44, 30},
                    [](Canvas& canvas) { canvas.shape(roundRect(canvas.box().inset(2), 12), kNavy, kWhite, 2); });
    package.picture("farm/arrow_move.png", {40, 24}, [](Canvas& canvas) {
        canvas.shape(polygon({{2, 8}, {26, 8}, {26, 2}, {38, 12}, {26, 22}, {26, 16}, {2, 16}}), kGold, kInk, 2);
    });
}

void statusBubble(const Output& package) {
    package.picture("farm/bgstatus.png", {90, 60}, [](Canvas& canvas) { panel(canvas, canvas.box(), 6, 16); });
    package.picture("farm/timebase.png", {360, 44}, [](Canvas& canvas) {
        canvas.shape(pill(canvas.box().inset(3)), kParchment.darker(0.15), kDarkWood, 4);
    });
    package.picture("farm/timeyelow.png", {360, 44}, [](Canvas& canvas) {
        const Path bar = pill(canvas.box().inset(6));
        canvas.shape(bar, vertical(kYellow.lighter(0.3), kOrange), kOrange.darker(0.2), 2);
        canvas.gloss(bar);
    });
    package.picture("farm/skip.png", {100, 48}, [](Canvas& canvas) {
        const Path button = roundRect(canvas.box().inset(3), 18);
        canvas.shape(button, vertical(kGreen.lighter(0.3), kGreen.darker(0.15)), kLeaf.darker(0.3), 3);
        canvas.gloss(button);
        canvas.emoji("⏩", {26, 24}, 24);
    });
    package.picture("farm/skipbyken.png", {40, 40}, [](Canvas& canvas) { coin(canvas, canvas.center(), 17); });
}

void writeCrop(const Site& site, const Crop& crop) {
    site.zip(fmt::format("resource/tovin/farm/{{}}{}.zip", crop.image), [&](const Output& zip) {
        for (int stage = 1; stage <= 4; ++stage) {
            zip.picture(fmt::format("{}_{}.png", crop.image, stage), {150, 130},
                        [&crop, stage](Canvas& canvas) { cropStage(canvas, crop, stage); });
        }
        zip.file(std::string(crop.image) + ".txt", "1");
        // Reaped, the ripe crop springs up out of the field and fades.
        Skeleton cut;
        cut.bone("crop", "root");
        cut.part("crop", "crop", {-75, -80, 150, 130}, [&crop](Canvas& canvas) { cropStage(canvas, crop, 3); });
        cut.animation("havest")
            .move("crop", {{0, {0, 0}}, {0.25, {0, 40}}, {0.6, {0, 70}}})
            .scale("crop", {{0, 1}, {0.25, 1.1}, {0.6, 0.6}})
            .fade("crop", {{0, 1}, {0.3, 1}, {0.6, 0}});
        cut.write(zip, crop.image);
    });
    const Output thumbs = site.web("resource/tovin/farm/thumb/{}");
    thumbs.picture(std::string(crop.image) + "mini.png", {64, 64}, [&crop](Canvas& canvas) {
        canvas.shape(circle(canvas.center(), 28), kSoil.lighter(0.3), kDarkWood, 3);
        canvas.emoji("🌱", canvas.center() + Point{-8, 4}, 26);
        canvas.emoji(crop.symbol, canvas.center() + Point{10, -6}, 26);
    });
    thumbs.picture(std::string(crop.image) + "_harvest.png", {64, 64},
                   [&crop](Canvas& canvas) { canvas.emoji(crop.symbol, canvas.center(), 52); });
}

// An easy country tune over a plucked bass, for tending the fields.
Sound farmTune() {
    constexpr double kBeat = 0.42;
    const std::string tune =
        "G4 C5 E5 C5  D5:2 B4:2  A4 C5 F5 E5  D5:3 -  G4 C5 E5 G5  A5:2 G5 E5  F5 E5 D5 B4  C5:3 -";
    Sound sound;
    sound.notes(0, kBeat, tune, voices::kFlute, 0.08);
    sound.notes(0, kBeat, "C3:2 G2:2  G2:2 D3:2  F2:2 C3:2  G2:2 D3:2  C3:2 G2:2  F2:2 C3:2  G2:2 D3:2  C3:4",
                voices::kPluck, 0.1);
    return sound.echo(kBeat * 0.75, 0.12).loop(kBeat * 32);
}

// The farm's news bubbles: any news, a ripe crop, a hungry horse.
void newsBubbles(const Output& package) {
    const Color tints[] = {rgb(0x6ec6ff), kGreen, kOrange};
    for (int i = 0; i < 3; ++i) {
        package.picture(fmt::format("farm/bongbong{}.png", i + 1), {110, 110}, [tint = tints[i]](Canvas& canvas) {
            const Path ball = circle(canvas.center(), 50);
            canvas.shadow(ball, {6, {0, 3}, kInk.alpha(0.25)});
            canvas.shape(ball, vertical(kWhite.alpha(0.55), tint.alpha(0.7)), tint.darker(0.3), 4);
            canvas.fill(circle(canvas.center() + Point{-20, -22}, 11), kWhite.alpha(0.8));
        });
    }
}

// Golden sparks that rise from a building that has gone up a level.
Particles levelUpSparks() {
    Particles sparks;
    // Seen on a whole building at the smallest zoom, so large and lasting.
    sparks.count = 70;
    sparks.duration = 1.2;
    sparks.life = {1.4, 0.4};
    sparks.angle = {-90, 50};
    sparks.speed = {320, 100};
    sparks.spread = {120, 30};
    sparks.startSize = {60, 16};
    sparks.endSize = {16};
    sparks.startColor = kGold;
    sparks.endColor = kWhite.alpha(0);
    sparks.drawing = [](Canvas& canvas) { canvas.fill(circle({}, 20), radial({}, 20, kWhite, kWhite.alpha(0))); };
    return sparks;
}

void build(const Site& site) {
    const Output package = site.package();
    writeMap(package);
    levelUpSparks().write(package, "farm/partical/lvlup.plist");
    package.picture("farm/loading.jpg", {960, 640}, loadingPicture);
    package.picture("farm/empty.png", kCell, soil);
    package.picture("farm/shape1.png", kCell, lockedLand);
    package.picture("farm/landselect.png", kCell, cellMarker);
    stones(package);
    optionBar(package);
    statusBubble(package);
    newsBubbles(package);
    package.picture("farm/exit.png", {96, 96}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kRed, "🚪"); });
    package.picture("farm/home.png", {96, 96}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kGreen, "🏡"); });
    package.picture("farm/star.png", {64, 64}, [](Canvas& canvas) {
        canvas.shape(star(canvas.center(), 30, 14), vertical(kYellow, kOrange), kInk, 3);
    });

    Sound().notes(0, 0.06, "C6 E6 G6:2", voices::kBell, 0.08).write(package, "farm/sound/mp3/exp.mp3");
    Sound().notes(0, 0.05, "G5 D6:2", voices::kMarimba, 0.12).write(package, "farm/sound/mp3/tap_item.mp3");
    Sound().notes(0, 0.06, "C5 G5:2", voices::kMarimba, 0.12).write(package, "farm/sound/mp3/build_pickup.mp3");
    Sound().notes(0, 0.03, "E5", voices::kMarimba, 0.06).write(package, "farm/sound/mp3/moving.mp3");
    Sound().notes(0, 0.04, "A5 E6:2", voices::kMarimba, 0.1).write(package, "farm/sound/mp3/pick_item.mp3");
    Sound()
        .noise(0, 0.15, 900, 0.08)
        .notes(0.05, 0.05, "D5 F5", voices::kPluck, 0.08)
        .write(package, "farm/sound/mp3/crops_seeding.mp3");
    Sound().noise(0, 0.25, 2500, 0.1).write(package, "farm/sound/mp3/sickle_begin_cutting.mp3");
    Sound()
        .notes(0, 0.06, "G5 C5:2", voices::kMarimba, 0.12)
        .noise(0.1, 0.08, 400, 0.05)
        .write(package, "farm/sound/mp3/build_placing.mp3");

    const Sound tune = farmTune();
    tune.write(package, "farm/sound/mp3/bgfarm.mp3");
    tune.write(site.web("resource/tovin/farm/sound/"), "farm0.mp3");

    for (const auto& building : kBuildings) writeBuilding(site, building);
    for (const auto& crop : kCrops) writeCrop(site, crop);
    // The farm's settings: the packaged map and the first music; an empty matrix leaves the built-in one.
    const Output farm = site.web("resource/tovin/farm/");
    farm.file("config", "1,0");
    farm.file("matrix1", "");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
