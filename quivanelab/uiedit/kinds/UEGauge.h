#pragma once

// A label over a bar that is filled, from one of its edges, to a whole percentage.

#include "quivanelab/uiedit/kinds/UELabel.h"

namespace qv_uiedit {

class UEGauge : public UELabel {
public:
    enum class Orientation { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    /// An unknown text is left to right.
    static Orientation stringToRenderOrientation(std::string_view text);

    UEGauge();
    ~UEGauge() override;

    /// The ends may come in either order. The value is raised to the lower end or lowered to the upper one.
    void setRange(float a, float b);
    void setValue(float value);
    float getMin() const { return min_; }
    float getMax() const { return max_; }
    float getValue() const { return value_; }
    /// Rounded down; 0 for an empty range.
    int getPercent() const;
    /// Only stored: a screen that wants a figure sets the text.
    bool isShowPercent() const { return showPercent_; }

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    void render(qv::Graphics2D* g) override;
    void onTouchBegan(const qv::TouchEvent*) override {}
    void onTouchMoved(const qv::TouchEvent*) override {}
    void onTouchEnded(const qv::TouchEvent*) override {}

private:
    qv::Rectangle2D filledPart(float fraction) const;

    std::unique_ptr<qv::UILayerRect> fill_;
    Orientation orientation_ = Orientation::LeftToRight;
    float min_ = 1;
    float max_ = 100;
    float value_ = 50;
    bool showPercent_ = true;
};

} // namespace qv_uiedit
