#pragma once

// A rich text view that understands the inline codes of the text tables and the game data (see LinkCodes.h).
// Money, experience, coupons and items are not shown in the text, but as rows of icons to put under it.

#include "Classes/app/widget/LinkCodes.h"
#include "Classes/app/widget/TextShow.h"

namespace quivane {

class TextShowParse : public TextShow {
public:
    static TextShowParse* node(int width, int borderWidth = 0,
                               const qv::Color& borderColor = qv::COLOR_BLACK);
    ~TextShowParse() override;

    /// Appends the text as a paragraph. A link reports "id=N|".
    void parseTxt(const std::string& text, uint32_t defaultColor);

    /// The icon rows of what was parsed since the last call, autoreleased; null when there are none. A tap on
    /// an item reaches `listener`, if there is one, as "tspitem" or "ttspitem" with the item's id as data.
    ui::UIComponent* createOtherData(ui::ActionListener* listener);

private:
    std::vector<TEXT_LINK> otherData_;
};

} // namespace quivane
