// Looking at another player: the description, both tabs, the model, an item's detail and the approaches.

#include "Classes/avatar/other/OtherPlayerInfo.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/Player.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/SamplePlayers.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Opens the view of another player inside a running game with a sample server, then checks what it
// shows and what it sends. A description is asked for with 0x2206 and comes as 0x2207; the view it
// opens then asks for the guild name with 0xD066, and the text of 0xD067 goes into joblv1. Touches
// on items and buttons send further requests, whose fields are read back in the order they were
// written. The tests go through the map menu, through view(), which skips that menu, or through a
// pushed hand-made answer. Replies and frames have to run before a check, since nodes are looked
// up in the live tree.
constexpr uint32_t kBrenna = 2001;
constexpr uint32_t kCorwin = 2002;
constexpr uint32_t kDara = 2003;
constexpr uint32_t kUlfar = 2004;
// approachesShown() collects in this order, so a test can compare its result with this whole list
// when all five buttons are visible.
const std::vector<std::string> kApproaches{"siliao", "xiexin", "haoyou", "zudui", "pinbi"};

// The helpers search the whole tree by layout name and do not tell one open view from another, so
// the tests with two views read through a LayoutView of each surface instead.
class OtherPlayerView : public InGame {
protected:
    /// The player menu's entry of that id.
    void tapEntry(const FunctionMenu& menu, int32_t id) {
        // The index of the entry within items(). For an id that the menu lacks, the loop stops
        // with place equal to items().size().
        size_t place = 0;
        while (place < menu.items().size() && menu.items()[place].id != id)
            ++place;
        // The rows share the name "pindao" and differ by their tag, which holds the index of the
        // entry: the third entry has place 2 and is the row tagged 2. Hidden rows are passed over.
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == "pindao" && size_t(component->getTag()) == place &&
                component->isVisible())
                return tap(*component);
        }
        // Reached when no visible row matched, as a match returns from the loop. The failure is
        // not fatal, so the test runs on to its next check.
        ADD_FAILURE() << "no entry " << id;
    }

    // Sends the request directly, without the map or the player menu, and looks for the view once
    // the replies are in. The result is null when the answer opened no view.
    OtherPlayerInfo* view(uint32_t roleId) {
        SendHandler::playerInfo(int32_t(roleId));
        waitForReplies();
        return findNode<OtherPlayerInfo>();
    }

    // Null both when the canvas is missing and when it holds no item. The widget of an empty or
    // locked slot does not carry kItemTag, so the tests find those by their type.
    ItemShow* slotWidget(int canvas) {
        engine::Node* holder = findNamed("itemshow" + std::to_string(canvas));
        return holder ? holder->getChildByTag<ItemShow>(OtherPlayerInfo::kItemTag) : nullptr;
    }

    // Takes the first component of that name and does not ask whether it is visible, so a hidden
    // button can be reached too.
    engine::Node* findNamed(const std::string& name) {
        for (auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (component->getName() == name)
                return component;
        }
        return nullptr;
    }

    std::vector<std::string> approachesShown() {
        std::vector<std::string> shown;
        for (const std::string& name : kApproaches) {
            if (isShown(name))
                shown.push_back(name);
        }
        return shown;
    }

    // A missing canvas is replaced by an empty child list, so the loop runs zero times and the
    // result is null, as it is for a canvas without a model.
    const Player* model() {
        engine::Node* canvas = findNamed("roleshow");
        for (engine::Node* child : canvas ? canvas->getChildren() : engine::ChildList()) {
            if (auto* player = dynamic_cast<Player*>(child))
                return player;
        }
        return nullptr;
    }
};

