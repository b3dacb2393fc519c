// The default recharge screen as the desktop build plays it: the card lists and the card input, the amounts
// of the payment tabs, and the VIP figures.

#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/pay/RechargeCallSdkFunc.h"
#include "Classes/pay/recharge/RechargeInput.h"
#include "Classes/pay/recharge/RechargeSelect.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/VipState.h"
#include "Classes/shop/mall/Shopping.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/text/LabelAtlas.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;
using sample::Request;
using testing::HasSubstr;

// Plays the recharge screen against a sample server: a test opens it, taps layout parts by name,
// then reads the request that went out, the texts on show and the VIP figures. From the open
// screen, tapCard leads to the card input and enterCard completes a card purchase, while payTyped
// orders a typed amount on a payment tab. server.replyTo changes the answer to a later request,
// and push delivers a packet straight away, asked for or not. kKey must equal the key that the
// sample server sends at the head of its card list, because the expected passwords are scrambled
// with it here.
constexpr char kKey[] = "q7Lm2x";

class CardRechargeScreen : public InGame {
protected:
    // These figures are behind the texts that the tests expect: 300 of 500 gives "300/500", the
    // 500 - 300 = 200 missing diamonds give the hint, and level 2 makes the next one VIP 3. A test
    // that needs others sets them before it opens the screen.
    void SetUp() override {
        VipState::setCurVIPLevel(2);
        VipState::setCurVIPDiamonds(300);
        VipState::setNextVIPDiamods(500);
        InGame::SetUp();
    }

    /// From the mall's top-up button, as the player gets there, until touches act.
    void openRecharge() {
        // An ASSERT that fails in this helper returns from the helper only; the test that called
        // it runs on. The helper also hides the free function of the same name, so a test that
        // wants a second screen writes quivane::openRecharge.
        MainUI::getInstance()->goShop();
        waitForReplies();
        ASSERT_TRUE(tap("payshowarea"));
        waitForReplies();
        ASSERT_TRUE(screen());
        runFrames(CardRecharge::kFramesBeforeTouch + 2);
    }
    // Gives null while no recharge screen is open. view() dereferences the result, so it may be
    // called only when the screen is there.
    CardRecharge* screen() const { return findNode<CardRecharge>(); }
    LayoutView view() const { return LayoutView(screen()->getSurface()); }
    /// The entry of the denomination shown at that place, by its name.
    void tapCard(int index) {
        ASSERT_TRUE(tap("listBt" + std::to_string(index)));
        waitForReplies();
    }
    void enterCard(const std::string& number, const std::string& password) {
        ASSERT_TRUE(findNode<RechargeInput>());
        // Typing adds to what a field already holds, so as many backspaces as a full field can
        // need go first. This lets a test call enterCard again on an input that still shows the
        // last card.
        const std::string clear(RechargeInput::kMaxCharacters, '\b');
        tap("sr1");
        type(clear + number);
        tap("sr2");
        type(clear + password);
        // The button raises a box first, and the wait for the reply makes sense only once that box
        // is confirmed.
        tap("b1");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForReplies();
    }
    // Works only while the tab with "moneyinput" is on show. Four backspaces are enough to empty
    // the field, since it takes four characters.
    void payTyped(const std::string& amount) {
        tap("moneyinput");
        type("\b\b\b\b" + amount);
        tap("b8");
        waitForReplies();
    }
};

TEST_F(CardRechargeScreen, ListsTheCardsAndTakesAGoodOneOnce) {
    openRecharge();
    EXPECT_EQ(server.next(0x4C00).u16(), 0);
    EXPECT_TRUE(showsText("30 diamonds"));
    EXPECT_TRUE(showsText("300/500"));
    EXPECT_TRUE(showsText("Recharge 200 more diamonds for VIP 3"));
    // Each entry's words are a block of rich text as wide as the entry, over its button.
    const auto shown = find("listBt0");
    ASSERT_TRUE(shown);
    const engine::Node* entry = shown->node;
    const TextShow* words = nullptr;
    // The conditional keeps the first TextShow among the children; later ones do not replace it.
    for (engine::Node* child : entry->getChildren())
        words = words ? words : dynamic_cast<const TextShow*>(child);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->displayedText(), "10 diamonds");
    EXPECT_EQ(words->getContentSize().width, entry->getContentSize().width);
    saveScreenshot("card_recharge");

    tap("b2");
    EXPECT_TRUE(showsText("100 diamonds"));
    EXPECT_FALSE(showsText("30 diamonds"));
    // Entries are numbered from 0, so this is the second one of the tab.
    tapCard(1);
    EXPECT_TRUE(showsText("Gold card of 100"));
    saveScreenshot("card_recharge_input");

    enterCard("1234567890", "654321");
    EXPECT_TRUE(showsText("1234567890"));
    EXPECT_FALSE(showsText("654321")) << "the card's password shows only as stars";
    Request card = server.next(0x4C02);
    // Each read moves on through the packet, so the fields must be read in the order they were
    // written. A test that needs only a later field still has to read the ones before it.
    EXPECT_EQ(card.u8(), 1);
    EXPECT_EQ(card.u32(), 100u);
    EXPECT_EQ(card.string(), "1234567890");
    EXPECT_EQ(card.string(), RechargeInput::passEncode("654321", kKey));
    EXPECT_EQ(card.u16(), 0);
    EXPECT_TRUE(showsText("The card was accepted: your diamonds are on their way."));
    confirm();
    // The card's diamonds count towards the next VIP level.
    EXPECT_EQ(VipState::getCurVIPDiamonds(), 400u);
    EXPECT_TRUE(showsText("400/500"));

    // The same card again is refused: the input closes and the card screen stays.
    enterCard("1234567890", "654321");
    // The second enterCard found the input still open, so an accepted card does not close it; the
    // refusal does.
    EXPECT_EQ(warningLine(), "This card has been used already.");
    runFrames(2);
    EXPECT_FALSE(findNode<RechargeInput>());
    EXPECT_TRUE(screen());
    EXPECT_EQ(VipState::getCurVIPDiamonds(), 400u);
}

