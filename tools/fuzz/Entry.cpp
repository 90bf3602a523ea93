/*
 * Passes each libFuzzer input to the linked target's fuzz().
 */
#include "tools/fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tovin::fuzz({data, size});
    return 0;
}
