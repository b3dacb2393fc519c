/*
 * Runs the refining tab around one recurring reply, the materials reply. It fills
 * `materialsReply_` and `info_`, redraws the tab and settles `mode_`, which decides what the
 * button's next touch requests: a refining, a repair offer or an offer to make up lacking
 * materials. A finished refining or an answered repair asks for the materials again, which starts
 * the round anew. Refining stones take a path of their own, from the keypad through `getInputNum`
 * to `updateStoneInfo`, which adjusts `info_` without a new materials reply. The static `repair_`
 * outlives the tab and also marks the title drawn by `showTitle`.
 */
#include "Classes/item/forge/refine/ItemRefining.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/item.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"

#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include <algorithm>
#include <cstdio>

namespace quivane {
namespace {

constexpr TextId kReallyRefine{TextFile::Warning, 249};
constexpr TextId kNoStones{TextFile::Warning, 555};
constexpr TextId kNoStonesEntered{TextFile::Warning, 556};
constexpr TextId kRepairMark{TextFile::UtilExt, 16};

/// The refining requests' flag, and the second byte of a repair.
constexpr uint8_t kFromRefiningScreen = 1;
constexpr size_t kMaterialSlots = 3;
/// A repair shows the materials of two slots only.
constexpr size_t kRepairMaterialSlots = 2;
constexpr int kTitleSize = 18;
constexpr int kTitleZOrder = 1;
constexpr char kBaseColor[] = "ffffffff";
constexpr char kRateColor[] = "ff00ff00";

constexpr char kLuckyBarPicture[] = "ui_edit/res/big_picture/a12.png";
// The bar and its label are found again by these tags, so later updates change them instead of
// adding more.
constexpr int kLuckyBarTag = 123;
constexpr int kLuckyLabelTag = 1234;
constexpr float kLuckyLabelSize = 18;

constexpr char kSucceededSound[] = "jinglian_s1";
constexpr char kFailedSound[] = "jinglian_l1";

ItemMenuUI* frame() {
    return ItemMenuUI::itemMenu();
}

// A result that is not null also means that `frame()` is not null; callers that have tested the
// item use the frame without a further test.
PropItemDisplay* forgeItem() {
    return frame() ? frame()->getItemDisplay() : nullptr;
}

std::string slotName(const char* prefix, size_t index) {
    return prefix + std::to_string(index);
}

/// "{0%0.1f}%" of a part of 100, which shows 100.0 only when the bar is full.
double luckyPercent(uint32_t value, uint32_t max) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    if (max == 0)
        return 0;
    // A value above the maximum counts as full.
    double percent = std::min(double(value) / double(max), 1.0) * 100;
    // One decimal would round 99.99 up to 100.0, so the tenths are cut off instead: 9999 of 10000
    // gives 999 tenths and so 99.9. The division by 10 is meant to be a whole one.
    if (percent >= 99 && percent < 100) {
        const auto tenths = int(percent * 10);
        percent = tenths / 10 + (tenths % 10) / 10.0;
    }
    return percent;
}

/// Fills the rich text of `holder` that has `tag`, or adds one with that tag.
void setTaggedMarkup(const LayoutView& layout, const std::string& holder, const std::string& markup,
                     int tag) {
    auto* component = layout.find(holder);
    if (!component)
        return;
    // The text is refilled in place when it exists, so that repeated replies do not stack lines
    // over each other.
    if (auto* shown = dynamic_cast<TextShow*>(component->getChildByTag(tag))) {
        shown->clearText();
        shown->addText(markup, qv::TextAnchor::Left);
        return;
    }
    auto* view = TextShow::node(0, 8);
    view->addText(markup, qv::TextAnchor::Left);
    component->addChild(view, 1, tag);
}

/// A line of plain text in one colour, its middle on the label's middle, in place of all the label held.
void setCentredText(const LayoutView& layout, const std::string& label, const std::string& text, Rgb color) {
    // Tested before the text is made, as there would be nothing to hold it.
    if (!layout.find(label))
        return;
    auto* view = TextShow::node(0);
    view->setText(text, color, qv::TextAnchor::Center);
    layout.empty(label);
    layout.fillCentered(label, view);
}

void playSound(const char* name) {
    if (SoundController* sound = SoundController::getInstance(true))
        sound->playOggEffect(name);
}

void playEffect(EffectCartoon::Kind kind) {
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(kind);
}

} // namespace

