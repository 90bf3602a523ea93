/*
 * Fills a farm by editing the server's record directly, then drives the client in and out of it.
 * Building goes from the house and its lands to a Plan of the cells, and from there to towers,
 * other buildings, trees and ponds, and last the fields, which use up what is left. The client
 * side taps its way through the scenes and judges arrival by comparing the items on the shown map
 * with the count in the server's record. That count for the own farm is kept in ownItems, which
 * enterFarm() sets and farmIsDrawn() reads, so a farm must be built before it is entered.
 */
#include "tools/bench/FullFarm.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Engine/Services/Codec.h"
#include "FarmPanels/Battle/QNHorseHero.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmShopRules.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/Layout/FarmGrid.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "tools/bench/Way.h"

namespace tovin::bench {
namespace {

namespace farm = server::farm;

// What the layout document places, as the client stores it: type, footprint, rise and picture.
struct Natural {
    int type;
    int width;
    int height;
    int rise;
    const char* image;
};

constexpr Natural kPond{14, 2, 2, 20, "pond1"};
constexpr Natural kTrees[] = {{12, 1, 1, 180, "tree1"}, {12, 1, 1, 160, "tree2"}};
// The forty things that move on their own: swaying trees, rippling ponds, and ripe or ill crops, which wobble.
constexpr int kPonds = 13;
// Both counts are also used by expectedItems(), which takes it that all 27 were placed.
constexpr int kTreeCount = 14;
constexpr int kWobblingCrops = 13;
static_assert(kPonds + kTreeCount + kWobblingCrops == kAnimatedObjects);

// The cells of the farm as the client's matrix has them, with what is placed so far.
class Plan {
public:
    // Lands are freed before the items are marked. Lands and anchors are both plain numbers in the
    // cells, so freeing a land afterwards could also clear an item whose anchor has the same
    // number.
    explicit Plan(const farm::Farm& farm) : cells_(farm_grid::defaultMatrix()) {
        for (const int land : farm.landsUnlocked) std::ranges::replace(cells_, land, farm_grid::kFree);
        for (const auto& item : farm.items) {
            if (const auto* meta = farm::findBuilding(item.metaId)) take(item.cell, meta->width, meta->height);
        }
    }

    // The first anchor where the footprint lies on free cells only, from the farm's top or from its bottom. Cell 0
    // can never be used.
    std::optional<int> find(int width, int height, bool fromBottom) const {
        for (int step = 1; step < farm_grid::kCells; ++step) {
            // Step 1 is anchor 1 from the top and kCells - 1 from the bottom, so neither direction
            // reaches cell 0.
            const int anchor = fromBottom ? farm_grid::kCells - step : step;
            if (fits(anchor, width, height)) return anchor;
        }
        return std::nullopt;
    }

    // The anchor nearest to the middle of the drop zone, where attacking horses are set down.
    std::optional<int> findByDropZone(int width, int height) const {
        double sumX = 0;
        double sumY = 0;
        double count = 0;
        for (int cell = 0; cell < farm_grid::kCells; ++cell) {
            if (cells_.at(cell) != farm_grid::kDropZone) continue;
            // Cells are numbered row by row: the remainder is the column and the quotient the row.
            // The sums and the count are doubles, so the middle may lie between cells.
            sumX += cell % farm_grid::kSide;
            sumY += cell / farm_grid::kSide;
            ++count;
        }
        std::optional<int> nearest;
        double best = 0;
        for (int anchor = 1; anchor < farm_grid::kCells; ++anchor) {
            if (!fits(anchor, width, height)) continue;
            const double distance =
                std::hypot(anchor % farm_grid::kSide - sumX / count, anchor / farm_grid::kSide - sumY / count);
            // On equal distances the lower anchor stays. The distance is measured from the
            // anchor's own cell, not from the middle of the footprint.
            if (!nearest || distance < best) {
                nearest = anchor;
                best = distance;
            }
        }
        return nearest;
    }

    // Does not check that the cells are free; place() and naturalsDocument() pass only anchors
    // that a search has just returned.
    void take(int anchor, int width, int height) {
        for (const int cell : footprint(anchor, width, height)) cells_.at(cell) = anchor;
    }