TEST_F(CardRechargeScreen, TheEntriesStandUnderTheTemplateEachItsHeightAnd15Apart) {
    // Without a list the template "bt4" is still in the pane and can be measured. The first list
    // drawn would have removed it.
    server.replyTo(0x4C00, std::vector<Packet>{});
    openRecharge();
    const engine::Node* entry = view().get("bt4");
    ASSERT_TRUE(entry);
    const engine::Point origin = entry->getPosition();
    const engine::Size size = entry->getContentSize();
    // With a template 40 high, for example, the step would be 55 and the three entries would stand
    // 0, 55 and 110 below the template's place.
    const float step = size.height + 15;
    // Whatever else the pane holds goes with the first list shown, the template too.
    qv::UIScrollView* pane = view().scrollView("money1");
    ASSERT_TRUE(pane);
    // The Ref keeps the text alive after the pane lets go of it, so that its parent can still be
    // asked for below.
    const engine::Ref<TextShow> stray(TextShow::node(100));
    pane->addComponent(stray.get());
    // The packet holds the key, then three groups in the order of the tabs b1, b2 and b3. Each
    // group is a count followed by that many entries of a value, a second number and the words.
    // Here the counts are 3, 1 and 0.
    Packet list(0x4C01);
    list.string(kKey).u8(3);
    for (const uint32_t value : {10, 30, 50})
        list.u32(value).u32(0xFFFFFF).string(std::to_string(value) + " diamonds");
    push(list.u8(1).u32(100).u32(0xFFFFFF).string("100 diamonds").u8(0));
    EXPECT_FALSE(stray->getParent());
    // Just the three entries are left, so the template went as well as the stray text.
    EXPECT_EQ(pane->getComponentCount(), 3);
    for (int index = 0; index < 3; ++index) {
        const auto shown = find("listBt" + std::to_string(index));
        ASSERT_TRUE(shown) << index;
        EXPECT_EQ(shown->node->getPosition().x, origin.x) << index;
        EXPECT_EQ(shown->node->getPosition().y, origin.y + float(index) * step) << index;
        EXPECT_EQ(shown->node->getContentSize(), size) << index;
    }
    // The entries of another type are copies from the file all the same.
    tap("b2");
    EXPECT_TRUE(showsText("100 diamonds"));
    EXPECT_FALSE(showsText("50 diamonds"));
    tap("b1");
    EXPECT_TRUE(showsText("50 diamonds"));
}

TEST_F(CardRechargeScreen, WithoutTheEntryTemplateACardTabWarns) {
    allowMissing("component \"bt4\"");
    changeFile("chongzhi/ui_chongzhi2.gui.xml", [](std::string document) {
        const std::string entry = " name=\"bt4\"";
        const size_t at = document.find(entry);
        // If the attribute is not found, the test fails here and the document goes back unchanged,
        // because replace with npos as its position would throw.
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, entry.size(), " name=\"xx\"");
    });
    openRecharge();
    // The list has come, but no tab is chosen for it.
    EXPECT_FALSE(isNetWaiting());
    EXPECT_FALSE(view().isChecked("b1"));
    tap("b1");
    EXPECT_EQ(warningLine(), "There are no cards of this kind.");
    EXPECT_FALSE(find("listBt0"));
    EXPECT_TRUE(screen());
}

TEST_F(CardRechargeScreen, ARememberedTabThatIsNoneOfTheSixSelectsNone) {
    // The remembered tab is taken up as the screen opens, so both values must be in the store
    // before that. With no tab selected the list that arrives is not drawn, and it shows only once
    // a tab is tapped.
    engine::KeyValueStore::shared().setBool("isRecharged", true);
    engine::KeyValueStore::shared().setInt("rechargeType", 9);
    openRecharge();
    for (const char* tab : {"b1", "b2", "b3", "b4", "b5", "b0"})
        EXPECT_FALSE(view().isChecked(tab)) << tab;
    EXPECT_FALSE(showsText("30 diamonds"));
    tap("b1");
    EXPECT_TRUE(showsText("30 diamonds"));
}

