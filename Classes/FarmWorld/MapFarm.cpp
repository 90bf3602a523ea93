#include "FarmWorld/MapFarm.h"

#include <optional>
#include <sstream>

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Action.h"
#include "Engine/Services/Plist.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Social/QNFarmSocial.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/QNFarmDirt.h"
#include "Network/Farm/Model/QNFarmHorse.h"
#include "Network/Farm/Model/QNFarmHorseMeta.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/MessageCommand.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/RoomSubcommand.h"
#include "Network/Subcommands.h"
#include "Screen/Ui.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr Point kGridPlace{250, -200};
constexpr int kGridDepth = 6;
// The signs stand over the farm, so that whatever is built in front of one, it stays in sight and takes its taps.
// The scenery of the sky, drawn at the same depth after them, passes over them still.
constexpr int kButtonDepth = 7;
constexpr float kZoomStep = 1.15F;
// The horse race's modes, whose invitations go to the race's sign.
constexpr int kRaceGame = 2;
constexpr int kRaceGameTwo = 6;
constexpr int kRaceGameThree = 7;
// A flick at least this long glides on, losing a tenth of its speed each frame.
constexpr float kShortestFlick = 10;
constexpr float kFlickForce = 5000;
constexpr float kGlideDecay = 0.9F;
// The kinds of animated scenery.
constexpr int kFigure = 1;
constexpr int kParticles = 2;
constexpr int kTravelling = 10;
// A button object of this type names a natural object's picture.
constexpr int kNaturalNames = 3;
// A figure button stands on the middle of its 400-wide foot.
constexpr float kFigureButtonHalf = 200;
// The grid's hint at the first defender building bought.
constexpr int kHeroHint = 12;
// A finger that moves less than this taps.
constexpr float kTapSlop = 50;

}  // namespace

MapFarm::MapFarm(int userId, bool attacker, bool revenge) : userId_(userId), attacker_(attacker), revenge_(revenge) {
    setTag(kTag);
    setTouchMode(TouchMode::Multi);
    mapNode_ = addChild(makeRef<Node>());
    initMapFarm();
    addGrid();
}

// The map's pictures are large: they leave the cache with the map.
MapFarm::~MapFarm() {
    removeAllChildren();
    TextureCache::getInstance()->removeUnused();
    QNLog::writeLog("Finished to release MapLayer");
}

void MapFarm::balanceScale() {
    const Size map = mapNode_->getContentSize();
    if (map.width <= 0 || map.height <= 0) return;
    const float scale = std::max(ui::kWidth / map.width, ui::kHeight / map.height);
    mapNode_->setScale(scale);
    clampMap();
    QNLog::writeLog("scale after balance:%f,%f\n", scale, scale);
}

void MapFarm::initMapFarm() {
    const auto* settings = QNSettingFarm::getInstance();
    tileMap_ = TileMap::create(settings->getPathMap(settings->getMapID()));
    if (!tileMap_) return;
    mapNode_->addChild(tileMap_, -1);
    mapNode_->setContentSize(tileMap_->getContentSize());
    const std::string path = settings->getPathMap(settings->getMapID());
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const auto& [group, depth] : {std::pair{"decoration1", -1}, std::pair{"items", 4}, std::pair{"decoration2", 5},
                                       std::pair{"decoration3", 6}}) {
        addDecorations(group, depth, folder);
    }
    addButtons(folder);
    addDecorations("decoration4", 7, folder);
}

// The map's scenery: pictures of its tiles, figures that play, particles, and figures that travel along a path.
void MapFarm::addDecorations(const std::string& group, int depth, const std::string& folder) {
    auto layer = mapNode_->addChild(makeRef<Node>(), depth);
    const float height = mapNode_->getContentSize().height;
    for (const Dictionary& object : tileMap_->getObjects(group)) {
        const Point at{object.getFloat("x"), object.getFloat("y")};
        if (object.getInt("gid") >= 1) {
            if (auto sprite = tileMap_->createTileSprite(object.getInt("gid"))) {
                sprite->setAnchorPoint({0, 0});
                sprite->setPosition(at);
                layer->addChild(sprite, static_cast<int>(height - at.y));
            }
            continue;
        }
        const int type = object.getInt("type");
        if (type == kParticles) {
            if (const auto& description =
                    QNFileCacheManager::getInstance()->getAnimData(folder + object.getString("name") + ".plist");
                !description.entries().empty()) {
                layer->addChild(makeRef<ParticleSystem>(description))->setPosition(at);
            }
            continue;
        }
        if (type != kFigure && type != kTravelling) continue;
        const auto figure = figureOf(object, folder);
        if (!figure) continue;
        figure->setPosition(at);
        layer->addChild(figure);
        if (type == kTravelling) travel(*figure, object);
    }
}

