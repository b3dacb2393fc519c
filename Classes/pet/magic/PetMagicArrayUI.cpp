/*
 * Draws the magic array from the server's last readable answer and turns touches into requests.
 * Opening the screen asks for the array; the reply handler stores the answer, and one redraw goes
 * through the lines, the centre, the assist places and the skills. An accepted call or assist does
 * not patch the display but asks for the whole array again. The card pointers set while drawing
 * lead into the stored answer, so they hold only as long as that answer is kept. A timer steps the
 * centre model between answers.
 */
#include "Classes/pet/magic/PetMagicArrayUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/magic/PetAssistSelect.h"
#include "Classes/pet/magicskill/PetMagicSkillDetail.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr TextId kMainTitle{TextFile::UtilExt, 262};
constexpr TextId kEmptyPlace{TextFile::UtilExt, 267};
constexpr TextId kNoMain{TextFile::UtilExt, 268};
constexpr char kPlusFile[] = "uieffect/chongwu/jiahao/jia.xml";
constexpr char kPlusSprite[] = "gif";
constexpr int kPlusZ = 1;
constexpr int kTitleZ = 100;
constexpr int kTitleWidth = 150;
constexpr float kModelLoadLevel = 80;
// Seconds between two steps of the centre model: 0.05 makes about twenty steps a second.
constexpr float kModelStep = 0.05f;
constexpr float kLinesTop = 12;
constexpr float kLineGap = 2;
constexpr float kTitleGap = 20;
// Tag of a skill icon that has nothing to open; showSkills sets it and touchSkill tests it.
constexpr int kNoSkill = -1;
// The centre is place 0 for the picker although its component is d5; the assist places are 1 to 4.
constexpr int kCentre = 0;

// Puts the mark in the middle of the canvas. It does not look for an earlier mark, so a canvas
// that is drawn again must be emptied first, as showAssists does. Without the canvas or the
// animation nothing is added.
void addPlus(engine::Node* canvas) {
    if (!canvas)
        return;
    if (ui::SimpleAnimat* plus = loopingAnimation(kPlusFile, kPlusSprite)) {
        plus->setPosition(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2);
        canvas->addChild(plus, kPlusZ);
    }
}

/// The text of a card name's colour in markup: alpha first, upper case.
std::string markupColour(Rgb colour) {
    // The full alpha byte on top also keeps the text at eight digits without padding: 0x00FF00
    // becomes FF00FF00.
    return qv::stringFormat("{0%X}", unsigned(0xFF000000u + colour));
}

} // namespace

PetMagicArrayUI* PetMagicArrayUI::create() {
    return engine::create<PetMagicArrayUI>();
}

PetMagicArrayUI* PetMagicArrayUI::getInstance() {
    return openInstance();
}

PetMagicArrayUI::PetMagicArrayUI() {
    replies_.on(msg::PetMagicArrayInfoReply, {this, &PetMagicArrayUI::onArray});
    replies_.on(msg::PetMagicAddAssistReply, {this, &PetMagicArrayUI::onAdded});
    replies_.on(msg::PetCardCallReply, {this, &PetMagicArrayUI::onCalled});
    // The number is captured by value because the four places share one handler and the picker
    // must learn which of them was touched.
    for (int number = 1; number <= kPlaces; ++number)
        layout_.onTap(numbered("d", number),
                      [this, number](Layout::Component& place) { touchPlace(place, number); });
    layout_.onTap("d5", [this](Layout::Component& place) { touchPlace(place, kCentre); });
    layout_.onTap("k5", {this, &PetMagicArrayUI::touchMain});
    for (int number = 1; number <= kPlaces; ++number)
        layout_.onTap(numbered("j", number), {this, &PetMagicArrayUI::touchSkill});
}

PetMagicArrayUI::~PetMagicArrayUI() {
    unschedule(&PetMagicArrayUI::animUpdate);
}

// Leaves the screen empty apart from the layout; the contents come with the reply to the request
// sent here.
bool PetMagicArrayUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The centre slot stays hidden until an answer tells that no card is called. Its plus is added
    // once, here, as later redraws just show or hide the slot and do not empty it.
    if (Layout::Component* centre = layout_.find("d5")) {
        centre->setVisible(false);
        addPlus(centre);
    }
    reqMagicArrayInfo();
    schedule(&PetMagicArrayUI::animUpdate, kModelStep);
    return true;
}

void PetMagicArrayUI::setClosedEvent() {
    setClosed();
}

// Each way through onArray closes this wait again, whether the answer is drawn, refused or
// unreadable.
void PetMagicArrayUI::reqMagicArrayInfo() {
    showNetWait();
    SendHandler::sendMessage(PetMagicArrayInfoRequest());
}

// The timer runs from init to the destructor, also while the centre is empty, hence the test.
// Whoever removes the model must set model_ to null as well.
void PetMagicArrayUI::animUpdate(float seconds) {
    if (model_)
        model_->updateFrame(seconds);
}

// Nothing else is read from an accepted call: the array asked for next shows its result.
void PetMagicArrayUI::onCalled(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    reqMagicArrayInfo();
}

