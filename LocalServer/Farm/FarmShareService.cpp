#include "LocalServer/Farm/FarmShareService.h"

namespace tovin::server {
namespace {

constexpr int kShared = 900002;
constexpr int kLeftFarm = 900003;

}  // namespace

FarmShareService::FarmShareService(Hub& hub) : Service(hub) {
    for (const int news : {kShared, kLeftFarm}) hub.router.add(Command::Hall, news, [](Client&, Message&) {});
}

}  // namespace tovin::server
