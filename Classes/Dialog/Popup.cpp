/*
 * Puts up a dimmed panel that callers fill after create() has added it to the parent. Answers run
 * through addAnswer(), which closes the popup if asked to and then calls the caller's handler. The
 * gift methods draw on the same panel, taking pictures from the app, the file cache or, for event
 * pictures, a download.
 */
#include "Dialog/Popup.h"

#include "Animation/QNAnimationBase.h"
#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Screen/Ui.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kButtonTop = 250;

// The upper bounds are inclusive: 199 gives the first picture, 200 the second, and anything above
// 5000 the last.
const char* kenPicture(int amount) {
    if (amount <= 199) return "UI/ken1.png";
    if (amount <= 500) return "UI/ken2.png";
    if (amount <= 1000) return "UI/ken3.png";
    if (amount <= 5000) return "UI/ken4.png";
    return "UI/ken5.png";
}

}  // namespace

Ref<Popup> Popup::create(Node& parent) {
    return parent.addChild(makeRef<Popup>(), ui::kDialogZ);
}

Ref<Popup> Popup::createMessage(Node& parent, int tag, const std::string& text) {
    // The earlier popup goes before the new one takes the tag, so the search by tag cannot hit the
    // new one. Popups with kNoTag do not replace each other.
    if (tag != kNoTag) parent.removeChildByTag(tag);
    auto popup = create(parent);
    popup->setTag(tag);
    popup->addContent(ui::message(text).node());
    return popup;
}

Popup::Popup() {
    setFill(kBlack.withAlpha(155));
    add(ui::picture("UI/loginpanel.png").at(ui::kCenter.x + 10, ui::kCenter.y));
}

void Popup::onEnter() {
    DialogLayer::onEnter();
    // This overrides any value set earlier, so setClosePopup(false) has to come after the popup
    // has entered the stage and before the Yes button is added.
    closePopup_ = true;
}

void Popup::addTitle(const std::string& text) {
    add(ui::label(text, 40).color(ui::kBodyNavy).at(495, 480));
}

void Popup::addContent(Ref<Node> content) {
    add(ui::place(std::move(content)).anchor(0.45F, 0.4F).at(ui::kCenter));
}

void Popup::addButtonYes(Handler onYes) {
    // The button takes the value of closePopup_ as it is now; a later setClosePopup() does not
    // change it.
    addAnswer("UI/okbtn.png", 0.5F, ui::kWidth / 1.9F, closePopup_, std::move(onYes));
}

void Popup::addButtonYesAndNo(Handler onYes, Handler onNo) {
    // Yes ends at its x and No begins at its own, which leaves a gap between them: about 27 units
    // at a width of 960.
    addAnswer("UI/okbtn.png", 1, ui::kWidth / 1.95F, closePopup_, std::move(onYes));
    addAnswer("UI/cancelbtn.png", 0, ui::kWidth / 1.85F, true, std::move(onNo));
}

void Popup::addButonClose() {
    add(ui::closeButton().at(720, 480).z(1).onTap(this, &Popup::closeTouchUpInsideAction));
}

void Popup::showWinKen(int amount) {
    add(ui::picture(kenPicture(amount)).anchor(0.45F, 0.4F).at(ui::kCenter.x, ui::kCenter.y + 40));
    add(ui::label(kenText(amount) + " KEN", 40).color(ui::kBodyNavy).at(490, 280));
}

void Popup::showItemShop(int metaId) {
    const std::string path =
        QNFileCacheManager::getInstance()->getPathFromID(file_type::kItem, metaId, path_kind::kPng);
    // An empty path adds nothing to the panel.
    if (!path.empty()) addContent(ui::picture(path).node());
}

void Popup::showHorseShop(int metaId) {
    add(ui::make<QNAnimationBase>(QNFileCacheManager::getInstance()->getHorse(metaId))
            .anchor(0.5F, 0.4F)
            .at(ui::kCenter.x + 10, ui::kCenter.y)
            .looping("idle"));
}

void Popup::showImageURL(const std::string& name) {
    if (name.empty()) return;
    const std::string url = getURLIcon(name);
    // The file's presence alone decides here; unlike fetchAvatar(), no version is passed along.
    if (Files::exists(QNFileCacheManager::getInstance()->getPathFromURL(url))) {
        addEventPicture(url);
        return;
    }
    // The popup goes along as the download's owner, because the callback uses `this`. A failed
    // response adds no picture.
    HttpDowndload::download(
        url, this,
        [this](const HttpResponse& response) {
            if (cacheResponse(response)) addEventPicture(response.url);
        },
        "image");
}

std::string Popup::getURLIcon(const std::string& name) {
    // Sizes 1 and 3 have their own folders; every other value, 2 included, uses Normal.
    switch (QNSetting::getInstance()->getSizeScreen()) {
        case 1: return resourceURL("/filemgr/Event/Small/" + name);
        case 3: return resourceURL("/filemgr/Event/HD/" + name);
        default: return resourceURL("/filemgr/Event/Normal/" + name);
    }
}

void Popup::Congrats() {
    add(ui::animation("luckywheel/stars.json", "luckywheel/stars.atlas").at(ui::kCenter).z(3).playing("stars"));
    QNSetting::getInstance()->playEffect("sound/win.mp3", false);
}

void Popup::addAnswer(const std::string& picture, float anchorX, float x, bool closes, Handler handler) {
    add(ui::button(picture).anchor(anchorX, 1).at(x, kButtonTop).onTap([this, closes, handler = std::move(handler)] {
        // The popup has left its parent by the time the handler runs, so a handler can put up the
        // next popup there but must not count on finding this one.
        if (closes) closeTouchUpInsideAction();
        if (handler) handler();
    }));
}

void Popup::addEventPicture(const std::string& url) {
    add(ui::picture(QNFileCacheManager::getInstance()->getPathFromURL(url)).anchor(0.45F, 0.3F).at(ui::kCenter));
}

}  // namespace tovin
