/*
 * Draws small scenes into an offscreen window and checks the colours that reach a screenshot, the
 * count of quads and the upload counters. Most scene tests build squares with known colours, place
 * them through the fixture's helpers and finish in expectPixels, which saves and decodes a shot.
 * The label and picture tests need no window: they measure the quad that a label emits, or feed
 * good and damaged bytes to the decoders. Upload and rasterisation counters are global and keep
 * growing, so tests compare them with a value noted beforehand.
 */
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Formats/Jpeg.h"
#include "Engine/Graphics/NinePatch.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Services/Files.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/StageTest.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

// Pixels are written as 0xAARRGGBB, so the top byte is alpha and the lowest is blue.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
// Opaque black, which is what a shot shows where no node has drawn.
constexpr std::uint32_t kNothing = 0xFF000000;
constexpr const char* kFont = "fonts/myriadproboldcond.ttf";

// Squares of `side` pixels, `columns` to a row.
Picture squares(const std::vector<std::uint32_t>& colors, int columns, int side) {
    // The number of colours must be a multiple of columns: the division drops a remainder, and an
    // incomplete last row would get no pixels.
    Picture picture(columns * side, static_cast<int>(colors.size()) / columns * side);
    for (int i = 0; i < std::ssize(picture.pixels); ++i) {
        // Dividing the pixel's row and column by side gives the square it lies in. With two
        // columns of side 10 the width is 20, so pixel 215 is in row 10 and column 15, which is
        // square row 1 and column 1, and takes colors[1 * 2 + 1].
        picture.pixels[i] = colors[i / picture.width / side * columns + i % picture.width / side];
    }
    return picture;
}

// The window has two pixels to the design unit.
class Drawing : public StageTest {
protected:
    // The sizes set here are repeated as 199, 400 and the factor 2 in expectPixels, so they must
    // change together.
    void SetUp() override {
        stage.setDesignSize({200, 100});
        std::string error;
        ASSERT_TRUE(stage.openWindow({.size = {400, 200}, .offscreen = true}, error)) << error;
    }

    // Returns the added child with its own type, so that a caller can chain a setter such as
    // setScale onto it.
    template <class T>
    Ref<T> place(Node& parent, Ref<T> node, Point position) {
        node->setPosition(position);
        return parent.addChild(node);
    }
    Ref<ColorLayer> fill(Node& parent, Color color, Rect box) {
        auto layer = place(parent, makeRef<ColorLayer>(color), box.origin());
        layer->setContentSize(box.size());
        return layer;
    }
    // Points are in design units with y running upwards, and only red, green and blue are
    // compared, each with a tolerance of 3 so that rounding in blending does no harm.
    void expectPixels(const std::vector<std::pair<Point, std::uint32_t>>& expected) {
        const auto file = folder.path() / "shot.png";
        ASSERT_TRUE(stage.saveScreenshot(file));
        const Picture shot = Picture::decode(Files::read(file).value()).value();
        for (const auto& [at, color] : expected) {
            // The picture's rows run from the top down, hence the subtraction from the last row,
            // 199. Point {15, 25} becomes column 30 of row 199 - 50 = 149, which is index 59630. A
            // point outside the window makes at() throw instead of reading a wrong pixel.
            const auto seen = shot.pixels.at((199 - static_cast<int>(at.y * 2)) * 400 + static_cast<int>(at.x * 2));
            const auto near = [&](int shift) {
                // Shifts bind tighter than the bitwise and, so this takes one channel of each
                // colour. The casts to int keep a negative difference from wrapping round as
                // unsigned.
                return std::abs(int(seen >> shift & 255) - int(color >> shift & 255)) < 4;
            };
            EXPECT_TRUE(near(0) && near(8) && near(16)) << fmt::format("{:x} at {}, {}", seen, at.x, at.y);
        }
    }

    TempFolder folder;
};

