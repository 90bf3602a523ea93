// The horses' figures: the plain one in the package, and each breed as a download.
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"

namespace tovin::content {
namespace {

void build(const Site& site) {
    horseSkeleton(0).write(site.package(), "GameAnimation/horse/horse0");
    for (int breed = 1; breed <= kLastBreed; ++breed) {
        const std::string name = "horse" + std::to_string(breed);
        const Skeleton horse = horseSkeleton(breed);
        site.zip("resource/tovin/horse/{}" + name + ".zip", [&](const Output& zip) { horse.write(zip, name); });
    }
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
