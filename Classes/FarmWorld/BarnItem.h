// A barn: a fenced yard with its stable, and the foals that live in it. Each foal wanders the yard, eats, sleeps,
// trains and grows by the server's clock; it is drawn between the stable behind it and the fence in front.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/Layout/CellKinds.h"

namespace tovin {

class BarnItem final : public FarmItem {
public:
    static constexpr int kSlots = 16;

    explicit BarnItem(Ref<QNBarn> barn);

    QNBarn& getBarn() const { return static_cast<QNBarn&>(getCellInfo()); }

    // A key below 0 is the index of a horse not yet confirmed by the server; else a horse id.
    Ref<QNHorseBaby> getHorse(int key) const;
    // Answers the new horse's key.
    int addHorse(const Ref<QNHorseBaby>& horse);
    void removeHorse(const Ref<QNHorseBaby>& horse);
    // The horses under a point of the grid.
    std::vector<Ref<QNHorseBaby>> getHorsesInTouch(Point inGrid) const;
    // The sub-selection under a point: a horse still growing. A grown one under it is sent to the stable instead,
    // once per tap, and only on the own farm.
    Ref<QNHorseBaby> horseAt(Point inGrid, bool exportGrown);
    // The touch test, which is asked as often as the finger moves: the growing horse under the point becomes the
    // sub-selection, and nothing is sent. Answers whether the point lies on the barn.
    bool isTouchInside(Point inGrid) override;
    // Every horse takes up what the clock says it is doing.
    void updateHorse(float dt = 0);
    // The building site while an upgrade runs; the next level's barn once the server reports it.
    void upgrade();
    // Both barn figures at rest.
    void norm();
    // The shield over a protected barn, for as long as the protection lasts.
    void refesh() override;
    bool isShielded() const { return shieldAnim_ && shieldAnim_->getParent(); }
    QNAnimationBase* getShield() const { return isShielded() ? shieldAnim_.get() : nullptr; }
    ParticleSystem* getLevelUp() const { return static_cast<ParticleSystem*>(levelUp_.get()); }
    void animTouch() override { bounce(); }

    // Under attack: the bar shows, the barn shakes, and with no HP left it falls in.
    void setAttacked() override;
    void hit();
    void reducedHP(int amount) { loseHP(amount); }
    void fall();
    bool hasFallen() const { return fallAnim_ != nullptr; }
    bool hasShield() const { return shieldAnim_ && shieldAnim_->getParent(); }

    void onFinishDownload(MessageDownload* download) override;

    static constexpr int kHelperTag = 100;
    // Friends who helped the barn's horses stand by it until the barn is first selected; then the server forgets them.
    void setSelect(bool selected) override;
    void clearHelpers();
    bool getHelpersShown() const { return helpersShown_; }

    // What a horse is doing now, by its times; the name of its figure's action.
    static const char* actionOf(const QNHorseBaby& horse, std::int64_t now);
    // How big a foal is drawn as it grows: half size at birth, full size grown.
    static float sizeOf(const QNHorseBaby& horse);

protected:
    void loadItem() override;

private:
    Ref<QNAnimationBase> makePart(const std::string& json, int depth);
    void drawHorse(QNHorseBaby& horse, const char* firstAction);
    Point slotPoint(int slot) const;
    int ranPosForHorse() const;
    void waitForNextLevel(float dt);
    void face(Node& node, const QNHorseBaby& horse) const;
    void updateZorder(float dt);
    std::string horseUrl(const QNHorseBaby& horse) const;
    void showHelpers();

    Ref<Sprite> barnSprite_;
    Ref<QNAnimationBase> frontAnim_;
    Ref<QNAnimationBase> backAnim_;
    Ref<QNAnimationBase> fallAnim_;
    Ref<QNAnimationBase> shieldAnim_;
    Ref<Node> levelUp_;
    bool helpersShown_ = false;
};

}  // namespace tovin
