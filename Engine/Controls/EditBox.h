// A one-line text field on a nine-patch background, anchored at its centre.
#pragma once

#include "Engine/Controls/Control.h"

namespace tovin {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox& /*box*/) {}
    virtual void editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox& /*box*/) {}
    // After editBoxEditingDidEnd, when it was the return key that ended the editing.
    virtual void editBoxReturn(EditBox& /*box*/) {}
};

// Hints to an on-screen keyboard, but for Numeric, which also refuses all but digits, and Password, which masks.
enum class InputMode { Any, SingleLine, Email, Numeric };
enum class InputFlag { None, Sensitive, Password };
enum class ReturnKey { Default, Done, Send };

// A touch on the box starts the editing; the return key, the back key or a touch elsewhere ends it.
class EditBox : public Control {
public:
    EditBox(Size size, const std::string& picture);

    const std::string& getText() const;
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    void setFont(const std::string& font, float size);
    // Dark unless told otherwise.
    void setFontColor(Color color);
    // In characters; 0 is no limit.
    void setMaxLength(int length);
    void setInputMode(InputMode mode);
    void setInputFlag(InputFlag flag);
    void setReturnKey(ReturnKey key);
    void setDelegate(WeakRef<EditBoxDelegate> delegate);

    // A box that is hidden shows what is typed in a bar across the screen, as a phone's keyboard would.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;
};

}  // namespace tovin