// "x,y;x,y;..." in the map's space, run through in "time" seconds, over and over.
void MapFarm::travel(Node& figure, const Dictionary& object) {
    std::vector<Point> points;
    std::stringstream pairs(object.getString("arraypos"));
    for (std::string pair; std::getline(pairs, pair, ';');) {
        const auto comma = pair.find(',');
        if (comma == std::string::npos) continue;
        points.push_back({std::strtof(pair.c_str(), nullptr), std::strtof(pair.c_str() + comma + 1, nullptr)});
    }
    if (points.size() < 2) return;
    const Point start = points.front();
    figure.setPosition(start);
    figure.runAction(act::forever(act::sequence(
        act::delay(object.getFloat("startdelay")), act::call([&figure, start] { figure.setPosition(start); }),
        act::cardinalSplineTo(object.getFloat("time"), points, 0), act::delay(object.getFloat("enddelay")))));
}

// The map's signs to the rest of the hub, each a picture or a figure. The attack sign rides in from the left.
void MapFarm::addButtons(const std::string& folder) {
    auto group = mapNode_->addChild(makeRef<Node>(), kButtonDepth);
    for (const Dictionary& object : tileMap_->getObjects("button")) {
        if (object.getInt("type") == kNaturalNames) {
            nameNaturalPicture(object);
            continue;
        }
        const int id = object.getInt("id");
        if (id < static_cast<int>(MapButton::HorseGame) || id > static_cast<int>(MapButton::Consume)) continue;
        auto button = makeButton(object, folder);
        if (!button) continue;
        group->addChild(button);
        buttons_[static_cast<MapButton>(id)] = button;
        if (id == static_cast<int>(MapButton::Attack)) rideIn(*button, object);
    }
    if (auto* attack = getButton(MapButton::Attack)) attack->setVisible(userId_ == QNFarmManager::myUserId());
}

Ref<QNButtonFarm> MapFarm::makeButton(const Dictionary& object, const std::string& folder) const {
    const Point at{object.getFloat("x"), object.getFloat("y")};
    if (object.getInt("gid") >= 1) {
        auto sprite = tileMap_->createTileSprite(object.getInt("gid"));
        if (!sprite) return nullptr;
        auto button = makeRef<QNButtonFarm>(std::move(sprite));
        button->setPosition(at);
        return button;
    }
    if (object.getInt("type") != kFigure) return nullptr;
    auto figure = figureOf(object, folder);
    if (!figure) return nullptr;
    auto button = makeRef<QNButtonFarm>(figure);
    button->setPosition({at.x - kFigureButtonHalf, at.y});
    return button;
}

Ref<QNAnimationBase> MapFarm::figureOf(const Dictionary& object, const std::string& folder) {
    auto figure = QNAnimationBase::createWithFile(folder + object.getString("name") + ".json",
                                                  folder + object.getString("atlas") + ".atlas");
    if (figure) figure->setActionDelay(object.getFloat("delay"), object.getString("action"), object.getBool("loop"));
    return figure;
}

// The attack sign comes in from beyond the left of the map and carries the number of horses ready to attack.
void MapFarm::rideIn(QNButtonFarm& button, const Dictionary& object) {
    const Point home{object.getFloat("x"), object.getFloat("y")};
    button.setPosition({-400, home.y + 200});
    button.runAction(act::sequence(act::delay(1), act::moveTo(2, home)));
    if (!button.getFigure()) {
        button.runAction(act::forever(act::sequence(act::moveBy(2, {2, 10}), act::moveBy(2, {-2, -10}))));
    }
    attackCount_ = button.addChild(ui::bitmapLabel("0", "fonts/minidigit", 300).anchor(0.5F, 0.5F).at(200, 400).node());
    attackCount_->setScale(2);
}

