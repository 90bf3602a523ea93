// The farms' rows: each player's farm as one document, the documents that could not be read, and the last id that
// any farm was given. What a document holds is the farm service's business.
#pragma once

#include "LocalServer/Store/Database.h"

namespace tovin::server {

class Farms {
public:
    explicit Farms(Database& database) : database_(database) {}

    // None for a player whose farm was never stored.
    std::optional<std::string> documentOf(int owner);
    void write(int owner, std::string_view document);
    // Moves the owner's row out of the way, with the reason it could not be read, so that a new farm may begin.
    void setAside(int owner, std::string_view reason, std::int64_t time);

    // 0 before any farm was stored.
    std::int64_t lastId();
    void setLastId(std::int64_t id);

private:
    Database& database_;
};

}  // namespace tovin::server
