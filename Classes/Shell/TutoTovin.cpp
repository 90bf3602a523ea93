/*
 * Shows the rules one sheet at a time and replaces the whole sheet whenever the page turns.
 * onEnter places the close and arrow buttons once; turnBy moves the page number round a cycle, and
 * addTuto removes the old sheet and builds the next. Page 0 is a cover picture chosen by language,
 * while the others share one background on which Page adds texts and pictures as children, so they
 * vanish together with it.
 */
#include "Shell/TutoTovin.h"

#include "Network/MessageCommand.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// Counts the cover too, so page_ runs from 0 to 7 and Page::write is given 1 to 7.
constexpr int kPages = 8;
// Must stay unique among the layer's direct children, since addTuto finds the old sheet by it.
constexpr int kPageTag = 1;

// A page is written on its background, and measured from that picture's lower left corner.
class Page {
public:
    // Keeps only a reference to the background, so a Page must not outlive it; addTuto uses one as
    // a temporary.
    explicit Page(Node& background) : sheet_(background), size_(background.getContentSize()) {}

    void write(int page) {
        switch (page) {
            case 1: writeOverview(); break;
            case 2: writeModes(); break;
            case 3: writeRule("tuto3", 220, 10, "tuto/2.png", {341, 270}); break;
            case 4: writeRule("tuto6", 200, 20, "tuto/6.png", {317, 311}); break;
            case 5: writeRule("tuto5", 250, 40, "tuto/4.png", {496, 318}); break;
            case 6: writeRule("tuto4", 250, 20, "tuto/5.png", {311, 279}); break;
            // Reached by page 7, the last one before the cover comes round again.
            default: writeStakes(); break;
        }
    }

private:
    // Heights grow upwards from the lower edge, so a distance from the top is subtracted: on a
    // sheet 600 high, belowTop(30) lies at 570.
    Point belowTop(float distance) const { return {size_.width / 2, size_.height - distance}; }
    ui::Builder<Label> paragraph(const std::string& key, float fontSize, float height,
                                 float widthDivisor = 1.5F) const {
        // A larger divisor makes a narrower box: a sheet 900 wide gives 600 at 1.5 and about 692
        // at 1.3.
        return ui::label(ui::text(key), fontSize).box(size_.width / widthDivisor, height).anchor(0.5, 1);
    }
    // The boxes of the large texts reach up to the frame, so these keep to the middle of theirs.
    ui::Builder<Label> passage(const std::string& key, float fontSize, float height) const {
        return paragraph(key, fontSize, height).centeredIn(size_.width / 1.5F, height);
    }
    void hangPicture(const std::string& file, Point top) { sheet_.add(ui::picture(file).anchor(0.5, 1).at(top)); }

    void writeOverview() {
        // The second anchor replaces the top-centre one set in paragraph(), so the box is centred
        // on its point instead of hanging from it.
        sheet_.add(passage("tuto1", 35, 200).anchor(0.5, 0.5).at(size_.center()));
        hangPicture("tuto/1.png", belowTop(30));
    }

    void writeModes() {
        const bool crazy = QNSetting::getInstance()->getGameID() == GameId::CrazyRace;
        // A box 200 high, centred 100 below the top, ends 200 below it, exactly where the picture
        // starts.
        sheet_.add(passage(crazy ? "tutocrazy" : "tuto2", 30, 200).anchor(0.5, 0.5).at(belowTop(100)));
        hangPicture(crazy ? "tuto/3.png" : "UI/Crazymode.png", belowTop(200));
    }

    // The margin is measured down from the top edge, but pictureTop is a point counted from the
    // lower left corner.
    void writeRule(const std::string& key, float height, float margin, const std::string& picture, Point pictureTop) {
        sheet_.add(passage(key, 35, height).at(belowTop(margin)));
        hangPicture(picture, pictureTop);
    }

    void writeStakes() {
        sheet_.add(passage("tuto7", 25, 100).at(belowTop(20)));
        sheet_.add(ui::picture("UI/kenwin.png").anchor(1, 0).at(250, 380));
        sheet_.add(ui::picture("UI/kenkick.png").anchor(0, 0).at(580, 380));
        sheet_.add(ui::label(ui::text("tuto8"), 18).box(400, 200, HAlign::Left).anchor(0.5, 1).at(240, 360));
        sheet_.add(ui::label(ui::text("tuto9"), 18).box(350, 200, HAlign::Left).anchor(0.5, 1).at(650, 360));
        sheet_.add(paragraph("tuto10", 20, 200, 1.3F).at(size_.width / 2, 250));
        sheet_.add(paragraph("tuto11", 18, 200, 1.3F).at(size_.width / 2, 150));
    }

    Node& sheet_;
    Size size_;
};

ui::Builder<Button> arrowButton(const std::string& picture, const std::string& pressed, const std::string& arrow) {
    // Order 1 keeps the button above the sheet, which is added anew, and later, at each turn.
    auto button = ui::button(picture).pressed(pressed).anchor(0.5, 0).z(1);
    // The arrow is centred by the button's picture size; its anchor, below its own middle, lifts
    // it by 0.15 of its height.
    return button.with(ui::picture(arrow).anchor(0.5F, 0.35F).at(button.node()->getContentSize().center()));
}

}  // namespace

void TutoTovin::onEnter() {
    DialogLayer::onEnter();
    add(ui::closeButton().anchor(1, 1).at(960, 640).z(1).onTap(this, &TutoTovin::closeTouchUpInsideAction));
    add(arrowButton("UI/newredminibtn.png", "UI/newredminibtn_tap.png", "tuto/previous.png")
            .at(50, 0)
            .onTap(this, &TutoTovin::backTouchUpInsideAction));
    add(arrowButton("UI/newminibtn.png", "UI/newminibtn_tap.png", "tuto/next.png")
            .at(910, 0)
            .onTap(this, &TutoTovin::nextTouchUpInsideAction));
    page_ = 0;
    addTuto();
}

void TutoTovin::addTuto() {
    removeChildByTag(kPageTag);
    const bool vietnamese = QNLanguageManager::getInstance()->getSettingLanguage() == "vi";
    const char* cover = vietnamese ? "tuto/0_vn.jpg" : "tuto/0_en.jpg";
    const auto sheet = add(ui::picture(page_ == 0 ? cover : "tuto/BG.jpg").anchor(0.5, 1).at(480, 620).tag(kPageTag));
    if (page_ > 0) Page(*sheet).write(page_);
}

void TutoTovin::turnBy(int pages) {
    ui::playButtonSound();
    // Adding kPages avoids a negative remainder: back from page 0 gives (0 - 1 + 8) % 8 = 7, and
    // on from page 7 gives 16 % 8 = 0.
    page_ = (page_ + pages + kPages) % kPages;
    addTuto();
}

void TutoTovin::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

}  // namespace tovin
