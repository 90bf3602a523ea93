/*
 * Builds the end screen of a farm battle from one battle object, whose losses and rewards come as
 * record text. The constructor lays out the fixed parts and the empty parent nodes; setItem() then
 * splits the text through battle_record::entries and hangs icons on those nodes. It adds without
 * clearing, so it is meant to be called once for each dialog. The parent nodes move left with
 * every entry, so that a longer row spreads to both sides.
 */
#include "FarmPanels/Battle/QNFarmBattleResult.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Action.h"
#include "Engine/Services/Files.h"
#include "FarmPanels/Battle/BattleIcons.h"
#include "FarmPanels/Battle/BattleRecord.h"
#include "FarmPanels/MapFarmScene.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Screen/MainScene.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr const char* kFireworks = "farm/partical/fireflower.plist";
constexpr float kHorseStep = 170;
constexpr float kStarStep = 102;
constexpr float kFirstStar = 376;
constexpr Color kLight{255, 246, 220};

// The steps run one after another: the wait, the fade, then three scalings of 0.1 second. So done
// is called 0.4 second after the delay, at 0.9 second for a delay of 0.5. The node should start at
// opacity 0, or it shows during the wait.
ActionPtr popIn(float delay, float first, float second, float third, std::function<void()> done) {
    return act::sequence(act::delay(delay), act::fadeIn(0.1F), act::scaleTo(0.1F, first), act::scaleTo(0.1F, second),
                         act::scaleTo(0.1F, third), act::call(std::move(done)));
}

}  // namespace

