/*
 * Checks how little of a frame has to be drawn again. Two draw lists are compared for the places
 * where they differ, those places are merged into a few regions, and quads hidden under opaque
 * ones are left out. The stage tests then count how many frames are really shown while nodes move
 * or are touched. Lists are built by hand, so each case differs from its neighbour in one respect.
 */
#include "Engine/Graphics/Damage.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Graphics/Sprite.h"
#include "tests/Fixtures/StageTest.h"

namespace tovin::test {
namespace {

Ref<Texture> plainTexture() {
    // Each call makes a new texture. Two of them count as different although their pictures are
    // alike.
    return makeRef<Texture>(Picture(4, 4));
}

// Quads of ten by ten at these places, each with a texture of its own where `textures` says so.
DrawList listOf(const std::vector<Point>& places, const std::vector<Ref<Texture>>& textures = {}) {
    DrawList list;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Places beyond the end of `textures` get none and are drawn as plain fills.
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
        // An empty list of regions means that nothing changed; no list at all means that the
        // frames cannot be compared.
        auto damage = damageBetween(each.before, each.after);
        ASSERT_TRUE(damage);
        // Both sides are merged first, so it does not matter how the damage was split: the moved
        // quad's old and new places touch at 110 and may come back as one.
        EXPECT_EQ(mergeRegions(*damage, 8), mergeRegions(each.damage, 8));
    }

    DrawList finer = listOf({a});
    // The same quad at the same place, but at two pixels to the unit.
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
        // Takes over only what counted as a change. Had the list crept along with each small step,
        // the later ones would be measured from the wrong place and the quad would never be drawn
        // again.
        kept.takeSeenChanges(crept);
        EXPECT_EQ(kept, shown) << "the screen still shows it at 0";
    }
    // Just 0.2 beyond the last step but 0.6 from where the screen shows it, and that distance
    // decides.
    const DrawList moved = listOf({{0.6F, 0}, {100, 0}});
    const auto damage = damageBetween(shown, moved);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->size(), 2u) << "where it was shown and where it is";
    shown.takeSeenChanges(moved);
    EXPECT_EQ(shown, moved) << "and then it is shown there";

    DrawList finer;
    finer.reset({4, 4});
    // Four pixels to the unit make 0.2 into 0.8 of a pixel, more than the half that was too far
    // for 0.2 in the list above.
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
    // One region round both would be 600 by 600, far more than the two together.
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {500, 500, 100, 100}}, 8).size(), 2U);
    // Apart they cost 20000 pixels, joined 150 * 150 = 22500, so they stay apart.
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {50, 50, 100, 100}}, 8).size(), 2U) << "a corner is cheaper twice";
    // The third argument is what a region costs by itself. Joining adds 2500 pixels but saves one
    // charge of 4096, so now it pays.
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {50, 50, 100, 100}}, 8, 64 * 64), (std::vector<Rect>{{0, 0, 150, 150}}))
        << "unless a region of its own costs more than the rest of the square";
    EXPECT_EQ(mergeRegions({{0, 0, 100, 100}, {500, 500, 100, 100}}, 8, 64 * 64).size(), 2U);
    // A region without width is dropped.
    EXPECT_EQ(mergeRegions({{0, 0, 0, 10}}, 8), std::vector<Rect>{});

    std::vector<Rect> scattered;
    for (int i = 0; i < 20; ++i) scattered.push_back({i * 100.0F, (i % 3) * 100.0F, 10, 10});
    // The limit of five holds even where joining costs more pixels than it saves.
    const auto few = mergeRegions(scattered, 5);
    EXPECT_EQ(few.size(), 5U);
    for (const Rect& each : scattered) {
        // A region that does not grow when joined with the change already contains it.
        EXPECT_TRUE(std::ranges::any_of(few, [&](const Rect& region) { return region.united(each) == region; }))
            << "every change stays covered";
    }
}

class Ambient : public StageTest {
protected:
    void SetUp() override {
        std::string error;
        // Window and design size are the same, so a unit is one pixel.
        ASSERT_TRUE(stage.openWindow({.size = {96, 64}, .offscreen = true}, error)) << error;
        stage.setDesignSize({96, 64});
        sprite = scene->addChild(makeRef<Sprite>(plainTexture()));
        sprite->setPosition({20, 20});
        // Shows the first frame here, so that the tests count only what their own motion causes.
        stage.drawFrame();
    }

    // Steps one frame at a time and counts those that drawFrame() says it has shown.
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
    // Half of the thirty frames are shown, yet the sprite has turned by 30 degrees, as half a
    // second at 60 a second demands.
    EXPECT_EQ(framesShown(30), 15);
    EXPECT_NEAR(sprite->getRotation(), 30, 0.01F) << "ambient motion is shown less often, never slower";
}

TEST_F(Ambient, MovesAndTapsAreShownInEveryFrame) {
    sprite->runAction(act::forever(act::rotateBy(1, 60)));
    const auto mover = scene->addChild(makeRef<Sprite>(plainTexture()));
    mover->runAction(act::moveBy(0.5F, {30, 0}));
    // The move lasts 0.5, which is these thirty frames, and while it runs the endless turn is
    // shown in each of them too.
    EXPECT_EQ(framesShown(30), 30);
    EXPECT_EQ(framesShown(30), 15) << "once the move is over";

    int shown = 0;
    for (int frame = 0; frame < 10; ++frame) {
        stage.beginTouch(0, {50, 50});
        stage.endTouch(0, {50, 50});
        // A touch that begins and ends between two frames is enough to have the next one shown.
        play(1);
        shown += stage.drawFrame() ? 1 : 0;
    }
    EXPECT_EQ(shown, 10);
}