void MapFarm::showAttackCount() {
    if (attackCount_) attackCount_->setString(std::to_string(QNFarmManager::getInstance()->getAttackHorses().size()));
}

// The map tells which pictures the farm's trees, stones and ponds wear.
void MapFarm::nameNaturalPicture(const Dictionary& object) {
    auto* settings = QNSettingFarm::getInstance();
    const std::string& name = object.getString("name");
    std::string picture = object.getString("itemname");
    if (name == "tree1") {
        settings->setTreeName1(std::move(picture));
    } else if (name == "tree2") {
        settings->setTreeName2(std::move(picture));
    } else if (name == "stone") {
        settings->setStoneName(std::move(picture));
    } else if (name == "water") {
        settings->setWaterName(std::move(picture));
    }
}

QNButtonFarm* MapFarm::getButton(MapButton id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second.get();
}

// A sign's box is wider than its board: beside the board, a field shows and takes the touch.
QNButtonFarm* MapFarm::buttonAt(const Touch& touch, MapButton* id) const {
    using enum MapButton;
    for (const MapButton each : {Market, HorseGame, MiniGames, Attack, Ranking, Consume}) {
        auto* button = getButton(each);
        if (!button || !button->isVisible() || !button->getParent()) continue;
        if (!FarmMatrix::showsAt(*button, button->getParent()->convertToNodeSpace(touch.getLocation()))) continue;
        *id = each;
        return button;
    }
    return nullptr;
}

// An invitation on show on the button is accepted; else the button leads where it always does.
bool MapFarm::acceptInvitation(MapButton id) {
    const auto* button = getButton(id);
    const auto* inviter = button ? button->getCurrent() : nullptr;
    if (!inviter) return false;
    QNSystemManager::getInstance()->sendMessage(
        GameRoomMessageFactory::replyInviteRoomMessage(inviter->getUserId(), true));
    return true;
}

// Invitations to the horse race go to its sign, the rest to the table games'.
void MapFarm::showInvitation(const GamePlayerProfile& inviter) {
    const int game = inviter.getGameId();
    const bool race = game == kRaceGame || game == kRaceGameTwo || game == kRaceGameThree;
    if (auto* button = getButton(race ? MapButton::HorseGame : MapButton::MiniGames)) {
        button->addInvite(makeRef<GamePlayerProfile>(inviter));
    }
}

void MapFarm::useButton(MapButton id) {
    if (!farmUI_) return;
    if (id == MapButton::Attack || id == MapButton::Ranking || id == MapButton::Consume) ui::playButtonSound();
    switch (id) {
        case MapButton::Market: farmUI_->openMarket(); break;
        case MapButton::HorseGame:
            ui::playButtonSound();
            if (!acceptInvitation(id)) farmUI_->openHorseGame();
            break;
        case MapButton::MiniGames:
            ui::playButtonSound();
            if (!acceptInvitation(id)) farmUI_->openMinigames();
            break;
        case MapButton::Attack: farmUI_->showAddAttack(0, 0); break;
        case MapButton::Ranking: farmUI_->showRank(); break;
        case MapButton::Consume: farmUI_->showConsume(); break;
    }
}

void MapFarm::addGrid() {
    grid_ = FarmMatrix::create(mapNode_->getContentSize(), userId_);
    grid_->setAttacker(attacker_);
    grid_->setPosition(kGridPlace);
    grid_->setFarmUI(farmUI_);
    mapNode_->addChild(grid_, kGridDepth);
    // The farm's middle, where its buildings stand, begins in the middle of the screen.
    const Point middle = grid_->getXYFormPos(FarmMatrix::getPosFormCellXY(9, 12)) + kGridPlace;
    mapNode_->setScale(kMinZoom);
    mapNode_->setPosition(ui::kCenter - Point{middle.x * kMinZoom, middle.y * kMinZoom});
    clampMap();
    if (userId_ == QNFarmManager::myUserId()) {
        auto* farm = QNFarmManager::getInstance();
        farm->pullAttackHorseList();
        farm->pullFarmBattleHistoryNew(userId_);
        farm->pullFarmBattleNextTargetList();
    }
    if (attacker_) addAttackZone();
    // A battle keeps the screen awake.
    PlatformHelper::getInstance()->wakelock(attacker_);
}

