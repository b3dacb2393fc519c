#pragma once

// An empty rectangle of a loaded screen: a container, a touch area, or the place of a text that only the code
// knows. It can show a label and a text box at the same time.

#include "engine/text/TextAlignment.h"
#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UECanvas.h"

namespace ui {

class UEEditDecode;
class UESurfaceNode;

class UEPCanvas : public RuntimeControl<qv_uiedit::UECanvas> {
public:
    /// The tags of the two `engine::LabelTTF` children.
    static constexpr int kLabelTag = 5;
    static constexpr int kTextBoxTag = 6;

    // The first call makes the child; later ones change only its text, unless `rebuild` is set. The short
    // forms make it white, of size 16.

    /// One centred line. It never has an outline.
    void setCanvasAsLabel(const std::string& text, bool outline = false);
    void setCanvasAsLabel(bool rebuild, const std::string& text, engine::Color3 color, bool outline,
                          int fontSize, const std::string& fontName = "song");
    /// Wrapped to the width of the canvas. Its face is always "song".
    void setCanvasAsTextBox(const std::string& text, bool outline = false);
    void setCanvasAsTextBox(bool rebuild, const std::string& text, engine::Color3 color, bool outline,
                            engine::TextAlignment alignment, int fontSize,
                            const std::string& fontName = "song");

    /// Makes a canvas that was built in code report its touches to a screen. Null stands for the shared
    /// decoder.
    void setMySurface(UESurfaceNode* surface, UEEditDecode* decoder = nullptr);

    void onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

private:
    /// False when there is no such child, or it was removed to be rebuilt.
    bool reuseText(int tag, bool rebuild, const std::string& text);
};

} // namespace ui
