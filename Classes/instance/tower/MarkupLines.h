#pragma once

// Lines of the server's markup stacked in a component, one below the other, each as high as its wrapped
// text. The tower's news tip and the constellations' bonus lines are drawn so.

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace quivane {

class TextShow;

class MarkupLines {
public:
    /// Whether the offset of the next line drops its fraction after each line.
    enum class Offset { AsIs, Whole };

    /// Takes out whatever `holder` held; each line is as wide as it.
    explicit MarkupLines(engine::Node* holder, Offset offset = Offset::AsIs);

    /// Adds the markup inside one element; `style` may set the view's font before the text goes in.
    TextShow* add(const std::string& markup, const std::function<void(TextShow&)>& style = {});

    float height() const { return y_; }

private:
    engine::Node* holder_;
    Offset offset_;
    int width_ = 0;
    float y_ = 0;
};

} // namespace quivane
