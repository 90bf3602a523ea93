/*
 * Picks the events that TableScene passes on to MainScene; it drops all the others.
 */
#include "Tables/TableScene.h"

#include "Network/MessageCommand.h"
#include "Network/Subcommands.h"

namespace tovin {

bool isSceneEventOfTable(const SceneEvent& event) {
    return event.is(MessageCommand::Admin) || event.is(MessageCommand::System, SystemSubcommand::Disconnected);
}

}  // namespace tovin