TEST_F(Drawing, NodesArePlacedTurnedAndMirrored) {
    // The flag is 20 by 20: red and green above, blue below. Three different areas are enough to
    // tell a turn from a mirroring.
    const auto flag = makeRef<Texture>(squares({kRed, kGreen, kBlue, kBlue}, 2, 10));
    place(*scene, makeRef<Sprite>(flag), {20, 20});
    // A positive angle turns clockwise: the red corner moves from the upper left to the upper
    // right, seen at {65, 25}, and green moves to the lower right, seen at {65, 15}.
    place(*scene, makeRef<Sprite>(flag), {60, 20})->setRotation(90);
    // The negative scale mirrors and doubles at once. The sprite spans 80 to 120, and red at 115
    // lies beyond the 10 units that an unscaled half would cover.
    place(*scene, makeRef<Sprite>(flag), {100, 20})->setScaleX(-2);
    place(*scene, makeRef<Sprite>(flag), {160, 20})->setFlippedX(true);
    // A layer is placed by its corner and scales about its centre, and takes its children along.
    const auto layer = fill(*scene, {0, 0, 255}, {20, 50, 40, 40});
    // Halving about the centre {40, 70} leaves the layer at 30 to 50 across and 60 to 80 up, so
    // {28, 58} is bare. The red child shrinks with it and covers 30 to 35 by 60 to 65.
    layer->setScale(0.5F);
    fill(*layer, {255, 0, 0}, {0, 0, 10, 10});
    expectPixels({{{15, 25}, kRed},
                  {{25, 25}, kGreen},
                  {{15, 15}, kBlue},
                  {{65, 25}, kRed},
                  {{65, 15}, kGreen},
                  {{115, 25}, kRed},
                  {{165, 25}, kRed},
                  {{28, 58}, kNothing},
                  {{32, 62}, kRed},
                  {{48, 78}, kBlue}});
}

TEST_F(Drawing, OrderTintOpacityAndClipsReachTheChildren) {
    const auto parent = fill(*scene, {255, 0, 0}, {0, 0, 20, 20});
    // A negative order puts the child behind its own parent: it covers 10 to 30 across, yet {15,
    // 5} stays red, and green shows only past the parent's edge at 20.
    fill(*parent, {0, 255, 0}, {10, 0, 20, 20})->setZOrder(-1);
    fill(*parent, {0, 255, 0}, {0, 10, 10, 10});
    // Lies exactly on the green layer before it. With equal order the child added later is on top,
    // so {5, 15} is blue.
    fill(*parent, {0, 0, 255}, {0, 10, 10, 10});

    const auto faded = scene->addChild(makeRef<Node>());
    faded->setTint({255, 128, 0});
    // Tint and opacity belong to the parent, and the white sprite gets both. Over black, red
    // becomes 255 * 128 / 255 = 0x80 and green 128 * 128 / 255 = 0x40.
    faded->setOpacity(128);
    place(*faded, makeRef<Sprite>(makeRef<Texture>(squares({0xFFFFFFFF}, 1, 10))), {50, 10});

    const auto outer = fill(*scene, kClear, {100, 10, 40, 40});
    // Positions are relative to the parent, so this box spans 120 to 160 by 30 to 70 and sticks
    // out of outer, which ends at 140 and 50. What may show is the overlap, 120 to 140 by 30 to
    // 50, and the expected points test both sides of its edges.
    const auto inner = fill(*outer, kClear, {20, 20, 40, 40});
    // Lies wholly outside outer, at 160 to 180 across. The overlap of the two clips is empty, and
    // that must mean that nothing is drawn, not that there is no clip.
    const auto outside = fill(*outer, kClear, {60, 0, 20, 20});
    for (const auto& clip : {outer, inner, outside}) clip->setClipping(true);
    fill(*inner, {0, 255, 0}, {-500, -500, 1000, 1000});
    fill(*outside, {255, 0, 0}, {-500, -500, 1000, 1000});
    // Drawn after the clipped layers and outside their boxes, so it shows that a clip ends with
    // its subtree.
    fill(*scene, {0, 0, 255}, {180, 80, 10, 10});

    expectPixels({{{15, 5}, kRed},
                  {{25, 5}, kGreen},
                  {{5, 15}, kBlue},
                  {{50, 10}, 0xFF804000},
                  {{120, 30}, kGreen},
                  {{139.5F, 49.5F}, kGreen},
                  {{119.5F, 40}, kNothing},
                  {{130, 50}, kNothing},
                  {{170, 20}, kNothing},
                  {{185, 85}, kBlue}});
}

