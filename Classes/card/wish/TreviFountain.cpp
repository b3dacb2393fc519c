/*
 * Runs the wishing well from request to reveal. node() asks for the data, and onWellData stores
 * them and builds the screen through createUI; each wish's answer then replaces the standing,
 * redraws what depends on the count and starts the reveal. A single prize passes from showResult
 * through update, which waits for the light's frame, to fadeInCard and cardActionAllDone, and
 * revealing() holds off touches all that time. Replies are read whole into locals and checked for
 * truncation before any member changes, so a short package leaves the well as it was.
 */
#include "Classes/card/wish/TreviFountain.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/wish/WishTen.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/wish.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <cstdlib>

namespace quivane {
namespace {

constexpr TextId kWishLine{TextFile::Warning, 501};

constexpr uint8_t kOneWish = 0;
constexpr uint8_t kTenWishes = 1;

constexpr char kPrizeFrame[] = "ui_edit/res/big_picture/xycj.png";
constexpr char kPlainFrame[] = "ui_edit/res/big_picture/xycl.png";
constexpr char kColumnPicture[] = "ui_edit/res/big_picture/xyc2.png";
constexpr char kCardPicture[] = "ui_edit/res/big_picture/fb1.png";
constexpr char kReachedDigits[] = "fonts/hydu.png";
constexpr char kPendingDigits[] = "fonts/hydd.png";
constexpr int kDigitWidth = 14;
constexpr int kDigitHeight = 26;
constexpr char kLightEffect[] = "uieffect/xyc/effect_004071/effect.xml";
constexpr char kLightSprite[] = "004071";
constexpr char kRevealEffect[] = "uieffect/fanpai/fanpai.xml";
constexpr char kRevealSprite[] = "texiao";

constexpr Rgb kNoticeColor = rgb::kYellow;
constexpr int kMessageLineZ = 5;
/// The well's warnings stand this far above the middle of its layout, in points.
constexpr float kNoticeOffMiddle = 15;
constexpr int kTenWishesZ = 2;

// In the node's own coordinates, as its children are placed.
engine::Point centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

} // namespace

// The bobbing of a prize.

BubbleShow::BubbleShow(engine::Node* node)
    : node_(node), yOffset_(float(std::rand() % 5)), baseX_(node ? node->getPositionX() : 0),
      baseY_(node ? node->getPositionY() : 0) {}

void BubbleShow::bubbleLogic() {
    if (yOffset_ <= 0)
        velocity_ = float(std::rand() % 2);
    velocity_ -= kGravity;
    yOffset_ += velocity_;
    // Set from the stored base and not from the node's present place, so rounding cannot make the
    // prize drift.
    if (node_)
        node_->setPosition(baseX_ - xOffset_, baseY_ - yOffset_);
}

// Opening and closing.

TreviFountain* TreviFountain::node() {
    TreviFountain* well = engine::create<TreviFountain>();
    if (!well)
        return nullptr;
    SendHandler::requireTreviFountain();
    // The wait is tied to the data reply by its message id; if none comes in time, overTimeResult
    // closes the well, which has nothing to show yet.
    well->wellWait_.show({well, &TreviFountain::overTimeResult}, 0, msg::RequireTreviFountainReply);
    return well;
}

TreviFountain::TreviFountain() {
    replies_.onSuccess(msg::RequireTreviFountainReply, {this, &TreviFountain::onWellData},
                       {this, &TreviFountain::onWellRefused});
    replies_.onSuccess(msg::RequireStartWishReply, {this, &TreviFountain::onWish});
    replies_.on(msg::TreviFountainNotice, {this, &TreviFountain::onNotice});
    // The three names are string literals, so the pointer that each lambda copies stays valid for
    // as long as the handler does.
    for (const char* name : {"b1", "b2", "close"})
        layout_.onTap(name, [this, name] { touch(name); });
    layout_.onOtherTap({this, &TreviFountain::touchItem});
    // Stays off for the well's whole life; the destructor turns it on again, so the two calls must
    // remain a pair.
    ItemObtain::setShow(false);
}

TreviFountain::~TreviFountain() {
    unscheduleUpdate();
    ItemObtain::setShow(true);
}

void TreviFountain::overTimeResult() {
    if (TopMessage::msgId == msg::RequireTreviFountainReply)
        setClosedEvent();
}

// Replies.

TreviFountain::Standing TreviFountain::readStanding(NetPackage& package) {
    Standing standing;
    standing.tiers = readList<uint8_t>(package, BlessItemInfo::readTier);
    standing.line = package.popString();
    standing.value1 = package.popU16();
    standing.value2 = package.popU16();
    standing.current = package.popU16();
    standing.maximum = package.popU16();
    return standing;
}

void TreviFountain::keep(Standing standing) {
    tiers_ = std::move(standing.tiers);
    text_ = std::move(standing.line);
    textValue1_ = standing.value1;
    textValue2_ = standing.value2;
    currentCount_ = standing.current;
    maximumCount_ = standing.maximum;
}

void TreviFountain::onWellData(NetPackage& package) {
    // The prizes stand before the standing in the package, so they must be read first, even though
    // neither is kept until both are complete.
    auto prizes = readList<uint8_t>(package, BlessItemInfo::readPrize);
    Standing standing = readStanding(package);
    if (package.truncated()) {
        // The wait has ended, so its time-out no longer closes a well that has nothing to show.
        if (!layout_.surface())
            setClosedEvent();
        return;
    }
    // A second copy of the data builds the screen anew rather than doubling its prizes.
    prizes_ = std::move(prizes);
    // Both stores come before createUI, which draws from the members alone.
    keep(std::move(standing));
    createUI();
}

// A refused data holds only the server's text, which read as prizes would build a well of nothing.
void TreviFountain::onWellRefused(NetPackage& package) {
    showRefusal(package);
    setClosedEvent();
}

void TreviFountain::onWish(NetPackage& package) {
    auto results = readList<uint8_t>(package, BlessItemInfo::readResult);
    Standing standing = readStanding(package);
    // Without a built layout there is nowhere to show the answer, so it is dropped whole, counts
    // included.
    if (package.truncated() || !layout_.surface())
        return;
    results_ = std::move(results);
    // The new standing must be in place before the redraws below, which compare the count with the
    // tiers' thresholds.
    keep(std::move(standing));
    updateCountColumn();
    updateCurrntNum();
    showText();
    setShowAwardWishes();
    showResult();
}

void TreviFountain::onNotice(NetPackage& package) {
    std::string notice = package.popString();
    if (package.truncated())
        return;
    // A notice that comes before createUI has made the line is dropped.
    if (messageLine_)
        messageLine_->setWarning(notice, kNoticeColor);
}

// Touches.

void TreviFountain::touch(const std::string& name) {
    // Covers "close" as well: until the card of a single wish has gone, the well can be neither
    // left nor wished in.
    if (revealing())
        return;
    if (name == "b1")
        wish(kOneWish);
    else if (name == "b2")
        wish(kTenWishes);
    else if (name == "close")
        setClosedEvent();
}

void TreviFountain::wish(uint8_t kind) {
    SendHandler::requireStartWish(kind);
    showNetWait();
}

void TreviFountain::touchItem(Layout::Component& component) {
    // Other components can report taps here too; only canvases tagged by setShowItems and
    // setShowAwardItems carry a detail id in their user value.
    if (revealing() || component.getTag() != kItemTag)
        return;
    openScreen(ItemDetail::wishItemNode(uint32_t(component.getUserValue())));
}

// Building the screen.

void TreviFountain::createUI() {
    // The movers hold bare pointers to canvases of the old layout, so they go before openLayout
    // replaces it.
    bubbles_.clear();
    column_ = nullptr;
    // Without its layout the well would stay on the stack, unseen, and hold the touches. Modal: the world
    // beneath would otherwise take the touches beside it.
    if (!openLayout(kLayout, Presentation::Modal))
        return setClosedEvent();
    // The well's notices have a message line of their own, apart from the game's warnings.
    if (!messageLine_) {
        messageLine_ = engine::create<TopMessage>();
        messageLine_->setPosition(0, 0);
        addChild(messageLine_, kMessageLineZ);
    }
    // Set on every build, since the height comes from the new layout: a surface 640 high puts the
    // warnings at 320 - 15 = 305.
    messageLine_->setDrawWarningY(int(layout_.surface()->getContentSize().height * 0.5f - kNoticeOffMiddle));
    layout_.hide("bt");
    layout_.show("btxy");
    showCountColumn();
    updateCountColumn();
    updateCurrntNum();
    showText();
    setShowItems();
    setShowAwardItems();
    setShowAwardWishes();
    scheduleUpdate();
}

// Puts a progress column in the place of the layout's "jdt" component, which serves only to give
// the position, the height and the parent.
void TreviFountain::showCountColumn() {
    Layout::Component* place = layout_.get("jdt");
    if (!place || !place->getParent())
        return;
    const float height = place->getContentSize().height;
    column_ = engine::ProgressTimer::create(ui::UIResourcesManage::create(kColumnPicture));
    column_->setType(engine::ProgressTimer::Type::Bar);
    column_->setMidpoint({0, 0});
    // With the midpoint at the lower edge, a change rate of 0 across and 1 along makes the bar
    // grow in height only.
    column_->setBarChangeRate({0, 1});
    column_->setPercentage(0);
    column_->setAnchorPoint({0, 0});
    column_->setPosition(place->getPositionX(), place->getPositionY() + height);
    // The flip turns the picture over its anchor, so it extends from the given position back
    // towards the placeholder's own y; that is why the height was added above.
    column_->setScaleY(-1);
    place->getParent()->addChild(column_, -1);
    // Comes last, because the position and the parent are read from the placeholder until here.
    place->removeFromParent();
}

// Needs the tiers in rising order of threshold. With tiers at 10 and 30 and a maximum of 50, each
// segment is 33.3: a count of 20 fills the first and half of the second, 50 percent; a count of 40
// fills two and half of the last, 83.3. With no tiers the whole column is one segment up to the
// maximum.
float TreviFountain::columnPercent(const std::vector<BlessItemInfo>& tiers, int current, int maximum) {
    const float step = 100.0f / float(tiers.size() + 1);
    float sum = 0;
    int previous = 0;
    for (const BlessItemInfo& tier : tiers) {
        const int threshold = tier.threshold;
        if (current > threshold) {
            sum += step;
            previous = threshold;
            continue;
        }
        // The bounds are equal when the first threshold and the count are both 0, and the division
        // would then be by zero. A count equal to the threshold fills the segment fully here.
        if (threshold != previous)
            sum += float(current - previous) * step / float(threshold - previous);
        previous = threshold;
        break;
    }
    // Reached with something to add only when the count has passed the last threshold; a maximum
    // no higher than that threshold adds nothing.
    if (current > previous && maximum > previous)
        sum += float(current - previous) * step / float(maximum - previous);
    // A count beyond the maximum would overshoot: 60 in the example above gives 116.7.
    return std::min(sum, 100.0f);
}

void TreviFountain::updateCountColumn() {
    // There is no column when the layout has no "jdt" to take its place.
    if (column_)
        column_->setPercentage(columnPercent(tiers_, currentCount_, maximumCount_));
}

void TreviFountain::updateCurrntNum() {
    if (layout_.has("dqcsnum"))
        layout_.setNumber("dqcsnum", currentCount_);
}

void TreviFountain::showText() {
    Layout::Component* line = layout_.get("cishudi");
    if (!line)
        return;
    // The line is drawn anew after each wish, so the former text must go first.
    layout_.empty("cishudi");
    const engine::Size size = line->getContentSize();
    TextShow* view = TextShow::node(int(size.width), 0, qv::COLOR_BLACK);
    view->addText(colored(text(kWishLine, text_, textValue1_, textValue2_), rgb::kWhite),
                  qv::TextAnchor::Center);
    // At the label's own position in its parent, half the label's height up, taken inside the label.
    view->setAnchorPoint({0, 0.5f});
    view->setPosition(line->getPositionX(), line->getPositionY() + size.height * 0.5f);
    line->addChild(view);
}

void TreviFountain::setShowItems() {
    for (size_t index = 0; index < prizes_.size(); ++index) {
        const BlessItemInfo& prize = prizes_[index];
        // Canvases count from 1, so the first prize stands on "c1". A prize without a canvas is
        // skipped, and the later ones are still tried.
        Layout::Component* canvas = layout_.find(numbered("c", int(index) + 1));
        if (!canvas)
            continue;
        canvas->setTag(kItemTag);
        canvas->setUserValue(intptr_t(prize.detailId));
        // The mover takes the canvas's present position as its base, so it must be made while the
        // canvas still stands where the layout put it.
        bubbles_.push_back(std::make_unique<BubbleShow>(canvas));
        setItem(canvas, prize);
        if (engine::Sprite* frame = uprightSprite(prize.frameFlag != 0 ? kPrizeFrame : kPlainFrame))
            place(canvas, frame);
    }
}

void TreviFountain::setShowAwardItems() {
    for (size_t index = 0; index < tiers_.size(); ++index) {
        Layout::Component* canvas = layout_.find(numbered("j", int(index) + 1));
        if (!canvas)
            continue;
        // Tiers open their detail like prizes, but get no mover and so stand still.
        canvas->setTag(kItemTag);
        canvas->setUserValue(intptr_t(tiers_[index].detailId));
        setItem(canvas, tiers_[index]);
    }
}

void TreviFountain::setItem(Layout::Component* canvas, const BlessItemInfo& entry) {
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
    cell->updateItem(int16_t(entry.iconId), int16_t(entry.count), 0, 0);
    place(canvas, cell);
}

void TreviFountain::setShowAwardWishes() {
    for (size_t index = 0; index < tiers_.size(); ++index) {
        const BlessItemInfo& tier = tiers_[index];
        const int number = int(index) + 1;
        const std::string labelName = numbered("s", number);
        Layout::Component* label = layout_.find(labelName);
        if (!label)
            continue;
        layout_.empty(labelName);
        // A tier counts as reached at its exact threshold: with 30 wishes, the tier at 30 already
        // has the reached digits.
        const char* digits = currentCount_ >= tier.threshold ? kReachedDigits : kPendingDigits;
        engine::LabelAtlas* threshold = engine::LabelAtlas::create(std::to_string(tier.threshold), digits,
                                                                   kDigitWidth, kDigitHeight, '0');
        // Handled before the check of the digits, so the tier's picture follows its mark even if
        // the number cannot be made.
        if (Layout::Component* picture = layout_.find(numbered("f", number)))
            picture->setVisible(tier.tierMark);
        if (!threshold)
            continue;
        const engine::Size size = label->getContentSize();
        threshold->setScaleY(-1);
        threshold->setAnchorPoint(align::kCenter);
        // Cut to whole points: a label 45 wide puts the number at 22.
        threshold->setPosition(float(int(size.width / 2)), float(int(size.height / 2)));
        label->addChild(threshold);
    }
}

// Each frame.

void TreviFountain::update(float) {
    // The card pops out at its frame of the light; should the light end or go short of it, at its end.
    if (pendingEffect_ && (pendingEffect_->getCurrentFrame() >= kCardFrame || !pendingEffect_->getParent())) {
        // Cleared before the card is built, so the next frame does not start it again. The
        // reference has kept the animation alive until now, which is what lets its parent be
        // tested after it has left the stage.
        pendingEffect_ = nullptr;
        fadeInCard();
    }
    doBubMove();
}

void TreviFountain::doBubMove() {
    for (const auto& bubble : bubbles_)
        bubble->bubbleLogic();
}

// The result of a wish.

void TreviFountain::showResult() {
    // Two or more prizes go to the separate screen and never touch the light or the card; an empty
    // list shows nothing.
    if (results_.size() >= 2) {
        addChild(WishTen::create(results_), kTenWishesZ);
        return;
    }
    if (results_.size() != 1)
        return;
    Layout::Component* stage = layout_.get("kuang");
    if (!stage)
        return;
    pendingEffect_ = oneShotAnimation(kLightEffect, kLightSprite);
    // Without the light there is no frame to wait for, so the card comes at once.
    if (!pendingEffect_)
        return fadeInCard();
    pendingEffect_->setPosition(centreOf(stage));
    stage->addChild(pendingEffect_, 1);
}

void TreviFountain::fadeInCard() {
    Layout::Component* stage = layout_.get("kuang");
    if (!stage)
        return;
    creatCardFrontUI();
    if (!cardFront_)
        return;
    cardFront_->setPosition(centreOf(stage));
    cardFront_->setVisible(true);
    cardFront_->setScale(0);
    // The vertical scale is negative throughout because the card is an upright picture on a
    // flipped stage; a positive one would turn it over. Growing, settling and staying take 0.3 +
    // 0.01 + 3 = 3.31 seconds, and touches are ignored until the last step removes the card.
    cardFront_->runAction(engine::act::sequence(
        engine::act::scaleTo(kCardGrows, 1.1f, -1.1f), engine::act::scaleTo(kCardSettles, 1, -1),
        engine::act::delay(kCardStays), engine::act::call(this, &TreviFountain::cardActionAllDone)));
    // This effect is only decoration: it is not kept in pendingEffect_, so neither update nor the
    // lock on touches waits for it.
    if (ui::SimpleAnimat* reveal = oneShotAnimation(kRevealEffect, kRevealSprite)) {
        reveal->setPosition(centreOf(stage));
        stage->addChild(reveal, 1);
    }
}

void TreviFountain::creatCardFrontUI() {
    Layout::Component* stage = layout_.get("kuang");
    // A card still on the stage is taken off first, so there is at most one.
    if (cardFront_) {
        cardFront_->removeFromParent();
        cardFront_ = nullptr;
    }
    if (!stage || results_.empty())
        return;
    engine::Sprite* card = uprightSprite(kCardPicture);
    if (!card) {
        // Without the card's picture the prize still shows, on a bare card as large as the stage.
        card = upright(engine::Sprite::create());
        card->setContentSize(stage->getContentSize());
    }
    const BlessItemInfo& prize = results_.front();
    card->setAnchorPoint(align::kCenter);
    card->setPosition(centreOf(stage));
    stage->addChild(card);
    cardFront_ = card;

    const engine::Size size = card->getContentSize();
    ItemShow* cell = ItemShow::node(1, true, {}, true);
    cell->updateItem(int16_t(prize.iconId), int16_t(prize.count), int8_t(prize.quality), 0);
    cell->setAnchorPoint(align::kCenter);
    cell->setPosition(size.width * 0.5f, size.height * 0.5f);
    card->addChild(cell);

    TextShow* name = upright(TextShow::node(int(size.width), 0, qv::COLOR_BLACK));
    name->setText(prize.name, qualityColor(prize.quality), qv::TextAnchor::Center);
    name->setAnchorPoint({0, 0.5f});
    // The name starts at the card's left edge, at 15 percent of its height: 60 on a card 400 high.
    name->setPosition(0, size.height * 0.15f);
    card->addChild(name);
    // Hidden until fadeInCard has placed it and set its scale to 0, so it is not seen at full size
    // first.
    card->setVisible(false);
}

void TreviFountain::cardActionAllDone() {
    if (!cardFront_)
        return;
    cardFront_->removeFromParent();
    // Dropping the reference makes revealing() false, and the well takes touches again.
    cardFront_ = nullptr;
}

} // namespace quivane