void MapFarm::goOtherFarm(int userId, bool attacker, bool revenge) {
    userId_ = userId;
    attacker_ = attacker;
    revenge_ = revenge;
    if (grid_) {
        grid_->releaseFarm();
        grid_->removeFromParent();
    }
    addGrid();
    if (auto* attack = getButton(MapButton::Attack)) attack->setVisible(userId_ == QNFarmManager::myUserId());
}

void MapFarm::setFarmUI(FarmUI* farmUI) {
    farmUI_ = farmUI;
    if (grid_) grid_->setFarmUI(farmUI);
}

void MapFarm::zoomTo(float scale, Point pivot) {
    scale = std::clamp(scale, kMinZoom, kMaxZoom);
    const float old = mapNode_->getScaleX();
    const Point offset = mapNode_->getPosition() - pivot;
    mapNode_->setScale(scale);
    mapNode_->setPosition(pivot + Point{offset.x * scale / old, offset.y * scale / old});
    clampMap();
    QNLog::writeLog("zoom %f %f %f %f\n", pivot.x, pivot.y, old, scale);
    updateVisiale();
}

// Items far outside the screen are not drawn.
void MapFarm::updateVisiale() {
    if (!grid_) return;
    const Point origin = grid_->convertToNodeSpace({0, 0});
    const Point corner = grid_->convertToNodeSpace({ui::kWidth, ui::kHeight});
    grid_->setItemsVisialbe(static_cast<int>(corner.y), static_cast<int>(origin.y), static_cast<int>(origin.x),
                            static_cast<int>(corner.x));
}

void MapFarm::zoomIn() {
    zoomTo(getZoom() * kZoomStep, ui::kCenter);
}

void MapFarm::zoomOut() {
    zoomTo(getZoom() / kZoomStep, ui::kCenter);
}

void MapFarm::clampMap() {
    const Size size = mapNode_->getContentSize();
    const float scale = mapNode_->getScaleX();
    Point at = mapNode_->getPosition();
    at.x = std::clamp(at.x, std::min(0.0F, ui::kWidth - size.width * scale), 0.0F);
    at.y = std::clamp(at.y, std::min(0.0F, ui::kHeight - size.height * scale), 0.0F);
    mapNode_->setPosition(at);
}