TEST_F(CardRechargeScreen, AHintGoesWithTheKeyboardAndComesBackOverAnEmptyField) {
    // A card field's hint is the one numbered by the field's tag: here the two fields swap theirs.
    setInFile("chongzhi/ui_chongzhi3.gui.xml", "sr1", "userTag", "2");
    setInFile("chongzhi/ui_chongzhi3.gui.xml", "sr2", "userTag", "1");
    openRecharge();
    tap("b5");
    ASSERT_TRUE(view().isVisible("tssr"));
    ASSERT_TRUE(view().isVisible("tssr1"));
    // The hint goes as soon as the field has the keyboard, before a character is typed. "tssr"
    // belongs to "moneyinput" and "tssr1" to "moneyinput1".
    tap("moneyinput");
    EXPECT_FALSE(view().isVisible("tssr"));
    EXPECT_TRUE(view().isVisible("tssr1"));
    tap("b0");
    // The keyboard moves from one field to the other here, which brings back the first field's
    // hint and hides the second's.
    tap("moneyinput1");
    EXPECT_TRUE(view().isVisible("tssr")) << "the first field lost the keyboard empty";
    EXPECT_FALSE(view().isVisible("tssr1"));
    type("25");
    tap("b5");
    tap("moneyinput");
    EXPECT_FALSE(view().isVisible("tssr"));
    EXPECT_FALSE(view().isVisible("tssr1")) << "the second field holds an amount";

    tap("b1");
    tapCard(0);
    ASSERT_TRUE(findNode<RechargeInput>());
    const LayoutView card(findNode<RechargeInput>()->getSurface());
    ASSERT_TRUE(card.isVisible("gb1") && card.isVisible("gb2"));
    // "sr1" carries tag 2 in this test, so "gb2" is its hint. Without the swap, a lookup by name
    // or by place would pass as well.
    tap("sr1");
    EXPECT_FALSE(card.isVisible("gb2"));
    EXPECT_TRUE(card.isVisible("gb1"));
    tap("sr2");
    EXPECT_TRUE(card.isVisible("gb2")) << "the first field lost the keyboard empty";
    EXPECT_FALSE(card.isVisible("gb1"));
    type("654321");
    tap("sr1");
    EXPECT_FALSE(card.isVisible("gb1")) << "the password field holds a password";
    EXPECT_FALSE(card.isVisible("gb2"));
}

// The parts that the screen finds by tag, and the pane that it shows, whatever the layout gives them.
TEST_F(CardRechargeScreen, TheFieldsAndTheVipLevelCarryTheirTags) {
    setVisibleInFile("chongzhi/ui_chongzhi2.gui.xml", "money1", false);
    openRecharge();
    EXPECT_TRUE(view().isVisible("money1"));
    const auto fieldOf = [this](const char* name) {
        // The tag is on the text field inside the layout's component, not on the component itself.
        return view().get<qv_uiedit::UETextInput>(name)->getTextField();
    };
    EXPECT_EQ(fieldOf("moneyinput")->getTag(), 1);
    EXPECT_EQ(fieldOf("moneyinput1")->getTag(), 2);
    // The level is drawn by a digit label that hangs under "lv" with tag 0; the "2" it shows is
    // the level from SetUp.
    const auto* digits = dynamic_cast<const engine::LabelAtlas*>(view().get("lv")->getChildByTag(0));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), "2");
}

TEST_F(CardRechargeScreen, ACardIsWorthWhatItsIssuerRecordedAndNeedsItsOwnPassword) {
    openRecharge();
    // Taken from the server's own record, so the later sums measure what was really credited and
    // not what the client shows.
    const uint32_t before = recordedView(server).figures.diamonds;
    // A card of 30 diamonds, passed off as one of 300, and another of 300 with a wrong password.
    tap("b3");
    tapCard(1);
    EXPECT_TRUE(showsText("300 diamonds"));
    enterCard("5550001112", "246810");
    Request card = server.next(0x4C02);
    card.u8();
    EXPECT_EQ(card.u32(), 300u) << "the face value chosen";
    confirm();
    EXPECT_EQ(recordedView(server).figures.diamonds, before + 30);

    enterCard("5550003334", "135790");
    EXPECT_EQ(warningLine(), "The card number or password is wrong.");
    // A refusal closes the input, so a card has to be chosen again before the next try. After the
    // accepted card above this was not needed.
    tapCard(1);
    enterCard("5550009999", "135791");
    EXPECT_EQ(warningLine(), "The card number or password is wrong.");
    EXPECT_EQ(recordedView(server).figures.diamonds, before + 30);
    // The first refusal had the right number with a wrong password, the second a right password
    // with a wrong number. Neither used the card up: with both right it now pays its 300, though
    // the first entry was chosen, and 30 + 300 = 330.
    tapCard(0);
    enterCard("5550003334", "135791");
    confirm();
    EXPECT_EQ(recordedView(server).figures.diamonds, before + 330);
    // The client learns of the new figures a little later than the server records them, so time
    // passes before the two are compared.
    runFor(0.5);
    EXPECT_THAT(differences(clientView(*this).figures, recordedView(server).figures), testing::IsEmpty());
}

