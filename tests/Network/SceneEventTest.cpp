/*
 * Posts scene events to live callbacks and shows that listeners do not disturb one another, then
 * checks the key order and shared values of the map.
 */
#include <gtest/gtest.h>

#include "Network/Model/OrderedMap.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"

namespace tovin {
namespace {

TEST(SceneEvent, EachListenerGetsADeepCopyOfItsOwn) {
    std::vector<SceneEvent> heard;
    const QNSceneCallback first([&](const SceneEvent& event) { heard.push_back(event); });
    const QNSceneCallback second([&](const SceneEvent& event) { heard.push_back(event); });

    postSceneEvent(10099, 1, ResultList::of(Ken{1} << 40, ResultList::of(true)));

    ASSERT_EQ(heard.size(), 2U);
    // The change goes two lists deep, so a copy that still shared its inner list would turn the
    // value in heard[1] false as well.
    heard[0].getObject<ResultList>()->at<ResultList>(1)->at<QNBool>(0)->setIsValue(false);
    const auto* untouched = heard[1].getObject<ResultList>();
    EXPECT_EQ(untouched->valueAt<QNInteger64>(0), Ken{1} << 40);
    EXPECT_TRUE(untouched->at<ResultList>(1)->valueAt<QNBool>(0));
}

TEST(SceneEvent, ListenerThatDiesDuringTheRoundIsNotCalled) {
    std::unique_ptr<QNSceneCallback> doomed;
    const QNSceneCallback killer([&](const SceneEvent&) { doomed.reset(); });
    // The test passes only if killer, which was constructed earlier, is called first and the same
    // round then skips the callback it has just destroyed.
    doomed = std::make_unique<QNSceneCallback>([](const SceneEvent&) { FAIL(); });
    postSceneEvent(10099, 1);
}

TEST(OrderedMap, KeepsTheOrderOfFirstArrivalAndSharesItsModels) {
    OrderedMap<int, QNBool> map;
    // The second 9 keeps the place of the first, so erasing 2 from 9, 2, 5 leaves 9, 5.
    for (const int key : {9, 2, 5, 9}) map.set(key, makeRef<QNBool>(false));
    map.erase(2);
    map.find(5)->setIsValue(true);
    EXPECT_EQ(map.keys(), (std::vector{9, 5}));
    EXPECT_TRUE(map.values()[1]->getValue());
}

}  // namespace
}  // namespace tovin
