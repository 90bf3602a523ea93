/*
 * Plays the game the way a player would: waits for a scene, finds a caption or picture, taps it,
 * and offers such sequences to scripts as named steps. The frame hook set in the constructor
 * launches the application and polls the local server, so both advance only as the driver runs
 * frames. A script step has two stages: its words are taken while the script is read, and the
 * function it returns acts on the game later.
 */
#include "tools/player/GameDriver.h"

#include "Host/Desktop/DesktopHost.h"
#include "Screen/Routes.h"
#include "Shell/Language_Popup.h"
#include "Support/QNLanguageManager.h"
#include "tools/player/Monkey.h"

namespace tovin {
namespace {

// `codes` are the spellings a script may use, `stored` is the value the language manager reports
// once the language is set, and `flag` is the picture to tap in the popup. The stored value need
// not be the short code: "de" is stored as "german".
struct LanguageChoice {
    std::vector<std::string_view> codes;
    std::string stored;
    std::string flag;
};

// The table is static, so the returned reference stays valid after the call. Matching is exact and
// case-sensitive: "zh" gives the entry stored as "china", while "ZH" throws.
const LanguageChoice& languageChoice(const std::string& code) {
    static const std::array kChoices{
        LanguageChoice{{"en", "english"}, "en", "UI/en.png"},
        LanguageChoice{{"vi", "vn", "vietnamese"}, "vi", "UI/vn.png"},
        LanguageChoice{{"de", "german"}, "german", "UI/Germany.png"},
        LanguageChoice{{"zh", "china", "chinese"}, "china", "UI/chinese.png"},
    };
    for (const LanguageChoice& choice : kChoices) {
        if (std::ranges::find(choice.codes, code) != choice.codes.end()) return choice;
    }
    throw DriveFailure("no language " + code + "; expected en, vi, de or zh");
}

bool isRunning(const std::string& sceneClass) {
    const Scene* scene = Stage::getInstance()->getRunningScene();
    return scene && classNameOf(*scene) == sceneClass;
}

// A seed given by the caller is kept; without one it becomes 1, so that unseeded runs start from
// the same seed too.
GameOptions headless(GameOptions options) {
    options.headless = true;
    options.seed = options.seed.value_or(1);
    return options;
}

}  // namespace

// The base class is initialised before `game_`, so `remoteServer` and `windowSize` are read before
// the options are moved away.
GameDriver::GameDriver(GameOptions options, bool realTime)
    : Driver({.realTime = realTime || options.remoteServer, .windowSize = options.windowSize}),
      game_(headless(std::move(options))) {
    setKeyLookup([](const std::string& key) { return langText(key); });
    // The local server is looked up anew on each frame, because the script steps can stop and
    // start it between frames.
    setFrameHook([this] {
        if (!game_.application().hasLaunched()) game_.application().applicationDidFinishLaunching();
        if (game_.localServer()) game_.localServer()->poll();
    });
}

// The hook holds `this` and uses `game_`, which is destroyed before the base class that keeps the
// hook. Clearing it here means no later frame can reach a destroyed game.
GameDriver::~GameDriver() {
    setFrameHook({});
}

server::LocalServer& GameDriver::server() {
    if (!game_.localServer()) throw DriveFailure("the local server is not running");
    return *game_.localServer();
}

void GameDriver::enterAsGuest(const std::string& name) {
    waitForScene("LoginLayerScene");
    tap(key("notnow"));
    fillInNameForm(name);
    waitForScene("MainMenuScene");
    // The first visit of the day brings the daily task, which a player who came to do something else puts away.
    if (find(Target::node("TaskInvite"))) tap(Target::picture("UI/cancelbtn.png"));
}

void GameDriver::fillInNameForm(const std::string& name) {
    fillIn("name", name);
    fillIn("email", "guest@example.com");
    tap(key("ok"));
}

// Does not wait for the main menu itself, so a running scene must already be there to carry the
// picker.
void GameDriver::enterRace(const std::string& mode) {
    routes::openRaceModePicker(*Stage::getInstance()->getRunningScene());
    tap(key(mode));
    tap(key("autojoin"));
    waitForScene("GameLayerScene");
    // The tutorial does not always appear, so it is closed only if found, and before the ready
    // button is needed.
    if (find(Target::node("TutoTovin"))) tap(Target::picture("UI/close.png"));
    tap(key("ready"));
    waitFor(Target::picture("UI/dicebase.png"));
}

void GameDriver::playCards() {
    while (true) {
        // Either button ends the wait, and the result is checked first, so a finished game returns
        // without another move.
        waitUntil([&] { return find(key("fire")) || find(key("new")); }, "the own turn or the result");
        if (find(key("new"))) return;
        tap(key("autoselect"));
        sleep(1);
        // The turn can pass during the pause; the loop then goes back to waiting instead of
        // tapping a button that is gone.
        if (!find(key("fire"))) continue;
        tap(key("fire"));
        sleep(1);
        // Nothing was picked, since nothing beats the table.
        if (find(key("fire"))) {
            tap(key("skip"));
            tap(Target::picture("UI/okbtn.png"));
        }
        sleep(1);
    }
}

void GameDriver::chooseLanguage(const std::string& code) {
    const LanguageChoice& choice = languageChoice(code);
    waitUntil([] { return isRunning("LoginLayerScene") || isRunning("MainMenuScene"); },
              "the login screen or the main menu, where a language is chosen");
    // Remembered now, because it decides both how the popup is opened and whether the settings
    // window beneath it has to be closed at the end.
    const bool fromSettings = isRunning("MainMenuScene");
    if (fromSettings) {
        tap(Target::picture("UI/setting.png"));
        tap(Target::picture("UI/lan.png"));
    } else {
        // The login screen's button shows the flag of the language in use, so its picture is asked
        // for rather than fixed.
        tap(Target::picture(Language_Popup::currentFlag()));
    }
    waitFor(Target::node("Language_Popup"));
    // The flag is tapped only for a real change; if the language is already stored, the wait below
    // is met at once.
    if (QNLanguageManager::getInstance()->getSettingLanguage() != choice.stored) tap(Target::picture(choice.flag));
    waitUntil([&] { return QNLanguageManager::getInstance()->getSettingLanguage() == choice.stored; },
              "the language " + choice.stored);
    tap(Target::picture("UI/close.png"));
    waitUntilGone(Target::node("Language_Popup"));
    if (fromSettings) {
        tap(Target::picture("UI/close.png"));
        waitUntilGone(Target::node("Setting"));
    }
}

// A field lies to the right of its caption.
void GameDriver::fillIn(const std::string& caption, const std::string& text) {
    // The tap lands 200 units right of the caption's left edge, at its middle height: a caption
    // box at x 100, y 300 and 40 high gives the point (300, 320).
    const Rect box = waitFor(key(caption))->getWorldBox();
    tap(Point{box.x + 200, box.center().y});
    type(text);
    press(Key::Return);
}

void GameDriver::addSteps(Script& script) {
    addServerSteps(script);
    script.addStep("guest", [this](Words& words) { return [this, name = words.take()] { enterAsGuest(name); }; });
    script.addStep("race", [this](Words& words) { return [this, mode = words.take()] { enterRace(mode); }; });
    script.addStep("cards", [this](Words&) { return [this] { playCards(); }; });
    script.addStep("language", [this](Words& words) {
        const std::string code = words.take();
        languageChoice(code);  // a wrong code fails as the script is read
        return [this, code] { chooseLanguage(code); };
    });
    script.addStep("drop", [](Words& words) {
        // The host is fetched when the step runs, not when it is read. The reference cast throws
        // if the current host is not the desktop one.
        return [file = words.take()] { dynamic_cast<DesktopHost&>(Host::current()).getAvatarPicker().offer(file); };
    });
    script.addStep("network", [](Words& words) {
        // "off" gives true and "on" gives false; any other word throws while the script is read.
        const bool offline = words.takeIf("off");
        if (!offline && !words.takeIf("on")) throw DriveFailure("expected off or on");
        return [offline] { dynamic_cast<DesktopHost&>(Host::current()).switchOffline(offline); };
    });
    script.addStep("monkey", [this](Words& words) {
        // Taken in a statement of its own, so the gesture count is read before the seed, in the
        // order they stand in the script.
        const auto gestures = static_cast<int>(words.takeNumber());
        return [this, gestures, seed = static_cast<unsigned>(words.takeNumber())] {
            for (const auto& [scene, count] : Monkey(*this, seed).play(gestures)) fmt::print("{:6} {}\n", count, scene);
        };
    });
    script.addStep("minimise",
                   [this](Words&) { return [this] { game_.application().applicationDidEnterBackground(); }; });
    script.addStep("restore",
                   [this](Words&) { return [this] { game_.application().applicationWillEnterForeground(); }; });
    script.addStep("ended", [this](Words&) {
        return [this] { waitUntil([] { return Stage::getInstance()->hasEnded(); }, "the game to end"); };
    });
}

void GameDriver::addServerSteps(Script& script) {
    // The return type is spelled out because the three lambdas have different types and could not
    // be deduced to one.
    script.addStep("server", [this](Words& words) -> Script::Step {
        if (words.takeIf("stop")) return [this] { game_.stopServer(); };
        if (words.takeIf("start")) return [this] { game_.startServer(); };
        // Goes through `server()`, so dropping connections while the server is stopped fails with
        // a message instead of using a null pointer.
        if (words.takeIf("drop")) return [this] { server().dropConnections(); };
        throw DriveFailure("expected stop, start or drop");
    });
    script.addStep("web", [this](Words& words) {
        const std::string path = words.take();
        // An empty optional stands for removal, so a body consisting of the word "missing" cannot
        // be given here.
        const auto body = words.takeIf("missing") ? std::nullopt : std::optional(words.take());
        return [this, path, body] { server().replaceWebFile(path, body); };
    });
}

}  // namespace tovin