// Set by `init` from the item's flags and by `showResult` for a damaged item, cleared by a
// successful repair. It is static because `showTitle` is, and the socket tab calls that without a
// refining tab at hand.
bool ItemRefining::repair_ = false;

ItemRefining* ItemRefining::node() {
    auto* screen = engine::create<ItemRefining>();
    // Becomes the open one only once it has been created and initialised.
    if (screen)
        screen->becomeOpen();
    return screen;
}

ItemRefining::ItemRefining() {
    replies_.onAnswer(msg::RefiningMaterialsReply, {this, &ItemRefining::onMaterials});
    // Unlike the others this handler ends the wait itself: it closes it for a refusal or a
    // truncated result, and lets it run on into the materials request after a good one.
    replies_.on(msg::RefiningReply, {this, &ItemRefining::onRefined});
    replies_.onAnswer(msg::RefiningRepairMaterialsReply, {this, &ItemRefining::onRepairOffer});
    replies_.onAnswer(msg::RefiningRepairReply, {this, &ItemRefining::onRepaired});
    replies_.onAnswer(msg::MaterialsLackReply, {this, &ItemRefining::onMakeUpOffer});
    replies_.onAnswer(msg::UseRefiningStoneReply, {this, &ItemRefining::updateStoneInfo});
}

bool ItemRefining::init() {
    if (!openPage(kLayout))
        return false;
    layout_.onTap("jl", {this, &ItemRefining::refineOrAsk});
    layout_.onTap("zb", [] {
        if (frame()) {
            showNetWait();
            frame()->showDisplayInfo();
        }
    });
    layout_.onTap("dj0", [this] { showMaterialDetail(0); });
    layout_.onTap("dj1", [this] { showMaterialDetail(1); });
    // The stone's id is read at the touch, so it is that of the latest materials reply.
    layout_.onTap("xys", [this] { showTemplateDetail(info_.stoneItemId); });
    layout_.onTap("sy", {this, &ItemRefining::askForStones});
    const PropItemDisplay* item = forgeItem();
    // Must be settled before the materials are asked for, since their reply picks the mode and the
    // title's mark by it. With no item in the forge it is false.
    repair_ = item && UtilExt::canRefiningRepair(item->functionFlags);
    getMaterials();
    return true;
}

// Requests.

void ItemRefining::getMaterials() {
    const PropItemDisplay* item = forgeItem();
    if (!item)
        return;
    showNetWait();
    SendHandler::refiningMaterials(frame()->getPackOrEqu(), frame()->currentSlot(), item->unitId);
}

void ItemRefining::RefiningSend() {
    showNetWait();
    // A mode is set only by a materials reply, which comes only for the forge's item.
    const PropItemDisplay* item = forgeItem();
    if (!item)
        return;
    const uint8_t place = frame()->getPackOrEqu();
    // Only `Refine` acts at once. The other two modes fetch an offer, and the request that repairs
    // or refines goes out from the yes in `onRepairOffer` or `onMakeUpOffer`.
    switch (mode_) {
    case Mode::Refine:
        return SendHandler::refining(place, kFromRefiningScreen, frame()->currentSlot(), item->unitId);
    case Mode::Repair:
        return SendHandler::refiningRepairMaterials(place, frame()->currentSlot(), item->unitId);
    case Mode::MakeUpMaterials:
        return SendHandler::materialsLack(place, uint16_t(frame()->currentSlot()), item->unitId);
    case Mode::Unknown:
        return;
    }
}

void ItemRefining::refineOrAsk() {
    // The Korean version asks the player first; its yes comes back to `RefiningSend`, so the mode
    // is read when the player agrees.
    if (!ThirdSdkMgr::isKoreaVersion())
        return RefiningSend();
    boxes_.open({.text = text(kReallyRefine),
                 .onOk = {this, &ItemRefining::RefiningSend},
                 .okCommand = "send",
                 .owner = this});
}