TEST_F(OtherPlayerView, APlayerTouchedOnTheMapIsShownWithBothTabsAndTheirItems) {
    tapUnit(sample::makeId(sample::kPlayerUnit, kBrenna));
    ASSERT_TRUE(waitFor("tm"));
    ASSERT_TRUE(tap("tm"));
    ASSERT_TRUE(runUntil([&] { return findNode<FunctionMenu>() != nullptr; }));
    tapEntry(*findNode<FunctionMenu>(), FunctionMenu::kViewPlayer);
    EXPECT_EQ(server.next(0x2206).u32(), kBrenna);
    waitForReplies();
    OtherPlayerInfo* info = findNode<OtherPlayerInfo>();
    ASSERT_NE(info, nullptr);
    // The guild name is not taken from the description: the view asks for it separately, and the
    // text of joblv1 below is the answer to this request.
    EXPECT_EQ(server.next(0xD066).u32(), kBrenna);
    EXPECT_EQ(textOf("mingzi"), "Brenna");
    EXPECT_EQ(textOf("joblv"), "Rogue Lv.18");
    EXPECT_EQ(textOf("joblv1"), "Dawn Watch");
    EXPECT_EQ(textOf("shili"), std::to_string(sample::thePlayer("Brenna").power()))
        << "as the power board has it";
    // Without this, a count of 0 on both sides would pass the comparison below and prove little.
    ASSERT_NE(info->response()->achievements, 0u);
    EXPECT_EQ(textOf("chengjiu"), std::to_string(info->response()->achievements));
    EXPECT_EQ(approachesShown(), kApproaches);
    const LayoutView layout(info->getSurface());
    EXPECT_TRUE(layout.isChecked("uitabview"));
    EXPECT_FALSE(layout.isChecked("uitabview1"));

    // The weapon lies in slot 1, on the sixth canvas; the fashion tab has no such slot.
    ItemShow* weapon = slotWidget(6);
    // Canvas numbers and slot numbers differ: on the equipment tab, canvas 6 holds slot 1 and
    // canvas 2 holds slot 4.
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->getPos(), 1);
    ASSERT_NE(slotWidget(2), nullptr);
    EXPECT_EQ(slotWidget(2)->getPos(), 4);
    ASSERT_NE(model(), nullptr);
    // The model wears the fashion coat while the equipment tab is shown. The same check after the
    // switch shows that the tab changes the canvases and not the model.
    EXPECT_EQ(model()->getEquipArray()[equip_slot::kFashionClothes], 23u);
    EXPECT_EQ(model()->getEquipArray()[equip_slot::kBack], 1u);
    saveScreenshot("other_player_equipment");

    tap("uitabview1");
    EXPECT_EQ(info->shownTab(), OtherPlayerInfo::kFashionTab);
    EXPECT_FALSE(layout.isChecked("uitabview"));
    EXPECT_TRUE(layout.isChecked("uitabview1"));
    // A second touch on the tab shown keeps it on.
    tap("uitabview1");
    EXPECT_TRUE(layout.isChecked("uitabview1"));
    // Canvas 6 held the weapon a moment ago, so the switch must have taken the old item widget
    // away.
    EXPECT_EQ(slotWidget(6), nullptr);
    // Canvases 6 to 9 hold a lock on the fashion tab. Their widget has no item tag, so it is found
    // among the children by type; without such a child, showsLock stays false and the check fails.
    for (int locked = 6; locked <= 9; ++locked) {
        bool showsLock = false;
        for (engine::Node* child : findNamed("itemshow" + std::to_string(locked))->getChildren()) {
            if (auto* empty = dynamic_cast<ItemShow*>(child))
                showsLock = empty->getIsLock();
        }
        EXPECT_TRUE(showsLock) << locked;
    }
    ASSERT_NE(slotWidget(3), nullptr);
    EXPECT_EQ(slotWidget(3)->getPos(), 15);
    EXPECT_EQ(model()->getEquipArray()[equip_slot::kFashionClothes], 23u);
    saveScreenshot("other_player_fashion");

    // A touch on an empty slot opens nothing; one on an item its detail, from the server's description.
    tap("itemshow1");
    // Has to stand before the touch on the coat, which does send 0x220E.
    EXPECT_FALSE(server.received(0x220E));
    tap("itemshow3");
    // The body is read in its order: role id, the item's own id, template id 501, then slot 15.
    // Moving one of these reads would shift the ones after it.
    sample::Request asked = server.next(0x220E);
    EXPECT_EQ(asked.u32(), kBrenna);
    // The coat's own id, as the description gives it.
    const auto coat =
        std::ranges::find(info->response()->items, uint16_t(15), &PlayerInfoResponse::WornItem::slot);
    // Guards the dereference of coat below: without an item in slot 15 it would be the end
    // iterator.
    ASSERT_NE(coat, info->response()->items.end());
    const sample::Id coatId = asked.id();
    EXPECT_TRUE(std::equal(coatId.begin(), coatId.end(), coat->item->unitId.getData()));
    EXPECT_EQ(asked.u32(), 501u);
    EXPECT_EQ(asked.u16(), 15u);
    waitForReplies();
    // The window and its contents are two conditions, as the detail can be open before its
    // description is there.
    EXPECT_TRUE(runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }));
    EXPECT_TRUE(showsText("Rose Coat"));
    saveScreenshot("other_player_item");
}

