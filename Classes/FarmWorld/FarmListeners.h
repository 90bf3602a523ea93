// How the farm's panels and units talk to the grid, and the grid to them. Every operation does nothing by default, so a
// listener overrides only what it hears.
#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Scene/Touch.h"
#include "FarmWorld/QNItemObject.h"

namespace tovin {

class HorseAttack;
class QNFarmMeta;

// The status bubble of a cell: its buttons that pay KEN to skip a wait.
class ControlStatusListener {
public:
    virtual ~ControlStatusListener() = default;
    virtual void skiptime() {}
    virtual void skipexp() {}
};

// The option bar and the shop, whose icons are dragged onto the farm.
class ControlOptionListener {
public:
    virtual ~ControlOptionListener() = default;
    virtual void onStartSelect() {}
    virtual void onStopSelect() {}
    // For every touch of a dragged tool or goods icon over the farm; answers how many units it used.
    virtual int onTouchItem(const QNItemObject& /*icon*/, Touch& /*touch*/) { return 0; }
    // A bought object is being dropped on the farm under this touch.
    virtual void onBuyItem(const QNFarmMeta& /*meta*/, Touch& /*touch*/) {}
};

// A horse of the attack bar (kind 1) or a weapon of the tray was picked.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void onEvent(long long /*id*/, int /*kind*/) {}
};

// The tutorial points at the object of a step, and stops pointing once it is done.
class TuToListener {
public:
    virtual ~TuToListener() = default;
    virtual void onTuto(int /*step*/) {}
    virtual void onFinishTuto(int /*step*/) {}
};

// The weapon tray: a weapon or horse dropped on the farm, or one selected to show its reach.
class WeasponListener {
public:
    virtual ~WeasponListener() = default;
    virtual void onEventWeaspon(long long /*metaId*/, int /*metaType*/, Touch& /*touch*/) {}
    virtual void onSelectWea(long long /*metaId*/, int /*metaType*/, bool /*selected*/) {}
};

// A thrown weapon has landed at that point of the grid.
class UseWeasponListener {
public:
    virtual ~UseWeasponListener() = default;
    virtual void onUseWeaspon(long long /*metaId*/, int /*metaType*/, Point /*point*/) {}
};

// An attacking horse has nothing left to run at.
class AttackListener {
public:
    virtual ~AttackListener() = default;
    virtual void onGetTarget(HorseAttack& /*horse*/) {}
};

}  // namespace tovin