TEST_F(Drawing, StretchedPicturesHaveNoFringesOrSeams) {
    fill(*scene, kWhite, {0, 0, 50, 50});
    // One white and one fully transparent black pixel, stretched to 40 by 20. Filtering blends
    // them in the middle, and if the black of the clear pixel counted there, a grey fringe would
    // appear on the white ground at {25, 25}.
    place(*scene, makeRef<Sprite>(makeRef<Texture>(squares({0xFFFFFFFF, 0}, 2, 1))), {25, 25})->setScale(20);
    const auto sheet = makeRef<Texture>(squares({kRed, kGreen, kRed}, 3, 4));
    // Cuts the green square out of a sheet with red on both sides. Enlarged tenfold it spans 60 to
    // 100, and its first and last columns must stay green even though filtering there could reach
    // the red neighbours.
    place(*scene, makeRef<Sprite>(sheet, Rect{4, 0, 4, 4}), {80, 25})->setScale(10);
    const auto frame = squares({kRed, kGreen, kGreen, kGreen, kBlue, kGreen, kGreen, kGreen, kGreen}, 3, 10);
    // The panel spans 110 to 190 by 10 to 90, and its corners keep their 10 units. Red therefore
    // ends at 120, whereas stretching the whole picture evenly would carry it to about 137 and
    // turn {126, 82} red.
    place(*scene, makeRef<NinePatch>(makeRef<Texture>(frame)), {150, 50})->setContentSize({80, 80});
    expectPixels({{{25, 25}, 0xFFFFFFFF},
                  {{60, 25}, kGreen},
                  {{99.5F, 25}, kGreen},
                  {{118, 82}, kRed},
                  {{126, 82}, kGreen},
                  {{118, 74}, kGreen},
                  {{126, 74}, kBlue},
                  {{182, 18}, kGreen}});
}

TEST_F(Drawing, AStillFrameIsSkippedAndAPulsingLabelIsNotRasterisedAgain) {
    const auto label = place(*scene, makeRef<Label>("Cá ngựa 飞行棋", kFont, 20), {100, 50});
    EXPECT_TRUE(stage.drawFrame());
    // drawFrame returns whether it drew. Nothing has changed since the frame before, so this one
    // is skipped.
    EXPECT_FALSE(stage.drawFrame());
    label->setString("Cá ngựa");
    EXPECT_TRUE(stage.drawFrame());

    label->runAction(act::forever(act::sequence(act::scaleTo(0.1F, 1.2F), act::scaleTo(0.1F, 1))));
    // Lets the pulse get going and draws it once before the counters are noted, so that any work
    // done at its start is not counted against the frames below.
    play(3);
    stage.drawFrame();
    const DrawCounters before = drawCounters;
    // Adds movement and fading to the scaling that still runs, so the 24 frames differ in place,
    // size and opacity while the text and its raster stay the same.
    label->runAction(act::parallel(act::moveBy(1, {20, 0}), act::fadeTo(1, 100)));
    for (int frame = 0; frame < 24; ++frame) {
        play(1);
        stage.drawFrame();
    }
    EXPECT_EQ(drawCounters.textRasterisations, before.textRasterisations);
    EXPECT_EQ(drawCounters.textureUploads, before.textureUploads);
}

TEST(Labels, WrapShrinkAndRepairTheirText) {
    // Visits the label straight into a draw list, without a stage, and returns the extent between
    // opposite corners of its first quad. A zero in the box leaves that direction unlimited.
    const auto inkOf = [](const std::string& text, Size box) {
        const auto label = makeRef<Label>(text, kFont, 20);
        label->setDimensions(box);
        DrawList list;
        label->visit(list, {});
        const auto& corners = list.getQuads().at(0).corners;
        return corners[2] - corners[0];
    };
    // The quad may be a little larger than the box asked for, and the comparisons allow this much
    // for it.
    constexpr float kMargins = 6;
    // The samples cover words parted by spaces, Chinese without any spaces, one word wider than
    // the box, and bytes that are not valid UTF-8. Each must still wrap within 120.
    for (const char* text : {"Chào mừng bạn đến với hội đua ngựa làng ta", "欢迎来到我们村子的赛马大会祝你好运",
                             "Donaudampfschifffahrtsgesellschaft", "broken \xff\xfe bytes in the middle of a name"}) {
        SCOPED_TRACE(text);
        EXPECT_GT(inkOf(text, {}).x, 200);
        EXPECT_LT(inkOf(text, {120, 0}).x, 120 + kMargins);
        EXPECT_GT(inkOf(text, {120, 0}).y, 50);
        // The wrapped text is over 50 high, as the line before this one checks, so a box of 40 can
        // only be met by shrinking it.
        EXPECT_LT(inkOf(text, {120, 40}).y, 40 + kMargins);
    }
}

