// Check boxes of which a touch leaves exactly one checked.
#pragma once

#include "CustomControl/KVControlCheckBox.h"

namespace tovin {

// The boxes are held by plain pointers and kept alive as children of this node, so none may be
// removed while the others can still be touched.
class Choice : public Node {
public:
    void addOption(ui::Builder<KVControlCheckBox> option, bool checked, std::function<void()> onChosen) {
        KVControlCheckBox* box = add(option).get();
        box->setIsChecked(checked);
        boxes_.push_back(box);
        option.onTap([this, box, onChosen = std::move(onChosen)] {
            ui::playButtonSound();
            // Touching the checked box keeps it checked and calls onChosen again.
            for (KVControlCheckBox* other : boxes_) other->setIsChecked(other == box);
            onChosen();
        });
    }

private:
    std::vector<KVControlCheckBox*> boxes_;
};

}  // namespace tovin
