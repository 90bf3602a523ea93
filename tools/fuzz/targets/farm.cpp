// Another player's farm layout.
#include "Network/Farm/Layout/QNMapObject.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    QNMapObject farm;
    farm.parseMatrix(input);
    // A copy is made only of a farm whose document was read.
    if (farm.readDocument(input)) farm.copyWithZone();
}
