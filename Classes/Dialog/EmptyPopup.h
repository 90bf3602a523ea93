// A bare dimmed layer for custom content. It blocks no touches and takes no events.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Screen/Ui.h"

namespace tovin {

class EmptyPopup : public ColorLayer {
public:
    // Adds the new layer to the parent.
    static Ref<EmptyPopup> create(Node& parent) { return parent.addChild(makeRef<EmptyPopup>(), ui::kDialogZ); }
    EmptyPopup() : ColorLayer(kBlack.withAlpha(155)) {}

    // Centred, unless it would then reach into the bottom quarter.
    void addContent(const Ref<Node>& content) {
        const Size size = getContentSize();
        if (size.height / 4 < size.height / 2 - content->getContentSize().height / 2) {
            add(ui::place(content).anchor(0.5, 0.5).at(size.center()));
        } else {
            add(ui::place(content).anchor(0.5, 0).at(size.width / 2, size.height / 4));
        }
    }
    void dismiss() { removeFromParent(); }
};

}  // namespace tovin