    // One is taken off for cell 0, which fits() refuses.
    int freeCells() const { return static_cast<int>(std::ranges::count(cells_, farm_grid::kFree)) - 1; }

private:
    // The anchor is the lowest cell of the footprint. A 2 by 2 object at anchor a covers a, a + 1,
    // a + kSide and a + kSide + 1.
    static std::vector<int> footprint(int anchor, int width, int height) {
        std::vector<int> cells;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) cells.push_back(anchor + x + farm_grid::kSide * y);
        }
        return cells;
    }

    bool fits(int anchor, int width, int height) const {
        // Without the column check a footprint would run on into the next row: two cells wide in
        // the last column gives kSide - 1 + 2, which is more than kSide. Both checks come before
        // the cells are looked up, since at() throws outside the matrix.
        if (anchor % farm_grid::kSide + width > farm_grid::kSide || !farm_grid::fits(anchor, width, height))
            return false;
        return std::ranges::all_of(footprint(anchor, width, height),
                                   [&](int cell) { return cell != 0 && cells_.at(cell) == farm_grid::kFree; });
    }

    // A cell holds a marker, such as kFree, kDropZone or the number of a locked land, or else the
    // anchor of the object that covers it.
    farm_grid::Matrix cells_;
};

std::int64_t serverNow() {
    return server::wallTimeIn<std::chrono::seconds>();
}

void raiseHouse(farm::Farm& farm, std::int64_t now) {
    // The experience comes first, because the shop is asked for the upgrade below, and is only
    // ever raised. The lands come last, after the upgrades are finished.
    farm.exp = std::max(farm.exp, farm::expForLevel(6));
    for (const auto& item : farm.items) {
        if (item.type != farm::kind::House || farm::offerUpgrade(farm, item.id, now).refusal != farm::ShopRefusal::None)
            continue;
        farm::startUpgrade(farm, item.id, now);
        farm::hurryUpgrade(farm, item.id, now);
    }
    farm::finishUpgrades(farm, now);
    for (int land = farm::kFirstLand; land <= farm::kLastLand; ++land) farm::buyLand(farm, land);
}

enum class Where { Top, Bottom, ByDropZone };

// Places the building where the plan has room and the shop agrees; 0 when neither has.
std::int64_t place(farm::Farm& farm, server::FarmService& farms, Plan& plan, int metaId, Where where) {
    // The id must be one that findBuilding() knows.
    const auto* meta = farm::findBuilding(metaId);
    const auto anchor = where == Where::ByDropZone ? plan.findByDropZone(meta->width, meta->height)
                                                   : plan.find(meta->width, meta->height, where == Where::Bottom);
    if (!anchor) return 0;
    // The cells are marked before the shop is asked and stay marked if it refuses. The next search
    // then moves on, where it would otherwise offer the same anchor again; the loop over the
    // fields in buildFullFarm() depends on this.
    plan.take(*anchor, meta->width, meta->height);
    if (farm::offerBuilding(farm, metaId, meta->type, *anchor).refusal != farm::ShopRefusal::None) return 0;
    return farm::placeBuilding(farm, farms.ids(), metaId, *anchor).id;
}

std::string naturalsDocument(Plan& plan) {
    std::vector<std::string> objects;
    // An object without room is left out, yet expectedItems() counts it, so this must run while
    // the farm still has plenty of free cells. Even turns search from the top and odd ones from
    // the bottom: 7 ponds and 7 trees above, 6 ponds and 7 trees below.
    const auto add = [&](const Natural& natural, bool fromBottom) {
        const auto anchor = plan.find(natural.width, natural.height, fromBottom);
        if (!anchor) return;
        plan.take(*anchor, natural.width, natural.height);
        objects.push_back(
            fmt::format(R"({{"id":{},"type":{},"w":{},"h":{},"z":{},"pos":{},"rotation":{},"metaid":0,"image":"{}"}})",
                        -6000 - static_cast<int>(objects.size()), natural.type, natural.width, natural.height,
                        natural.rise, *anchor, objects.size() % 2, natural.image));
    };
    for (int pond = 0; pond < kPonds; ++pond) add(kPond, pond % 2 == 1);
    for (int tree = 0; tree < kTreeCount; ++tree) add(kTrees[tree % 2], tree % 2 == 1);
    return fmt::format(R"({{"items":[{}]}})", fmt::join(objects, ","));
}

