// The modal message box: a panel to which the caller adds a title, content and buttons.
#pragma once

#include "Screen/DialogLayer.h"

namespace tovin {

class Popup final : public DialogLayer {
public:
    using Handler = std::function<void()>;

    // Adds the new popup to the parent.
    static Ref<Popup> create(Node& parent);
    // One that shows a text, in place of the parent's earlier popup with that tag.
    static Ref<Popup> createMessage(Node& parent, int tag, const std::string& text);
    Popup();

    // Whether a Yes button added from now on closes the popup. Entering the stage sets it.
    bool getClosePopup() const { return closePopup_; }
    void setClosePopup(bool close) { closePopup_ = close; }

    void addTitle(const std::string& text);
    void addContent(Ref<Node> content);
    void addButtonYes(Handler onYes = {});
    // No always closes.
    void addButtonYesAndNo(Handler onYes = {}, Handler onNo = {});
    void addButonClose();
    void closeTouchUpInsideAction() { removeFromParent(); }

    // Gifts.
    void showWinKen(int amount);
    void showItemShop(int metaId);
    void showHorseShop(int metaId);
    // An event picture, which is fetched unless it is cached.
    void showImageURL(const std::string& name);
    static std::string getURLIcon(const std::string& name);
    // Stars and a fanfare.
    void Congrats();

    void onEnter() override;

private:
    void addAnswer(const std::string& picture, float anchorX, float x, bool closes, Handler handler);
    void addEventPicture(const std::string& url);

    bool closePopup_ = false;
};

}  // namespace tovin
