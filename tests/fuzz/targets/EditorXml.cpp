// The XML form of an editor output file, and the definitions made from it.

#include "quivanelab/core/XMLNode.h"
#include "quivanelab/res/XMLOutputLoader.h"
#include "tests/fuzz/EditorOutput.h"
#include "tests/fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzHost::get();
    const auto root = qv::XMLNode::parseFromText({reinterpret_cast<const char*>(data), size});
    if (!root)
        return 0;
    qv::XMLOutputLoader loader(root.get(), "g2d/output/scene.xml");
    fuzz::makeEverySet(loader);
    return 0;
}