// Asked for even lines, a text breaks after its clauses where that costs no line, and otherwise keeps its count of
// lines at the narrowest width: its widest line is then the one named, and as many lines stand in the box.
TEST(Labels, SetEvenLinesAtTheirClausesInAsManyLines) {
    const auto inkOf = [](const std::string& text, float width, bool even) {
        const auto label = makeRef<Label>(text, kFont, 18);
        label->setDimensions({width, 0});
        label->setEvenLines(even);
        DrawList list;
        label->visit(list, {});
        const auto& corners = list.getQuads().at(0).corners;
        // Keeps the position as well as the size, since the caller also compares the centres of
        // the even and the plain text.
        return Rect::of(corners[0], Size{corners[2].x - corners[0].x, corners[2].y - corners[0].y});
    };
    struct Case {
        const char* text;
        float width;
        // Null where the clauses would take a line more: the lines are only evened out.
        const char* widest;
    };
    for (const auto& [text, width, widest] : {
             Case{"No weapons yet. Make them in a workshop.", 270, "Make them in a workshop."},
             Case{"每粒种子都能收获好几份。记得留一些再种！", 170, "每粒种子都能收获"},
             Case{"A fed foal trains with it.", 160, "trains with it."},
             Case{"Nothing to sell yet. Crops and seeds sell ten at a time: harvest more or make weapons.", 360,
                  nullptr},
         }) {
        SCOPED_TRACE(text);
        const Rect plain = inkOf(text, width, false);
        const Rect even = inkOf(text, width, true);
        // An equal height stands for an equal number of lines.
        EXPECT_NEAR(even.height, plain.height, 2);
        EXPECT_NEAR(even.center().x, plain.center().x, 3) << "in the middle of its box, as the plain lines are";
        if (widest) {
            // Width 0 sets the named line without wrapping, which gives the width that the widest
            // of the even lines should have.
            EXPECT_NEAR(even.width, inkOf(widest, 0, false).width, 3);
        } else {
            EXPECT_LT(even.width, plain.width - 20);
        }
    }
}

// Emoji fonts have digits too, and much wider ones.
TEST(Labels, SetDigitsInTheirOwnFace) {
    // Six digits within 110 leave each about 18 units at size 30.
    EXPECT_LT(Label("100000", kFont, 30).getContentSize().width, 110);
}

TEST(Pictures, AreKnownByContentAndRefusedWhenBad) {
    const std::string png = squares({kRed}, 1, 8).toPng();
    const TempFolder folder;
    // The file's name gives no hint of its format, so it has to be found from the content.
    EXPECT_EQ(Sprite::create(folder.write("no-extension", png))->getContentSize(), (Size{8, 8}));

    using namespace std::string_literals;
    // Each file is refused by Sprite::create itself, before any drawing. The byte strings with
    // zeros in them carry the s suffix, because a plain literal would end at its first zero. In a
    // PNG the width and height are the eight bytes from offset 16, which is where the vast entry
    // is changed.
    const std::map<std::string, std::string> bad{
        {"empty", ""},
        {"other-format", "P6 1 1 255 abc"},
        {"cut-short", png.substr(0, 45)},
        {"too-wide", Picture(9000, 1).toPng()},
        {"vast", std::string(png).replace(16, 8, "\0\0\x75\x30\0\0\x75\x30"s)},
        {"huge-jpeg", "\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\x00\xFF\x00"s},
        {"jpeg-without-scan", "\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x08\x00\x08"s},
        {"jpeg-without-frame", "\xFF\xD8\xFF\xE0\x00\x00"s},
    };
    for (const auto& [name, bytes] : bad) {
        // A fresh capture for each file, so that a message about one cannot pass for a message
        // about the next.
        const LogCapture log;
        EXPECT_FALSE(Sprite::create(folder.write(name, bytes))) << name;
        EXPECT_TRUE(log.holds(name));
    }
}

