// How the race's scene, board, display and room dialog call one another.
#pragma once

namespace tovin {

class GameKenAction;

// The display to the scene.
class GameLayerUICallback {
public:
    virtual ~GameLayerUICallback() = default;

    virtual void Exit() = 0;
    virtual void Settings() = 0;
    virtual void Shop() = 0;
    virtual void Inventory() = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void dice() = 0;
};

// The board to the display, while it replays a move. Delays are whole seconds.
class GameLayerUIDelegateProtocol {
public:
    virtual ~GameLayerUIDelegateProtocol() = default;

    virtual void onfinishKick(int /*combo*/) {}
    virtual void onKEN(const GameKenAction* /*action*/) {}
    virtual void onLoseAll(int /*delay*/, int /*userId*/) {}
    virtual void onFollowUser(int /*delay*/, int /*userId*/) {}
};

// The display to the board.
class MapLayerDelegateProtocol {
public:
    virtual ~MapLayerDelegateProtocol() = default;

    virtual void reloadHorse(int userId) = 0;
};

// The room dialog to the display.
class SettingDelegateProtocol {
public:
    virtual ~SettingDelegateProtocol() = default;

    virtual void onSettingTaiCiu(bool /*off*/) {}
};

}  // namespace tovin
