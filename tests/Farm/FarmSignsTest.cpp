// The map's signs stand over the farm: on a farm with a field on every free cell, fields in front of every sign, a
// tap on a sign's board opens what the sign leads to, and a tap beside the board, on a field, is the field's.
#include "Dialog/Waiting.h"
#include "Engine/Graphics/DrawList.h"
#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Work/QNSelectConsume.h"
#include "LocalServer/Farm/FarmShopRules.h"
#include "Network/Farm/Layout/FarmGrid.h"
#include "Network/Farm/QNFarmManager.h"
#include "Rooms/GamePicker.h"
#include "Shop/Market/MarketLayer.h"
#include "Social/RankingFarmLayer.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

namespace farm = server::farm;

constexpr int kFieldMeta = 501;
// A sign's box is scanned at this step for the points where its picture shows.
constexpr float kScanStep = 10;

// The textures that the node's pictures are drawn from.
std::set<const Texture*> texturesOf(Node& node) {
    DrawList drawn;
    node.visit(drawn, DrawState{Affine{}, kWhite});
    std::set<const Texture*> textures;
    for (const Batch& batch : drawn.getBatches()) textures.insert(batch.texture.get());
    return textures;
}

// The texture of the picture drawn last, over all the others, at that point of the map's screen; the parts of a
// picture that are clear do not count.
const Texture* drawnOnTop(MapFarm& map, Point world) {
    DrawList drawn;
    map.visit(drawn, DrawState{Affine{}, kWhite});
    const Texture* top = nullptr;
    std::size_t first = 0;
    for (const Batch& batch : drawn.getBatches()) {
        for (std::size_t i = first; i < first + batch.quadCount; ++i) {
            const Quad& quad = drawn.getQuads()[i];
            const Point across = quad.corners[1] - quad.corners[0];
            const Point up = quad.corners[3] - quad.corners[0];
            const Point offset = world - quad.corners[0];
            const float area = across.x * up.y - across.y * up.x;
            if (area == 0) continue;
            const float u = (offset.x * up.y - offset.y * up.x) / area;
            const float v = (across.x * offset.y - across.y * offset.x) / area;
            if (u < 0 || u > 1 || v < 0 || v > 1 || !batch.texture) continue;
            const Point texel =
                quad.texels[0] + (quad.texels[1] - quad.texels[0]) * u + (quad.texels[3] - quad.texels[0]) * v;
            if (batch.texture->showsAt(texel)) top = batch.texture.get();
        }
        first += batch.quadCount;
    }
    return top;
}

class FarmSigns : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("DirtItem");
        const int me = QNFarmManager::myUserId();
        auto& record = serverFarm(me);
        auto& ids = driver.server().game().service<server::FarmService>()->ids();
        const auto& matrix = grid->getLayout().matrix;
        for (int cell = 1; cell < farm_grid::kCells; ++cell) {
            if (matrix[cell] != farm_grid::kFree) continue;
            if (farm::offerBuilding(record, kFieldMeta, farm::kind::Plot, cell).refusal != farm::ShopRefusal::None)
                continue;
            farm::placeBuilding(record, ids, kFieldMeta, cell);
        }
        goToFarm(me);
        // The attack sign rides in.
        driver.sleep(3.5F);
    }

    // The points of the sign's box, in the world, where the sign's picture shows, and where it does not.
    std::pair<std::vector<Point>, std::vector<Point>> scan(QNButtonFarm& button) const {
        std::vector<Point> on;
        std::vector<Point> off;
        const Size size = button.getContentSize();
        for (float x = kScanStep / 2; x < size.width; x += kScanStep) {
            for (float y = kScanStep / 2; y < size.height; y += kScanStep) {
                const Point world = button.convertToWorldSpace({x, y});
                const Point inParent = button.getParent()->convertToNodeSpace(world);
                (FarmMatrix::showsAt(button, inParent) ? on : off).push_back(world);
            }
        }
        return {on, off};
    }

    // A field whose picture shows at that point of the world.
    const DirtItem* fieldAt(Point world) const {
        const Point point = grid->convertToNodeSpace(world);
        for (auto* field : drawn<DirtItem>(FarmMetaType::Plot)) {
            if (FarmMatrix::showsAt(*field, point)) return field;
        }
        return nullptr;
    }

    // The middle of the sign's board, well inside what it shows: the shown point nearest the middle of them all.
    static Point boardOf(const std::vector<Point>& shown) {
        Point sum;
        for (const Point point : shown) sum = sum + point;
        const Point middle{sum.x / static_cast<float>(shown.size()), sum.y / static_cast<float>(shown.size())};
        return *std::ranges::min_element(shown, {}, [&](Point point) { return point.distanceTo(middle); });
    }
};

TEST_F(FarmSigns, EverySignOpensOverTheFieldsInFrontOfIt) {
    using enum MapFarm::MapButton;
    struct Case {
        MapFarm::MapButton sign;
        std::function<Node*()> dialog;
    };
    const Case cases[] = {{HorseGame, [] { return static_cast<Node*>(findNode<tovin::HorseGame>()); }},
                          {MiniGames, [] { return static_cast<Node*>(findNode<tovin::MiniGame>()); }},
                          {Attack, [] { return static_cast<Node*>(findNode<QNAddAttack>()); }},
                          {Ranking, [] { return static_cast<Node*>(findNode<RankingFarmLayer>()); }},
                          {Consume, [] { return static_cast<Node*>(findNode<QNSelectConsume>()); }},
                          {Market, [] { return static_cast<Node*>(findNode<MarketLayer>()); }}};
    farmShot(driver, "signs-over-fields");
    for (const auto& [sign, dialog] : cases) {
        SCOPED_TRACE(static_cast<int>(sign));
        auto* button = map->getButton(sign);
        ASSERT_NE(button, nullptr);
        const auto [shown, bare] = scan(*button);
        ASSERT_FALSE(shown.empty());
        const Point board = boardOf(shown);
        EXPECT_NE(fieldAt(board), nullptr) << "a field stands in front of the sign";
        EXPECT_EQ(texturesOf(*button).count(drawnOnTop(*map, board)), 1u) << "the sign is drawn over the field";
        driver.tap(board);
        // It opens, and has what it waited for from the server.
        driver.waitUntil([&] { return dialog() && !findNode<Waiting>(); }, "what the sign leads to");
        EXPECT_EQ(grid->getSelectedItem(), nullptr) << "the field under the sign is not touched";
        EXPECT_FALSE(findNode<FarmUI>()->getOptionBar().isVisible());
        dialog()->removeFromParent();
        driver.sleep(0.5F);
    }
}

TEST_F(FarmSigns, AFieldBesideASignsBoardTakesItsOwnTap) {
    auto* button = map->getButton(MapFarm::MapButton::Market);
    ASSERT_NE(button, nullptr);
    const auto [shown, bare] = scan(*button);
    // Clear of the board as it sways.
    const auto beside = std::ranges::find_if(bare, [&](Point point) {
        const auto near = [&](Point other) { return other.distanceTo(point) < 4 * kScanStep; };
        return fieldAt(point) && std::ranges::none_of(shown, near);
    });
    ASSERT_NE(beside, bare.end()) << "a field shows within the sign's box";
    driver.tap(*beside);
    driver.sleep(1);
    EXPECT_EQ(findNode<MarketLayer>(), nullptr) << "the market keeps shut";
    ASSERT_NE(grid->getSelectedItem(), nullptr);
    EXPECT_EQ(grid->getSelectedItem()->getCellInfo().type, FarmMetaType::Plot) << "the field is selected";
}

}  // namespace
}  // namespace tovin::test