// Reads the answer into a new object, so that array_ is replaced by a complete answer or not at
// all.
void PetMagicArrayUI::onArray(NetPackage& package) {
    if (!package.succeeded()) {
        showRefusal(package);
        return closeNetWait();
    }
    auto reply = std::make_unique<PetMagicArrayInfoResponse>();
    reply->read(package);
    // A broken answer says nothing of the array: what is shown stays.
    if (package.truncated())
        return closeNetWait();
    // The old records go only after nothing points at them.
    mainCard_ = nullptr;
    array_ = std::move(reply);
    // Has to follow the swap directly: until the redraw sets them anew, the user data of the
    // centre and of the assist places still lead to the cards of the answer just dropped.
    showMagicArray();
    closeNetWait();
}

void PetMagicArrayUI::onAdded(NetPackage& package) {
    if (!package.succeeded()) {
        showRefusal(package);
        return closeNetWait();
    }
    reqMagicArrayInfo();
}

// Draws from array_ alone and may be called again at any time; before the first answer it does
// nothing.
void PetMagicArrayUI::showMagicArray() {
    if (!array_)
        return;
    showLines();
    if (array_->hasMain == 1)
        showMain();
    else
        showNoMain();
    showAssists();
    showSkills();
}

void PetMagicArrayUI::showLines() {
    Layout::Component* holder = layout_.find("hzjc");
    if (!holder)
        return;
    holder->removeAllChildren();
    float y = kLinesTop;
    for (const std::string& line : array_->lines) {
        if (line.empty())
            continue;
        auto* view = TextShow::node(int(holder->getContentSize().width), 0, qv::COLOR_BLACK);
        view->setText(line, rgb::kWhite, qv::TextAnchor::Left);
        view->setPosition(0, y);
        holder->addChild(view);
        y += view->getContentSize().height + kLineGap;
    }
}

// Replaces the model, its two titles and the figures beside it. The titles are children of the
// model, so removing the model by its tag takes them away too.
void PetMagicArrayUI::showMain() {
    PetCardInfo& card = array_->mainCard;
    mainCard_ = &card;
    layout_.hide("d5");
    Layout::Component* stage = layout_.find("k5");
    if (stage) {
        stage->removeChildByTag(kCardTag);
        // The old model has just been removed, and animUpdate must not step it any more.
        model_ = nullptr;
        SpriteExt1* model = SpriteExt1::spriteWithNULL(nullptr);
        // The id is padded to six digits, for the folder and for the animation name: 123 gives
        // actor_000123.
        const std::string name = qv::stringFormat("{0%06d}", int(card.figureId));
        const std::string file = "g2d/actor/actor_" + name + "/output/actor.bin";
        model->loadAnimation(file, name, true, false, kModelLoadLevel);
        model->setAction(0, true);
        const engine::Size size = stage->getContentSize();
        model->setPosition(size.width * 0.5f, size.height * 0.8f);
        model->setTag(kCardTag);
        stage->addChild(model);
        stage->setUserData(&card);
        model_ = model;

        // The top edge of the figure, from which both titles are placed. With the top at -150 and
        // a name 18 high, the name stands at -170 and the series line at -190.
        const float top = model->getVisibleBounds().y1;
        const std::string title = qv::stringFormat(text(kMainTitle), "Lv." + std::to_string(card.level),
                                                   markupColour(petCardNameColor(card)), card.name);
        auto* first = TextShow::node(kTitleWidth, 0, qv::COLOR_BLACK);
        first->setAnchorPoint({0.5f, 0.5f});
        // This title carries the name's colour as markup inside the text; the series line below is
        // plain and gets its colour as an argument.
        first->addText(title, qv::TextAnchor::Center);
        first->setPosition(0, top - kTitleGap);
        model->addChild(first, kTitleZ);
        auto* second = TextShow::node(kTitleWidth, 0, qv::COLOR_BLACK);
        second->setAnchorPoint({0.5f, 0.5f});
        second->setText(card.seriesText, petCardSeriesColor(card), qv::TextAnchor::Center);
        const float gap = float(int(first->getContentSize().height + kLineGap));
        // Layouts count y downward: the series line stands over the name, clear of the figure.
        second->setPosition(0, top - kTitleGap - gap);
        model->addChild(second, kTitleZ);
    }
    layout_.show("g5", "h5");
    layout_.setNumber("I5", card.rating);
    layout_.setText("j5", qv::stringFormat("{0%d}-{1%d}", int(card.rangeLow), int(card.rangeHigh)));
    // Takes away the notice that showNoMain writes here.
    layout_.setText("e5", "");
}

// The counterpart of showMain: clears what that one wrote and shows the slot with the plus. With
// mainCard_ null, touches on the centre model and on the skill icons do nothing.
void PetMagicArrayUI::showNoMain() {
    if (Layout::Component* stage = layout_.find("k5")) {
        stage->removeChildByTag(kCardTag);
        stage->setUserData(nullptr);
    }
    model_ = nullptr;
    mainCard_ = nullptr;
    layout_.show("d5");
    layout_.hide("g5", "h5");
    layout_.setText("e5", kNoMain);
    layout_.setText("I5", "");
    layout_.setText("j5", "");
}

