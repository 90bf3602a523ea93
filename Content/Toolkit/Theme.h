// The look of the game, a sunny village fair: its palette, and the brushes for controls and scenery.
#pragma once

#include <array>
#include <string>

#include "Content/Toolkit/Canvas.h"

namespace tovin::content {

constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);
// Titles and outlines.
constexpr Color kInk = rgb(0x511908);
// Body text.
constexpr Color kNavy = rgb(0x124367);
constexpr Color kCream = rgb(0xfff6dc);
constexpr Color kParchment = rgb(0xf6dfae);
constexpr Color kWood = rgb(0xc9823c);
constexpr Color kDarkWood = rgb(0x7d4420);
constexpr Color kGold = rgb(0xffc62e);
constexpr Color kRed = rgb(0xea4638);
constexpr Color kOrange = rgb(0xff9324);
constexpr Color kYellow = rgb(0xffcf2f);
constexpr Color kGreen = rgb(0x58bd34);
constexpr Color kTeal = rgb(0x22b8ac);
constexpr Color kBlue = rgb(0x3296ea);
constexpr Color kPurple = rgb(0x9a5fdc);
constexpr Color kPink = rgb(0xff7fae);
constexpr Color kGrey = rgb(0xa9a6a0);
constexpr Color kSky = rgb(0x58bdf5);
constexpr Color kGrass = rgb(0x8fd24c);
constexpr Color kLeaf = rgb(0x4aa83c);
constexpr Color kSand = rgb(0xf2d596);
constexpr Color kSoil = rgb(0x8f5a32);
constexpr Color kWater = rgb(0x55c4ea);
inline constexpr std::array<Color, 4> kSeatColors{kRed, kGreen, kBlue, kYellow};

enum class Press { Up, Down };

// Controls. Each stays inside its box, shadow included, so the box may be the whole picture.

// Cream in a wooden frame.
void panel(Canvas& canvas, Box box, double frame = 16, double radius = 30);
// A panel whose top edge rises in the middle to make room for a title.
void crestedPanel(Canvas& canvas, Box box, double crestWidth);
// A light, thinly edged plate: a list row or a tile on a panel.
void card(Canvas& canvas, Box box, Color color = kCream, double radius = 12);
// A sunken field.
void well(Canvas& canvas, Box box, Color color = kParchment, double radius = 12);
void plank(Canvas& canvas, Box box, Color color = kWood, double radius = 8);
// Returns the middle of its face, where a caption or symbol belongs. The radius defaults to a share of the height.
Point button(Canvas& canvas, Box box, Color color, Press press = Press::Up, double radius = 0);
Point roundButton(Canvas& canvas, Box box, Color color, Press press = Press::Up);
// A round button with an emoji on it.
void iconButton(Canvas& canvas, Box box, Color color, const std::string& symbol, Press press = Press::Up);
void ribbon(Canvas& canvas, Box box, Color color = kRed);
void coin(Canvas& canvas, Point center, double radius);
// An emoji with an outline and a shadow, which reads on any ground.
void sticker(Canvas& canvas, const std::string& symbol, Point center, double size, Color outline = kWhite);
void sparkle(Canvas& canvas, Point center, double radius, Color color = kWhite);
void sunburst(Canvas& canvas, Point center, double radius, Color color, int rays = 14);
// White letters outlined to suit the ground they lie on, and golden ones.
TextStyle captionStyle(double size, Color ground = kWood);
TextStyle goldStyle(double size);

// Scenery. `foot` is where a thing meets the ground.

void sky(Canvas& canvas, Box box);
void sun(Canvas& canvas, Point center, double radius);
void cloud(Canvas& canvas, Point center, double width);
// Fills the box below a rolling line that rises and falls by `swell` under its top edge.
void hills(Canvas& canvas, Box box, Color color, double swell = 40, int crests = 3);
// Grass with light patches and tufts.
void meadow(Canvas& canvas, Box box, Color color = kGrass);
void trail(Canvas& canvas, const Path& course, double width);
void groundShadow(Canvas& canvas, Point center, double radiusX, double radiusY);
void tree(Canvas& canvas, Point foot, double height, Color leaves = kLeaf);
void pine(Canvas& canvas, Point foot, double height);
void bush(Canvas& canvas, Point foot, double width, Color leaves = kLeaf);
void tuft(Canvas& canvas, Point foot, double height, Color color = kLeaf);
void flower(Canvas& canvas, Point center, double radius, Color petals);
void flowers(Canvas& canvas, Box box, int count, double radius = 5);
void rock(Canvas& canvas, Point foot, double width);
void fence(Canvas& canvas, Point from, Point to, double height, Color color = kCream);
void bunting(Canvas& canvas, Point from, Point to, double sag, double flagSize = 22);

}  // namespace tovin::content
