// The twenty emoticons of the chat, in the order of their codes.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

void build(const Site& site) {
    int number = 0;
    for (const char* face : {"😵", "😇", "😐",    "🥰", "😃",    "🎶", "😣", "😔",    "🤑", "😭",
                             "😛", "😮", "🤮", "🙂", "🙁", "😂", "👎", "🤯", "🤔", "👍"}) {
        site.package().picture("emoticon/" + std::to_string(++number) + ".png", {56, 56}, [=](Canvas& canvas) {
            sticker(canvas, face, {28, 27}, 50);
        });
    }
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
