// Holds the player's horses and the catalogue of their kinds.
#pragma once

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/GameHorseMeta.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Network/Model/OrderedMap.h"

namespace tovin {

// The setters ignore null, and replace an entry with the same key.
class QNHorseManager : public Manager<QNHorseManager> {
public:
    void setUserHorse(const Ref<GameHorseProfile>& horse);
    void removeUserHorse(std::int64_t id) { userHorses_.erase(keyOf(id)); }
    Ref<GameHorseProfile> getUserHorse(std::int64_t id) const { return userHorses_.find(keyOf(id)); }
    OrderedMap<int, GameHorseProfile>& getUserHorses() { return userHorses_; }

    void setHorseMeta(const Ref<GameHorseMeta>& meta);
    void removeHorseMeta(int metaId) { horseMetas_.erase(metaId); }
    Ref<GameHorseMeta> getHorseMeta(int metaId) const { return horseMetas_.find(metaId); }
    OrderedMap<int, GameHorseMeta>& getHorseMetas() { return horseMetas_; }

private:
    OrderedMap<int, GameHorseProfile> userHorses_;
    OrderedMap<int, GameHorseMeta> horseMetas_;
};

}  // namespace tovin
