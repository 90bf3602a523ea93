// The farm's tutorial, one step at a time: the panel and the guide say what to do, and the grid points at where.
#include "Animation/QNAnimationBase.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmPanels/Tutorial/QNFarmIntro.h"
#include "FarmPanels/Tutorial/QNFarmScareCrow.h"
#include "FarmPanels/Tutorial/QNFarmTuto.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

using Step = FarmTutorialStep;

constexpr int kPageDepth = 10;
// The scarecrow stands above the display's buttons but below its panels, whose corners its bubble would hide.
constexpr int kScareCrowDepth = 1;
// The pointing hand is above the panels but beneath the dialogs and screens that cover the whole display.
constexpr int kHandDepth = 5;
constexpr Point kAttackBar{50, 150};
constexpr Point kAttackButton{900, 50};

QNSettingFarm& settings() {
    return *QNSettingFarm::getInstance();
}

bool isShownOnPanel(int step) {
    return step >= Step::BuyHorses && step <= Step::GrowingCrops;
}

}  // namespace

void FarmUI::startTutorial() {
    if (settings().isFlag(FarmFlag::IntroSeen)) return checkAndShowTuto();
    auto intro = add(ui::make<QNFarmIntro>().anchor(0, 0).at(0, 0).z(kPageDepth));
    intro->setListener(this);
}

// The first steps teach the own farm of a beginner; elsewhere, or later, they count as learnt.
bool FarmUI::isTutorialFarm() const {
    const auto profile = QNFarmManager::getInstance()->getMyFarmProfile();
    return profile && userId_ == profile->getUserId() && profile->getFarmLevel() < 2;
}

void FarmUI::checkAndShowTuto() {
    int step = settings().getIdTuto();
    if (isShownOnPanel(step) && !isTutorialFarm()) {
        for (const char* learnt : {"key_seeding", "key_harvesting", "key_eating", "key_shop", "key_GROWUP"}) {
            settings().checkFlag(learnt, true);
        }
        step = settings().getIdTuto();
    }
    if (step == Step::End) {
        auto page = add(ui::make<QNFarmIntroEnd>().anchor(0, 0).at(0, 0).z(kPageDepth));
        page->setListener(this);
        return;
    }
    if (!hand_) {
        hand_ = add(ui::animation("farm/tuto/hand.json", "farm/tuto/hand.atlas")
                        .anchor(0.5F, 0.5F)
                        .scale(0.5F)
                        .z(kHandDepth)
                        .looping("anim")
                        .hidden());
    }
    if (isShownOnPanel(step)) showTutorialPanel(step);
    switch (step) {
        case Step::Feeding:
        case Step::Sowing:
        case Step::Harvesting:
            if (tutoListener_) tutoListener_->onTuto(step);
            break;
        case Step::Attack: showAttackHint(); break;
        case Step::Hero:
            if (attacker_) break;
            scareCrow().show(ui::text("buyhero"), step);
            hand_->setVisible(false);
            warningShown_ = false;
            showShopTab(QNFarmShop::kHorseTab);
            break;
        default: break;
    }
}

void FarmUI::showTutorialPanel(int step) {
    if (!tuto_) {
        tuto_ = add(ui::make<QNFarmTuto>().z(kPageDepth));
        tuto_->setListener(this);
        // The open shop fills the left of the screen, under the lesson; the guide beside it still says what to do.
        // A field's bubble opened where the lesson stands is read first, and the lesson comes back when it closes.
        tuto_->keepClearOf([this] {
            const auto* shop = getChildByTag<QNFarmShop>(QNFarmShop::kTag);
            if (shop && shop->isShown()) return true;
            const Size size = QNFarmTuto::kSize;
            const Rect lesson = Rect::of(QNFarmTuto::kShownAt - Point{size.width / 2, size.height / 2}, size);
            const Rect both = status_->getBoundingBox().intersected(lesson);
            return status_->isVisible() && both.width > 0 && both.height > 0;
        });
    }
    tuto_->show(ui::text(settings().getKeyTitleTuto(step)), step);
    scareCrow([this] { showtutoTouchUpInsideAction(); }).show(ui::text(settings().getKeyActionTuto(step)), step);
}

// The guide is made on first use; the one of the panel steps answers a tap on its bubble.
QNFarmScareCrow& FarmUI::scareCrow(std::function<void()> action) {
    if (!scareCrow_) scareCrow_ = add(ui::make<QNFarmScareCrow>(std::move(action)).z(kScareCrowDepth));
    return *scareCrow_;
}

Rect FarmUI::guideBubble() const {
    if (!scareCrow_) return {};
    const Rect bubble = scareCrow_->shownBubble();
    if (bubble.width <= 0) return {};
    const Point low = convertToWorldSpace({bubble.x, bubble.y});
    const Point high = convertToWorldSpace({bubble.right(), bubble.top()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void FarmUI::showAttackHint() {
    if (attacker_) {
        hand_->setPosition(kAttackBar);
        hand_->setVisible(true);
        return;
    }
    hand_->setPosition(kAttackButton);
    hand_->setVisible(true);
    scareCrow().show(ui::text("tutoattack"), Step::Attack);
}

void FarmUI::finishTuto(int step) {
    settings().finishTuto(step);
    if (scareCrow_) scareCrow_->hide();
    if (tuto_) tuto_->hide();
    if (tutoListener_) tutoListener_->onFinishTuto(step);
    if (hand_) hand_->setVisible(false);
    if (step != Step::Attack) checkAndShowTuto();
}

void FarmUI::onClose(int id) {
    switch (id) {
        case FarmIntroPage::kIntroClosed: checkAndShowTuto(); break;
        case Step::GrowingCrops:
            settings().finishTuto(Step::GrowingCrops);
            checkAndShowTuto();
            break;
        case Step::BuyHorses: showShopTab(QNFarmShop::kHorseTab); break;
        default: break;
    }
}

// The guide is one for every lesson, and keeps its bubble's action: only the lessons with a panel open it.
void FarmUI::showtutoTouchUpInsideAction() {
    ui::playButtonSound();
    if (!scareCrow_ || !tuto_) return;
    const int step = scareCrow_->getStep();
    if (!isShownOnPanel(step)) return;
    tuto_->showNotDelay(ui::text(settings().getKeyTitleTuto(step)), step);
}

}  // namespace tovin
