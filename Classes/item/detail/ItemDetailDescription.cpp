// The description column of the pop-up, and the suit panel beside it.

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane {
namespace {

constexpr int kDescriptionTag = 2;
constexpr int kPageTag = 3;
constexpr float kMarginX = 15;
constexpr float kMarginY = 16;
constexpr int kLowestTouchPriority = -128;
constexpr TextId kSetEffects{TextFile::UtilExt, 70};
constexpr TextId kPieces{TextFile::UtilExt, 199};
constexpr Rgb kOwnedColor = 0xFF8C00;
constexpr Rgb kMissingColor = 0x8D8B89;
constexpr float kEffectX = 32;

ui::UIScrollViewExt* scrollViewIn(engine::Node& parent, int tag, engine::Size size, engine::Point position) {
    if (auto* view = dynamic_cast<ui::UIScrollViewExt*>(parent.getChildByTag(tag))) {
        view->removeAllComponent(true);
        return view;
    }
    auto* view = engine::create<ui::UIScrollViewExt>(uint16_t(std::max(size.width, 1.0f)),
                                                     uint16_t(std::max(size.height, 1.0f)));
    view->setEnableScrollX(false);
    view->setEnableScrollY(true);
    view->setShowSlider(false);
    // It takes touches, so that a description longer than the view can be scrolled to its end.
    view->setEnable(true, kLowestTouchPriority, true);
    view->setPosition(position);
    parent.addChild(view, -1, tag);
    return view;
}

TextShow* plainBox(ui::UIScrollViewExt& view, const std::string& text, Rgb color, float width,
                   qv::TextAnchor anchor, engine::Point position) {
    auto* box = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    box->setText(text, color, anchor);
    box->setPosition(position);
    view.addComponent(box);
    return box;
}

struct SuitPage {
    std::string title;
    const std::vector<SUIT_PART>* members = nullptr;
    const std::vector<WakeEquipDesc>* effects = nullptr;
    /// The separator is as wide as the description beside the pages, as in the description itself.
    float lineWidth = description::kLineWidth;
};

float writeEffects(ui::UIScrollViewExt& view, const std::vector<WakeEquipDesc>& effects, float y,
                   float lineWidth) {
    const float width = view.getContentSize().width;
    y = description::createLine(view, y, lineWidth) + description::kGap;
    TextShow* header = plainBox(view, text(kSetEffects), rgb::kWhite, width - 2 * kMarginX,
                                qv::TextAnchor::Center, {kMarginX, y});
    y = description::bottomOf(*header) + description::kGap;
    for (const WakeEquipDesc& effect : effects) {
        auto* box = TextShow::node(int(width - 2 * kEffectX), 0, qv::COLOR_BLACK);
        box->addText(qv::stringFormat("<a color=\"{0%s}\">{1%d}{2%s}<p/><a>{3%s}</a></a>",
                                      effect.active ? "ff63ff02" : "ff8d8b89", effect.pieces, text(kPieces),
                                      effect.text),
                     qv::TextAnchor::Left);
        box->setPosition(kEffectX, y);
        view.addComponent(box);
        y = description::bottomOf(*box) + description::kGap;
    }
    return y;
}

void writeSuitPage(engine::Node& canvas, const SuitPage& page, float height) {
    canvas.setContentSize({canvas.getContentSize().width, height - kMarginY});
    const engine::Size size = canvas.getContentSize();
    ui::UIScrollViewExt& view = *scrollViewIn(canvas, kPageTag, {size.width, size.height - 32}, {0, 16});
    const float width = view.getContentSize().width;
    TextShow* title = plainBox(view, page.title, description::kTitleColor, width - 2 * kMarginX,
                               qv::TextAnchor::Center, {kMarginX, kMarginY});
    float y = description::bottomOf(*title) + description::kGap;
    if (page.members) {
        for (const SUIT_PART& member : *page.members) {
            TextShow* line = plainBox(view, member.name, member.owned ? kOwnedColor : kMissingColor,
                                      width - 2 * kMarginX, qv::TextAnchor::Center, {kMarginX, y});
            y = description::bottomOf(*line) + description::kGap;
        }
    }
    if (!page.effects->empty())
        y = writeEffects(view, *page.effects, y, page.lineWidth);
    view.setContentSize({width, std::min(y, size.height - 32)});
}

} // namespace

ui::UIScrollViewExt* ItemDetail::descriptionView(engine::Node& canvas) {
    const engine::Size size = canvas.getContentSize();
    return scrollViewIn(canvas, kDescriptionTag, {size.width - 30, size.height - 32}, {15, 16});
}

float ItemDetail::createContent(engine::Node& canvas) {
    description::Facts facts;
    const UserData* user = MainController::userData.get();
    if (const GameWorld* world = GameWorld::current(); world && world->getUser()) {
        facts.playerLevel = world->getUser()->getLevel();
        facts.playerGender = world->getUser()->getGender();
    }
    facts.battleScore = user ? user->getBattleScore() : 0;
    facts.pvpScore = user ? user->getPvpScore() : 0;
    facts.fromLink = fromLink_;
    facts.context = context_;
    facts.offer = market_.offer;
    facts.order = market_.order.get();
    facts.supplyQuote = market_.supplyQuote;
    facts.listener = this;
    facts.canvas = &canvas;
    canvas.removeChildByTag(description::kShopLimitsTag);
    description::Writer writer(*descriptionView(canvas), *detail_, facts);
    const float height = detail_->recipe ? writer.writeRecipe() : writer.writeItem();
    nameText_ = writer.nameMarkup();
    return height;
}

float ItemDetail::createMaterialContent(engine::Node& canvas) {
    return createContent(canvas);
}

void ItemDetail::createSuit(float height) {
    const EQUIP_DETAIL* equip = equipment();
    qv::UIScrollView* pages = layout_.scrollView("hd1");
    if (!equip || !pages)
        return;
    pages->setEnableScrollX(true);
    layout_.show("but111", "but222");
    const engine::Node* description = layout_.get("tz1");
    const float lineWidth = description ? description->getContentSize().width : description::kLineWidth;
    if (auto* first = layout_.get("tz11")) {
        writeSuitPage(*first,
                      {qv::stringFormat("{0%s}({1%d}/{2%d})", equip->suitName, equip->suitOwned,
                                        int(equip->suitParts.size())),
                       &equip->suitParts, &equip->suitEffects, lineWidth},
                      height);
    }
    const bool wakeSet = equip->hasWake() && equip->wake->hasWakeSet();
    if (!wakeSet) {
        layout_.hide("but111", "but222");
        pages->setEnableScrollX(false);
        return;
    }
    const WAKE_INFO& wake = *equip->wake;
    if (auto* second = layout_.get("tz22")) {
        writeSuitPage(*second,
                      {qv::stringFormat("{0%s}({1%d}/{2%d})", wake.wakeSetName(), wake.wakeSetOwned(),
                                        wake.wakeSetSize()),
                       nullptr, &wake.wakeSetEffects(), lineWidth},
                      height);
    }
}

void ItemDetail::updatePage(engine::Node*) {
    qv::UIScrollView* pages = layout_.scrollView("hd1");
    if (!pages)
        return;
    const int count = pages->getMaxPageNum(qv::ScrollAxis::Horizontal);
    const int page = std::min(pages->getPageIndex(qv::ScrollAxis::Horizontal) + 1, count);
    suitPage_ = uint16_t(std::max(page - 1, 0));
    layout_.setChecked("but111", suitPage_ == 0);
    layout_.setChecked("but222", suitPage_ != 0);
}

} // namespace quivane