// What a quad that draws opaque over a wide area hides is left out of the list: a panel over a swaying farm.
TEST(Covering, QuadsWhollyUnderAnOpaqueQuadAreLeftOut) {
    const Color solid{255, 255, 255, 255};
    const auto fill = [](DrawList& list, Rect box, Color color) { list.addFill(box, {}, color); };
    struct Case {
        const char* what;
        std::function<void(DrawList&)> cover;
        bool hidden;
    };
    // Each cover is laid over a quad that spans 10 to 20 both ways. The clip stops at 12 and
    // leaves most of it bare. The last cover ends at 20.5, past the quad's edge by only half a
    // pixel, and that is not enough to hide it.
    const Case cases[] = {
        {"an opaque fill",
         [&](DrawList& list) {
             fill(list, {0, 0, 100, 100}, solid);
         },
         true},
        {"a translucent one",
         [&](DrawList& list) {
             fill(list, {0, 0, 100, 100}, {255, 255, 255, 254});
         },
         false},
        {"a turned one",
         [&](DrawList& list) {
             list.addFill({0, 0, 100, 100}, {0.995F, 0.0998F, -0.0998F, 0.995F}, solid);
         },
         false},
        {"one clipped short of it",
         [&](DrawList& list) {
             list.pushClip({0, 0, 100, 12});
             fill(list, {0, 0, 100, 100}, solid);
             list.popClip();
         },
         false},
        {"one that ends a pixel short of it",
         [&](DrawList& list) {
             fill(list, {0, 0, 100, 20.5F}, solid);
         },
         false},
    };
    for (const Case& each : cases) {
        DrawList list;
        fill(list, {10, 10, 10, 10}, solid);
        // Reaches to 110, beyond the covers' edge at 100, so it must stay in every case.
        fill(list, {90, 90, 20, 5}, solid);
        each.cover(list);
        // Lies at the same place as the hidden quad but comes after the cover, so it is seen.
        fill(list, {10, 10, 10, 10}, {255, 0, 0, 255});
        const std::size_t before = list.getQuads().size();
        list.leaveOutCovered();
        EXPECT_EQ(list.getQuads().size(), before - (each.hidden ? 1 : 0)) << each.what;
        EXPECT_EQ(list.getQuads().back().color, (Color{255, 0, 0, 255})) << "what lies on top stays";
        // The batches must be counted anew once quads are gone, or they would draw quads that are
        // no longer there.
        std::size_t counted = 0;
        for (const Batch& batch : list.getBatches()) counted += batch.quadCount;
        EXPECT_EQ(counted, list.getQuads().size());
    }
}

// Only the opaque middle of a picture hides what lies under it, drawn in by a pixel for filtering.
TEST(Covering, APictureHidesOnlyUnderItsOpaquePart) {
    Picture panel(40, 20);
    for (int y = 0; y < panel.height; ++y) {
        for (int x = 0; x < panel.width; ++x) {
            // Rounded corners of four pixels, and a soft edge a pixel wide.
            const int inX = std::min(x, panel.width - 1 - x);
            const int inY = std::min(y, panel.height - 1 - y);
            // Distances are taken from the nearest edges. At 1, 1 the sum is 9 + 9 = 18, over 16,
            // so the pixel is clear; at 2, 1 it is 4 + 9 = 13 and the pixel is opaque.
            const bool corner = inX < 4 && inY < 4 && (4 - inX) * (4 - inX) + (4 - inY) * (4 - inY) > 16;
            const bool edge = inX == 0 || inY == 0;
            panel.pixels[y * panel.width + x] = corner ? 0 : edge ? 0x80FFFFFF : 0xFFFFFFFF;
        }
    }
    // The picture is handed over in two strips of 8 and 12 rows, and the opaque part has to reach
    // across the seam.
    OpaqueRows rows;
    Picture top(40, 8);
    Picture rest(40, 12);
    std::copy_n(panel.pixels.begin(), top.pixels.size(), top.pixels.begin());
    std::copy(panel.pixels.begin() + static_cast<std::ptrdiff_t>(top.pixels.size()), panel.pixels.end(),
              rest.pixels.begin());
    rows.add(top);
    rows.add(rest);
    const auto part = rows.part();
    ASSERT_TRUE(part);
    // The part comes as fractions of the picture, so it is scaled by 40 and 20 to get pixels.
    const Rect pixels{part->x * 40, part->y * 20, part->width * 40, part->height * 20};
    // Looks one pixel beyond the part on each side, since filtering at its border reads the
    // neighbours as well.
    for (int y = static_cast<int>(pixels.y) - 1; y < static_cast<int>(pixels.top()) + 1; ++y) {
        for (int x = static_cast<int>(pixels.x) - 1; x < static_cast<int>(pixels.right()) + 1; ++x) {
            ASSERT_EQ(panel.pixels[y * 40 + x] >> 24, 0xFFU) << x << ", " << y;
        }
    }
    // Without its soft edge and the pixel for filtering, the panel is 36 by 16.
    EXPECT_GT(pixels.width * pixels.height, 0.85F * 36 * 16) << "it keeps most of the panel";

    Picture ring(20, 20);
    // Columns 0 to 4 and 15 to 19 are opaque and the ten between are clear. The opaque sides alone
    // do not count as a part.
    for (std::size_t i = 0; i < ring.pixels.size(); ++i) ring.pixels[i] = i % 20 < 5 || i % 20 >= 15 ? 0xFF000000 : 0;
    OpaqueRows ringRows;
    ringRows.add(ring);
    EXPECT_FALSE(ringRows.part()) << "a picture clear in its middle hides nothing";
}

}  // namespace
}  // namespace tovin::test
