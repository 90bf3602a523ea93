// The pictures of message boxes.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

void build(const Site& site) {
    const Output out = site.package();
    out.picture("UI/loginpanel.png", {500, 360}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
    out.picture("UI/popup.png", {680, 530}, [](Canvas& canvas) { panel(canvas, canvas.box(), 18, 34); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
