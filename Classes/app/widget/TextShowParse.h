#pragma once

// A rich text view that understands the inline codes of the text tables and the game data (see LinkCodes.h).
// Money, experience, coupons and items are not shown in the text, but as rows of icons to put under it.

#include "Classes/app/widget/LinkCodes.h"
#include "Classes/app/widget/TextShow.h"

#include <string_view>
#include <vector>

namespace qv {
struct TextAttribute;
}

namespace quivane {

class TextShowParse : public TextShow {
public:
    static TextShowParse* node(int width, int borderWidth = 0,
                               const qv::Color& borderColor = qv::COLOR_BLACK);
    ~TextShowParse() override;

    /// Appends the text as a paragraph. A link reports "id=N|".
    void parseTxt(const std::string& text, int defaultColor);

    /// The icon rows of what was parsed since the last call, autoreleased; null when there are none. A tap on
    /// an item reaches `listener`, if there is one, as "tspitem" or "ttspitem" with the item's id as data.
    ui::UIComponent* createOtherData(ui::ActionListener* listener);

    // The steps of the reading of the codes and of the making of the icon rows.

    /// Hexadecimal after "0X" or "0x" and then all or nothing, else the leading decimal number.
    static int32_t stringGetInt(std::string_view text);
    static int getDefaultColor(int32_t id);
    /// Applies a header, which is empty or ends with a bar. Later keys overwrite earlier ones.
    static void moduleParse(std::string_view written, TEXT_LINK& context);
    /// For each "<", where its ">" is; npos everywhere else.
    static std::vector<size_t> textParse1(std::string_view text);
    /// A piece of the gathered text that is otherwise the context.
    static TEXT_LINK copyTEXT_LINK(const TEXT_LINK& context, std::string text);
    /// Sets nothing but the link, so that the run keeps its own look.
    static qv::TextAttribute getLink(const TEXT_LINK& piece);
    /// Frame `icon` of the image set with `number` to its right.
    static ui::UIComponent* createIconAndNum(int icon, int32_t number, const char* imageSet);
    /// A tap reports "tspitem" when `type` is not 0, else "ttspitem", with `id` as the tag.
    static ui::UIComponent* createItem(int32_t id, int32_t icon, int32_t value, int color, int32_t type,
                                       ui::ActionListener* listener);

private:
    friend std::vector<TEXT_LINK> parseLinkCodes(std::string_view text, int defaultColor);

    // The scan of one coded text: its pieces and the text of the piece being gathered.
    struct Scan;

    /// A fresh record: plain text in the default colour.
    static const TEXT_LINK& getTEXT_LINK(const Scan& scan);
    static void saveData(Scan& scan, const TEXT_LINK& context);
    static void saveNextLine(Scan& scan);
    /// Scans a range, in which the codes take their context from `context`.
    static void textParse0(Scan& scan, size_t start, size_t end, const TEXT_LINK& context, int depth);
    /// Of what lies between the brackets. The header runs to the last bar before any nested code.
    static void textParse2(Scan& scan, size_t start, size_t end, const TEXT_LINK& enclosing, int depth);

    std::vector<TEXT_LINK> otherData_;
};

} // namespace quivane
