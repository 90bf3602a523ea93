// What stands in the farm's way until a tool clears it: two kinds of tree, a boulder and a pond, each a download named
// after its picture, with a figure that falls when it is cleared. Also the farm's first layout, which places them,
// and the tools that clear them.
#include <fmt/format.h>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Particles.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

constexpr double kCellWidth = 150;
constexpr double kCellHeight = 100;

// A natural object: its picture's name, its footprint, how far it rises above its cells, and its drawing, which
// stands with its foot on the middle of the footprint.
struct Obstacle {
    const char* image;
    int type;
    int id;
    int width;
    int height;
    int rise;
    void (*draw)(Canvas&, Point foot);
};

void broadTree(Canvas& canvas, Point foot) {
    groundShadow(canvas, foot, 50, 14);
    tree(canvas, foot, 190);
}

void fruitTree(Canvas& canvas, Point foot) {
    groundShadow(canvas, foot, 46, 13);
    tree(canvas, foot, 170, kLeaf.lighter(0.15));
    for (const Point apple : {Point{-28, -120}, Point{18, -140}, Point{30, -100}, Point{-6, -96}, Point{-20, -150}}) {
        canvas.shape(circle(foot + apple, 7), vertical(kRed.lighter(0.3), kRed), kRed.darker(0.3), 1.5);
    }
}

void boulder(Canvas& canvas, Point foot) {
    groundShadow(canvas, foot, 52, 14);
    rock(canvas, foot + Point{-8, 0}, 80);
    rock(canvas, foot + Point{30, 6}, 38);
    tuft(canvas, foot + Point{-46, 8}, 12);
    tuft(canvas, foot + Point{44, 10}, 10);
}

void pond(Canvas& canvas, Point foot) {
    const Path bank = ellipse(foot, 128, 78);
    canvas.shape(bank, kSoil.lighter(0.35), kSoil, 3);
    const Path water = ellipse(foot + Point{0, -4}, 112, 64);
    canvas.shape(water, vertical(kWater.lighter(0.35), kWater.darker(0.1)), kBlue.darker(0.1), 3);
    canvas.stroke(arc(foot + Point{-30, -18}, 26, 200, 290), kWhite.alpha(0.7), 4);
    canvas.stroke(arc(foot + Point{40, 8}, 18, 200, 290), kWhite.alpha(0.55), 3);
    for (const Point pad : {Point{56, -26}, Point{-62, 18}}) {
        canvas.fill(circle(foot + pad, 12), kLeaf);
        canvas.emoji("🌸", foot + pad + Point{2, -6}, 14);
    }
    for (int i = 0; i < 5; ++i) tuft(canvas, foot + Point{-118.0 + i * 8, -10.0 + i * 6}, 18, kLeaf.darker(0.1));
    for (int i = 0; i < 4; ++i) tuft(canvas, foot + Point{90.0 + i * 9, 30.0 - i * 8}, 16, kLeaf.darker(0.1));
}

constexpr int kTree = 12;
constexpr int kStone = 13;
constexpr int kWaterType = 14;

constexpr Obstacle kObstacles[] = {
    {"tree1", kTree, -5000, 1, 1, 180, broadTree},
    {"tree2", kTree, -5001, 1, 1, 160, fruitTree},
    {"stone1", kStone, -5002, 1, 1, 40, boulder},
    {"pond1", kWaterType, -5003, 2, 2, 20, pond},
};

Size pictureSize(const Obstacle& obstacle) {
    return {obstacle.width * kCellWidth, obstacle.height * kCellHeight + obstacle.rise};
}

// The foot of the drawing within its picture: the middle of the footprint, which is the lower part of the picture.
Point footIn(const Obstacle& obstacle) {
    const Size size = pictureSize(obstacle);
    return {size.width / 2, size.height - obstacle.height * kCellHeight / 2};
}

