// A group of files that is built together. Each source in Content/Families/ defines one, and gives it its name.
#pragma once

#include <map>
#include <string>

#include "Content/Toolkit/Output.h"

namespace tovin::content {

class Family {
public:
    using Build = void (*)(const Site&);

    explicit Family(Build build, const char* sourceFile = __builtin_FILE()) {
        const std::string file = fileNameOf(sourceFile);
        all()[file.substr(0, file.find('.'))] = build;
    }

    static std::map<std::string, Build>& all() {
        static std::map<std::string, Build> families;
        return families;
    }
};

}  // namespace tovin::content