void MapFarm::keepClearOf(const Rect& target, const Rect& covered) {
    constexpr float kMargin = 10;
    const auto local = [this](const Rect& world) {
        const Point low = convertToNodeSpace({world.x, world.y});
        const Point high = convertToNodeSpace({world.right(), world.top()});
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    const Rect thing = local(target);
    const Rect over = local(covered);
    const auto meets = [&](Point shift) {
        return thing.x + shift.x < over.right() + kMargin && thing.right() + shift.x > over.x - kMargin &&
               thing.y + shift.y < over.top() + kMargin && thing.top() + shift.y > over.y - kMargin;
    };
    if (over.width <= 0 || !meets({})) return;
    const Point from = mapNode_->getPosition();
    std::optional<Point> best;
    for (const Point want : {Point{over.x - kMargin - thing.right(), 0}, Point{over.right() + kMargin - thing.x, 0},
                             Point{0, over.y - kMargin - thing.top()}, Point{0, over.top() + kMargin - thing.y}}) {
        mapNode_->setPosition(from + want);
        clampMap();
        const Point shift = mapNode_->getPosition() - from;
        const bool onScreen = thing.x + shift.x >= 0 && thing.right() + shift.x <= ui::kWidth &&
                              thing.y + shift.y >= 0 && thing.top() + shift.y <= ui::kHeight;
        if (!meets(shift) && onScreen && (!best || shift.distanceTo({}) < best->distanceTo({}))) best = shift;
    }
    mapNode_->setPosition(from + best.value_or(Point{}));
    updateVisiale();
}

void MapFarm::onTouchesBegan(const Touches& touches) {
    QNLog::writeLog("Touch gameLayer\n");
    touchManager_.addTouches(touches);
    QNLog::writeLog("touch count %d\n", touchManager_.getTouchesCount());
    if (touchManager_.isTwoTouch()) return beginPinch();
    if (!touchManager_.isOneTouch()) return;
    Touch& touch = *touchManager_.getFirstTouch();
    moved_ = false;
    unschedule("glide");
    QNLog::writeLog("began current pos,%f %f", touch.getLocation().x, touch.getLocation().y);
    MapButton id{};
    auto* button = buttonAt(touch, &id);
    if (button) button->animTouch();
    // A finger that comes down on a sign is the sign's, unless it carries an object being placed, which may be let go
    // over the sign.
    signTouch_ = button && !(grid_ && grid_->isPlacing());
    gridTouch_ = false;
    if (!grid_ || signTouch_) return;
    gridTouch_ = true;
    grid_->FarmTouchBegan(touch);
    grid_->setHasMoved(false);
}

bool MapFarm::onTouchBegan(Touch& touch) {
    onTouchesBegan({Ref<Touch>(&touch)});
    return true;
}

Touches MapFarm::follow(Touch& touch) {
    Touches finger{Ref<Touch>(&touch)};
    if (touchManager_.contains(touch)) return finger;
    touchManager_.addTouches(finger);
    gridTouch_ = touchManager_.isOneTouch();
    signTouch_ = false;
    return finger;
}

void MapFarm::onTouchMoved(Touch& touch) {
    onTouchesMoved(follow(touch));
}

void MapFarm::onTouchEnded(Touch& touch) {
    onTouchesEnded(follow(touch));
}

void MapFarm::onTouchCancelled(Touch& touch) {
    onTouchesCancelled(follow(touch));
}

// A pinch is no tap, and no flick either when a finger is left; the grid lets go of the first finger.
void MapFarm::beginPinch() {
    if (grid_ && std::exchange(gridTouch_, false)) grid_->FarmTouchesCancelled(*touchManager_.getFirstTouch());
    signTouch_ = false;
    const Point first = touchManager_.getFirstTouch()->getLocation();
    const Point second = touchManager_.getSecondTouch()->getLocation();
    pinch_ = {.centre = lerp(first, second, 0.5F), .distance = first.distanceTo(second), .scale = getZoom()};
    moved_ = true;
    velocity_ = {};
    unschedule("glide");
}

void MapFarm::pinchTo(const Touch& first, const Touch& second) {
    if (pinch_.distance <= 0) return;
    const float distance = first.getLocation().distanceTo(second.getLocation());
    zoomTo(distance / pinch_.distance * pinch_.scale, pinch_.centre);
}

void MapFarm::onTouchesMoved(const Touches& /*touches*/) {
    if (touchManager_.isTwoTouch()) return pinchTo(*touchManager_.getFirstTouch(), *touchManager_.getSecondTouch());
    if (touchManager_.isOneTouch()) panWith(*touchManager_.getFirstTouch());
}

// A dragged object moves over a still map, until it reaches an edge, which scrolls ten times as fast.
void MapFarm::panWith(Touch& touch) {
    const int edge = grid_ && gridTouch_ ? grid_->FarmTouchesMoved(touch) : 0;
    if (edge == 5) return;
    Point step = touch.getDelta();
    if (edge == 1 || edge == 2) step.x *= -10;
    if (edge == 3 || edge == 4) step.y *= -10;
    if (!moved_ && touch.getLocation().distanceTo(touch.getStartLocation()) <= kTapSlop) return;
    moved_ = true;
    velocity_ = touch.getDelta();
    QNLog::writeLog("Move current pos,%f %f", touch.getLocation().x, touch.getLocation().y);
    mapNode_->setPosition(mapNode_->getPosition() + step);
    clampMap();
    QNLog::writeLog("Moveto %f %f", mapNode_->getPosition().x, mapNode_->getPosition().y);
    updateVisiale();
}

// A flick of the finger lets the map glide on, slowing down every frame.
float MapFarm::calculateForce(float from, float to, Point velocity) {
    const float span = to - from == 0 ? 0.0001F : to - from;
    return std::hypot(velocity.x, velocity.y) / (span * span);
}

void MapFarm::glide() {
    if (velocity_.distanceTo({0, 0}) < kShortestFlick || calculateForce(0, 0, velocity_) < kFlickForce) return;
    schedule("glide", 0, [this](float) {
        velocity_ = {velocity_.x * kGlideDecay, velocity_.y * kGlideDecay};
        mapNode_->setPosition(mapNode_->getPosition() + velocity_);
        clampMap();
        if (velocity_.distanceTo({0, 0}) < 1) unschedule("glide");
    });
}

void MapFarm::onTouchesEnded(const Touches& touches) {
    Touch* first = touchManager_.getFirstTouch();
    const bool lifted = std::ranges::any_of(touches, [first](const Ref<Touch>& each) { return each.get() == first; });
    if (touchManager_.isOneTouch() && lifted) liftFinger(*first);
    if (getZoom() > kRestingZoom) zoomTo(kRestingZoom, pinch_.centre);
    touchManager_.removeTouches(touches);
}

void MapFarm::liftFinger(Touch& touch) {
    if (moved_) glide();
    // Only a finger that came down on a sign taps it: the release that ends the drag of an object, one bought in the
    // shop say, is no tap, though the map stood still for it.
    const bool tapped = !moved_ && touch.getLocation().distanceTo(touch.getStartLocation()) <= kTapSlop;
    MapButton id{};
    if (std::exchange(signTouch_, false) && tapped) {
        if (auto* button = buttonAt(touch, &id)) {
            // What was selected on the farm lets go, its panels with it.
            if (grid_) grid_->resetSelectItem();
            useButton(id);
            button->animTouch();
        }
    }
    if (grid_ && std::exchange(gridTouch_, false)) {
        grid_->setHasMoved(moved_);
        grid_->FarmTouchEnded(touch);
    }
    moved_ = false;
}

void MapFarm::onTouchesCancelled(const Touches& touches) {
    signTouch_ = false;
    if (touchManager_.isOneTouch() && grid_ && std::exchange(gridTouch_, false)) {
        grid_->FarmTouchesCancelled(*touchManager_.getFirstTouch());
    }
    touchManager_.removeTouches(touches);
    moved_ = false;
}

void MapFarm::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        if (farmUI_) farmUI_->updateKEN();
        return;
    }
    if (event.is(MessageCommand::Chat)) return showChat(event);
    if (event.is(MessageCommand::GameHall, HallSubcommand::FamePoint)) {
        if (farmUI_) farmUI_->updateFamePoint();
        return;
    }
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::INVITED_GAME_WITH_USERNAME)) {
        if (const auto* inviter = event.getObject<GamePlayerProfile>()) showInvitation(*inviter);
        return;
    }
    if (!event.is(MessageCommand::GameHall) || !grid_ || onBattleEvent(event)) return;
    // The panels have taken the selected object off the farm; there may be none selected by now.
    if (event.getSubcommand() == static_cast<int>(FarmLocalEvent::ItemRemoved)) return grid_->removeItemFarm();
    using enum FarmMessageCode;
    const auto code = static_cast<FarmMessageCode>(event.getSubcommand());
    const auto* list = event.getObject<ResultList>();
    switch (code) {
        case UPDATE_FARM_DIRT:
            if (const auto* plot = event.getObject<QNFarmDirt>()) grid_->updateDirt(plot, plot->getDirtId());
            break;
        case GET_FARM_LANDS:
            if (list) {
                for (const auto& item : list->items) {
                    if (const auto* plot = dynamic_cast<const QNFarmDirt*>(item.get())) {
                        grid_->updateDirt(plot, plot->getDirtId());
                    }
                }
            }
            break;
        case PLANT_SEED_ON_DIRT:
        case HARVEST_SEED_ON_DIRT:
        case HARVEST_SEED_ON_FRIEND_DIRT:
            if (list && list->size() >= 3) {
                const std::int64_t dirtId = list->valueAt<QNInteger64>(0);
                const auto* plot = list->at<QNFarmDirt>(code == PLANT_SEED_ON_DIRT ? 3 : 2);
                const Point at = grid_->updateDirt(plot, dirtId);
                if (farmUI_ && at.x >= 0) farmUI_->animAddEXP(list->valueAt<QNInteger>(list->size() - 1), at.x, at.y);
                if (farmUI_) showFarmed(*list, code == PLANT_SEED_ON_DIRT, at);
            }
            break;
        case UPDATE_FARM_ITEM:
            // The own farm's news reaches a visited farm too: it is not this farm's.
            if (const auto* item = list ? list->at<QNFarmItem>(0) : nullptr; item && item->getUserId() == userId_) {
                const Point at = grid_->updateItem(*item);
                if (farmUI_ && at.x >= 0) farmUI_->animAddEXP(list->valueAt<QNInteger>(1), at.x, at.y);
                if (const auto* cell = grid_->cellOf(*item); farmUI_ && cell) farmUI_->buildingChanged(*cell);
            }
            break;
        case BUY_FARM_ITEM:
            if (list && list->size() >= 2) {
                QNLog::writeLog("buy item  %lld ", static_cast<long long>(list->valueAt<QNInteger>(0)));
                const int cell = list->valueAt<QNInteger>(0);
                const bool ok = list->valueAt<QNBool>(1);
                const auto* bought = ok ? list->at<QNFarmItem>(2) : nullptr;
                const bool firstTower = bought && bought->getMetaType() == FarmMetaType::Defender &&
                                        !QNSettingFarm::getInstance()->isFlag(FarmFlag::AddHero);
                const Point at = grid_->buyItemSuccess(ok, bought, cell);
                if (firstTower) grid_->onTuto(kHeroHint);
                const int exp = list->size() >= 4 ? list->valueAt<QNInteger>(3) : 0;
                if (farmUI_ && at.x >= 0 && exp > 0) farmUI_->animAddEXP(exp, at.x, at.y);
                if (bought && bought->getMetaType() == FarmMetaType::Horse) learnt(FarmTutorialStep::BuyHorses);
            }
            break;
        case BUY_FARM_HORSE:
            if (list && list->size() >= 3) {
                const bool ok = list->valueAt<QNBool>(2);
                if (ok) learnt(FarmTutorialStep::BuyHorses);
                grid_->buyHorseSuccess(ok, ok ? list->at<QNFarmHorse>(3) : nullptr, list->valueAt<QNInteger>(0),
                                       list->valueAt<QNInteger64>(1));
            }
            break;
        case FEED_FARM_HORSE:
        case FEED_FRIEND_FARM_HORSE:
        case TRAIN_FARM_HORSE:
        case TRAIN_FRIEND_FARM_HORSE:
            if (list && list->size() >= 3) {
                const bool trained = code == TRAIN_FARM_HORSE || code == TRAIN_FRIEND_FARM_HORSE;
                if (trained) QNSetting::getInstance()->playEffect("farm/sound/mp3/horse_train.mp3");
                const auto* horse = list->size() >= 4 ? list->at<QNFarmHorse>(3) : nullptr;
                const Point at = grid_->updateHorse(horse, trained ? ItemObjectType::Dumbbell : ItemObjectType::Crop,
                                                    list->valueAt<QNInteger64>(0));
                const int exp = list->size() >= 5 ? list->valueAt<QNInteger>(4) : 0;
                if (farmUI_ && at.x >= 0 && exp > 0) farmUI_->animAddEXP(exp, at.x, at.y);
                if (!trained && list->valueAt<QNBool>(2)) learnt(FarmTutorialStep::Feeding);
            }
            break;
        case UPDATE_FARM_HORSE:
            if (const auto* horse = event.getObject<QNFarmHorse>(); horse && horse->getUserId() == userId_) {
                grid_->updateHorse(horse, -1, horse->getHorseId());
            }
            break;
        case EXPORT_FARM_HORSE:
            if (list && list->valueAt<QNBool>(0)) {
                const Point at = grid_->exportHorse(list->valueAt<QNInteger64>(1));
                const auto meta = list->size() >= 4
                                      ? QNFarmManager::getInstance()->getHorseMeta(list->valueAt<QNInteger>(3))
                                      : nullptr;
                if (farmUI_ && meta && at.x >= 0) {
                    farmUI_->showAnimItemToInventTovin(at.x, at.y, 1, meta->getImage(), FarmMetaType::Horse);
                }
            }
            break;
        case GET_FARM_ITEM_PRODUCTION_TASK_LIST:
        case UPDATE_FARM_ITEM_PRODUCTION_TASK: grid_->updateAllProduction(); break;
        case EXPAND_FARM_SIZE:
            if (list && list->valueAt<QNBool>(1)) {
                grid_->expandFarm(list->valueAt<QNInteger>(0));
                grid_->addExtFarm();
            }
            break;
        case NOTIFY_FARM_QUEST: grid_->notifyAchievement(); break;
        case CLAIM_FARM_QUEST_REWARD:
            grid_->notifyAchievement();
            if (list) showQuestReward(*list);
            break;
        case CLAIM_FARM_ITEM_PRODUCT_LIST:
            if (list) showProductsCollected(*list);
            break;
        case UPDATE_FARM_LOCK:
            // The player has used the storehouse's helper switch: its hint has done its work.
            QNSettingFarm::getInstance()->checkFlag(FarmFlag::UnlockInvent, true);
            break;
        case UPGRADE_FARM_ITEM:
            if (const auto* item = list && list->valueAt<QNBool>(1) ? list->at<QNFarmItem>(2) : nullptr) {
                QNLog::writeLog("upgrade item  %lld ", static_cast<long long>(item->getItemID()));
                grid_->upgrade(*item);
                if (const auto* cell = grid_->cellOf(*item); farmUI_ && cell) farmUI_->buildingChanged(*cell);
                QNSetting::getInstance()->playEffect("farm/sound/mp3/building.mp3");
            }
            break;
        case UPDATE_FARM_EXP:
            if (farmUI_) farmUI_->updateEXP();
            break;
        case SET_DEFEND_HORSE:
            if (const auto* horse = event.getObject<GameHorseProfile>()) stationed(*horse);
            showAttackCount();
            break;
        case GET_ATTACK_HORSE_LIST:
        case SET_ATTACK_HORSE_LIST: showAttackCount(); break;
        case USE_FARM_ITEM_PRODUCT:
            // A weapon was used up: the tray lists what is left.
            if (farmUI_) farmUI_->reloadRecips();
            break;
        default: break;
    }
}

