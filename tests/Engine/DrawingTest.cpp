#include <gtest/gtest.h>

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Graphics/NinePatch.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin {
namespace {

constexpr const char* kFont = "fonts/myriadproboldcond.ttf";
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kNothing = 0xFF000000;

// 30 by 30: the left third red, the rest blue.
Picture flag() {
    Picture picture(30, 30);
    for (std::size_t index = 0; index < picture.pixels.size(); ++index)
        picture.pixels[index] = index % 30 < 10 ? kRed : kBlue;
    return picture;
}

// The window has half the design size, so that the stretching is tried too.
class Drawing : public testing::Test {
protected:
    Drawing() {
        std::string error;
        EXPECT_TRUE(stage.openWindow({"test", {480, 320}, true}, error)) << error;
        stage.replaceScene(scene);
        stage.step(0);
    }
    ~Drawing() override { stage.shutdown(); }

    void shoot() {
        ASSERT_TRUE(stage.saveScreenshot(folder.path() / "shot"));
        shot = Picture::decode(*Files::read(folder.path() / "shot")).value();
    }
    std::uint32_t at(int x, int y) const { return shot.pixels.at((319 - y / 2) * shot.width + x / 2); }

    TempFolder folder;
    Stage& stage = *Stage::getInstance();
    Ref<Scene> scene = makeRef<Scene>();
    Ref<Texture> texture = makeRef<Texture>(flag());
    Picture shot;
};

TEST_F(Drawing, TransformsReachThePixels) {
    const auto turned = scene->addChild(makeRef<Sprite>(texture));
    turned->setPosition({100, 100});
    turned->setScale(4);
    turned->setRotation(90);
    const auto mirrored = scene->addChild(makeRef<Sprite>(texture));
    mirrored->setPosition({300, 100});
    mirrored->setScaleX(-4);
    const auto stretched = scene->addChild(makeRef<NinePatch>(texture));
    stretched->setAnchorPoint({0, 0});
    stretched->setPosition({500, 100});
    stretched->setContentSize({300, 100});

    shoot();
    EXPECT_EQ(std::tuple(at(100, 145), at(100, 60), at(100, 170)), std::tuple(kRed, kBlue, kNothing));
    EXPECT_EQ(std::tuple(at(345, 100), at(260, 100)), std::tuple(kRed, kBlue));
    EXPECT_EQ(std::tuple(at(504, 150), at(560, 150), at(795, 195)), std::tuple(kRed, kBlue, kBlue));
}

TEST_F(Drawing, ClippingTintAndOrderApplyToChildren) {
    const auto window = scene->addChild(makeRef<ColorLayer>(Color{0, 0, 255}));
    window->setContentSize({100, 100});
    window->setClipping(true);
    window->setTint({255, 0, 255});
    window->addChild(makeRef<ColorLayer>(Color{255, 255, 0}))->setPosition({50, 0});
    window->addChild(makeRef<ColorLayer>(kWhite), -1);
    const auto veil = scene->addChild(makeRef<Node>());
    veil->setOpacity(51);
    veil->addChild(makeRef<ColorLayer>(kWhite))->setPosition({0, 300});

    shoot();
    EXPECT_EQ(std::tuple(at(20, 50), at(80, 50), at(120, 50)), std::tuple(kBlue, kRed, kNothing));
    EXPECT_EQ(at(20, 400), 0xFF333333);
}

TEST_F(Drawing, StillFrameIsNotDrawnAgainAndMovingTextIsNotRasterisedAgain) {
    const auto label = scene->addChild(makeRef<Label>("Ngựa 马", kFont, 30));
    EXPECT_TRUE(stage.drawFrame());
    EXPECT_FALSE(stage.drawFrame());

    const DrawCounters before = drawCounters;
    label->setPosition({200, 200});
    label->setOpacity(100);
    EXPECT_TRUE(stage.drawFrame());
    EXPECT_EQ(drawCounters.textRasterisations, before.textRasterisations);
    EXPECT_EQ(drawCounters.textureUploads, before.textureUploads);
}

TEST(Text, WrapsInEveryScriptAndSurvivesBadBytes) {
    for (const char* text : {"một hai ba bốn năm sáu", "这是一句没有空格的很长的话", "Donaudampfschifffahrt",
                             "bad \xC3\x28 \xFF bytes here"}) {
        Label label(text, kFont, 30);
        const Size line = label.getContentSize();
        label.setDimensions({line.width * 0.7F, 0});
        EXPECT_GT(label.getContentSize().height, line.height * 1.5F) << text;
    }
    // Emoji fonts have digits too, and much wider ones.
    EXPECT_LT(Label("100000", kFont, 30).getContentSize().width, 110);
}

TEST(Text, BitmapLabelFallsBackForAGlyphThatItLacks) {
    const auto label = BitmapLabel::create("12", "fonts/bluefont.fnt");
    const float digits = label->getContentSize().width;
    label->setString("12马马");
    EXPECT_GT(label->getContentSize().width, digits + 40);
}

TEST(BadFiles, GiveNullAndALogLineWithTheirName) {
    const TempFolder folder;
    const std::string png = flag().toPng();
    std::string vast = png;
    vast.replace(16, 8, std::string("\0\0\x75\x30\0\0\x75\x30", 8));
    const std::pair<const char*, std::string> pictures[] = {
        {"empty", ""}, {"text", "<html>"}, {"cut", png.substr(0, 40)}, {"vast", vast}, {"jpeg", "\xFF\xD8\xFF\xE0"}};

    const test::LogCapture log;
    for (const auto& [name, bytes] : pictures) {
        const std::string file = folder.write(name, bytes);
        EXPECT_FALSE(Sprite::create(file)) << name;
        EXPECT_TRUE(log.holds(file));
    }
    EXPECT_TRUE(Sprite::create(folder.write("no-extension", png)));
    const std::string font = folder.write("f.fnt", "common lineHeight=9\npage file=\"../x\"\nchar id=49");
    EXPECT_FALSE(BitmapLabel::create("1", font));
    EXPECT_TRUE(log.holds(font));
}

}  // namespace
}  // namespace tovin