TEST_F(Drawing, PicturesAreDecodedWhenFirstDrawnAndADamagedOneDrawsNothing) {
    const std::string png = squares({kGreen}, 1, 8).toPng();
    place(*scene, Sprite::create(folder.write("green", png)), {20, 20});
    // The chunks are whole; what they hold is not.
    const LogCapture log;
    // A PNG starts with an 8 byte signature and a 25 byte header chunk, and 8 more bytes give the
    // next chunk's length and type. Offset 41 is thus the first byte of that chunk's data. Ten
    // bytes replace ten, so the lengths still hold and creation succeeds; the damage comes out
    // only on decoding.
    const auto damaged = Sprite::create(folder.write("damaged", std::string(png).replace(41, 10, 10, 'x')));
    ASSERT_TRUE(damaged);
    place(*scene, damaged, {60, 20})->setScale(4);
    const long uploads = drawCounters.textureUploads;
    stage.drawFrame();
    // Only the green picture is uploaded; the damaged one adds nothing to the count.
    EXPECT_EQ(drawCounters.textureUploads, uploads + 1);
    expectPixels({{{20, 20}, kGreen}, {{60, 20}, kNothing}});
    EXPECT_TRUE(log.holds("damaged"));
}

// What a finger touches: the left half of the picture is clear, the right half shows; a faint edge counts as clear.
// It is read from the picture still waiting to be drawn, and from its file once it has gone to the graphics card.
TEST_F(Drawing, APictureTellsWhereItShowsBeforeAndAfterItWentToTheGraphicsCard) {
    // A pixel value that hides, within this test, the colour of the same name which other tests
    // give to layers.
    constexpr std::uint32_t kClear = 0x00000000;
    constexpr std::uint32_t kFaint = 0x20FF0000;
    const std::string png = squares({kClear, kFaint, kGreen, kRed}, 4, 4).toPng();
    const auto waiting = Sprite::create(folder.write("waiting", png));
    const auto drawn = Sprite::create(folder.write("drawn", png));
    ASSERT_TRUE(waiting && drawn);
    place(*scene, drawn, {50, 50});
    stage.drawFrame();
    for (const auto* sprite : {waiting.get(), drawn.get()}) {
        // Texels are fractions of the picture, which is 16 pixels wide in four squares: 0.1 falls
        // in the clear one, 0.3 in the faint one, 0.6 in green and 0.9 in red.
        for (const auto& [texel, shown] : {std::pair{Point{0.1F, 0.5F}, false}, std::pair{Point{0.3F, 0.5F}, false},
                                           std::pair{Point{0.6F, 0.5F}, true}, std::pair{Point{0.9F, 0.9F}, true}}) {
            EXPECT_EQ(sprite->getTexture()->showsAt(texel), shown) << texel.x;
        }
    }
}

TEST_F(Drawing, APictureParkedOffTheScreenIsUploadedOnlyWhenItComesOn) {
    // Eight units wide and centred on -10, it spans -14 to -6 and so lies wholly left of the
    // screen.
    const auto parked = place(*scene, Sprite::create(folder.write("parked", squares({kRed}, 1, 8).toPng())), {-10, 20});
    const long uploads = drawCounters.textureUploads;
    stage.drawFrame();
    EXPECT_EQ(drawCounters.textureUploads, uploads);
    // Half of it on the screen.
    parked->setPosition({0, 20});
    stage.drawFrame();
    EXPECT_EQ(drawCounters.textureUploads, uploads + 1);
    expectPixels({{{1, 20}, kRed}});
}

// Once the panel has been drawn, what lies wholly under its opaque middle is left out, and the frame looks the same.
TEST_F(Drawing, WhatAPanelHidesIsLeftOutOfTheFrame) {
    Picture panel(100, 60);
    for (int y = 0; y < panel.height; ++y) {
        for (int x = 0; x < panel.width; ++x) {
            // Cuts a triangle off each corner, where the distances to the two nearest edges add up
            // to less than 8. The rest is opaque white.
            const bool corner = std::min(x, 99 - x) + std::min(y, 59 - y) < 8;
            panel.pixels[y * panel.width + x] = corner ? 0 : 0xFFFFFFFF;
        }
    }
    // Lies wholly under the cut lower left corner: the panel starts at {50, 20}, and even this
    // layer's far pixel is 2 + 2 = 4 from the edges. It must stay in the list, as it shows
    // through. The next layer is under the middle and may go.
    fill(*scene, {0, 0, 255}, {50, 20, 3, 3});
    fill(*scene, {0, 255, 0}, {90, 45, 20, 10});
    place(*scene, makeRef<Sprite>(makeRef<Texture>(std::move(panel))), {100, 50});
    EXPECT_EQ(stage.buildDrawList().getQuads().size(), 3U) << "how the panel looks is known once it is drawn";
    stage.drawFrame();
    EXPECT_EQ(stage.buildDrawList().getQuads().size(), 2U);
    expectPixels({{{100, 50}, 0xFFFFFFFF}, {{51, 21}, kBlue}, {{149, 79}, kNothing}});
}

