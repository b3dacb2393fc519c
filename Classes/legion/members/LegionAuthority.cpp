/*
 * Lays three guild texts out as rows in a scrolling pane. init cuts each text with split, turns
 * each piece into a canvas with GetItem and moves y down by one row height for it. Nothing is kept
 * after init but the layout, so the page is built once and does not change.
 */
#include "Classes/legion/members/LegionAuthority.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/legion/LegionHelp.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kPane[] = "nrk";
constexpr char kDelimiter[] = ",";
/// Guild texts, one group of rows each.
constexpr int kRightsTexts[] = {201, 202, 203};
// A row's height is a tenth of the layout's, not of the pane's: a layout 480 high gives rows of
// 48.
constexpr int kRowsInView = 10;
constexpr float kIndent = 20;
constexpr int kBorder = 4;
constexpr int kTextZ = 2;
constexpr uint32_t kRightsColour = 0xFFFF00;

} // namespace

LegionAuthority* LegionAuthority::create() {
    return engine::create<LegionAuthority>();
}

// The text is taken by value because a delimiter is appended to it, which lets the loop end the
// last piece like the others: "a,b" becomes "a,b," and gives "a" and "b", while "a," gives "a" and
// an empty piece.
std::vector<std::string> LegionAuthority::split(std::string text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at the same place again and again, and the loop would not
    // end.
    if (delimiter.empty())
        return {text};
    text += delimiter;
    size_t start = 0;
    for (size_t end = text.find(delimiter); end != std::string::npos; end = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

bool LegionAuthority::init() {
    // Modal: the rights lie over the member list, whose rows a tap beside them would press.
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    layout_.onTap("close", [this] { CloseChild::closeChild(this, nullptr, nullptr, true); });
    Layout::Component* pane = layout_.get(kPane);
    qv::UIScrollView* view = layout_.scrollView(kPane);
    // Without a pane to scroll the page still opens, blank but with its close button working.
    if (!pane || !view)
        return true;
    view->setEnableScrollX(false);
    const float layoutHeight = layout_.surface() ? layout_.surface()->getContentSize().height : 0;
    const engine::Size row{pane->getContentSize().width, layoutHeight / kRowsInView};
    float y = 0;
    for (const int id : kRightsTexts) {
        const std::vector<std::string> pieces = split(LegionHelp::LHGetText(id), kDelimiter);
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            pane->addComponent(GetItem(int(piece), row, piece == 0 ? 0 : kIndent, y, pieces[piece]));
            y += row.height;
        }
        // With rows of 48, a text of three pieces fills 0, 48 and 96, and the next text starts at
        // 192, leaving the row at 144 empty.
        y += row.height;
    }
    // Comes last, when the rows that the bounds must cover are in the pane.
    view->resetBounds();
    return true;
}

engine::Node* LegionAuthority::GetItem(int, engine::Size size, float x, float y,
                                       const std::string& text) const {
    auto* canvas = engine::create<ui::UEPCanvas>();
    // The cast cuts the size to whole points, 48.6 to 48, and needs a size between 0 and 65535.
    // The caller's step keeps the fraction.
    canvas->setContentSize({float(uint16_t(size.width)), float(uint16_t(size.height))});
    canvas->setPosition(x, y);
    TextShow* words = TextShow::node(0, kBorder, qv::Color{0, 0, 1, 1});
    canvas->addChild(words, kTextZ);
    words->setPosition(x, size.height / 2);
    words->setText(text, kRightsColour, qv::TextAnchor::Left);
    return canvas;
}

} // namespace quivane
