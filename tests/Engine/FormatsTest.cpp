/*
 * Parses small skeleton, atlas and tile map texts, then checks what they turn into and that
 * damaged versions are refused. The three sound texts are shared: tests change one passage with
 * replaced() and parse the result, so an edit to a text may affect several of them. Other tests
 * write the texts to a temporary folder beside a 4 by 2 page picture, and load them as a skeleton
 * or a map. The last one runs a particle system built from a dictionary.
 */
#include <gmock/gmock.h>

#include "Engine/Graphics/Formats/Atlas.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Graphics/TileMap.h"
#include "Engine/Services/Codec.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin {
namespace {

using namespace std::string_literals;

// The latest key stands at time 2, which makes kick two seconds long although its movement ends at
// 1. The root turns from 350 to 10 degrees to test that angles take the short way round.
const std::string kRig = R"({
    "bones": [{"name": "root", "rotation": 90}, {"name": "leg", "parent": "root", "x": 10, "scaleX": 2}],
    "slots": [{"name": "hoof", "bone": "leg", "attachment": "shoe"}],
    "skins": {"default": {"hoof": {"shoe": {"name": "iron", "width": 20, "height": 40}}}},
    "animations": {"kick": {
        "bones": {"root": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]},
                  "leg": {"translate": [{"time": 0, "x": 5, "curve": "stepped"}, {"time": 1, "x": 50}],
                          "scale": [{"time": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "x": 3}]}},
        "slots": {"hoof": {"color": [{"time": 0, "color": "ff000000"}, {"time": 1, "color": "ff0000c8"}],
                           "attachment": [{"time": 2, "name": null}]}}}}})";

// The region measures 2 by 4 but lies turned on a page that is 4 by 2, which it fills only because
// of rotate.
const std::string kAtlas =
    "\npage.png\nsize: 4,2\nfilter: Linear,Linear\niron\n  rotate: true\n  xy: 0, 0\n  size: 2, 4\n";

// The page holds two tiles, numbered 1 and 2, and 0 is an empty cell. The last cell is tile 1 with
// the top bit set, which TMX uses for a mirrored tile: 2147483648 + 1. The first object has a gid
// and is a tile, the second is a plain area.
const std::string kMap = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="20" tileheight="10">
    <tileset firstgid="1" tilewidth="2" tileheight="2"><image source="page.png"/></tileset>
    <layer><data encoding="csv">1,2,0,2147483649</data></layer>
    <objectgroup name="deco"><object gid="2" x="4" y="6" height="2"/>
        <object name="play" x="8" y="6" height="10"><properties><property name="type" value="1"/></properties></object>
    </objectgroup></map>)";

// Changes the first match only. When from is not in the text, replace() gets npos and throws, so a
// test cannot go on with an unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

template <class Format>
void expectRefused(const std::string& sound, std::initializer_list<std::pair<std::string, std::string>> damages) {
    std::string problem;
    // The unchanged text has to parse first; otherwise each refusal below might have another cause
    // than its damage.
    ASSERT_TRUE(Format::parse(sound, problem)) << problem;
    for (const auto& [from, to] : damages) EXPECT_FALSE(Format::parse(replaced(sound, from, to), problem)) << to;
}

