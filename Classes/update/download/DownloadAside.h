#pragma once

// The strip through which the tips of a download scene roll upward, for a layer whose y grows downward.

#include "engine/action/Action.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace quivane {

class DownloadAside final : public engine::Layer {
public:
    /// Autoreleased. The last tip enters first.
    static DownloadAside* daWithWidthHeight(const std::vector<std::string>& tips, float width, float height);

    DownloadAside(const std::vector<std::string>& tips, engine::Size size);

    /// Lets the tips pass once, from the start.
    void restartPlay();
    void visit() override;

private:
    engine::Action getMoveSeq() const;

    engine::Node* column_;
    float columnHeight_ = 0;
};

} // namespace quivane
