// A UI layout file, read into a tree of components. The pictures and files that it names are missing.

#include "engine/base/Object.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/UIEdit.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzHost::get();
    const auto root = qv::XMLNode::parseFromText({reinterpret_cast<const char*>(data), size});
    if (!root)
        return 0;
    // The components point back to the reader, so they go first.
    qv_uiedit::UIEdit reader("ui_edit", nullptr);
    engine::AutoreleasePool pool;
    reader.createFromXML(*root);
    return 0;
}