// Works in three passes: empty the places, put each card in its place, then give the places still
// without a card a plus and the notice. The last pass tells an empty place by the missing kCardTag
// child.
void PetMagicArrayUI::showAssists() {
    for (int number = 1; number <= kPlaces; ++number)
        if (Layout::Component* place = layout_.find(numbered("d", number))) {
            // The user data goes together with the cell, as touchPlace reads the card from it.
            removeEveryChild(*place);
            place->setUserData(nullptr);
        }
    PetCardUI* collection = PetCardUI::getInstance(true);
    for (PetCardInfo& card : array_->assistCards) {
        if (collection)
            collection->refreshPetCard(&card);
        // A place the array lacks shows the card nowhere.
        if (card.arraySlot < 1 || card.arraySlot > uint32_t(kPlaces))
            continue;
        // From here the slot is 1 to 4; a card with slot 0 or 5 was refreshed in the collection
        // but is not drawn.
        const int number = int(card.arraySlot);
        layout_.setText(numbered("c", number), "Lv." + std::to_string(card.level));
        layout_.setText(numbered("f", number), card.name, petCardNameColor(card));
        layout_.setText(numbered("e", number), card.seriesText, petCardSeriesColor(card));
        Layout::Component* place = layout_.find(numbered("d", number));
        if (!place)
            continue;
        // If two cards name the same place, the later one replaces the cell, the texts and the
        // user data of the earlier.
        removeEveryChild(*place);
        ItemShow* cell = petCardCell(card, place->getContentSize(), false);
        cell->setTag(kCardTag);
        place->addChild(cell);
        place->setUserData(&card);
    }
    for (int number = 1; number <= kPlaces; ++number) {
        Layout::Component* place = layout_.find(numbered("d", number));
        if (!place || place->getChildByTag(kCardTag))
            continue;
        // Emptied as texts: what a card that has left the place wrote there goes with it.
        layout_.setText(numbered("c", number), "");
        layout_.setText(numbered("f", number), "");
        layout_.setText(numbered("e", number), text(kEmptyPlace), rgb::kWhite);
        addPlus(place);
    }
}

// Skills fill the icons in the order of the answer: icon 1 shows skills[0]. With two skills, icons
// 3 and 4 are emptied, tagged kNoSkill and lose their level text.
void PetMagicArrayUI::showSkills() {
    for (int number = 1; number <= kPlaces; ++number) {
        Layout::Component* icon = layout_.find(numbered("j", number));
        if (!icon)
            continue;
        const std::string level = numbered("skilllevel", number);
        // The level text is optional in the layout, so each use of it is guarded.
        const bool hasLevel = layout_.find(level) != nullptr;
        removeEveryChild(*icon);
        if (array_->skills.size() < size_t(number)) {
            icon->setTag(kNoSkill);
            if (hasLevel)
                layout_.hide(level);
            continue;
        }
        const PetMagicSkillInfo& skill = array_->skills[size_t(number - 1)];
        if (hasLevel) {
            layout_.setText(level, qv::stringFormat("{0%d}/{1%d}", int(skill.level), int(skill.maxLevel)));
            layout_.show(level);
        }
        // Level 0 takes the grey picture; any other level takes the coloured one.
        const char* folder = skill.level != 0 ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png";
        place(icon,
              upright(ui::UIResourcesManage::create(qv::stringFormat(folder, int(skill.iconId)), false)));
        // The tag carries the skill id to touchSkill, which casts it back.
        icon->setTag(int(skill.skillId));
    }
}

// Serves all five places. A place with a card asks for that card's detail, one without opens the
// picker for its number. The centre slot holds no tagged cell, as the model stands in k5, so a
// touch there leads to the picker with place 0.
void PetMagicArrayUI::touchPlace(Layout::Component& place, int number) {
    showNetWait();
    if (place.getChildByTag(kCardTag)) {
        if (const auto* card = static_cast<const PetCardInfo*>(place.getUserData()))
            return SendHandler::sendMessage(PetCardDetailRequest(card->id, kDetailOfMagicArray));
        return closeNetWait();
    }
    PetAssistSelect* picker = PetAssistSelect::create(number);
    // Without a picker no reply would end the wait opened above.
    if (!picker)
        return closeNetWait();
    openScreenAbove(*this, picker);
}

void PetMagicArrayUI::touchMain() {
    if (!array_ || array_->hasMain != 1 || !mainCard_)
        return;
    SendHandler::sendMessage(PetCardDetailRequest(mainCard_->id, kDetailOfMagicArray));
    showNetWait();
}

// The detail is asked for by card and skill together, so without a centre card there is nothing to
// open.
void PetMagicArrayUI::touchSkill(Layout::Component& icon) {
    if (!mainCard_ || icon.getTag() == kNoSkill)
        return;
    openScreenAbove(*this, PetMagicSkillDetail::create(mainCard_->id, uint32_t(icon.getTag())));
}

} // namespace quivane
