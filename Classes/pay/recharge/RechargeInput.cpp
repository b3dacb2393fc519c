/*
 * Collects a card's number and password, has the player confirm, and submits them to the game
 * server. The page is set up with the card chosen beforehand; `submit` checks that both fields are
 * filled and opens the confirmation, whose OK runs `send`. That registers `onResult` for one
 * reply, sends the message that fits the channel and shows the net wait, which the reply ends.
 * Beside this, the input callbacks hide and restore the hint over each field.
 */
#include "Classes/pay/recharge/RechargeInput.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr TextId kNoNumber{TextFile::Menu, 183};
constexpr TextId kNoPassword{TextFile::Menu, 184};
constexpr TextId kReallyPay{TextFile::Menu, 186};
constexpr TextId kAccepted{TextFile::Menu, 187};

constexpr char kLayout[] = "chongzhi/ui_chongzhi3.gui.xml";
constexpr char kTitle[] = "ts1";
constexpr char kNumber[] = "sr1";
constexpr char kPassword[] = "sr2";
constexpr char kHint[] = "gb";
constexpr char kSubmit[] = "b1";

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

} // namespace

RechargeInput* RechargeInput::node(uint8_t cardType, int32_t value, const std::string& title,
                                   const std::string& scrambleKey) {
    return engine::create<RechargeInput>(cardType, value, title, scrambleKey);
}

bool RechargeInput::init(uint8_t cardType, int32_t value, const std::string& title,
                         const std::string& scrambleKey) {
    cardType_ = cardType;
    value_ = value;
    title_ = title;
    scrambleKey_ = scrambleKey;
    // The card's data is stored before this, and the title is used right after it. False here
    // makes `node` return null.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setText(kTitle, title_);
    prepare(number_, kNumber);
    prepare(password_, kPassword);
    // The card's password is a secret: it shows as it is typed only as stars, whatever the layout says.
    if (password_.input)
        password_.input->getTextField()->setPassword(true);
    layout_.onTap(kSubmit, {this, &RechargeInput::submit});
    return true;
}

void RechargeInput::prepare(Field& field, const char* name) {
    auto* component = layout_.get<qv_uiedit::UETextInput>(name);
    // A missing input leaves the field empty, and `textOf` then reads it as an empty string.
    if (!component)
        return;
    field.input = component->getTextField();
    // The input's user tag pairs it with its hint: the hint's name is the common prefix numbered
    // with that tag.
    field.hint = numbered(kHint, component->getEditUserTag());
    field.input->setMaxCharCount(kMaxCharacters);
    field.input->addIMEListener(this);
}

std::string RechargeInput::textOf(const Field& field) const {
    return field.input ? field.input->getText() : std::string();
}

void RechargeInput::submit() {
    // Only emptiness is tested here; whether the card is good is for the server to say. The number
    // is asked for first, so with both fields empty only its notice shows.
    if (textOf(number_).empty())
        return void(showNoticeBox(text(kNoNumber)));
    if (textOf(password_).empty())
        return void(showNoticeBox(text(kNoPassword)));
    boxes_.open({.text = text(kReallyPay, title_),
                 .onOk = {this, &RechargeInput::send},
                 .okCommand = "pay_ok",
                 .cancelCommand = "pay_no"});
}

void RechargeInput::send() {
    // The fields are read when the player confirms, not when the box opens.
    const std::string number = textOf(number_);
    const std::string password = passEncode(textOf(password_), scrambleKey_);
    // The result does not say which card it is about, and two recharge screens may each have a card input
    // open, one over the other: only the input that sent the card hears its result, one for each card.
    const bool channelCard = ThirdSdkMgr::isBDDKCocode();
    // Registered before the card is sent, and for the same message type that the branch below will
    // be answered with; the two choices must stay in step.
    replies_.inTurn(channelCard ? msg::RechargeBDDKReply : msg::CardRechargeSubmitReply,
                    {this, &RechargeInput::onResult});
    if (channelCard)
        SendHandler::rechargeBDDK(uint8_t(cardType_ + 1), value_, number, password, channelCode(),
                                  MainController::loginData ? MainController::loginData->token : "");
    else
        SendHandler::cardRechargeSubmit(cardType_, value_, number, password, channelCode());
    showNetWait();
}

void RechargeInput::onResult(NetPackage& package) {
    closeNetWait();
    // A refusal closes the page, while success only shows a notice and leaves it open.
    if (!package.succeeded()) {
        showRefusal(package);
        return setClosedEvent();
    }
    showNoticeBox(text(kAccepted));
}

std::string RechargeInput::passEncode(const std::string& password, const std::string& key) {
    // Also keeps the modulo below from dividing by zero.
    if (key.empty())
        return password;
    std::string scrambled(password.size(), '\0');
    for (size_t i = 0; i < password.size(); ++i) {
        // Read as unsigned, because a plain char may be negative above 127 and would change the
        // remainder.
        const auto p = static_cast<unsigned char>(password[i]);
        const auto k = static_cast<unsigned char>(key[i % key.size()]);
        // The shift lies between 49 and 63. With the key "a" (97, remainder 7) it is 56, so "12"
        // becomes "ij": 49 + 56 = 105 and 50 + 56 = 106. A sum over 255 wraps: 200 + 56 gives 0.
        scrambled[i] = static_cast<char>((p + k % 15 + 49) & 0xFF);
    }
    return scrambled;
}

const RechargeInput::Field* RechargeInput::fieldOf(const qv::UICompoment* input) const {
    for (const Field* field : {&number_, &password_}) {
        // The first test keeps a field without an input from matching a null `input`.
        if (field->input && field->input.get() == input)
            return field;
    }
    return nullptr;
}

bool RechargeInput::attachWithIME(qv::UICompoment* input) {
    if (const Field* field = fieldOf(input))
        layout_.hide(field->hint);
    return true;
}

bool RechargeInput::detachWithIME(qv::UICompoment* input) {
    // A field that still holds text keeps its hint hidden.
    if (const Field* field = fieldOf(input); field && textOf(*field).empty())
        layout_.show(field->hint);
    return true;
}

} // namespace quivane
