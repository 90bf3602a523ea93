// Foals bought from the farm shop into a barn, and grown ones sent from the barn to the stable, where they race.
#pragma once

#include "LocalServer/Farm/FarmFoalRules.h"
#include "LocalServer/Farm/FarmService.h"

namespace tovin::server {

class FarmFoalService final : public Service {
public:
    FarmFoalService(Hub& hub, FarmService& farms);

private:
    // The foals of a farm; the client keeps them as the own farm's, so the asker's own are sent whoever is named.
    void sendFoals(Client& client, Code subcommand);
    // The reply repeats the barn's slot and id the client asked with, so that it finds the foal it drew there.
    void buyFoal(Client& client, int metaId, int type, std::int64_t barnId, int slot);
    // A foal bought now, with its birth and, for one bought grown, its coming of age.
    const farm::Foal& born(farm::Farm& farm, std::int64_t foalId);
    // The reply names the race horse that the foal became; a full stable takes no more.
    void exportFoal(Client& client, std::int64_t foalId);

    FarmService& farms_;
};

}  // namespace tovin::server
