// The weapon workshop's dialog: the slots of its queue, open and locked, and the ingredient card; the weapons that its
// recipes make are drawn with the battle's. And the feeding of horses: its done button, its level-up sound and the
// heads of the horses chosen.

#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// A queue slot: a sunken wooden tray, whose middle is where the slot's weapon stands; a slot not bought yet wears
// a padlock.
void slot(Canvas& canvas, bool locked) {
    const Box box = Box{0, 4, 82, 82}.inset(3);
    well(canvas, box, locked ? kParchment.darker(0.15) : kParchment, 14);
    canvas.stroke(roundRect(box, 14), kDarkWood, 3);
    if (locked) canvas.emoji("🔒", box.center(), 38);
}

// A breed's head and neck in the top of a square, where the slots that show it cut it off.
void horseThumbnail(const Site& site, int breed) {
    site.web("resource/tovin/horse/{}")
        .picture("thumbhorse" + std::to_string(breed), {150, 150}, [breed](Canvas& canvas) {
            canvas.at({75, 46}, 0.7, [&] { drawHorsePortrait(canvas, breed); });
        });
}

void build(const Site& site) {
    const Output package = site.package();
    // The clear button over an attack's horse slot, which takes the horse off.
    package.picture("farm/trans.png", {200, 210}, [](Canvas& /*canvas*/) {});
    // The tab that pulls the weapon tray out of the left edge.
    package.picture("farm/btnvukhi.png", {64, 64},
                    [](Canvas& canvas) { iconButton(canvas, canvas.box(), kOrange, "💣"); });
    for (int breed = 1; breed <= kLastBreed; ++breed) horseThumbnail(site, breed);
    package.picture("farm/recip_task.png", {82, 100}, [](Canvas& canvas) { slot(canvas, false); });
    package.picture("farm/recip_task_unlock.png", {82, 100}, [](Canvas& canvas) { slot(canvas, true); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
