// What the scene graph costs on top of SDL, and what a steady frame does.
#include <SDL.h>

#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "tools/bench/Measure.h"

namespace tovin::bench {
namespace {

constexpr int kSprites = 1000;
constexpr int kFrames = 600;
constexpr int kRounds = 1000;
constexpr int kSide = 32;
constexpr Size kScreen{960, 640};
constexpr float kFrameSeconds = 1.0F / 60;
// Every sprite goes this far in a second, and back in the next.
constexpr Point kStride{60, 30};

Point homeOf(int sprite) {
    return {static_cast<float>(20 + sprite * 37 % 860), static_cast<float>(20 + sprite * 53 % 570)};
}

Picture translucentSquare() {
    Picture picture(kSide, kSide);
    std::ranges::fill(picture.pixels, 0xC0A06020);
    return picture;
}

// A scene of moving sprites in a window off the screen.
class Crowd {
public:
    Crowd() {
        const auto texture = makeRef<Texture>(translucentSquare());
        for (int i = 0; i < kSprites; ++i) {
            const auto sprite = scene_->addChild(makeRef<Sprite>(texture));
            sprite->setPosition(homeOf(i));
            // Not endless, so that every frame is shown, as a move is; endless motion would be shown in every other.
            sprite->runAction(act::repeat(act::sequence(act::moveBy(1, kStride), act::moveBy(1, -kStride)), kRounds));
        }
        std::string error;
        stage_.openWindow({.size = kScreen, .offscreen = true}, error);
        stage_.replaceScene(scene_);
        playFrame();
        renderer_ = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() { stage_.shutdown(); }

    Scene& scene() const { return *scene_; }
    // Null without OpenGL.
    SDL_Renderer* renderer() const { return renderer_; }
    void playFrame() const {
        stage_.step(kFrameSeconds);
        stage_.drawFrame();
    }

private:
    Stage& stage_ = *Stage::getInstance();
    Ref<Scene> scene_ = makeRef<Scene>();
    SDL_Renderer* renderer_ = nullptr;
};

// The crowd's quads with no engine in between.
class BareCrowd {
public:
    explicit BareCrowd(SDL_Renderer* renderer)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide)) {
        const Picture picture = translucentSquare();
        SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.pitch());
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        for (int first = 0; first < kSprites * 4; first += 4) {
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    void playFrame() {
        seconds_ += kFrameSeconds;
        const Point offset = kStride * std::abs(std::remainder(seconds_, 2.0F));
        vertices_.clear();
        for (int i = 0; i < kSprites; ++i) {
            for (const Point corner : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                const Point at = homeOf(i) + offset + (corner - Point{0.5F, 0.5F}) * kSide;
                vertices_.push_back({{at.x, kScreen.height - at.y}, {255, 255, 255, 255}, {corner.x, 1 - corner.y}});
            }
        }
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), kSprites * 4, indices_.data(), kSprites * 6);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    // Dies with the renderer.
    SDL_Texture* texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float seconds_ = kFrameSeconds;
};

template <class Player>
double timeFrame(Player& player, SDL_Renderer* renderer) {
    return millisecondsOf([&] {
        player.playFrame();
        finishFrame(renderer);
    });
}

// The two take turns frame by frame, so that a busy machine slows both alike. The ratio should stay below 1.3.
const Benchmark kMovingSprites("movingSprites", [] {
    const Crowd crowd;
    if (!crowd.renderer()) throw std::runtime_error("no OpenGL renderer");
    BareCrowd bare(crowd.renderer());
    double engineMs = 0;
    double bareMs = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        engineMs += timeFrame(crowd, crowd.renderer());
        bareMs += timeFrame(bare, crowd.renderer());
    }
    return Figures{{"engine_ms", engineMs / kFrames}, {"bare_ms", bareMs / kFrames}, {"ratio", engineMs / bareMs}};
});

// Both counts should be zero.
const Benchmark kSteadyFrame("steadyFrame", [] {
    constexpr int kLabels = 50;
    const Crowd crowd;
    for (int i = 0; i < kLabels; ++i) {
        const auto label = makeRef<Label>("Cá ngựa " + std::to_string(i), "fonts/myriadproboldcond.ttf", 24);
        label->setPosition(homeOf(i));
        label->runAction(act::forever(act::rotateBy(1, 90)));
        crowd.scene().addChild(label);
    }
    crowd.playFrame();
    drawCounters = {};
    for (int frame = 0; frame < kFrames; ++frame) crowd.playFrame();
    return Figures{{"uploads", static_cast<double>(drawCounters.textureUploads)},
                   {"rasterisations", static_cast<double>(drawCounters.textRasterisations)}};
});

}  // namespace
}  // namespace tovin::bench
