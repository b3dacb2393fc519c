#pragma once

// The member page's explanation of what each position may do: three guild texts, each cut at its commas into
// rows, the first row of each flush left and the rest indented, with an empty row between the three.

#include "Classes/app/screen/Layout.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace quivane {

class LegionAuthority : public ui::UIComponent {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan9.gui.xml";

    static LegionAuthority* create();

    bool init() override;

    /// Every delimiter ends a piece: a text without one is one piece, an empty text one empty piece.
    static std::vector<std::string> split(std::string text, const std::string& delimiter);
    engine::Node* GetItem(int index, engine::Size size, float x, float y, const std::string& text) const;

private:
    Layout layout_;
};

} // namespace quivane