TEST_F(CardRechargeScreen, TheCardsPasswordShowsOnlyAsStars) {
    openRecharge();
    tapCard(1);
    // The fields are typed into directly, without enterCard, so that they can be looked at before
    // the card is sent.
    tap("sr1");
    type("1234567890");
    tap("sr2");
    type("654321");
    EXPECT_TRUE(showsText("1234567890")) << "the number is no secret";
    EXPECT_FALSE(showsText("654321"));
    // One star stands for each of the six characters.
    EXPECT_TRUE(showsText("******"));
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    Request card = server.next(0x4C02);
    card.u8();
    card.u32();
    card.string();
    EXPECT_EQ(card.string(), RechargeInput::passEncode("654321", kKey)) << "what was typed is sent";
}

TEST_F(CardRechargeScreen, ACardNeedsItsNumberAndPassword) {
    openRecharge();
    tapCard(0);
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    // The number is checked before the password, so with both fields empty the box asks for the
    // number alone.
    EXPECT_EQ(confirmText(), "Type the card's number.");
    confirm();
    tap("sr1");
    type("1234567890");
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Type the card's password.");
    EXPECT_FALSE(server.received(0x4C02));

    // The box is not the screen's: it stays when a late refusal closes the screen beneath it.
    confirm();
    // The request is sent but gets no answer, which leaves this input with a card outstanding.
    server.replyTo(0x4C02, std::vector<Packet>{});
    tap("sr2");
    type("654321");
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    ASSERT_TRUE(server.received(0x4C02));
    // Long enough for the wait to run out, so that touches get through again. The card stays
    // outstanding all the same, and that is why the refusal pushed later still closes the input.
    runFor(21);
    ASSERT_FALSE(isNetWaiting());
    tap("sr2");
    // Emptying the password makes the next tap raise the box again instead of sending a second
    // card.
    type(std::string(6, '\b'));
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    // This answers the card sent before the wait ran out, while the box about the password is on
    // show.
    push(Packet::refusal(0x4C03, "The card office is closed."));
    runFrames(2);
    EXPECT_FALSE(findNode<RechargeInput>());
    EXPECT_EQ(confirmText(), "Type the card's password.");
}

TEST_F(CardRechargeScreen, ACardsResultReachesOnlyTheInputThatSentIt) {
    openRecharge();
    tapCard(0);
    // A box of the world opens a second recharge screen over the first, and the player picks a card there.
    quivane::openRecharge(mainScreenStack());
    waitForReplies();
    runFrames(CardRecharge::kFramesBeforeTouch + 2);
    tapCard(0);
    // One input stands on each recharge screen, and both are there when the result arrives.
    ASSERT_EQ(findAll<RechargeInput>().size(), 2u);
    server.replyTo(0x4C02, Packet::refusal(0x4C03, "This card has been used already."));
    enterCard("1234567890", "654321");
    runFrames(2);
    EXPECT_EQ(findAll<RechargeInput>().size(), 1u) << "the input beneath sent nothing";
    // A result that no card asked for changes nothing.
    push(Packet::refusal(0x4C03, "The card office is closed."));
    // A 0x4C03 without a refusal reports a card as accepted, but the input that is left has sent
    // none, so no box may appear.
    push(Packet(0x4C03));
    runFrames(2);
    EXPECT_EQ(findAll<RechargeInput>().size(), 1u);
    EXPECT_EQ(confirmText(), "") << "nor is a card accepted";
}

TEST_F(CardRechargeScreen, TheCardFieldsTakeThirtyCharactersEach) {
    openRecharge();
    tapCard(0);
    // That is 31 characters, so the last "1" is dropped from both fields. The password is cut
    // before it is scrambled, which is why the expected value encodes only the first 30.
    const std::string typed = "1234567890123456789012345678901";
    enterCard(typed, typed);
    Request card = server.next(0x4C02);
    card.u8();
    card.u32();
    EXPECT_EQ(card.string(), typed.substr(0, 30));
    EXPECT_EQ(card.string(), RechargeInput::passEncode(typed.substr(0, 30), kKey));
}

