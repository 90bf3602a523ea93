// A downloaded package, of which no entry may point outside its folder.
#include "Engine/Services/Zip.h"
#include "tools/fuzz/Input.h"

void tovin::fuzz(std::string_view input) {
    for (const Zip::Entry& entry : Zip::parse(input).value_or(std::vector<Zip::Entry>())) {
        const std::string path = (std::filesystem::path("/cache") / entry.name).lexically_normal();
        if (!path.starts_with("/cache/")) std::abort();
    }
}