void ItemRefining::showMaterialDetail(size_t index) {
    // A slot can be touched before any reply, or when the list has fewer materials than the layout
    // has slots.
    if (materialsReply_ && index < materialsReply_->materials.size())
        showTemplateDetail(materialsReply_->materials[index].itemId);
}

void ItemRefining::showTemplateDetail(uint32_t templateId) {
    if (!frame())
        return;
    showNetWait();
    frame()->showDisplayInfo(templateId);
}

void ItemRefining::askForStones() {
    // Below 1 rather than equal to 0, because the count is signed. It also makes the cast below
    // harmless: a count of -1 would turn into 4294967295.
    if (info_.stoneCount < 1)
        return showError(kNoStones);
    // The smaller of what the server allows and what the player holds: 12 stones with a limit of 5
    // let the keypad go up to 5.
    const auto most = int32_t(std::min<uint32_t>(info_.stoneMax, uint32_t(info_.stoneCount)));
    NumInput* keypad = NumInput::node(this, 0, most, NumInput::CloseMode::MarkClosed);
    if (!keypad)
        return;
    keypad->initNum(0);
    keypad->resetMax(most);
    openScreen(keypad);
}

void ItemRefining::getInputNum(int32_t number, uint8_t) {
    const PropItemDisplay* item = forgeItem();
    if (number == 0)
        return showError(kNoStonesEntered);
    if (!item)
        return;
    // The number fits, as the keypad's limit does not exceed `stoneCount`, a signed 16-bit count.
    stoneInput_ = uint16_t(number);
    // Noted before the request goes out, so that `updateStoneInfo` can tell how many stones an
    // answer is about.
    stonesAsked_.asked(stoneInput_);
    showNetWait();
    // The request has room for the slot's low byte only.
    SendHandler::useRefiningStone(frame()->getPackOrEqu(), uint8_t(frame()->currentSlot() & 0xFF),
                                  uint32_t(number));
}

void ItemRefining::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    if (name != "checkbox1")
        return;
    keepDoNotAskAgain(component);
}

// Replies.

void ItemRefining::onMaterials(NetPackage& package) {
    // The reads follow the package's order: materials, message, then the info block. The message
    // has to be taken even when it is not shown, or the info would be read from the wrong place.
    auto materials = std::make_unique<RefiningMaterialsResponse>();
    materials->read(package);
    const std::string message = package.popString();
    // The whole reply is read before any of it is shown, so that a short one changes nothing.
    RefiningInfo info;
    info.read(package);
    if (package.truncated())
        return;
    // A refusal says why, and the rest of the reply still stands.
    if (!package.succeeded())
        showError(message);
    materialsReply_ = std::move(materials);
    // The success flag only decides whether the lucky bar may show its percentage; the values are
    // taken over either way.
    setReiningInfo(std::move(info), package.succeeded());
    setMaterials();
    showTitle(layout_.get<ui::UEPCanvas>("zb"), layout_.get<ui::UEPLabel>("zbname1"),
              materialsReply_->plusLevel);
    // Comes last because it judges the materials just stored, while `setMaterials` still needs the
    // mode from before.
    setFalgType();
}

void ItemRefining::onRefined(NetPackage& package) {
    // The result is written into the last materials reply, so without one there is nothing to
    // update.
    if (!materialsReply_)
        return;
    if (!package.succeeded()) {
        const std::string refusal = readRefiningRefusal(package);
        closeNetWait();
        if (!package.truncated())
            showError(refusal);
        return;
    }
    RefiningResult result;
    result.read(package);
    PropItemDisplay* item = forgeItem();
    if (package.truncated() || !item) {
        closeNetWait();
        return;
    }
    // The forge's own record is changed in place and then handed to the frame with
    // `setModiDisplay`.
    item->iconId = result.icon;
    item->quality = result.quality;
    item->name = result.name;
    item->functionFlags = result.functionFlags;
    materialsReply_->plusLevel = result.plusLevel;
    // For a damaged item this sets `repair_`. It has to happen before the fresh materials arrive,
    // as `onMaterials` then puts the button into repair mode and the mark into the title.
    showResult(result.outcome);
    // Keeps the limit of the keypad right until the next materials reply replaces `info_` as a
    // whole.
    info_.stoneMax = result.stoneMax;
    frame()->setModiDisplay(item);
    info_.monthCard = result.monthCard;
    info_.times = result.times;
    showMonthCard(result.monthCard, result.times);
    // The wait of the attempt lasts until the fresh materials have come.
    getMaterials();
}