TEST(Formats, HostileFilesAreRefused) {
    // Among the damages are a bone that is its own parent, a slot on an unknown bone, a number out
    // of range, a curve with too few values and very deep nesting.
    expectRefused<Rig>(kRig, {{R"("parent": "root")", R"("parent": "leg")"},
                              {R"("bone": "leg")", R"("bone": "tail")"},
                              {R"("x": 10)", R"("x": 1e300)"},
                              {R"("x": 10)", R"("x": [])"},
                              {R"("time": 1, "angle")", R"("time": -1, "angle")"},
                              {"ff0000c8", "red"},
                              {"[0.5, 0, 1, 0.5]", "[0.5]"},
                              {"{", std::string(100000, '[')}});
    expectRefused<Atlas>(kAtlas, {{"page", "../page"}, {"page", "/page"}, {"2, 4", "0, 4"}, {"0, 0", "nan, 0"}});
    // The trailing space in the tilewidth pattern matters not for the map's own 20 but keeps the
    // replaced text well parted. Cells must be as many as the map has, so three for a 2 by 2 map
    // fail. The compressed case unpacks to a megabyte where four cells need 16 bytes.
    expectRefused<Tmx>(kMap, {{"page", "a/../../page"},
                              {R"(width="2" height="2")", R"(width="8000" height="8000")"},
                              {R"(tilewidth="2" )", R"(tilewidth="0" )"},
                              {"1,2,0,", "1,2,"},
                              {"1,2,0,", "1,2,-1,"},
                              {R"(x="4")", R"(x="inf")"},
                              {R"(csv">1,2,0,2147483649)",
                               R"(base64" compression="zlib">)" + codec::compressToText(std::string(1 << 20, 0))}});
}

TEST(Formats, PoseFollowsTheTimelines) {
    std::string problem;
    const Rig rig = Rig::parse(kRig, problem).value();
    Pose pose;
    pose.take(rig, &rig.animations.at("kick"), 0.5f);
    const Affine leg = pose.bones[1];
    // Halfway between 350 and 10 the short way is 0, so the root stays at its own 90 degrees. The
    // leg stands at 10 + 5 = 15 along x, as the stepped key holds 5 until time 1, and the root's
    // quarter turn makes that {0, 15}.
    EXPECT_NEAR(leg.tx, 0, 0.01);
    EXPECT_NEAR(leg.ty, 15, 0.01);
    // The leg's own scale of 2 is multiplied by the timeline, which goes from 1, the default of
    // the first key, to 3. The curve has covered about 0.162 of that way at half time, which gives
    // about 2.65.
    EXPECT_NEAR(leg.b, 2 * (1 + 2 * 0.162), 0.02);
    // Alpha runs from 0 to 0xc8, which is 200, and is 100 halfway.
    EXPECT_EQ(pose.slots[0].color, (Color{255, 0, 0, 100}));
    EXPECT_EQ(pose.slots[0].attachment, 0);

    pose.take(rig, &rig.animations.at("kick"), 2);
    EXPECT_EQ(pose.slots[0].attachment, Rig::kNone);
}

TEST(Formats, SkeletonCompletesOnceItsTimeIsUp) {
    const TempFolder folder;
    folder.write("page.png", Picture(4, 2).toPng());
    const std::string json = folder.write("a.json", kRig);
    // Not turned, the region would be 4 high on a page only 2 high. The atlas after it has no
    // region by the name that the skin asks for.
    EXPECT_FALSE(SkeletonData::load(json, folder.write("b.atlas", replaced(kAtlas, "true", "false"))));
    EXPECT_FALSE(SkeletonData::load(json, folder.write("c.atlas", replaced(kAtlas, "iron", "gold"))));

    const auto skeleton = makeRef<Skeleton>(SkeletonData::load(json, folder.write("a.atlas", kAtlas)));
    skeleton->setAnimation("kick", false);
    skeleton->setTimeScale(2);
    // At double speed 0.9 brings the animation to 1.8 of its 2 seconds, and the further 0.2 to
    // 2.2.
    skeleton->update(0.9f);
    EXPECT_FALSE(skeleton->isComplete());
    skeleton->update(0.2f);
    EXPECT_TRUE(skeleton->isComplete());
    skeleton->setAnimation("kick", true);
    EXPECT_FALSE(skeleton->isComplete());
    // The rig has no such animation, and the skeleton then counts as complete even when asked to
    // loop, so whoever waits for the end is not left waiting.
    skeleton->setAnimation("fly", true);
    EXPECT_TRUE(skeleton->isComplete());
}

TEST(Formats, MapIsTurnedUpwardsAndScaled) {
    // The same four cells as in the CSV, four bytes each with the lowest first.
    const std::string packed = codec::compressToText("\1\0\0\0\2\0\0\0\0\0\0\0\1\0\0\x80"s);
    std::string problem;
    const Tmx map =
        Tmx::parse(replaced(kMap, R"(csv">1,2,0,2147483649)", R"(base64" compression="zlib">)" + packed), problem, 2)
            .value();
    EXPECT_EQ(map.layers.at(0).cells, Tmx::parse(kMap, problem)->layers.at(0).cells);
    // The last argument of parse divides lengths: 2 cells of 20 by 10 make 40 by 20, and half of
    // that is expected.
    EXPECT_EQ(map.getSize(), (Size{20, 10}));
    EXPECT_EQ(map.cellOrigin(1, 0), (Point{10, 5}));
    const MapObjects& objects = map.objectGroups.at("deco");
    // File coordinates run down from the top, while these run up. A tile object's y is its lower
    // edge, so (20 - 6) / 2 = 7. A plain object's y is its upper edge, so its height goes off too:
    // (20 - 6 - 10) / 2 = 2.
    EXPECT_EQ(objects.at(0).getString("y"), "7");
    EXPECT_EQ(objects.at(1).getString("y"), "2");
    EXPECT_EQ(objects.at(1).getInt("type"), 1);

    const Tmx diamond = Tmx::parse(replaced(kMap, "orthogonal", "isometric"), problem).value();
    // On a diamond map the first cell is at the top middle, and the next column lies half a tile
    // to the right and half a tile down.
    EXPECT_EQ(diamond.cellOrigin(0, 0), (Point{10, 10}));
    EXPECT_EQ(diamond.cellOrigin(1, 0), (Point{20, 5}));
}

TEST(Formats, MapHandsOutItsTiles) {
    const TempFolder folder;
    folder.write("page.png", Picture(4, 2).toPng());
    const auto map = TileMap::create(folder.write("a.tmx", kMap));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->createTileSprite(2)->getTextureRect(), (Rect{2, 0, 2, 2}));
    EXPECT_FALSE(map->createTileSprite(3));
    const auto group = map->createGroupNode("deco");
    // Only the object with a gid becomes a sprite; the plain area adds no child.
    ASSERT_EQ(group->getChildren().size(), 1U);
    EXPECT_EQ(group->getChildren()[0]->getBoundingBox(), (Rect{4, 14, 2, 2}));
}

TEST(Formats, ParticlesAreBoundedAndRunOut) {
    Dictionary description;
    // Far more than may exist, so the system has to settle for Emitter::kMaxParticles.
    description.set("maxParticles", "2000000000");
    description.set("particleLifespan", "1");
    description.set("duration", "2");
    description.set("speed", "1e30");
    const auto system = makeRef<ParticleSystem>(description);
    // Time adds up over the calls, so the checks below stand at 0.5, 1.5 and 3.5 seconds. Half the
    // particles exist after half a lifespan, and all after a whole one. Emission ends at 2 and the
    // last particle dies by 3.
    const auto countAfter = [&](int tenths) {
        while (tenths-- > 0) system->update(0.1f);
        return system->getParticleCount();
    };
    EXPECT_NEAR(countAfter(5), Emitter::kMaxParticles / 2, 1);
    EXPECT_NEAR(countAfter(10), Emitter::kMaxParticles, 1);
    EXPECT_EQ(countAfter(20), 0);
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_GT(countAfter(1), 0);
}

}  // namespace
}  // namespace tovin
