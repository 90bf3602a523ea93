// A farm as the server reads it back from its database.
#include "LocalServer/Farm/FarmStore.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    namespace farm = server::farm;
    try {
        const auto read = farm::writeDocument(farm::readDocument(input, 1));
        // What was read is written so that it reads the same again.
        if (farm::writeDocument(farm::readDocument(read, 1)) != read) __builtin_trap();
    } catch (const farm::DamagedFarm&) {
    }
}
