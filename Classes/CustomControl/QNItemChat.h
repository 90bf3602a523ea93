// One line of a chat list: the sender, and a text or an emoticon.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNItemChat : public Control {
public:
    static Ref<QNItemChat> create() { return makeRef<QNItemChat>(); }
    QNItemChat();

    void chat(const std::string& name, const std::string& text);

private:
    Ref<Label> name_;
    Ref<Label> text_;
    Ref<Sprite> emoticon_;
};

}  // namespace tovin