void ItemRefining::onRepairOffer(NetPackage& package) {
    // The same string is the question after a success and the reason after a refusal.
    const std::string offer = package.popString();
    if (package.truncated())
        return;
    if (!package.succeeded())
        return showError(offer);
    boxes_.ask(offer, [this] {
        if (const PropItemDisplay* item = forgeItem())
            SendHandler::refiningRepair(frame()->getPackOrEqu(), kFromRefiningScreen, frame()->currentSlot(),
                                        item->unitId);
    });
}

void ItemRefining::onRepaired(NetPackage& package) {
    PropItemDisplay* item = forgeItem();
    if (!materialsReply_ || !item)
        return;
    const std::string said = package.popString();
    const uint32_t flags = package.popU32();
    if (package.truncated())
        return;
    // The flags and the message are used for a refusal as well; only the mode and the repair mark
    // depend on success.
    item->functionFlags = flags;
    showError(said);
    if (package.succeeded()) {
        // Set here, ahead of the reply, because `setMaterials` still goes by the old mode: left at
        // `Repair`, it would draw two slots instead of three. Clearing `repair_` keeps
        // `setFalgType` from choosing the repair again.
        mode_ = Mode::Refine;
        repair_ = false;
    }
    getMaterials();
}

void ItemRefining::onMakeUpOffer(NetPackage& package) {
    const std::string offer = package.popString();
    if (package.truncated())
        return;
    boxes_.open({.text = offer,
                 .onOk =
                     [this] {
                         // A yes sends the same request as mode `Refine` does; the item is looked
                         // up anew, as the box may have waited.
                         if (const PropItemDisplay* item = forgeItem())
                             SendHandler::refining(frame()->getPackOrEqu(), kFromRefiningScreen,
                                                   frame()->currentSlot(), item->unitId);
                     },
                 .okCommand = "ok2"});
}

void ItemRefining::updateStoneInfo(NetPackage& package) {
    // Taken before the success test, so that a refusal uses up its entry too. If 3 and then 5
    // stones were asked for and the first is refused, the second answer still takes off 5.
    if (const std::optional<uint16_t> asked = stonesAsked_.answered())
        stoneInput_ = *asked;
    if (!package.succeeded())
        return showRefusal(package);
    const uint32_t value = package.popU32();
    const uint32_t max = package.popU32();
    const uint32_t stoneMax = package.popU32();
    if (package.truncated())
        return;
    info_.luckyValue = value;
    info_.luckyMax = max;
    info_.stoneMax = stoneMax;
    updateLuckyPrgs(value, max, true);
    // The reply brings no stone count, so the stones used are subtracted here: 10 held and 4 asked
    // for leave 6. At 0 the slot is hidden below.
    info_.stoneCount = int16_t(info_.stoneCount - stoneInput_);
    if (stoneSlot_)
        stoneSlot_->updateItemNum(info_.stoneCount);
    layout_.setVisible("xys", info_.stoneCount > 0);
    playEffect(EffectCartoon::kItemUsed);
}

// Drawing.

void ItemRefining::setReiningInfo(RefiningInfo info, bool succeeded) {
    // The parameter is moved from here, so the lines after it must read the member.
    info_ = std::move(info);
    updateLuckyPrgs(info_.luckyValue, info_.luckyMax, succeeded);
    showMonthCard(info_.monthCard, info_.times);
}