TEST_F(CardRechargeScreen, APaymentTabAsksForAnOrderOfAnAmountFrom1To1000) {
    openRecharge();
    tap("b5");
    EXPECT_TRUE(isShown("moneyinput"));
    // The card entries go with the pane's scroll view; the pane itself stays.
    EXPECT_FALSE(isShown("listBt0"));
    // The name "money1" leads to two things: scrollView gives the view inside, which is hidden on
    // a payment tab, and find gives the pane around it, which is not.
    EXPECT_FALSE(view().scrollView("money1")->isVisible());
    EXPECT_TRUE(view().find("money1")->isVisible());
    // One amount below the range, one above it and one with a letter; each is stopped on the
    // client, so no order may reach the server.
    for (const char* refused : {"0", "1001", "1a"}) {
        payTyped(refused);
        EXPECT_EQ(warningLine(), "Type an amount from 1 to 1000.") << refused;
    }
    EXPECT_FALSE(server.received(0x4C12));
    runFor(4);

    payTyped("30");
    Request order = server.next(0x4C12);
    EXPECT_EQ(order.u32(), 30u);
    EXPECT_EQ(order.u16(), 0);
    // The desktop shell has no payment class: the hand-off is logged and nothing else happens.
    EXPECT_THAT(logged(), HasSubstr("Alipay.doAliPay()"));
    // The tab is remembered once an order is made from it, and the reopening at the end of this
    // test relies on that.
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("rechargeType"), CardRecharge::kAlipayTab);
    // The field takes four characters: a fifth is dropped.
    payTyped("00305");
    // "00305" is cut to "0030", which is 30. Had the fifth character been kept, the order would
    // have been for 305, also a valid amount, so the number sent tells the two apart.
    EXPECT_EQ(server.next(0x4C12).u32(), 30u);

    // A fixed amount pays only from a button named "bt_money" and its own tag.
    view().get("bt_money6")->setUEUserTag(5);
    tap("bt_money6");
    runFrames(2);
    EXPECT_FALSE(server.received(0x4C12));
    view().get("bt_money6")->setUEUserTag(6);
    tap("bt_money6");
    waitForReplies();
    EXPECT_EQ(server.next(0x4C12).u32(), 500u);
    // A refused order only shows its message and the screen stays, whereas a refused card list
    // closes it.
    server.replyTo(0x4C12, Packet::refusal(0x4C13, "The payment service is closed."));
    tap("bt_money1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The payment service is closed.");
    EXPECT_TRUE(screen());

    // The next opening starts on the tab that paid.
    tap("close");
    runFrames(2);
    ASSERT_FALSE(screen());
    ASSERT_TRUE(tap("payshowarea"));
    waitForReplies();
    EXPECT_TRUE(isShown("moneyinput"));
}

TEST_F(CardRechargeScreen, UmpayAndMO9ShowTheirOwnAmountsAndAskForTheirOwnOrders) {
    // Both methods write to the same list, each with its own prefix, so the list shows which one
    // was called and in what order.
    std::vector<std::string> paid;
    host.shell().define(RechargeCallSdkFunc::kClass, "doUmPay",
                        [&paid](std::string order, std::string signature) {
                            paid.push_back("Umpay " + order + " " + signature);
                        });
    host.shell().define(RechargeCallSdkFunc::kClass, "doMO9Pay",
                        [&paid](std::string order) { paid.push_back("MO9 " + order); });
    openRecharge();
    tap("b4");
    EXPECT_TRUE(view().isChecked("b4"));
    EXPECT_FALSE(view().isChecked("b1"));
    EXPECT_TRUE(view().isVisible("money"));
    EXPECT_FALSE(view().isVisible("money0"));
    EXPECT_FALSE(view().scrollView("money1")->isVisible());
    tap("bt_money2");
    waitForReplies();
    Request umpay = server.next(0x4C14);
    EXPECT_EQ(umpay.u32(), 30u);
    EXPECT_EQ(umpay.u16(), 0);
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("rechargeType"), CardRecharge::kUmpayTab);

    tap("b0");
    EXPECT_FALSE(view().isVisible("money"));
    EXPECT_TRUE(view().isVisible("money0"));
    EXPECT_FALSE(view().scrollView("money1")->isVisible());
    tap("moneyinput1");
    type("\b\b\b\b1001");
    tap("b10");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Type an amount from 1 to 1000.");
    EXPECT_FALSE(server.received(0x4C19));
    tap("moneyinput1");
    // The backspaces take away the refused 1001 that is still in the field. Leading zeros are
    // allowed, and 0042 is sent as 42.
    type("\b\b\b\b0042");
    tap("b10");
    waitForReplies();
    Request mo9 = server.next(0x4C19);
    EXPECT_EQ(mo9.u32(), 42u);
    EXPECT_EQ(mo9.u16(), 0);
    EXPECT_EQ(mo9.string(), "CN");
    EXPECT_EQ(mo9.string(), "CNY");
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("rechargeType"), CardRecharge::kMO9Tab);
    // Two hand-offs for three tries: the amount of 1001 never came as far as the shell.
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_THAT(paid[0], testing::StartsWith("Umpay T"));
    EXPECT_THAT(paid[0], testing::EndsWith(" amount=30"));
    EXPECT_THAT(paid[1], testing::StartsWith("MO9 T"));

    tap("b1");
    EXPECT_TRUE(view().scrollView("money1")->isVisible());
    EXPECT_FALSE(view().isVisible("money"));
    EXPECT_FALSE(view().isVisible("money0"));
}