// A guard stands at its tower at once; the hint at the first tower has done its work.
void MapFarm::stationed(const GameHorseProfile& horse) {
    grid_->updateDefen(horse, false);
    auto* settings = QNSettingFarm::getInstance();
    if (settings->isFlag(FarmFlag::AddHero)) return;
    grid_->onFinishTuto(kHeroHint);
    settings->checkFlag(FarmFlag::AddHero, true);
}

// The game's chat and the private chats, on the display's social side.
void MapFarm::showChat(const SceneEvent& event) {
    if (!farmUI_) return;
    if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) return farmUI_->getSocial().updateprivatechat();
    if (event.is(MessageCommand::Chat, ChatSubcommand::GlobalMessage) ||
        event.is(MessageCommand::Chat, ChatSubcommand::GlobalHistory)) {
        farmUI_->getSocial().updateglobalchat();
    }
}

// The server confirmed what the tutorial's current step asks for.
void MapFarm::learnt(int step) {
    if (farmUI_ && QNSettingFarm::getInstance()->peekIdTuto() == step) farmUI_->finishTuto(step);
}

// A field that the server sowed or reaped is a lesson learnt, while it is the lesson: one drag sows many fields, and
// the replies after the first belong to no lesson. A reaped crop flies into the storehouse.
void MapFarm::showFarmed(const ResultList& reply, bool sown, Point at) {
    if (!reply.valueAt<QNBool>(sown ? 2 : 1)) return;
    if (sown) return learnt(FarmTutorialStep::Sowing);
    // A reap is the lesson only when it brought goods in; seeds and crops fly into the storehouse.
    const auto* goods = reply.size() >= 5 ? reply.at<QNFarmVegeItem>(3) : nullptr;
    if (!goods) return;
    learnt(FarmTutorialStep::Harvesting);
    const int type = goods->getMetaType();
    if (at.x < 0 || (type != FarmMetaType::Seed && type != FarmMetaType::Crop)) return;
    auto* farm = QNFarmManager::getInstance();
    const auto imageOf = [](const auto& meta) { return meta ? meta->getImage() : std::string(); };
    const std::string picture = type == FarmMetaType::Seed ? imageOf(farm->getSeedMeta(goods->getMetaId()))
                                                           : imageOf(farm->getHarvestMeta(goods->getMetaId()));
    farmUI_->showAnimItemToInvent(at.x, at.y, goods->getNum(), picture, type);
}

}  // namespace tovin
