// The two dialogs in which the player chooses what to play. A touch beside the pictures closes them.
#pragma once

#include "Network/MessageCommand.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class GamePicker : public DialogLayer {
public:
    bool onTouchBegan(Touch& touch) override;
    // It has no close button: the back key closes it as a touch beside the pictures does.
    void onBackKey() override { removeFromParent(); }

protected:
    GamePicker();

    static ui::Builder<Label> title(const std::string& key, float size);
    // Makes it the current game, here and on the server, and shows its rooms.
    static void choose(int gameId);
};

// The horse race's three modes.
class HorseGame final : public GamePicker {
public:
    // Adds the new dialog to the parent.
    static Ref<HorseGame> create(Node& parent) { return parent.addChild(makeRef<HorseGame>(), ui::kDialogZ); }

    void onEnter() override;

    static void classicTouchUpInsideAction() { choose(GameId::ClassicRace); }
    static void crazyTouchUpInsideAction() { choose(GameId::CrazyRace); }
    static void VIPTouchUpInsideAction() { choose(GameId::VipRace); }
};

// The dice and card tables and the lucky ball, as far as the server's configuration offers them.
class MiniGame final : public GamePicker {
public:
    // Adds the new dialog to the parent.
    static Ref<MiniGame> create(Node& parent) { return parent.addChild(makeRef<MiniGame>(), ui::kDialogZ); }

    void onEnter() override;

    static void ruaTouchUpInsideAction() { choose(GameId::NgauRua); }
    static void caiTouchUpInsideAction() { choose(GameId::NgauCai); }
    static void tienlenTouchUpInsideAction() { choose(GameId::TienLen); }
    static void tienlendlTouchUpInsideAction() { choose(GameId::TienLenCounting); }
    static void maubinhTouchUpInsideAction() { choose(GameId::MauBinh); }
    static void lotoTouchUpInsideAction() { choose(GameId::Loto); }
    static void luckyballTouchUpInsideAction();
};

}  // namespace tovin
