#include "Support/Host.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Services/Files.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

std::unique_ptr<Host>& installed() {
    return *immortal<std::unique_ptr<Host>>();
}

}  // namespace

Host& Host::current() {
    return installed() ? *installed() : *immortal<Host>();
}

void Host::install(std::unique_ptr<Host> host) {
    installed() = std::move(host);
}

std::string Host::getWritablePath() {
    return Files::getWritablePath();
}

void Host::cannot(const char* what) {
    QNLog::writeLog("this device cannot %s", what);
}

}  // namespace tovin