// The first fields are ripe or ill in turn. The others grow slow crops, just sown or half grown, which stay as they
// are for the minutes that a benchmark takes.
void sowInTurn(farm::Farm& farm, std::int64_t plotId, int turn, std::int64_t now) {
    constexpr std::int64_t kSteadyFor = 300;
    std::vector<farm::SeedMeta> slow;
    for (const auto& seed : farm::seeds()) {
        // A crop of 600 seconds that is half grown still has 300 to go, so twice the steady time
        // is the least that will do.
        if (seed.growSeconds >= 2 * kSteadyFor) slow.push_back(seed);
    }
    const bool wobbles = turn < kWobblingCrops;
    const auto& seed = wobbles ? farm::seeds()[static_cast<std::size_t>(turn) % farm::seeds().size()]
                               : slow.at(static_cast<std::size_t>(turn / 2) % slow.size());
    // Ripe means sown exactly growSeconds ago; ill is one second past the end of illSeconds after
    // that.
    const std::int64_t ago = wobbles ? (turn % 2 == 0 ? seed.growSeconds : seed.growSeconds + seed.illSeconds + 1)
                                     : (turn % 2 == 0 ? 0 : seed.growSeconds / 2);
    ++farm.seeds[seed.metaId];
    farm::sow(farm, plotId, seed.metaId, now - ago);
}

template <class Kind>
Kind* findNode(Node* root) {
    // Searches depth first and tests the root before its children. The node found still belongs to
    // the tree, so the pointer must not be kept across a change of scene.
    if (!root) return nullptr;
    if (auto* match = dynamic_cast<Kind*>(root)) return match;
    for (const Ref<Node>& child : root->getChildren()) {
        if (Kind* match = findNode<Kind>(child.get())) return match;
    }
    return nullptr;
}

MapFarm* shownMap() {
    return findNode<MapFarm>(stage().getRunningScene());
}

std::size_t expectedItems(server::LocalServer& server, int userId) {
    // A farm that was not built here has the first layout's trees and stones, which are not counted.
    const auto& farm = server.game().service<server::FarmService>()->farmOf(userId);
    return farm.items.size() + (farm.layout.empty() ? 0 : kPonds + kTreeCount);
}

bool isDrawn(std::size_t items) {
    const MapFarm* map = shownMap();
    // At least as many items will do, since the map may hold some that the expected count leaves
    // out.
    return map && map->getFarmMaxtrix() && !findNode<LoadingUI>(stage().getRunningScene()) &&
           map->getFarmMaxtrix()->getItems().size() >= items;
}

// Stays 0 until the first enterFarm(), and any loaded map would pass until then. The target's farm
// is judged by its own count.
std::size_t ownItems = 0;

}  // namespace

FullFarm buildFullFarm(server::LocalServer& server, int userId) {
    auto& farms = *server.game().service<server::FarmService>();
    auto& farm = farms.farmOf(userId);
    const std::int64_t now = serverNow();
    // Must come before the plan, which reads the unlocked lands once, when it is built.
    raiseHouse(farm, now);
    Plan plan(farm);
    FullFarm built;
    // The towers stand by the drop zone, where a battle begins.
    for (int tower = 0; tower < 2; ++tower) {
        if (const auto id = place(farm, farms, plan, 3101, Where::ByDropZone))
            built.towers.push_back(static_cast<int>(id));
    }
    place(farm, farms, plan, 3201, Where::Top);
    place(farm, farms, plan, 401, Where::Top);
    farm.layout = codec::compressToText(naturalsDocument(plan));
    // Turns count attempts, not fields, so a refused place uses up its turn. The loop ends when
    // not even a single cell is free.
    for (int turn = 0; plan.find(1, 1, false); ++turn) {
        if (place(farm, farms, plan, 501, Where::Top) != 0) {
            // Takes the last plot to be that of the field just placed.
            sowInTurn(farm, farm.plots.back().id, turn, now);
            ++built.fields;
        }
    }
    built.cellsLeft = plan.freeCells();
    return built;
}