void ItemRefining::setMaterials() {
    const std::vector<RefiningMaterial>& materials = materialsReply_->materials;
    // The mode is still that of the reply before.
    const size_t slots = mode_ == Mode::Repair ? kRepairMaterialSlots : kMaterialSlots;
    for (size_t n = 0; n < slots; ++n) {
        const std::string canvas = slotName("dj", n);
        const std::string name = slotName("cailiao", n);
        const std::string count = slotName("shuliang", n);
        // Written when the loop reaches the first slot past the last material, so at most once:
        // two materials in three slots set it at `n` = 2.
        if (n == materials.size() && materialsReply_->cost > 0)
            layout_.setNumber("qian", materialsReply_->cost);
        if (n >= materials.size())
            continue;
        const RefiningMaterial& material = materials[n];
        layout_.show(canvas);
        auto* slot = ItemShow::node(layout_.sizeOf(canvas));
        slot->updateItem(int16_t(material.icon), 0, int8_t(material.quality), 0);
        layout_.empty(canvas);
        layout_.fillCentered(canvas, slot);
        setCentredText(layout_, name, material.name, qualityColor(material.quality));
        // Two numbers of ten digits, the slash and the closing null take 22 bytes, so nothing is
        // cut off.
        char have[32];
        std::snprintf(have, sizeof have, "%u/%u", material.have, material.need);
        setCentredText(layout_, count, have, material.have < material.need ? rgb::kRed : rgb::kWhite);
    }
    layout_.setNumber("jinbi3", MainController::userData ? userData().getMoney() : 0);
    ItemShow* stone = ItemShow::node(layout_.sizeOf("xys"));
    stone->updateItem(int16_t(info_.stoneIcon), info_.stoneCount, int8_t(info_.stoneQuality), 0);
    // Kept so that `updateStoneInfo` can change the number without building the slot again.
    stoneSlot_ = stone;
    layout_.fillCentered("xys", stone);
    layout_.setVisible("xys", info_.stoneCount > 0);
    // Lines "q1", "q2" and so on take the current values, "h1", "h2" and so on those of the next
    // level.
    showAttributes("q", info_.currBase, info_.currRate);
    showAttributes("h", info_.nextBase, info_.nextRate);
}

void ItemRefining::showAttributes(std::string_view prefix, const CRefining& base, const CRefining& rate) {
    size_t line = 0;
    const auto show = [&](const CRefining::Entry& entry, bool isRate) {
        // The server's name may be markup of its own; the words after it stay.
        const std::string named = markupAround({}, entry.name, " +");
        // Rates come in hundredths of a percent: a value of 1250 shows as 12.50%. Base values are
        // shown as they are.
        const std::string markup = isRate
                                       ? qv::stringFormat("<f>{0%s}<p/><f color=\"{1%s}\">{2%0.2f}%</f></f>",
                                                          named, kRateColor, entry.value * 0.01)
                                       : qv::stringFormat("<f>{0%s}<p/><f color=\"{1%s}\">{2%d}</f></f>",
                                                          named, kBaseColor, entry.value);
        // An attribute without a line of its own is left out.
        setTaggedMarkup(layout_, std::string(prefix) + std::to_string(line + 1), markup, int(line));
        ++line;
    };
    for (const CRefining::Entry& entry : base.entries)
        show(entry, false);
    for (const CRefining::Entry& entry : rate.entries)
        show(entry, true);
}

void ItemRefining::showMonthCard(bool on, uint32_t times) {
    layout_.setVisible("yueka", on);
    layout_.setNumber("times", times);
    layout_.setVisible("times", on);
}

