#include "Classes/pay/recharge/CardPane.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr TextId kNoCards{TextFile::Menu, 189};

constexpr char kPane[] = "money1";
constexpr char kEntry[] = "bt4";
/// An entry's name, with its place in the list.
constexpr char kNumberedEntry[] = "listBt{0%d}";
constexpr float kEntryGap = 15;

} // namespace

void CardPane::attach(Layout& layout, Callback<size_t> onPick) {
    // The entries start where the template stands.
    const auto* entry = layout.find(kEntry);
    hasTemplate_ = entry != nullptr;
    rows_.attach(layout, kPane, kEntry);
    rows_.showEachRow();
    // A type shown empties the pane, the template too: the entries are copies made from the file.
    rows_.emptyPaneOnClear();
    rows_.setSpacing(entry ? entry->getPosition() : engine::Point(), {0, kEntryGap});
    rows_.rename(kEntry, kNumberedEntry);
    rows_.onTap(kNumberedEntry, std::move(onPick));
}

void CardPane::append(CardRechargeList&& list) {
    scrambleKey_ = std::move(list.scrambleKey);
    for (size_t type = 0; type < cards_.size(); ++type)
        cards_[type].insert(cards_[type].end(), std::make_move_iterator(list.cards[type].begin()),
                            std::make_move_iterator(list.cards[type].end()));
}

void CardPane::select(uint8_t type) {
    if (type >= cards_.size() || type == onShow_)
        return;
    onShow_ = type;
    resetList(type);
}

void CardPane::resetList(uint8_t type) {
    // Without the template there are no entries to show, whatever the lists hold.
    if (!hasTemplate_ || type >= cards_.size() || cards_[type].empty())
        return showError(kNoCards);
    rows_.show(cards_[type], [](LayoutView entry, const CHANNEL_VALUE& card) {
        // Over the button, a block of rich text as wide as the entry, its lines centred.
        engine::Node* button = entry.root();
        TextShow* words = TextShow::node(int(button->getContentSize().width));
        words->addText(card.label, card.colour & 0xFFFFFF, qv::TextAnchor::Center);
        place(button, words);
    });
    rows_.scrollToTop();
}

void CardPane::setVisible(bool visible) const {
    // The pane itself stays: only its scroll view comes and goes with the card tabs.
    if (qv::UIScrollView* view = rows_.scrollView())
        view->setVisible(visible);
}

const CHANNEL_VALUE* CardPane::record(size_t index) const {
    if (onShow_ >= cards_.size() || index >= cards_[onShow_].size())
        return nullptr;
    return &cards_[onShow_][index];
}

} // namespace quivane
