#include "Tables/NgauRuaTutorial.h"

#include "Support/QNLog.h"

namespace tovin {

// The paged rules dialog of the dice tables is not part of this build yet; until it is, the help button says so in the
// log, as a route to a missing screen does.
void openNgauRuaTutorial(Node& /*parent*/) {
    QNLog::writeLog("This build has no TutoNgauRua");
}

}  // namespace tovin