TEST_F(OtherPlayerView, TheApproachesAskTheServer) {
    ASSERT_NE(view(kBrenna), nullptr);
    tap("haoyou");
    // Befriending and blocking share 0x2200: a zero byte, the role id, an empty name and a last
    // byte that tells them apart, 0 for "haoyou" here and 1 for "pinbi" below.
    sample::Request befriend = server.next(0x2200);
    EXPECT_EQ(befriend.u8(), 0);
    EXPECT_EQ(befriend.u32(), kBrenna);
    EXPECT_EQ(befriend.string(), "");
    EXPECT_EQ(befriend.u8(), 0);
    waitForReplies();
    tap("haoyou");
    // The second request for the same player still goes out; it is the server's answer that says
    // she is already listed.
    server.next(0x2200);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Brenna is on that list already.");

    tap("zudui");
    EXPECT_EQ(server.next(0xD014).u32(), kBrenna);
    tap("pinbi");
    sample::Request block = server.next(0x2200);
    EXPECT_EQ(block.u8(), 0);
    EXPECT_EQ(block.u32(), kBrenna);
    EXPECT_EQ(block.string(), "");
    EXPECT_EQ(block.u8(), 1);
}

TEST_F(OtherPlayerView, APrivateChatAndAMailGoToThePlayerShown) {
    OtherPlayerInfo* info = view(kBrenna);
    ASSERT_NE(info, nullptr);
    tap("siliao");
    runFrames(2);
    ChatRoomUI* chat = ChatRoomUI::getInstance();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->sendChannel(), ChatRoomUI::kPrivate);
    EXPECT_TRUE(showsText("[To Brenna]"));
    // Comparing pointers shows that the same view is still open, not that a new one has replaced
    // it.
    EXPECT_EQ(findNode<OtherPlayerInfo>(), info) << "the window opens above the view";
    tap("close");
    runFrames(4);
    // The chat has to be gone before the next touch, as it lay above the view and its buttons.
    ASSERT_EQ(ChatRoomUI::getInstance(), nullptr);

    tap("xiexin");
    runFrames(2);
    MailMenuUI* mail = MailMenuUI::getInstance();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->currentPage(), MailMenuUI::kCompose);
    ASSERT_NE(mail->getMailInputUI(), nullptr);
    EXPECT_EQ(mail->getMailInputUI()->receiverName(), "Brenna");
    // The bag beside the mail opens its details on the view's chain.
    ASSERT_NE(mail->getMailInputUI()->getPacksack(), nullptr);
    // The same chain object is expected, not merely one like it.
    EXPECT_EQ(mail->getMailInputUI()->getPacksack()->getMenuMange(), info->getControllerMenuManage());
}

/// A screen that closes when it is asked to.
struct Above : MenuController {
    // Closing at once turns getClosed() into a record of having been asked, which the next test
    // reads.
    void setClosedEvent() override { setClosed(); }
};