void buildGuardedTargets(server::LocalServer& server) {
    auto& battles = *server.game().service<server::FarmBattleService>();
    // The first horse of the team guards the first tower and so on, up to the shorter of the two
    // lists.
    for (const int computer : server.game().hub().computerPlayers) {
        const FullFarm built = buildFullFarm(server, computer);
        const auto team = server.game().hub().horses.team(computer);
        for (std::size_t tower = 0; tower < built.towers.size() && tower < team.size(); ++tower) {
            battles.stationGuard(computer, team[tower].id, built.towers[tower]);
        }
    }
}

void enterFarm(GameDriver& driver, Way* way) {
    auto* settings = QNSettingFarm::getInstance();
    settings->checkFlag(FarmFlag::IntroSeen, true);
    settings->checkFlag(FarmFlag::TutorialFinished, true);
    // Counted before the tap, because farmIsDrawn() compares the map with it from the first frame
    // on.
    ownItems = expectedItems(driver.server(), QNFarmManager::myUserId());
    if (way) {
        way->tap(Target::picture("UI/market.png"));
    } else {
        driver.tap(Target::picture("UI/market.png"));
    }
    driver.waitUntil(farmIsDrawn, "the own farm drawn");
    // The pictures that were not in the cache yet arrive.
    if (way) {
        way->pause(8);
    } else {
        driver.sleep(2);
    }
}

std::string entryState() {
    const auto* loader = findNode<LoadingUI>(stage().getRunningScene());
    const MapFarm* map = shownMap();
    return fmt::format("loader {} ready {} map {} items {}", loader != nullptr, loader && loader->isReady(),
                       map != nullptr, map && map->getFarmMaxtrix() ? map->getFarmMaxtrix()->getItems().size() : 0);
}

bool farmIsDrawn() {
    return isDrawn(ownItems);
}

FarmMatrix& attackWithFourHorses(GameDriver& driver, Way* way) {
    driver.waitUntil([] { return QNFarmManager::getInstance()->getAttackHorses().size() == 4; }, "four horses chosen");
    if (way) {
        way->tap(Target::picture("farm/attack.png"));
    } else {
        driver.tap(Target::picture("farm/attack.png"));
    }
    driver.waitUntil([] { return shownMap() && shownMap()->getAttacker(); }, "the target's farm");
    // The target is known only once its map is shown, so its user id is read from there and its
    // items are counted afterwards.
    const int target = shownMap()->getFarmMaxtrix()->getUserId();
    const std::size_t items = expectedItems(driver.server(), target);
    driver.waitUntil([&] { return isDrawn(items); }, "the target's farm drawn");
    FarmMatrix& grid = *shownMap()->getFarmMaxtrix();
    const Point zone{850, 600};
    if (way) {
        way->pause(4);
        // Each horse is picked in the attack bar, then set down.
        const QNAttackHorses& bar = *findNode<FarmUI>(stage().getRunningScene())->getAttackBar();
        for (int slot = 0; slot < QNAttackHorses::kSlots; ++slot) {
            way->tapAt(bar.slot(slot).getWorldBox().center());
            way->tapAt(grid.convertToWorldSpace(zone));
        }
    } else {
        driver.sleep(2);
        for (const auto& horse : QNFarmManager::getInstance()->getAttackHorses()) {
            // As the attack bar does when a horse is picked in it.
            grid.onEvent(horse->horseId, 1);
            driver.tap(grid.convertToWorldSpace(zone));
        }
    }
    if (grid.getAllAttackHorse().size() != 4) throw std::runtime_error("the horses were not set down");
    return grid;
}

void leaveFarm(GameDriver& driver) {
    driver.tap(Target::picture("farm/exit.png"));
    driver.waitForScene("MainMenuScene");
}

}  // namespace tovin::bench
