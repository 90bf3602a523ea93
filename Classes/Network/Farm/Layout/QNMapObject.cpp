/*
 * Loads a farm's matrix and layout document into cells, and prints the natural objects back into a
 * document for the server. The matrix has to be in place first, because readDocument uses it to
 * drop objects outside the farm. parseCompressed inflates its text and hands it to parseObject,
 * which calls readDocument. The outcome stays in documentRead_, which writeBack checks before it
 * sends.
 */
#include "Network/Farm/Layout/QNMapObject.h"

#include <fmt/format.h>
#include <json/value.h>

#include "Engine/Services/Codec.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// Null when there is no object, or it lies off the grid.
template <class Cell>
Ref<Cell> readCell(const Json::Value* object) {
    if (!object) return nullptr;
    const auto cell = makeRef<Cell>();
    cell->parseObject(*object);
    // The whole footprint is checked, so readDocument can use `pos` as an index into the matrix.
    return farm_grid::fits(cell->pos, cell->w, cell->h) ? cell : nullptr;
}

// No list needs more cells than the grid has.
template <class Cell>
void readCells(List<Cell>& cells, const Json::Value& document, const char* key) {
    for (const auto* object : layout_json::objectsAt(document, key)) {
        if (std::ssize(cells) >= farm_grid::kCells) return;
        if (const auto cell = readCell<Cell>(object)) cells.push_back(cell);
    }
}

// The kept text is the compressed one if inflating failed, and the inflated one if parsing did.
void keepRejected(const std::string& text) {
    QNLog::writeLog("farm layout rejected, %zu bytes", text.size());
    const std::string folder = QNFileCacheManager::getInstance()->getPathRoot() + "farm/";
    if (QNFileCacheManager::createDirectory(folder)) QNFileCacheManager::writeFileData(folder + "error", text);
}

}  // namespace

Ref<QNBaseModel> QNMapObject::copyWithZone() const {
    const auto copy = makeRef<QNMapObject>(*this);
    copy->weapons.clear();
    return copy;
}

void QNMapObject::loadMatrix() {
    const auto text = codec::decompressFromText(QNSettingFarm::getInstance()->getMatrix(), kMaxTextBytes);
    matrix = text && !text->empty() ? farm_grid::matrixFromText(*text) : farm_grid::defaultMatrix();
}

void QNMapObject::unlockLands(const std::vector<int>& landIds) {
    // A locked cell holds the id of its land: for landId 3, every 3 in the matrix becomes kFree.
    // An id that is not there changes nothing.
    for (const int landId : landIds) std::ranges::replace(matrix, landId, farm_grid::kFree);
}

bool QNMapObject::parseCompressed(const std::string& text) {
    if (const auto inflated = codec::decompressFromText(text, kMaxTextBytes)) return parseObject(*inflated);
    // readDocument is not reached on this path, so a true left by an earlier document has to be
    // cleared here for writeBack.
    documentRead_ = false;
    keepRejected(text);
    return false;
}

bool QNMapObject::parseObject(const std::string& text) {
    if (readDocument(text)) return true;
    keepRejected(text);
    return false;
}

bool QNMapObject::readDocument(std::string_view text) {
    Json::Value document;
    documentRead_ = text.size() <= kMaxTextBytes && layout_json::parse(text, document);
    if (!documentRead_) return false;

    // A rejected text has returned by now, with the cells untouched. From here on the house and
    // the storage are replaced, even by null, while the lists are added to.
    house = readCell<QNHouse>(layout_json::objectAt(document, "house"));
    invent = readCell<QNHouse>(layout_json::objectAt(document, "invent"));
    readCells(barns, document, "barns");
    readCells(lands, document, "lands");
    readCells(defenders, document, "defenders");

    List<QNCell> plain;
    readCells(plain, document, "items");
    std::ranges::copy_if(plain, std::back_inserter(items), [&](const Ref<QNCell>& cell) {
        return matrix[static_cast<std::size_t>(cell->pos)] != farm_grid::kOutside;
    });
    return true;
}

std::string QNMapObject::getStrJson() const {
    std::vector<std::string> printed;
    for (const auto& cell : items) {
        if (FarmMetaType::isNatural(cell->type)) printed.push_back(cell->getStrJson());
    }
    return fmt::format(R"({{"items":[{}]}})", fmt::join(printed, ","));
}

bool QNMapObject::writeBack(int farmUserId) const {
    // After a failed read the stored natural objects are not in `items`, and sending
    // `{"items":[]}` would wipe them out on the server.
    if (!documentRead_ || farmUserId != QNFarmManager::myUserId()) return false;
    const std::string text = codec::compressToText(getStrJson());
    // A longer text would arrive cut off, and replace a good document with a broken one.
    if (text.size() > Message::kMaxStringBytes) return false;
    QNFarmManager::getInstance()->updateFarmJson(text);
    return true;
}

void QNMapObject::removeitem(const QNCell& cell) {
    if (!FarmMetaType::isDecoration(cell.type) && !FarmMetaType::isNatural(cell.type)) return;
    const auto found = std::ranges::find_if(items, [&](const Ref<QNCell>& item) {
        // All three must match, so another object with the same id on a different cell stays.
        return item->id == cell.id && item->type == cell.type && item->pos == cell.pos;
    });
    if (found != items.end()) items.erase(found);
}

Ref<QNCell> QNMapObject::getCellFormPos(int index) const {
    // Only the anchor counts: a cell that is merely covered by a larger object gives null.
    const auto found = std::ranges::find(items, index, [](const Ref<QNCell>& cell) { return cell->pos; });
    return found == items.end() ? nullptr : *found;
}

}  // namespace tovin