void ItemRefining::updateLuckyPrgs(uint32_t value, uint32_t max, bool showLabel) {
    // This component only marks the place: it stays hidden, and the bar made below is drawn where
    // it lies.
    layout_.hide("jingyan");
    auto* holder = layout_.get("expimage");
    const auto* anchor = layout_.get("jingyan");
    if (!holder || !anchor)
        return;
    auto* bar = dynamic_cast<engine::ProgressTimer*>(holder->getChildByTag(kLuckyBarTag));
    // Made at the first call; later calls only set the percentage and the label.
    if (!bar) {
        engine::Sprite* picture = ui::UIResourcesManage::create(kLuckyBarPicture, false);
        if (!picture)
            return;
        bar = engine::ProgressTimer::create(picture);
        bar->setType(engine::ProgressTimer::Type::BarFromLeft);
        bar->setAnchorPoint({0, 0});
        // The picture is turned over by the scale of -1 and so extends downwards from its
        // position, which is why its height is added: a mark at 40 and a height of 12 put the bar
        // at 52, covering 52 down to 40.
        bar->setPosition({anchor->getPositionX(), anchor->getPositionY() + picture->getContentSize().height});
        bar->setScaleY(-1);
        holder->addChild(bar, 1, kLuckyBarTag);
    }
    const double percent = luckyPercent(value, max);
    bar->setPercentage(float(percent));
    auto* label = dynamic_cast<engine::LabelTTF*>(bar->getChildByTag(kLuckyLabelTag));
    if (!label) {
        label = engine::LabelTTF::create("0", "Arial", kLuckyLabelSize);
        label->setPosition(bar->getContentSize().centre());
        bar->addChild(label, 1, kLuckyLabelTag);
    }
    label->setString(qv::stringFormat("{0%0.1f}%", percent));
    // The exact comparison holds because `luckyPercent` gives 100 only for a full bar. Then "max"
    // takes the place of the number.
    label->setVisible(percent != 100 && showLabel);
    layout_.setVisible("max", percent == 100);
}

void ItemRefining::showResult(uint8_t outcome) {
    switch (outcome) {
    case RefiningResult::kSucceeded:
        playSound(kSucceededSound);
        return playEffect(EffectCartoon::kRefined);
    case RefiningResult::kFailed:
    case RefiningResult::kFailedAgain:
        playSound(kFailedSound);
        return playEffect(EffectCartoon::kRefineFailed);
    case RefiningResult::kDamaged:
        // Only noted here; the mode changes when the materials asked for by `onRefined` arrive.
        repair_ = true;
        return playEffect(EffectCartoon::kRefineWornDown);
    default:
        return;
    }
}

void ItemRefining::setFalgType() {
    // A needed repair goes before everything else, whatever materials are lacking.
    if (repair_) {
        mode_ = Mode::Repair;
        return;
    }
    const std::vector<RefiningMaterial>& materials = materialsReply_->materials;
    // Looks at the first three materials at most, and at fewer when the list is shorter, so the
    // range stays inside it. One of them with 2 held of 5 needed is enough for `MakeUpMaterials`;
    // an empty list lacks nothing and gives `Refine`.
    const size_t checked = std::min(materials.size(), kMaterialSlots);
    const bool lacking = std::any_of(materials.begin(), materials.begin() + ptrdiff_t(checked),
                                     [](const RefiningMaterial& each) { return each.have < each.need; });
    mode_ = lacking ? Mode::MakeUpMaterials : Mode::Refine;
}

void ItemRefining::showTitle(ui::UEPCanvas* canvas, ui::UEPLabel* label, int plusLevel) {
    const PropItemDisplay* item = forgeItem();
    if (!item)
        return;
    if (canvas) {
        // Old children go first, as the title is drawn again with each materials reply.
        removeEveryChild(*canvas);
        ItemShow* slot = ItemShow::node(canvas->getContentSize());
        slot->updateItem(int16_t(item->iconId), 0, int8_t(item->quality), int16_t(item->refineLevel));
        place(canvas, slot);
    }
    // Built from the inside out: the name, a coloured "+3" before it for a plus level of 3, the
    // repair mark behind it, and around all of it the size and the quality's colour. The inner
    // colours hold for their own parts only. A level of 0 adds no prefix.
    std::string title = qv::stringFormat("<f>{0%s}</f>", item->name);
    if (plusLevel > 0)
        title = qv::stringFormat("<f color=\"ff63ff02\">+{0%d}<p/></f>{1%s}", plusLevel, title);
    if (repair_)
        title = qv::stringFormat("{0%s}<p/><f color=\"ffff0000\">({1%s})</f>", title, text(kRepairMark));
    title = qv::stringFormat("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", kTitleSize,
                             markupColor(qualityColor(item->quality)), title);
    // Canvas and label may each be null, and the other is still drawn.
    if (!label)
        return;
    removeEveryChild(*label);
    auto* view = TextShow::node(0);
    view->addText(title, qv::TextAnchor::Left);
    // The title lies over what the label draws of itself.
    label->addComponent(view);
    view->setZOrder(kTitleZOrder);
}

} // namespace quivane
