#include "Classes/instance/dungeon/UndercityQueryUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr TextId kSkillLevel{TextFile::Warning, 324};
constexpr TextId kSkillNumber{TextFile::Warning, 325};

constexpr char kPane[] = "nrk";
constexpr char kItemRow[] = "li";
constexpr char kSkillRow[] = "hj";
constexpr char kLeftIcon[] = "1";
constexpr char kRightIcon[] = "3";
constexpr char kSkillIcon[] = "11";

} // namespace

UndercityQueryUI* UndercityQueryUI::node(std::unique_ptr<UnderCitiesQueryResponse> reply) {
    return reply ? engine::create<UndercityQueryUI>(std::move(reply)) : nullptr;
}

UndercityQueryUI::UndercityQueryUI(std::unique_ptr<UnderCitiesQueryResponse> reply)
    : reply_(std::move(reply)) {}

bool UndercityQueryUI::initUI() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    itemRows_.attach(layout_, kPane, kItemRow);
    skillRows_.attach(layout_, kPane, kSkillRow);
    layout_.onTap("num1", [this] { setViewSleceted(kItems); });
    layout_.onTap("num2", [this] { setViewSleceted(kSoulSkills); });
    // A row of items holds two: the left one's index is the row's tag, the right one's the next.
    itemRows_.onTap(kLeftIcon, [this](size_t row) { openItem(row * 2); });
    itemRows_.onTap(kRightIcon, [this](size_t row) { openItem(row * 2 + 1); });
    skillRows_.onTap(kSkillIcon, {this, &UndercityQueryUI::openSoulSkill});
    setViewSleceted(kItems);
    if (userData().undercityListMode == UndercityUI::kSecondList)
        layout_.hide("num2");
    return true;
}

void UndercityQueryUI::setViewSleceted(int tab) {
    if (tab == kItems || tab == kSoulSkills) {
        layout_.setChecked("num1", tab == kItems);
        layout_.setChecked("num2", tab == kSoulSkills);
    }
    reflashScrollPan(tab);
}

void UndercityQueryUI::reflashScrollPan(int tab) {
    // The tab's list starts from an empty pane, the row templates taken out too: the rows are copied from
    // the layout's own table of them.
    itemRows_.clear();
    skillRows_.clear();
    if (qv::UIScrollView* view = itemRows_.scrollView())
        view->removeAllComponent();
    if (tab == kItems)
        showItems();
    else if (tab == kSoulSkills)
        showSoulSkills();
    // Both share the pane: the list shown fits its range last.
    RowList& shown = tab == kSoulSkills ? skillRows_ : itemRows_;
    (tab == kSoulSkills ? itemRows_ : skillRows_).finish();
    shown.finish();
    shown.scrollToTop();
}

void UndercityQueryUI::showItems() {
    const auto& items = reply_->items;
    LayoutView row;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool left = i % 2 == 0;
        // A row and its icons are tagged with the index of its left item.
        if (left)
            row = itemRows_.addTagged(int(i));
        else
            row.show("k2");
        const char* icon = left ? kLeftIcon : kRightIcon;
        showItemSlot(row, icon, {int16_t(items[i].iconId), 0, int8_t(items[i].quality), 0});
        row.setText(left ? "2" : "4", items[i].name, qualityColor(items[i].quality));
    }
}

void UndercityQueryUI::showSoulSkills() {
    for (size_t j = 0; j < reply_->soulSkills.size(); ++j) {
        const SimpleSoulSkillItem& skill = reply_->soulSkills[j];
        const LayoutView row = skillRows_.addTagged(int(j));
        // The icon carries the skill's index, as its canvas does.
        if (engine::Sprite* icon = uprightSprite(qv::stringFormat("skillicon/{0%d}.png", skill.iconId))) {
            row.fillCentered(kSkillIcon, icon);
            icon->setTag(int(j));
        }
        row.setText("22", text(kSkillLevel, skill.level));
        row.setText("33", skill.firstText);
        row.setText("6", skill.secondText);
        row.setText("8", text(kSkillNumber, skill.number));
    }
}

void UndercityQueryUI::openItem(size_t index) {
    // A row without a second item has nothing on its right.
    if (index < reply_->items.size())
        openScreenAbove(*this, ItemDetail::vipNode(reply_->items[index].tempId));
}

void UndercityQueryUI::openSoulSkill(size_t index) {
    if (index < reply_->soulSkills.size()) {
        const SimpleSoulSkillItem& skill = reply_->soulSkills[index];
        openScreenAbove(*this, SkillDetail::soulSkillNode(int32_t(skill.id), skill.level));
    }
}

} // namespace quivane
