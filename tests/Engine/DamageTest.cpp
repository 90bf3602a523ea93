#include "Engine/Graphics/Damage.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Graphics/Sprite.h"
#include "tests/Fixtures/StageTest.h"

namespace tovin::test {
namespace {

Ref<Texture> plainTexture() {
    return makeRef<Texture>(Picture(4, 4));
}

// Quads of ten by ten at these places, each with a texture of its own where `textures` says so.
DrawList listOf(const std::vector<Point>& places, const std::vector<Ref<Texture>>& textures = {}) {
    DrawList list;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Ref<Texture> texture = i < textures.size() ? textures[i] : nullptr;
        const Rect box = Rect::of(places[i], {10, 10});
        if (texture) {
            list.addImage(*texture, {0, 0, 4, 4}, box, {}, {});
        } else {
            list.addFill(box, {}, {});
        }
    }
    return list;
}

TEST(Damage, IsWhereQuadsChangedCameOrWent) {
    const Point a{0, 0};
    const Point b{100, 0};
    const Point c{200, 0};
    const auto one = plainTexture();
    const auto other = plainTexture();
    struct Case {
        const char* what;
        DrawList before;
        DrawList after;
        std::vector<Rect> damage;
    };
    const std::vector<Case> cases{
        {"nothing changed", listOf({a, b}), listOf({a, b}), {}},
        {"a quad moved", listOf({a, b}), listOf({a, {110, 0}}), {{100, 0, 10, 10}, {110, 0, 10, 10}}},
        {"one came in the middle", listOf({a, c}), listOf({a, b, c}, {nullptr, one}), {{100, 0, 10, 10}}},
        {"one went", listOf({a, b, c}), listOf({a, c}), {{100, 0, 10, 10}}},
        {"its texture changed", listOf({a, b}, {one, one}), listOf({a, b}, {one, other}), {{100, 0, 10, 10}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        auto damage = damageBetween(each.before, each.after);
        ASSERT_TRUE(damage);
        EXPECT_EQ(mergeRegions(*damage, 8), mergeRegions(each.damage, 8));
    }

    DrawList finer = listOf({a});
    finer.reset({2, 2});
    finer.addFill({0, 0, 10, 10}, {}, {});
    EXPECT_FALSE(damageBetween(listOf({a}), finer)) << "another scale is a new frame";
}

// A quad that creeps by less than half a pixel at a time is drawn again once it has gone that far from where the
// screen shows it, not at every step, nor never.
TEST(Damage, SlowMotionIsDrawnOnceItHasMovedByHalfAPixel) {
    DrawList shown = listOf({{0, 0}, {100, 0}});
    for (const float x : {0.2F, 0.4F}) {
        const DrawList crept = listOf({{x, 0}, {100, 0}});
        ASSERT_EQ(damageBetween(shown, crept), std::vector<Rect>{}) << x;
        DrawList kept = shown;
        kept.takeSeenChanges(crept);
        EXPECT_EQ(kept, shown) << "the screen still shows it at 0";
    }
    const DrawList moved = listOf({{0.6F, 0}, {100, 0}});
    const auto damage = damageBetween(shown, moved);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->size(), 2u) << "where it was shown and where it is";
    shown.takeSeenChanges(moved);
    EXPECT_EQ(shown, moved) << "and then it is shown there";

    DrawList finer;
    finer.reset({4, 4});
    finer.addFill({0.2F, 0, 10, 10}, {}, {});
    DrawList before;
    before.reset({4, 4});
    before.addFill({0, 0, 10, 10}, {}, {});
    EXPECT_EQ(damageBetween(before, finer)->size(), 2u) << "a fifth of a unit is almost a pixel at four to one";
}

TEST(Damage, RegionsJoinWhenNearAndStayApartWhenFar) {
    // Joined, they cost no more pixels than apart.
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {10, 0, 100, 100}, {110, 0, 50, 100}}, 8),
              (std::vector<Rect>{{0, 0, 160, 100}}));
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {500, 500, 100, 100}}, 8).size(), 2U);
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {50, 50, 100, 100}}, 8).size(), 2U) << "a corner is cheaper twice";
    EXPECT_EQ(mergeRegions({{0, 0, 0, 10}}, 8), std::vector<Rect>{});

    std::vector<Rect> scattered;
    for (int i = 0; i < 20; ++i) scattered.push_back({i * 100.0F, (i % 3) * 100.0F, 10, 10});
    const auto few = mergeRegions(scattered, 5);
    EXPECT_EQ(few.size(), 5U);
    for (const Rect& each : scattered) {
        EXPECT_TRUE(std::ranges::any_of(few, [&](const Rect& region) { return region.united(each) == region; }))
            << "every change stays covered";
    }
}

class Ambient : public StageTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(stage.openWindow({.size = {96, 64}, .offscreen = true}, error)) << error;
        stage.setDesignSize({96, 64});
        sprite = scene->addChild(makeRef<Sprite>(plainTexture()));
        sprite->setPosition({20, 20});
        stage.drawFrame();
    }

    int framesShown(int frames) {
        int shown = 0;
        for (int frame = 0; frame < frames; ++frame) {
            play(1);
            shown += stage.drawFrame() ? 1 : 0;
        }
        return shown;
    }

    Ref<Sprite> sprite;
};

TEST_F(Ambient, MotionIsShownOnEveryOtherFrameAndKeepsItsTime) {
    sprite->runAction(act::forever(act::rotateBy(1, 60)));
    EXPECT_EQ(framesShown(30), 15);
    EXPECT_NEAR(sprite->getRotation(), 30, 0.01F) << "ambient motion is shown less often, never slower";
}

TEST_F(Ambient, MovesAndTapsAreShownInEveryFrame) {
    sprite->runAction(act::forever(act::rotateBy(1, 60)));
    const auto mover = scene->addChild(makeRef<Sprite>(plainTexture()));
    mover->runAction(act::moveBy(0.5F, {30, 0}));
    EXPECT_EQ(framesShown(30), 30);
    EXPECT_EQ(framesShown(30), 15) << "once the move is over";

    int shown = 0;
    for (int frame = 0; frame < 10; ++frame) {
        stage.beginTouch(0, {50, 50});
        stage.endTouch(0, {50, 50});
        play(1);
        shown += stage.drawFrame() ? 1 : 0;
    }
    EXPECT_EQ(shown, 10);
}

}  // namespace
}  // namespace tovin::test
