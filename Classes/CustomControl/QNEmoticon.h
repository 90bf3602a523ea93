// The emoticons, which travel in chat as text codes, and the picker that offers them.
#pragma once

#include <optional>

#include "Engine/Controls/Control.h"

namespace tovin {

// The picture of a chat line whose whole text is a code.
std::optional<std::string> emoticonPicture(const std::string& text);

class EmoticonDelegate {
public:
    virtual ~EmoticonDelegate() = default;
    virtual void onEmoticonTouch(const std::string& /*code*/) {}
};

class QNEmoticon : public Control {
public:
    static Ref<QNEmoticon> create() { return makeRef<QNEmoticon>(); }
    QNEmoticon();

    // It hides again after a choice, or after five seconds.
    void show();
    void hide() { setVisible(false); }
    void setKeyDelegate(WeakRef<EmoticonDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    WeakRef<EmoticonDelegate> delegate_;
};

}  // namespace tovin