// An opaque picture at full opacity is drawn without blending; faded, it still lets what is under it show.
TEST_F(Drawing, AFadedOpaquePictureShowsWhatLiesUnderIt) {
    fill(*scene, {0, 0, 255}, {0, 0, 200, 100});
    const auto picture = makeRef<Texture>(squares({kRed}, 1, 20));
    place(*scene, makeRef<Sprite>(picture), {50, 50});
    // Shares its texture with the sprite before it, so whether to blend cannot depend on the
    // picture alone. At opacity 128 red gives 0x80, and 127 parts of the blue remain, 0x7F.
    place(*scene, makeRef<Sprite>(picture), {150, 50})->setOpacity(128);
    stage.drawFrame();
    ASSERT_TRUE(picture->isOpaque());
    expectPixels({{{50, 50}, kRed}, {{150, 50}, 0xFF80007F}, {{100, 50}, kBlue}});
}

// The frames kept to compare with still hold a picture after its node goes: it leaves the cache once a frame without
// it has been shown, and the picture still on the screen stays.
TEST_F(Drawing, APictureThatWentLeavesTheCacheOnceAFrameWithoutItIsShown) {
    auto gone = place(*scene, Sprite::create(folder.write("gone", squares({kRed}, 1, 8).toPng())), {20, 20});
    const std::string staysFile = folder.write("stays", squares({kBlue}, 1, 8).toPng());
    const auto stays = place(*scene, Sprite::create(staysFile), {60, 20});
    stage.drawFrame();
    const WeakRef<Texture> goneTexture(gone->getTexture());
    gone->removeFromParent();
    // The test's own reference would keep the sprite and its texture alive, so it has to go before
    // the weak reference can tell anything.
    gone = nullptr;
    stage.removeUnusedTextures();
    // The last frame shown still has the picture, so removing unused textures must not free it
    // yet.
    ASSERT_TRUE(goneTexture);
    stage.drawFrame();
    EXPECT_FALSE(goneTexture);
    // Loading the file again must give the very texture on the screen, which proves that it is
    // still in the cache.
    EXPECT_EQ(TextureCache::getInstance()->load(staysFile).get(), stays->getTexture());
    expectPixels({{{20, 20}, kNothing}, {{60, 20}, kBlue}});
}

TEST(Pictures, AJpegComesInBandsThatMakeUpTheWhole) {
    const std::string jpeg = Files::read("UI/BG.jpg").value();
    const Picture whole = Picture::decode(jpeg).value();
    std::vector<std::uint32_t> joined;
    int bands = 0;
    EXPECT_TRUE(Picture::decodeInBands(jpeg, 64, [&](Picture& band, int firstRow) {
        EXPECT_EQ(std::ssize(joined), firstRow * whole.width);
        // Takes width times height pixels and not the whole vector, so a band buffer longer than
        // its picture adds no stray rows.
        joined.insert(joined.end(), band.pixels.begin(), band.pixels.begin() + band.width * band.height);
        ++bands;
    }));
    EXPECT_EQ(joined, whole.pixels);
    // Rounds up, since the last band may be shorter: 130 rows in bands of 64 give (130 + 63) / 64
    // = 3.
    EXPECT_EQ(bands, (whole.height + 63) / 64);
}

