/*
 * Draws the stroke of a hidden 8 by 4 sprite into a DrawList and reads the quads back: 24 copies,
 * each 3 away from the sprite's position, in the stroke's colour with its opacity as alpha.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/Sprite.h"
#include "Support/Stroke.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

TEST(Stroke, RingsAHiddenSpriteWithTintedCopiesAndLeavesItAsItWas) {
    const TempFolder folder;
    const auto sprite = Sprite::create(folder.write("a.png", Picture(8, 4).toPng()));
    sprite->setPosition({100, 50});
    sprite->setVisible(false);

    DrawList list;
    createSpriteStroke(*sprite, 3, {255, 0, 0}, 128)->visit(list, {{}, {255, 255, 255}});

    ASSERT_EQ(list.getQuads().size(), 24U);
    for (const Quad& copy : list.getQuads()) {
        // Two opposite corners average to the centre of the copy, so its size does not matter.
        const Point offset = (copy.corners[0] + copy.corners[2]) * 0.5F - sprite->getPosition();
        EXPECT_NEAR(std::hypot(offset.x, offset.y), 3, 0.01);
        EXPECT_EQ(copy.color, (Color{255, 0, 0, 128}));
    }
    EXPECT_FALSE(sprite->isVisible());
}

}  // namespace
}  // namespace tovin::test