TEST_F(CardRechargeScreen, ACardTabChosenBeforeTheListWarnsAndIsNotDrawnAgainForTheSameTab) {
    server.replyTo(0x4C00, std::vector<Packet>{});
    openRecharge();
    // The wait for the list holds the player's touches back; the tab is chosen as its toggle would.
    ASSERT_TRUE(isNetWaiting());
    // Tabs are numbered from 0 here, so this is "b1".
    screen()->setToggleButtonSelect(0);
    EXPECT_EQ(warningLine(), "There are no cards of this kind.");
    // Nothing is remembered, so the list selects the first card tab, which is already the one on show.
    push(Packet(0x4C01)
             .string("k")
             .u8(1)
             .u32(10)
             .u32(0xFFFFFF)
             .string("10 diamonds")
             .u8(1)
             .u32(100)
             .u32(0xFFFFFF)
             .string("100 diamonds")
             .u8(0));
    EXPECT_TRUE(view().isChecked("b1"));
    EXPECT_FALSE(showsText("10 diamonds"));
    // Entries are drawn when the tab changes. Going to "b2" and later back to "b1" is what brings
    // up the words of the first tab.
    tap("b2");
    EXPECT_TRUE(showsText("100 diamonds"));
    // The third group of the list has a count of 0, so the tab warns and draws nothing over the
    // entries of "b2".
    tap("b3");
    EXPECT_EQ(warningLine(), "There are no cards of this kind.");
    EXPECT_TRUE(showsText("100 diamonds")) << "the entries before stay";
    tap("b1");
    EXPECT_TRUE(showsText("10 diamonds"));
    EXPECT_FALSE(showsText("100 diamonds"));
}

TEST_F(CardRechargeScreen, AnOrderGoesOnlyFromTheScreenThatAskedForIt) {
    int payments = 0;
    host.shell().define(RechargeCallSdkFunc::kClass, "doAliPay",
                        [&payments](std::string, std::string) { ++payments; });
    openRecharge();
    tap("b5");
    // A box of the world opens a second recharge screen over the first.
    quivane::openRecharge(mainScreenStack());
    waitForReplies();
    runFrames(CardRecharge::kFramesBeforeTouch + 2);
    tap("b5");
    tap("bt_money1");
    waitForReplies();
    EXPECT_TRUE(server.received(0x4C12));
    // Both screens are on the same payment tab, so a reply taken by each of them would have
    // counted 2.
    EXPECT_EQ(payments, 1);

    // A short order starts nothing.
    server.replyTo(0x4C12, Packet(0x4C13).string("only one"));
    tap("bt_money1");
    waitForReplies();
    EXPECT_EQ(payments, 1);
}