TEST_F(OtherPlayerView, APrivateChatClosesWhatLiesAboveAChatWindowOnlyInTheViewsOwnChain) {
    // The chat window beneath, in the view's chain: the screen above it is asked to close.
    GameScene::getInstance()->showChatRoom(0);
    runFrames(2);
    ASSERT_NE(ChatRoomUI::getInstance(), nullptr);
    // The reference keeps the screen alive after its chain has let go of it, so that getClosed()
    // can still be read.
    const engine::Ref<Above> overChat = engine::makeRef<Above>();
    openScreen(overChat.get());
    ASSERT_NE(view(kBrenna), nullptr);
    tap("siliao");
    runFrames(4);
    EXPECT_TRUE(overChat->getClosed());
    ASSERT_NE(ChatRoomUI::getInstance(), nullptr);
    EXPECT_EQ(ChatRoomUI::getInstance()->sendChannel(), ChatRoomUI::kPrivate);
    // Clears the first half's chat and view, so that the chat found below is the one placed in the
    // frame's chain.
    RoadWalker(*this).closeScreens();
    runFrames(2);

    // A chat window in a framed window's own chain is only switched: what lies above it there stays.
    auto* frame = ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kFriendsSecondMode);
    openScreen(frame);
    runFrames(2);
    ASSERT_NE(frame->getMenuManage(), nullptr);
    // The order matters: the chat goes in first, so that the next screen set in this chain lies
    // above it.
    frame->getMenuManage()->setMenuController(ChatRoomUI::node(0));
    const engine::Ref<Above> aboveElsewhere = engine::makeRef<Above>();
    frame->getMenuManage()->setMenuController(aboveElsewhere.get());
    runFrames(2);
    OtherPlayerInfo* info = view(kBrenna);
    ASSERT_NE(info, nullptr);
    tap("siliao");
    runFrames(4);
    // The counterpart of the first half, where the same touch closed the screen above the chat.
    EXPECT_FALSE(aboveElsewhere->getClosed()) << "the screen above the other chain's window";
    EXPECT_EQ(findNode<OtherPlayerInfo>(), info);
    ASSERT_NE(ChatRoomUI::getInstance(), nullptr);
    EXPECT_EQ(ChatRoomUI::getInstance()->sendChannel(), ChatRoomUI::kPrivate);
}

TEST_F(OtherPlayerView, APlayerOfAnotherNationCanOnlyBeBlockedAndAClosedOneNotEvenThat) {
    ASSERT_NE(view(kUlfar), nullptr);
    EXPECT_EQ(approachesShown(), std::vector<std::string>{"pinbi"});
    saveScreenshot("other_player_foreign");
    // The view shows the block button itself, whatever the layout gives it.
    findNamed("pinbi")->setVisible(false);
    tap("uitabview1");
    EXPECT_EQ(approachesShown(), std::vector<std::string>{"pinbi"});
    tap("close");
    runFrames(2);
    // The old view must be gone, or the next view() could find it instead of the new one.
    ASSERT_EQ(findNode<OtherPlayerInfo>(), nullptr);

    ASSERT_NE(view(kDara), nullptr);
    // Not even the block button is left, unlike for the player of another nation above.
    EXPECT_EQ(approachesShown(), std::vector<std::string>{});
    tap("close");
    runFrames(2);
    ASSERT_EQ(findNode<OtherPlayerInfo>(), nullptr);

    // His guild is his record's; the mount is ridden by the model.
    ASSERT_NE(view(kCorwin), nullptr);
    EXPECT_EQ(textOf("joblv1"), "Iron Wolves");
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(model()->getHorse(), 1);
}

