// The scene of a table: it holds the table's layer, and hears only what no table handles.
#pragma once

#include "Screen/MainScene.h"
#include "Support/QNSetting.h"

namespace tovin {

// Notices from the administrators, and a lost line: the table would otherwise wait for ever for a leave reply.
bool isSceneEventOfTable(const SceneEvent& event);

template <class Table>
class TableScene : public MainScene {
public:
    void onEnter() override {
        MainScene::onEnter();
        layer_ = makeRef<Table>();
        prepare(*layer_);
        addChild(layer_);
        QNSetting::getInstance()->stopMusic();
    }
    void onProcessReceive(const SceneEvent& event) override {
        if (isSceneEventOfTable(event)) MainScene::onProcessReceive(event);
    }
    void keyBackClicked() override {
        if (layer_) layer_->leaveTable(true);
    }

protected:
    virtual void prepare(Table& /*table*/) {}

private:
    Ref<Table> layer_;
};

}  // namespace tovin