QNFarmBattleResult::QNFarmBattleResult() {
    setFill(kBlack.withAlpha(185));
    QNSetting::getInstance()->stopMusic();
    banner_ = add(ui::picture("farm/battle_star.png").anchor(0.5F, 1).at(480, 640).z(1));
    add(ui::bitmapLabel(ui::text("trophy"), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(480, 390));
    add(ui::picture("farm/crossbar.png").anchor(0.5F, 0.5F).at(480, 258).scale(0).z(-1))
        ->runAction(act::scaleTo(0.5F, 1));
    add(ui::bitmapLabel(ui::text("damage"), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(480, 232));
    rewardsNode_ = add(ui::make<Node>().at(480, 315).z(2));
    horsesNode_ = add(ui::make<Node>().at(480, 45).scale(0.7F).z(2));
    spareNode_ = add(ui::make<Node>());
    add(ui::button("farm/home.png")
            .anchor(0.5F, 0.5F)
            .at(890, 60)
            .z(3)
            .tag(kHomeTag)
            .onTap(this, &QNFarmBattleResult::homeTouchUpInsideAction));
    QNSetting::getInstance()->playMusic("farm/sound/mp3/battleResult.mp3", true);
}

void QNFarmBattleResult::setItem(const Ref<QNFarmBattle>& battle) {
    if (!battle) return;
    banner_->add(ui::picture("UI/playerlvl_big.png").anchor(1, 0.5F).at(470, 30));
    banner_->add(ui::label("+" + std::to_string(battle->getBattleExp()), 30).color(kLight).anchor(0, 0.5F).at(480, 30));
    addStars(battle->getWin());
    addLostHorses(battle->getAttackerLost());
    addLostWeapons(battle->getAttackerWeaponLost());
    // Without rewards the winning sound and the fireworks are left out, whatever the number of
    // stars; stars and losses are in place by then.
    if (!addRewards(battle->getReward())) return;
    QNSetting::getInstance()->playEffect("farm/sound/mp3/winbattle.mp3");
    add(ui::make<ParticleSystem>(QNFileCacheManager::getInstance()->getAnimData(kFireworks),
                                 Files::folderOf(kFireworks))
            .at(ui::kCenter)
            .z(5));
}

void QNFarmBattleResult::addStars(int stars) {
    for (int i = 0; i < stars; ++i) {
        // Three stars stand at x 376, 478 and 580 and start at 0, 0.5 and 1 second. One takes 0.4
        // second, so each has settled before the next begins.
        auto star = banner_->add(ui::picture("farm/star.png")
                                     .anchor(0.5F, 0.5F)
                                     .at(kFirstStar + kStarStep * static_cast<float>(i), 118)
                                     .opacity(0)
                                     .z(2));
        star->runAction(popIn(0.5F * static_cast<float>(i), 1.2F, 0.9F, 1.0F, [this] { calbacksoundstar(); }));
    }
}

void QNFarmBattleResult::addLostHorses(const std::string& text) {
    for (const auto& entry : battle_record::entries(text, battle_record::kLostHorseFields)) {
        // The node moves 50 for each horse, while the horses stand 170 * 0.7 = 119 apart on
        // screen. With three of them the node goes from 480 to 330, and their places are 330, 449
        // and 568.
        horsesNode_->setPosition(horsesNode_->getPosition() - Point{50, 0});
        const int metaId = entry.number(1);
        const int hp = entry.number(3);
        const auto meta = QNHorseManager::getInstance()->getHorseMeta(metaId);
        // An unknown kind counts as 0 full hit points, and the check below then passes 0 instead
        // of dividing by zero. With 30 of 120 the share is 0.25.
        const int full = meta ? meta->getDefHP() : 0;
        const float x = kHorseStep * static_cast<float>(entry.position);
        auto cell = horsesNode_->add(ui::make<QNFarmBattleHorsesItem>().anchor(0.5F, 0).at(x - 50, 30));
        cell->setItem(metaId, full > 0 ? static_cast<float>(hp) / static_cast<float>(full) : 0, true);
        horsesNode_->add(ui::label(std::to_string(hp) + "/" + std::to_string(full), 30)
                             .color(kLight)
                             .anchor(0.5F, 1)
                             .at(x, 10)
                             .scale(0.6F));
        // Beside the horse, clear of the weapons above it.
        horsesNode_->add(ui::picture("UI/horsepower.png").anchor(0, 0.5F).at(x + 55, 80));
        // The fifth field is optional; the size check keeps a shorter record from being read past
        // its end.
        if (entry.fields.size() > 4) {
            horsesNode_->add(
                ui::label(battle_record::expText(entry.fields[4]), 30).color(kLight).anchor(0, 0.5F).at(x + 100, 80));
        }
    }
}

void QNFarmBattleResult::addLostWeapons(const std::string& text) {
    // The weapons hang on the horses' node, so they share its shift and its 0.7 scale: a step of
    // 80 is 56 on screen.
    for (const auto& entry : battle_record::entries(text, battle_record::kLostWeaponFields)) {
        auto icon = horsesNode_->add(ui::make<QNFarmRewardItem>()
                                         .anchor(0.5F, 0.5F)
                                         .at(80.0F * static_cast<float>(entry.position), 148)
                                         .scale(1.6F));
        // The record has the type in field 0 and the id in field 1, but setItem() takes the id
        // first. The third argument is field 2 here and field 3 for a reward.
        icon->setItem(entry.number(1), entry.number(0), entry.number(2));
    }
}

bool QNFarmBattleResult::addRewards(const std::string& text) {
    const auto rewards = battle_record::entries(text, battle_record::kRewardFields);
    for (const auto& entry : rewards) {
        const auto position = static_cast<float>(entry.position);
        auto icon =
            rewardsNode_->add(ui::make<QNFarmRewardItem>().anchor(0.5F, 0.5F).at(80 * position, 0).scale(0).opacity(0));
        icon->setItem(entry.number(1), entry.number(0), entry.number(3));
        // Rewards start 0.3 second apart and take 0.4, so they overlap slightly: the first begins
        // at 1 second, the third at 1.6.
        icon->runAction(popIn(1 + 0.3F * position, 1.5F, 1.1F, 1.3F, [this] { calbacksound(); }));
        // Three rewards move the node from 480 to 345, which puts them at 345, 425 and 505.
        rewardsNode_->setPosition(rewardsNode_->getPosition() - Point{45, 0});
    }
    return !rewards.empty();
}

void QNFarmBattleResult::calbacksoundstar() {
    QNSetting::getInstance()->playEffect("farm/sound/mp3/star_ding1.mp3");
}

void QNFarmBattleResult::calbacksound() {
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
}

void QNFarmBattleResult::homeTouchUpInsideAction() {
    ui::playButtonSound();
    // The scene is looked up before removeFromParent(), which may destroy this dialog; after that
    // call no member is touched.
    auto* scene = dynamic_cast<MapFarmScene*>(MainScene::running());
    removeFromParent();
    if (scene) scene->goFriend(QNFarmManager::myUserId());
}

}  // namespace tovin