void writeObstacle(const Site& site, const Obstacle& obstacle) {
    const Size size = pictureSize(obstacle);
    const Point foot = footIn(obstacle);
    Skeleton skeleton;
    skeleton.bone("body", "root");
    skeleton.part("body", "body", {-foot.x, -foot.y, size.width, size.height}, [&obstacle](Canvas& canvas) {
        obstacle.draw(canvas, {0, 0});
    });
    if (obstacle.type == kTree) {
        skeleton.animation("fall")
            .rotate("body", {{0, 0}, {0.2, 6}, {0.8, -88}})
            .fade("body", {{0, 1}, {0.6, 1}, {1, 0}});
    } else {
        skeleton.animation("fall").scale("body", {{0, 1}, {0.15, 1.08}, {0.7, 0.2}}).fade("body", {{0, 1}, {0.7, 0}});
    }
    if (obstacle.type == kWaterType) {
        skeleton.animation("stand").pulse("body", 0.015, 3);
        skeleton.animation("touch").scale("body", {{0, 1}, {0.12, 1.06}, {0.3, 0.97}, {0.45, 1}});
    }
    site.zip(fmt::format("resource/tovin/farm/{{}}{}.zip", obstacle.image), [&](const Output& zip) {
        zip.picture(fmt::format("stand_{}.png", obstacle.image), size,
                    [&obstacle, foot](Canvas& canvas) { obstacle.draw(canvas, foot); });
        skeleton.write(zip, obstacle.image);
    });
}

// Where the first layout puts them: (x, y, which), on free ground away from the newcomer's buildings and fields and
// from the meadow's signs, and one boulder on a land that is still to be bought.
struct Placement {
    int x;
    int y;
    int obstacle;
};

constexpr Placement kPlacements[] = {
    {1, 2, 0},   {4, 1, 1},   {7, 2, 0},   {8, 3, 1}, {16, 9, 0},  {0, 8, 1},   {2, 4, 0},   {13, 20, 1},
    {14, 19, 0}, {16, 16, 1}, {13, 22, 0}, {5, 5, 2}, {11, 17, 2}, {15, 14, 2}, {23, 19, 2}, {16, 20, 3},
};

std::string firstLayout() {
    std::string items;
    for (const Placement& place : kPlacements) {
        const Obstacle& obstacle = kObstacles[place.obstacle];
        if (!items.empty()) items += ",";
        items +=
            fmt::format(R"({{"id":{},"type":{},"w":{},"h":{},"z":{},"pos":{},"rotation":{},"metaid":0,"image":"{}"}})",
                        obstacle.id, obstacle.type, obstacle.width, obstacle.height, obstacle.rise,
                        place.x + 30 * place.y, (place.x + place.y) % 3 == 0 ? 1 : 0, obstacle.image);
    }
    return R"({"items":[)" + items + "]}";
}

// The icons of the tools that clear them, and of what flies back into the storehouse.
struct Icon {
    const char* file;
    Color color;
    const char* symbol;
};

constexpr Icon kIcons[] = {
    {"farm/horseexp.png", kPurple, "⭐"},
};

void build(const Site& site) {
    for (const auto& obstacle : kObstacles) writeObstacle(site, obstacle);
    site.web("resource/tovin/farm/").file("jsonfarm", deflatedBase64(firstLayout()));

    const Output package = site.package();
    for (const auto& icon : kIcons) {
        package.picture(icon.file, {64, 64}, [&icon](Canvas& canvas) {
            iconButton(canvas, canvas.box().inset(2), icon.color, icon.symbol);
        });
    }
    // A field destroyed in a battle: its soil and sprouts fly apart.
    Skeleton grass;
    for (int i = 0; i < 4; ++i) {
        const std::string clod = "clod" + std::to_string(i);
        grass.bone(clod, "root");
        grass.part(clod, clod, {-24, -24, 48, 48}, [i](Canvas& canvas) {
            canvas.shape(circle({24, 28}, 14), kSoil.lighter(0.2), kSoil.darker(0.2), 2);
            tuft(canvas, {24, 20}, 14 + i * 2);
        });
        const Point away{(i % 2 ? 1 : -1) * 60.0, (i < 2 ? 1 : -1) * 30.0 + 40};
        grass.animation("fall").move(clod, {{0, {0, 0}}, {0.5, away}}).fade(clod, {{0, 1}, {0.3, 1}, {0.5, 0}});
    }
    grass.write(package, "farm/grassfall");
    Sound().noise(0, 0.12, 600, 0.12).noise(0.14, 0.1, 400, 0.1).write(package, "farm/sound/mp3/removestone.mp3");
    Sound()
        .noise(0, 0.3, 1200, 0.08)
        .notes(0.05, 0.06, "C5 A4", voices::kPluck, 0.06)
        .write(package, "farm/sound/mp3/removewater.mp3");
    Sound()
        .noise(0, 0.08, 700, 0.12)
        .noise(0.3, 0.4, 300, 0.1)
        .notes(0.3, 0.1, "E4 C4", voices::kMarimba, 0.08)
        .write(package, "farm/sound/mp3/removetree.mp3");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