TEST_F(OtherPlayerView, TheModelCarriesTheEffectsOfThePlayerOnTheMap) {
    // Supplies a template for effect 9001, which has to be loaded before the effect is created on
    // the map player.
    writeFile(writableRoot() / "effects.mpq",
              PackageBuilder()
                  .add("/g2d/project.g2d.save/objects/tavatar.obj/9001.xml",
                       "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>")
                  .build());
    ASSERT_TRUE(qv::loadFileSystem("effects.mpq"));
    Player* brenna = world().getPlayerFromRoleId(kBrenna);
    ASSERT_NE(brenna, nullptr);
    brenna->createParticleEffect(9001, int(ParticleManage::Kind::OnLayer));
    ASSERT_NE(view(kBrenna), nullptr);
    ASSERT_NE(model(), nullptr);
    ASSERT_NE(model()->getParticleManage(), nullptr);
    EXPECT_EQ(model()->getParticleManage()->saveEffectId(), brenna->getParticleManage()->saveEffectId());
    // Two players without effects would also compare equal above, so this shows that there was
    // something to carry over.
    EXPECT_FALSE(model()->getParticleManage()->isEmpty());
}

TEST_F(OtherPlayerView, AViewOpenedOverAnotherTakesItsOwnGuildName) {
    OtherPlayerInfo* first = view(kBrenna);
    ASSERT_NE(first, nullptr);
    // Set after the first view has its name. Corwin's usual answer is "Iron Wolves", so "Salt
    // Road" can come only from this reply.
    server.replyTo(0xD066, Packet(0xD067).string("Salt Road"));
    SendHandler::playerInfo(int32_t(kCorwin));
    waitForReplies();
    const std::vector<OtherPlayerInfo*> views = findAll<OtherPlayerInfo>();
    ASSERT_EQ(views.size(), 2u);
    // Picks the view that is not the first, without relying on the order in which findAll lists
    // them.
    OtherPlayerInfo* second = views[0] == first ? views[1] : views[0];
    EXPECT_EQ(LayoutView(second->getSurface()).textOf("joblv1"), "Salt Road");
    EXPECT_EQ(LayoutView(first->getSurface()).textOf("joblv1"), "Dawn Watch");
}

TEST_F(OtherPlayerView, TwoViewsWaitingAtOnceEachTakeTheGuildOfTheirOwnPlayer) {
    // Both requests go out before any reply is awaited, so two views can be waiting for a guild
    // name together. A 0xD067 body, as the neighbouring tests build it, holds just the name and no
    // role id, so the text alone cannot tell whose guild it is.
    SendHandler::playerInfo(int32_t(kBrenna));
    SendHandler::playerInfo(int32_t(kCorwin));
    waitForReplies();
    const std::vector<OtherPlayerInfo*> views = findAll<OtherPlayerInfo>();
    ASSERT_EQ(views.size(), 2u);
    for (const OtherPlayerInfo* shown : views) {
        const LayoutView layout(shown->getSurface());
        EXPECT_EQ(layout.textOf("joblv1"),
                  shown->response()->roleId == kBrenna ? "Dawn Watch" : "Iron Wolves")
            << layout.textOf("mingzi");
    }
}

TEST_F(OtherPlayerView, AnEmptyGuildNameLeavesTheLayoutsWordsAndEmptySlotsNameTheirParts) {
    server.replyTo(0xD066, Packet(0xD067).string(""));
    ASSERT_NE(view(kBrenna), nullptr);
    EXPECT_EQ(textOf("joblv1"), "None");

    // The model stands at the canvas's middle, lowered by 50.
    engine::Node* canvas = findNamed("roleshow");
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(model()->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // Y grows downwards, so adding 50 lowers the model: on a canvas of 200 by 300 it would stand
    // at (100, 200).
    EXPECT_EQ(model()->getPosition(),
              engine::Point(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2 + 50));

    // The first canvas holds fashion slot 13 on the fashion tab: empty, it names that part.
    tap("uitabview1");
    const engine::LabelTTF* caption = nullptr;
    for (engine::Node* child : findNamed("itemshow1")->getChildren()) {
        if (auto* empty = dynamic_cast<ItemShow*>(child)) {
            // Keeps the first label found, as caption is no longer replaced once it is set.
            for (engine::Node* part : empty->getChildren())
                caption = caption ? caption : dynamic_cast<engine::LabelTTF*>(part);
        }
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), PublicConst::getInstance()->equipSlotNames[13]);
    // An empty name in the table would match an empty caption above; this rules that out.
    EXPECT_FALSE(caption->getString().empty());
    EXPECT_EQ(caption->getColor(), engine::Color3::fromRgb(0x2e345d));

    // Back on the equipment tab, the fashion tab's toggle goes off again, and a second touch keeps it on.
    const LayoutView layout(findNode<OtherPlayerInfo>()->getSurface());
    // The first touch comes from the fashion tab and switches; the second falls on a toggle that
    // is already on and must not turn it off.
    for (int touch = 0; touch < 2; ++touch) {
        tap("uitabview");
        EXPECT_EQ(findNode<OtherPlayerInfo>()->shownTab(), OtherPlayerInfo::kEquipmentTab);
        EXPECT_TRUE(layout.isChecked("uitabview")) << touch;
        EXPECT_FALSE(layout.isChecked("uitabview1")) << touch;
    }
}