// Brightness and half-size colour, turned back into colour, give the picture that a whole decode does.
TEST(Pictures, AJpegComesAsBrightnessAndHalfSizeColourInBands) {
    const std::string jpeg = Files::read("UI/BG.jpg").value();
    const Picture whole = Picture::decode(jpeg).value();
    ASSERT_TRUE(Picture::isColourJpeg(jpeg));
    int rowsSeen = 0;
    double error = 0;
    EXPECT_TRUE(decodeJpegPlanes(jpeg, 64, [&](const JpegPlanes& band, int firstRow, int rows) {
        EXPECT_EQ(firstRow, rowsSeen);
        EXPECT_EQ(band.width, whole.width);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < band.width; ++x) {
                const double luma = band.brightness[y * band.width + x];
                // One colour value serves a block of two by two pixels: x = 5, y = 3 reads column
                // 2 of row 1. y counts from the band's start, so a band has to begin on an even
                // row. 128 stands for no colour difference and is taken off first.
                const double blue = band.blue[y / 2 * band.halfWidth + x / 2] - 128.0;
                const double red = band.red[y / 2 * band.halfWidth + x / 2] - 128.0;
                const std::uint32_t pixel = whole.pixels[(firstRow + y) * whole.width + x];
                error += std::abs(luma + 1.402 * red - static_cast<double>(pixel >> 16U & 0xFFU)) +
                         std::abs(luma - 0.344136 * blue - 0.714136 * red - static_cast<double>(pixel >> 8U & 0xFFU)) +
                         std::abs(luma + 1.772 * blue - static_cast<double>(pixel & 0xFFU));
            }
        }
        rowsSeen += rows;
    }));
    EXPECT_EQ(rowsSeen, whole.height);
    // The mean difference over three channels of each pixel must stay below 2 of 255 steps; halved
    // colour cannot match a whole decode exactly.
    EXPECT_LT(error / (3.0 * whole.width * whole.height), 2.0);
    EXPECT_FALSE(decodeJpegPlanes(jpeg.substr(0, 200), 64, [](const JpegPlanes&, int, int) {}));
    EXPECT_FALSE(Picture::isColourJpeg(squares({kGreen}, 1, 8).toPng()));
}

TEST(Pictures, ShrinkToTheirMiddleSquare) {
    const std::string wide = squares({kRed, kGreen, kBlue}, 3, 40).toPng();
    // The picture is 120 by 40, so its middle square covers columns 40 to 80, which is the green
    // third exactly. No red or blue may bleed in when it shrinks to 16 by 16.
    const Picture square = Picture::decode(shrinkToFit(wide, 16, 1000).value()).value();
    EXPECT_EQ(square.pixels, std::vector(16 * 16, kGreen));
    EXPECT_FALSE(shrinkToFit(wide, 16, 10));
}

TEST(BitmapLabels, PackagedFontFallsBackForAGlyphThatItLacks) {
    const auto label = BitmapLabel::create("12", "fonts/bluefont.fnt");
    const float digits = label->getContentSize().width;
    label->setString("12马马");
    EXPECT_GT(label->getContentSize().width, digits + 40);
}

TEST(BitmapLabels, KernFallBackAndRefuseBadFonts) {
    const TempFolder folder;
    folder.write("page.png", squares({kRed}, 1, 32).toPng());
    const std::string head = fmt::format("info fallback=\"{}\" size=40\ncommon lineHeight=20\n", kFont);
    const std::string page = "page id=0 file=\"page.png\"\n";
    // Code 65 is the letter A, the one glyph that this font has.
    const std::string glyphs = "char id=65 width=8 height=8 xadvance=10\nkerning first=65 second=65 amount=-2\n";

    const auto label = BitmapLabel::create("AAA", folder.write("good.fnt", head + page + glyphs));
    ASSERT_TRUE(label);
    // Three advances of 10 and two kernings of -2 between them give 26; the height is the font's
    // lineHeight.
    EXPECT_EQ(label->getContentSize(), (Size{26, 20}));
    label->setString("Ánh");
    // The font has none of these letters, so the label must measure just as a plain one in the
    // fallback face at the font's size of 40.
    EXPECT_EQ(label->getContentSize(), makeRef<Label>("Ánh", kFont, 40)->getContentSize());

    // Each description lacks or spoils one thing that the good one has. The last names a page that
    // does exist in the folder, but with a path in front of it, which is refused as well.
    const std::map<std::string, std::string> bad{
        {"no-page", head + glyphs},
        {"no-glyphs", head + page},
        {"no-height", page + glyphs + "common lineHeight=nan\n"},
        {"page-missing", head + glyphs + "page file=\"gone.png\"\n"},
        {"page-elsewhere", head + glyphs + "page file=\"./page.png\"\n"},
    };
    for (const auto& [name, text] : bad) {
        const LogCapture log;
        EXPECT_FALSE(BitmapLabel::create("A", folder.write(name, text))) << name;
        // For a missing page the log names the picture, not the font that asked for it.
        EXPECT_TRUE(log.holds(name == "page-missing" ? "gone.png" : name));
    }
}

}  // namespace
}  // namespace tovin::test
