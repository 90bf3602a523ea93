// The layout of one farm: its matrix, and its objects by kind.
//
// It is filled in this order: the matrix, the unlocked lands, the layout document, and the server's lists. Only trees,
// stones and water are written back; the server keeps everything else as items.
#pragma once

#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Layout/FarmGrid.h"
#include "Network/Farm/Model/QNFarmItemProductUsage.h"
#include "Network/Farm/Model/QNFarmProfile.h"

namespace tovin {

class QNMapObject : public Model<QNMapObject> {
public:
    // Twice what a farm with a tree on every cell needs.
    static constexpr std::size_t kMaxTextBytes = std::size_t{256} * 1024;

    // The copy shares the cells of the lists, has single buildings of its own, and no weapons.
    Ref<QNBaseModel> copyWithZone() const override;

    void parseMatrix(std::string_view text) { matrix = farm_grid::matrixFromText(text); }
    // Takes the matrix of the farm's settings; the default one when they hold none, or a broken one.
    void loadMatrix();
    void unlockLands(const std::vector<int>& landIds);

    // These are false for a document that is rejected, which adds no cell. The first two keep it as "farm/error" in the
    // cache; readDocument touches no file.
    bool parseCompressed(const std::string& text);
    bool parseObject(const std::string& text);
    bool readDocument(std::string_view text);

    std::string getStrJson() const;
    // Sends the document to the server, if this is the player's own farm and the stored document could be read.
    bool writeBack(int farmUserId) const;

    void updateItem(const QNFarmItem& item);
    void updateDirt(const QNFarmDirt& dirt);
    void updateHorse(const QNFarmHorse& horse);
    // The weapon's cell; null for a usage that takes up none.
    Ref<QNCell> updateProductUse(const QNFarmItemProductUsage& usage);
    // Drops the decorations, barns, horses and plots that the server no longer lists.
    void checkAndRemoveItems(const List<QNFarmItem>& serverItems, const List<QNFarmHorse>& serverHorses);

    // Only decorations and natural objects can be removed.
    void removeitem(const QNCell& cell);
    // The first of `items` that is anchored there.
    Ref<QNCell> getCellFormPos(int index) const;

    // Decorations and natural objects. A document may put a plain cell of any type here.
    List<QNCell> items;
    List<QNBarn> barns;
    List<QNDirt> lands;
    Owned<QNHouse> house;
    Owned<QNHouse> invent;
    Owned<QNHouse> market;
    List<QNDefender> defenders;
    List<QNWeasponHouse> workshops;
    // Their `id` is the user id of the farm's owner.
    List<QNCell> weapons;
    farm_grid::Matrix matrix = farm_grid::defaultMatrix();

private:
    bool documentRead_ = false;
};

}  // namespace tovin