TEST_F(OtherPlayerView, AnItemsPopUpOpensBesideTheSlotPanelOfTheMainRoot) {
    OtherPlayerInfo* info = view(kBrenna);
    ASSERT_NE(info, nullptr);
    // The layout's root stands away from its surface.
    engine::Node* root = info->getSurface()->getMainRoot();
    // The shift makes the root's own position count. With a root at 40, a panel at 100 and a width
    // of 300, the expected value is 440; leaving out the root would give 400.
    root->setPositionX(root->getPositionX() + 40);
    tap("itemshow6");
    waitForReplies();
    auto* detail = findNode<ItemDetail>();
    ASSERT_NE(detail, nullptr);
    const engine::Node* panel = findNamed("equipshow");
    EXPECT_EQ(detail->getParaInt(),
              int32_t(root->getPositionX() + panel->getPositionX() + panel->getContentSize().width));
}

TEST_F(OtherPlayerView, ADescriptionCutShortOpensNothingAndAnItemOutsideTheSlotsHasNoCanvas) {
    // A refusal says why in red, and opens nothing either.
    push(Packet::refusal(0x2207, "Nobody of that name."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "Nobody of that name.");
    EXPECT_EQ(warningColour(), 0xff0000u);
    EXPECT_EQ(findNode<OtherPlayerInfo>(), nullptr);

    Packet longer(0x2207);
    // Announces 300 items and ends there, so reading the first of them already runs past the end
    // of the body.
    longer.u32(kBrenna).string("Brenna").u8(1).u8(11).u8(1).u32(100).u32(0).u32(0).u16(300);
    push(longer);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<OtherPlayerInfo>(), nullptr);

    Packet stray(0x2207);
    // A gender beyond the two is taken as the second; the power shows as a signed number.
    stray.u32(kBrenna).string("Brenna").u8(2).u8(11).u8(1).u32(0xFFFFFFF6).u32(0).u32(0).u16(1).u16(21);
    sample::writeItem(stray,
                      sample::Item{.templateId = 501, .id = sample::makeId(0, 7), .name = "Rose Coat"});
    stray.u16(18).u32(0).u8(0);
    push(stray);
    waitForReplies();
    OtherPlayerInfo* info = findNode<OtherPlayerInfo>();
    ASSERT_NE(info, nullptr);
    // The item is kept in the response; it is the view that finds no canvas for it.
    ASSERT_EQ(info->response()->items.size(), 1u);
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(model()->getGender(), 1);
    EXPECT_EQ(textOf("shili"), "-10");
    tap("uitabview1");
    for (int canvas = 1; canvas <= 12; ++canvas)
        EXPECT_EQ(slotWidget(canvas), nullptr) << canvas;
}

TEST_F(OtherPlayerView, WithoutItsLayoutTheViewDoesNotStayOpen) {
    loseFile("beibao/ui_chakan.gui.xml");
    // The result is not used, as the view may still be in the tree at this point; the two frames
    // after it let it go.
    view(kBrenna);
    runFrames(2);
    EXPECT_EQ(findNode<OtherPlayerInfo>(), nullptr);
    // The view gives up before it asks for the guild name.
    EXPECT_FALSE(server.received(0xD066));
}

} // namespace
} // namespace test
