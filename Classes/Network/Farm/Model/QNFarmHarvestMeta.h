// A kind of crop, and what eating it does for a horse.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

// Extends the common catalogue entry with the seed a crop belongs to and the time and experience
// that eating it brings.
class QNFarmHarvestMeta : public Model<QNFarmHarvestMeta, QNFarmMeta> {
public:
    // Set here so that an entry made without a message also has the type by which
    // FarmCache::copiesOfType selects.
    QNFarmHarvestMeta() { setMetaType(FarmMetaType::Crop); }
    static Ref<QNFarmHarvestMeta> parseMessage(Message& message);

    int getSeedMetaId() const { return seedMetaId_; }
    void setSeedMetaId(int value) { seedMetaId_ = value; }
    std::int64_t getEatenTime() const { return eatenTime_; }
    void setEatenTime(std::int64_t value) { eatenTime_ = value; }
    std::int64_t getEatenExp() const { return eatenExp_; }
    void setEatenExp(std::int64_t value) { eatenExp_ = value; }

private:
    int seedMetaId_ = 0;
    std::int64_t eatenTime_ = 0;
    std::int64_t eatenExp_ = 0;
};

}  // namespace tovin
