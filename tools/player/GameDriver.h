// The whole game under the driver: the real application, connection and local server, without a display.
#pragma once

#include "Host/Desktop/DesktopGame.h"
#include "tools/driver/Script.h"

namespace tovin {

class GameDriver : public Driver {
public:
    // Time is stepped, unless the options name a server of their own or `realTime` asks for the wall clock. The game
    // launches with the first frame, so the settings and the server can be prepared before it.
    explicit GameDriver(GameOptions options, bool realTime = false);
    ~GameDriver();

    DesktopGame& game() { return game_; }
    // Fails when it is not running.
    server::LocalServer& server();

    // From a first launch, as a guest and through the name form, to the main menu.
    void enterAsGuest(const std::string& name = "Lan");
    void fillInNameForm(const std::string& name);
    // Through the language popup, as a player chooses: on the login screen by its flag, in the main menu through the
    // settings; before either is up, it waits for one. A code is en, vi, de or zh (or the stored china, german).
    void chooseLanguage(const std::string& code);
    // From the main menu, by a quick join, to the start of a race. A mode is "classic", "crazy" or "degree".
    void enterRace(const std::string& mode = "classic");
    // At a card table, from the deal to the result: plays the own turns with the pick button, or passes.
    void playCards();

    // Teaches a script the steps that need the game:
    //
    //     guest NAME                 enterAsGuest
    //     race MODE                  enterRace
    //     cards                      playCards
    //     language CODE              chooseLanguage
    //     server stop|start|drop     `drop` cuts the connections only
    //     web PATH BODY              replaces a web file; `web PATH missing` takes it away
    //     drop FILE                  on the window
    //     network off|on             whether the host says that it is online; `server drop` then loses the line
    //     monkey GESTURES SEED       plays at random, and tells in which scenes
    //     minimise    restore    ended
    void addSteps(Script& script);

private:
    void addServerSteps(Script& script);
    void fillIn(const std::string& caption, const std::string& text);

    DesktopGame game_;
};

}  // namespace tovin
