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

    /// Lays the tips out in a column, and makes the sequence that moves it through the strip.
    bool initWithWidthHeight(const std::vector<std::string>& tips, float width, float height);

    /// Lets the tips pass once, from the start.
    void restartPlay();
    void visit() override;

    const engine::Action& getMoveSeq() const { return moveSeq_; }
    void setMoveSeq(engine::Action sequence) { moveSeq_ = std::move(sequence); }

private:
    engine::Node* column_ = nullptr;
    engine::Action moveSeq_;
};

} // namespace quivane
