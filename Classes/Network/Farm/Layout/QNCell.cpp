/*
 * Reads the part that all cells share and prints it again. Place and identity come from the layout
 * document, while name, picture and size come from the catalogue. Natural cells have no catalogue
 * entry, so their size and depth are read from the document and printed with it. Derived cells
 * combine the print helpers with members of their own.
 */
#include "Network/Farm/Layout/QNCell.h"

#include <fmt/format.h>

#include "Network/Farm/Layout/FarmGrid.h"
#include "Network/Farm/PictureName.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"

namespace tovin {
namespace {

using layout_json::number;

// Far deeper than anything is drawn, and safe to calculate with.
constexpr int kMaxDepth = 100'000;

// An empty result means that the map sets no picture for this id, and the caller turns to the
// document.
std::string pictureOnThisMap(int id) {
    const auto* settings = QNSettingFarm::getInstance();
    switch (id) {
        case QNCell::kFirstTreeId: return settings->getTreeName1();
        case QNCell::kSecondTreeId: return settings->getTreeName2();
        case QNCell::kStoneId: return settings->getStoneName();
        case QNCell::kWaterId: return settings->getWaterName();
        default: return "";
    }
}

const char* documentKey(int type) {
    switch (type) {
        case FarmMetaType::House: return "house";
        case FarmMetaType::Storage: return "invent";
        case FarmMetaType::Market: return "market";
        default: return "deco";
    }
}

// These are in no catalogue, so the document says what they look like.
void readNaturalLook(QNCell& cell, const Json::Value& object) {
    const std::string mapPicture = pictureOnThisMap(cell.id);
    // The map's picture wins over the document's, and either one goes through plainPictureName.
    cell.image = plainPictureName(mapPicture.empty() ? layout_json::text(object, "image") : mapPicture);
    cell.name.clear();
    cell.w = number(object, "w");
    cell.h = number(object, "h");
    // A depth of 250000 becomes 100000.
    cell.z = std::clamp(number(object, "z"), -kMaxDepth, kMaxDepth);
}

}  // namespace

QNCell* QNCell::parseObject(const Json::Value& object) {
    // These members come first because the choice below depends on type, metaid and id.
    id = number(object, "id");
    type = number(object, "type");
    pos = number(object, "pos");
    rotation = number(object, "rotation") != 0;
    metaid = number(object, "metaid");

    if (FarmMetaType::isNatural(type)) {
        readNaturalLook(*this, object);
    } else if (const auto meta = QNFarmManager::getInstance()->getFarmMeta(type, metaid)) {
        // A kind that the catalogue lacks keeps the name, picture and size that the cell already
        // had.
        takeNameAndPicture(*meta);
        // Not every catalogue entry describes an item; for the others the cast gives null and only
        // name and picture are taken.
        if (const auto item = refCast<QNFarmItemMeta>(meta)) takeBuild(*item);
    }
    return this;
}

void QNCell::takeNameAndPicture(const QNFarmMeta& meta) {
    name = meta.displayName();
    image = meta.getImage();
}

void QNCell::takeBuild(const QNFarmItemMeta& meta) {
    // Kept within the grid's side: a width of 45 becomes 30, and a negative one becomes 0.
    w = std::clamp(meta.getWidth(), 0, farm_grid::kSide);
    h = std::clamp(meta.getHeight(), 0, farm_grid::kSide);
    z = std::clamp(meta.getDepth(), -kMaxDepth, kMaxDepth);
    // The cell starts with full hit points, since parseObject reads none from the document.
    hp = maxHp = meta.getHP();
}

std::string QNCell::getStrJson() const {
    if (!FarmMetaType::isNatural(type)) return "{" + printPlace() + "}";
    // The d prints the flag as 1 or 0, which parseObject reads back as a number. The image has no
    // quotation marks here because quoted adds them.
    return fmt::format(R"({{"id":{},"type":{},"w":{},"h":{},"z":{},"pos":{},"rotation":{:d},"metaid":{},"image":{}}})",
                       id, type, w, h, z, pos, rotation, metaid, layout_json::quoted(image));
}

// Gives members without braces, so that callers can add more before closing the object.
std::string QNCell::printPlace() const {
    return fmt::format(R"("id":{},"type":{},"pos":{},"rotation":{:d},"metaid":{})", id, type, pos, rotation, metaid);
}

std::string QNCell::printUpgrade() const {
    return fmt::format(R"("level":{},"lastUpgrade":{},"totalUpgrade":{})", level, lastUpgrade, totalUpgrade);
}

std::string QNCell::printAsBuilding() const {
    // Unlike QNCell::getStrJson, this yields a named member such as "house":{...}, which is valid
    // only inside an enclosing object.
    return fmt::format(R"("{}":{{{},{}}})", documentKey(type), printPlace(), printUpgrade());
}

}  // namespace tovin
