#include "Tables/TienLenScene.h"

#include "Network/MessageCommand.h"
#include "Network/Subcommands.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {

void TienLenScene::onEnter() {
    MainScene::onEnter();
    layer_ = makeRef<TienLenLayer>();
    layer_->setDemLa(counting_);
    addChild(layer_);
    QNSetting::getInstance()->stopMusic();
}

// The layer hears the rest. A lost line is the scene's, or the table would wait for ever for a leave reply.
void TienLenScene::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Admin) || event.is(MessageCommand::System, SystemSubcommand::Disconnected)) {
        MainScene::onProcessReceive(event);
    }
}

void TienLenScene::keyBackClicked() {
    if (layer_) layer_->leaveTable(true);
}

}  // namespace tovin
