/*
 * Draws one purchasable amount as a circle with a coin pile or a downloaded icon, a name above and
 * a price below. The pile pictures are all created at once and setIndex shows one of them, which
 * makes the card cheap to reuse in a grid. An icon comes from the file cache or over HTTP; a
 * download that ends late is shown only if the card still wants that URL.
 */
#include "Shop/KVItemBuy.h"

#include <fmt/format.h>

#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/KenText.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr float kCircleScale = 0.55F;
// Pictures ken1 to ken5; in code they are indexed from 0 to 4.
constexpr int kPiles = 5;

std::string sizeFolder() {
    switch (QNSetting::getInstance()->getSizeScreen()) {
        case 1: return "Mini/";
        case 3: return "HD/";
        default: return "";
    }
}

// A file name and nothing more: no folder, no way up.
bool isPlainName(const std::string& code) {
    return !code.empty() && code.find_first_of("/\\") == std::string::npos && code.find("..") == std::string::npos;
}

}  // namespace

KVItemBuy::KVItemBuy() {
    circle_ = ui::picture("UI/item_circle.png").scale(kCircleScale).node();
    // The content size ignores the node's scale, so it is multiplied here to match what is drawn.
    const Size size = circle_->getContentSize() * kCircleScale;
    setContentSize(size);
    const Point middle{size.width / 2, size.height / 2};
    add(ui::place(circle_).at(middle));
    // A little above the middle, clear of the amount at the circle's foot.
    const Point pileAt = middle + Point{0, 8};
    for (int pile = 1; pile <= kPiles; ++pile) {
        piles_.push_back(add(ui::picture(fmt::format("UI/ken{}.png", pile)).scale(0.65F).at(pileAt).z(2).hidden()));
    }
    name_ = add(ui::label("", 20).color(ui::kBodyNavy).anchor(0.5, 0).at(size.width / 2, size.height + 2));
    price_ = add(ui::label("", 25).color(ui::kBodyNavy).anchor(0.5, 1).at(size.width / 2, -2));
    ken_ = add(ui::label("", 17).color(ui::kTitleBrown).outline(kWhite, 2).anchor(0.5, 0).at(size.width / 2, 4).z(3));
}

void KVItemBuy::setKen(std::int64_t ken) {
    // Zero and negative amounts clear the label, which also wipes what a reused card showed
    // before.
    ken_->setString(ken > 0 ? kenText(ken) + " KEN" : "");
}

void KVItemBuy::setItem(const std::string& name, float price, const std::string& productID) {
    // Two decimals at all times: 1.5 reads "$1.50".
    setItem(name, fmt::format("${:4.2f}", price));
    productID_ = productID;
}

void KVItemBuy::setItem(const std::string& name, const std::string& priceText) {
    name_->setString(name);
    price_->setString(priceText);
}

// An index from 0 to 4 shows that pile. Anything else, such as -1 or 5, hides the circle and
// empties the price, so setItem has to come first; called afterwards it would bring the price
// back.
void KVItemBuy::setIndex(int index) {
    const bool shown = index >= 0 && index < kPiles;
    for (int pile = 0; pile < kPiles; ++pile) piles_[pile]->setVisible(pile == index);
    circle_->setVisible(shown);
    if (!shown) price_->setString("");
}

void KVItemBuy::setType(const std::string& code) {
    // The code becomes a file name in the URL below, so "a/b" and ".." are turned down and the
    // card stays as it was.
    if (!isPlainName(code)) return;
    // Remembered before the download starts, because onIconDownloaded compares the answer's URL
    // with it.
    iconURL_ = resourceURL("/resource/tovin/payment/" + sizeFolder() + code + ".png");
    const std::string path = QNFileCacheManager::getInstance()->getPathFromURL(iconURL_);
    if (QNFileCacheManager::isCached(path)) return setIcon(path);
    HttpDowndload::download(iconURL_, this, &KVItemBuy::onIconDownloaded, "payment");
}

void KVItemBuy::setIcon(const std::string& path) {
    // A broken download shows no icon rather than nothing at all.
    auto icon = Sprite::create(path);
    if (!icon) return;
    // Takes off the previous icon, which would otherwise stay beneath the new one on a reused
    // card.
    removeChildByTag(kIconTag);
    const Size size = getContentSize();
    add(ui::place(icon).at(size.width / 2, size.height / 2).z(2).tag(kIconTag));
}

void KVItemBuy::onIconDownloaded(const HttpResponse& response) {
    if (!response.tag.empty()) QNLog::writeLog("%s completed", response.tag.c_str());
    if (!response.succeeded) {
        QNLog::writeLog("response failed");
        QNLog::writeLog("error buffer: %s", response.error.c_str());
        return;
    }
    auto* cache = QNFileCacheManager::getInstance();
    // Written to the cache even if this card has moved on, so the next card that wants the icon
    // finds it there.
    cache->writeResponseToFile(response);
    const std::string path = cache->getPathFromURL(response.url);
    // A reused cell shows another row's icon by now.
    if (response.url == iconURL_ && QNFileCacheManager::isCached(path)) setIcon(path);
}

}  // namespace tovin
