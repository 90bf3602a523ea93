// The two dialogs in which the player chooses what to play. A touch beside the pictures closes them.
#pragma once

#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class GamePicker : public DialogLayer {
public:
    bool onTouchBegan(Touch& touch) override;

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
};

// The dice and card tables and the lucky ball, as far as the server's configuration offers them.
class MiniGame final : public GamePicker {
public:
    // Adds the new dialog to the parent.
    static Ref<MiniGame> create(Node& parent) { return parent.addChild(makeRef<MiniGame>(), ui::kDialogZ); }

    void onEnter() override;

private:
    static void luckyballTouchUpInsideAction();
};

}  // namespace tovin
