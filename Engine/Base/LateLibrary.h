// A system library loaded when it is first needed rather than at start. Every library loaded at start is searched by
// each symbol the graphics driver imports when the first window opens, so what the first frame does not use waits.
#pragma once

#include <dlfcn.h>

namespace tovin {

class LateLibrary {
public:
    // By its versioned file name, with its symbols kept to itself.
    explicit LateLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // Null, and the library not whole, when it lacks the function. `Function` is a pointer type such as
    // decltype(&SDL_Init).
    template <class Function>
    Function find(const char* name) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): that is how a loaded library hands them out.
        auto* function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        whole_ = whole_ && function;
        return function;
    }

    // Loaded, and each function found so far is there. It stays loaded to the end.
    bool whole() const { return whole_; }

private:
    void* handle_;
    bool whole_ = handle_ != nullptr;
};

}  // namespace tovin
