// A one-line text field on a nine-patch background, anchored at its centre.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Controls/TextLine.h"
#include "Engine/Controls/TextLineView.h"
#include "Engine/Scene/Stage.h"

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
class EditBox : public Control, private TextInput {
public:
    EditBox(Size size, const std::string& picture);
    ~EditBox() override;

    const std::string& getText() const { return line_.getText(); }
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    void setFont(const std::string& font, float size);
    // Dark unless told otherwise.
    void setFontColor(Color color);
    // In characters; 0 is no limit.
    void setMaxLength(int length);
    void setInputMode(InputMode mode) { line_.setDigitsOnly(mode == InputMode::Numeric); }
    void setInputFlag(InputFlag flag);
    void setReturnKey(ReturnKey key) { returnKey_ = key; }
    ReturnKey getReturnKey() const { return returnKey_; }
    void setDelegate(WeakRef<EditBoxDelegate> delegate) { delegate_ = std::move(delegate); }

    // A box that is hidden shows what is typed in a bar across the screen, as a phone's keyboard would.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return static_cast<bool>(shield_); }

    void setContentSize(Size size) override;
    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    void onText(const std::string& utf8) override;
    void onComposition(const std::string& utf8) override;
    void onKey(Key key) override;
    void onFocusLost() override { closeKeyboard(); }

    bool isInSight() const;
    void addBar();
    void giveUpKeyboard();
    void finishWithReturn();
    void edited(const std::string& before);
    void refresh();

    TextLine line_;
    std::string composition_;
    std::string placeholder_;
    bool masked_ = false;
    ReturnKey returnKey_ = ReturnKey::Default;
    WeakRef<EditBoxDelegate> delegate_;
    Ref<Node> background_;
    Ref<TextLineView> view_;
    // While editing, on the stage's overlay: the node that notices touches elsewhere, and the bar's line in it.
    Ref<Node> shield_;
    Ref<TextLineView> barView_;
};

}  // namespace tovin
