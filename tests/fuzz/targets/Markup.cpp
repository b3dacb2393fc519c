// Rich-text markup, as it comes from the server and from other players.

#include "quivanelab/ui/text/Markup.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzHost::get();
    qv::parseMarkup({reinterpret_cast<const char*>(data), size});
    return 0;
}