TEST_F(CardRechargeScreen, EachOrderReplyAnswersItsOwnRequest) {
    std::vector<std::string> paid;
    host.shell().define(RechargeCallSdkFunc::kClass, "doAliPay",
                        [&paid](std::string order, std::string) { paid.push_back(order); });
    // With no automatic reply, the test decides when each order is answered.
    server.replyTo(0x4C12, std::vector<Packet>{});
    openRecharge();
    tap("b5");
    tap("bt_money1");
    // The wait has to run out first, because it holds touches back and the second tap would be
    // lost.
    runFor(21);
    ASSERT_FALSE(isNetWaiting()) << "the first order's wait ran out";
    tap("bt_money6");
    EXPECT_TRUE(isNetWaiting());
    // The late reply answers the first order, and the second order still gets its own.
    push(Packet(0x4C13).string("first").string("a"));
    push(Packet(0x4C13).string("second").string("b"));
    EXPECT_THAT(paid, testing::ElementsAre("first", "second"));
    // Two requests have had their two replies, so nothing is outstanding that this third one could
    // answer.
    push(Packet(0x4C13).string("unasked").string("c"));
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(CardRechargeScreen, OneFrameCountGatesTheTouchesOfEveryRechargeScreen) {
    openRecharge();
    CardRecharge* first = screen();
    ASSERT_TRUE(first->isEnable());
    quivane::openRecharge(mainScreenStack());
    runFrames(1);
    EXPECT_FALSE(first->isEnable()) << "a new screen starts the count again for all";
    // The first screen has been open far longer than this, yet it takes touches again only when
    // the restarted count is through.
    runFrames(CardRecharge::kFramesBeforeTouch);
    EXPECT_TRUE(first->isEnable());
}

TEST_F(CardRechargeScreen, TheVipFiguresFollowTheServer) {
    // The unanswered order keeps a wait open, which shows below that even a packet on another
    // subject closes it.
    server.replyTo(0x4C12, std::vector<Packet>{});
    openRecharge();
    tap("b5");
    tap("bt_money1");
    ASSERT_TRUE(isNetWaiting());
    const auto full = view().get("qian1");
    ASSERT_TRUE(full);
    // The bar that is sized is cut to its bounds, whatever it was before.
    full->setClipBounds(false);
    VipState::setCurVIPLevel(3);
    VipState::setCurVIPDiamonds(500);
    VipState::setNextVIPDiamods(1000);
    push(Packet(0x5608).u8(10).u8(3).u32(500).u32(1000));
    EXPECT_FALSE(isNetWaiting()) << "every reply closes the wait";
    EXPECT_TRUE(showsText("500/1000"));
    EXPECT_TRUE(showsText("Recharge 500 more diamonds for VIP 4"));
    // 500 of 1000 is half, and half of the bar's whole width of 300 is 150.
    EXPECT_EQ(int(full->getWidth()), 150);
    EXPECT_TRUE(full->isClipBounds());
    saveScreenshot("card_recharge_vip");

    VipState::setCurVIPDiamonds(1200);
    // Forgetting what was sent so far makes sure that a 0x5600 found below was caused by this
    // redraw.
    server.forgetRequests();
    push(Packet(0x5608).u8(10).u8(3).u32(1200).u32(1000));
    // 1200 of 1000 would be 360 wide, but the bar stops at its whole width.
    EXPECT_EQ(int(full->getWidth()), 300);
    EXPECT_TRUE(showsText("You have reached the highest VIP level."));
    // The VIP screen made for the redraw asks for its figures, and is gone once the frame is over.
    EXPECT_TRUE(server.received(0x5600));
    runFrames(2);
    EXPECT_FALSE(QVVipMainScene::getInstance(false));
    EXPECT_TRUE(screen()) << "the recharge screen stays";
}

TEST_F(CardRechargeScreen, WithoutANextLevelOnlyTheDiamondsAreWritten) {
    openRecharge();
    const auto bar = view().get("qian1");
    ASSERT_TRUE(bar);
    // The bar was already sized for 300 of 500 when the screen opened; this is the width that must
    // survive.
    const int drawn = int(bar->getWidth());
    ASSERT_TRUE(showsText("Recharge 200 more diamonds for VIP 3"));

    VipState::setCurVIPDiamonds(900);
    // A next figure of 0 means that there is no next level. Neither a share for the bar nor a
    // missing amount can be worked out from it, so only "900/0" is written.
    VipState::setNextVIPDiamods(0);
    push(Packet(0x5608).u8(10).u8(2).u32(900).u32(0));
    EXPECT_TRUE(showsText("900/0"));
    EXPECT_FALSE(showsText("more diamonds for VIP")) << "the hint from before goes";
    EXPECT_FALSE(showsText("You have reached the highest VIP level."));
    EXPECT_EQ(int(bar->getWidth()), drawn) << "the bar is not sized again";
}

TEST_F(CardRechargeScreen, OpenedWithoutANextLevelTheBarStaysAsTheLayoutHasIt) {
    // Replaces the 500 from SetUp before the screen opens, so the bar is not sized during the
    // opening.
    VipState::setNextVIPDiamods(0);
    openRecharge();
    const auto bar = view().get("qian1");
    ASSERT_TRUE(bar);
    const int whole = int(bar->getWidth());
    EXPECT_TRUE(showsText("300/0"));
    EXPECT_FALSE(showsText("more diamonds for VIP"));
    EXPECT_FALSE(bar->isClipBounds()) << "only a bar that is sized is cut to its bounds";

    // Its whole is the width it has when it is first sized.
    VipState::setNextVIPDiamods(600);
    push(Packet(0x5608).u8(10).u8(2).u32(300).u32(600));
    // 300 of 600 is half of the width read from the layout.
    EXPECT_EQ(int(bar->getWidth()), whole / 2);
    EXPECT_TRUE(bar->isClipBounds());
}

TEST_F(CardRechargeScreen, APushedStandingRedrawsTheVipScreenBeneath) {
    tap("nk2");
    ASSERT_TRUE(waitFor("8"));
    tap("8");
    waitForReplies();
    // With false the call only looks for the VIP screen; it does not make one.
    ASSERT_TRUE(QVVipMainScene::getInstance(false));
    quivane::openRecharge();
    waitForReplies();
    ASSERT_TRUE(screen());
    EXPECT_EQ(textOf("cztx"), "Recharge 200 more diamonds for VIP 3");

    // The test leaves VipState alone here, so the new texts come from the packet: 1000 - 520 = 480
    // diamonds are missing, and level 3 makes the next one VIP 4.
    push(Packet(0x5608).u8(10).u8(3).u32(520).u32(1000));
    EXPECT_TRUE(showsText("520/1000"));
    EXPECT_EQ(textOf("cztx"), "Recharge 480 more diamonds for VIP 4");
    // This text, with spaces around the stroke, belongs to the VIP screen beneath; the recharge
    // screen writes "520/1000".
    EXPECT_EQ(textOf("vipexp2"), "520 / 1000");
}

TEST_F(CardRechargeScreen, WithoutACardListTheScreenOffersToClose) {
    server.replyTo(0x4C00, std::vector<Packet>{});
    MainUI::getInstance()->goShop();
    waitForReplies();
    ASSERT_TRUE(tap("payshowarea"));
    // Outlasts the wait for the list, after which the box appears.
    runFor(61);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The list of cards did not come. Try again later.");
    // The box leaves no choice but to confirm, and confirming closes the recharge screen.
    EXPECT_FALSE(PopUpNode::getInstance()->getShownPopUp()->getCancelButton()->isVisible());
    confirm();
    runFrames(2);
    EXPECT_FALSE(screen());
}

TEST_F(CardRechargeScreen, TheCardListIsTakenOnceAndARefusedOneClosesTheScreen) {
    // Built once and pushed twice: first to a screen that already has its list, then with no
    // screen open at all.
    const Packet other =
        Packet(0x4C01).string("k").u8(1).u32(999).u32(0xFFFFFF).string("999 diamonds").u8(0).u8(0);
    openRecharge();
    push(other);
    // Going to another tab and back forces the entries to be drawn again, which would show the
    // second list if it had been taken.
    tap("b2");
    tap("b1");
    EXPECT_TRUE(showsText("30 diamonds"));
    EXPECT_FALSE(showsText("999 diamonds"));
    tap("close");
    runFrames(2);
    ASSERT_FALSE(screen());
    push(other);

    server.replyTo(0x4C00, Packet::refusal(0x4C01, "Cards are not sold today."));
    ASSERT_TRUE(tap("payshowarea"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Cards are not sold today.");
    runFrames(2);
    EXPECT_FALSE(screen());
}

TEST_F(CardRechargeScreen, WithoutItsLayoutNoScreenOpens) {
    loseFile("chongzhi/ui_chongzhi2.gui.xml");
    MainUI::getInstance()->goShop();
    waitForReplies();
    ASSERT_TRUE(tap("payshowarea"));
    waitForReplies();
    EXPECT_FALSE(screen());
    // The layout is needed before the list is asked for, so nothing is sent and the mall stays
    // where it was.
    EXPECT_FALSE(server.received(0x4C00));
    EXPECT_TRUE(findNode<Shopping>());
}

TEST_F(CardRechargeScreen, TouchesWaitForTheFirstFrames) {
    MainUI::getInstance()->goShop();
    waitForReplies();
    ASSERT_TRUE(tap("payshowarea"));
    // The opening is written out here because the helper would already run through the frames in
    // which touches are ignored.
    runFrames(1);
    tap("close");
    runFrames(2);
    EXPECT_TRUE(screen());
    runFrames(CardRecharge::kFramesBeforeTouch);
    tap("close");
    runFrames(2);
    EXPECT_FALSE(screen());
}

TEST_F(CardRechargeScreen, TheChoiceOfWaysOpensOnlyTheRechargeScreen) {
    openScreen(RechargeSelect::node());
    runFrames(2);
    // These two ways open nothing; only "b1" leads to the recharge screen, and closing that
    // returns to the choice.
    tap("b2");
    tap("b3");
    runFrames(2);
    EXPECT_FALSE(screen());
    tap("b1");
    waitForReplies();
    ASSERT_TRUE(screen());
    runFrames(CardRecharge::kFramesBeforeTouch + 2);
    tap("close");
    runFrames(2);
    EXPECT_FALSE(screen());
    EXPECT_TRUE(findNode<RechargeSelect>());
}

TEST(CardRechargeAmounts, TakeDigitsFrom1To1000) {
    // The value counts, not the length: "0001" is 1 and is taken. Empty text, a letter and a minus
    // sign are refused, and so is a number too long for 32 bits.
    for (const auto& [amount, taken] :
         std::initializer_list<std::pair<const char*, bool>>{{"1", true},
                                                             {"0001", true},
                                                             {"1000", true},
                                                             {"0", false},
                                                             {"1001", false},
                                                             {"", false},
                                                             {"12a", false},
                                                             {"-5", false},
                                                             {"99999999999", false}}) {
        EXPECT_EQ(CardRecharge::checkInput(amount), taken) << amount;
    }
}

// Each byte grows by the key's byte modulo 15 plus 49, and the sum is kept to one byte. The result
// is as long as the password, whatever the key's length.
TEST(CardPasswords, AreScrambledByteByByteWithTheKey) {
    EXPECT_EQ(RechargeInput::passEncode("secret", ""), "secret");
    // 14 mod 15, plus 49: each byte gains 63.
    EXPECT_EQ(RechargeInput::passEncode("AB", "\x0e"), "\x80\x81");
    // The key repeats from its start, and 207 + 0 + 49 wraps to a zero byte.
    EXPECT_EQ(RechargeInput::passEncode("\xc8\xcf\x01", std::string("\x0f\x00", 2)),
              std::string("\xf9\x00\x32", 3));
    EXPECT_EQ(RechargeInput::passEncode("ab", "longer key").size(), 2u);
}

} // namespace
} // namespace test
