// The magic array: what it draws of the server's array, the picker that fills a place or the centre, and the
// server's refusals.

#include "Classes/pet/magic/PetMagicArrayUI.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/magic/PetAssistSelect.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "tests/Classes/pet/PetCardScreens.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint64_t kEmberFox = 9001;
// Moss Turtle stands in no place at the start, so the picker lists it. It comes first there, and
// the tests rely on that when they read entry 0.
constexpr uint64_t kMossTurtle = 9002;

class MagicArray : public OnPetCardStage {
protected:
    // Opening the array sends request 0x6634. It is taken here, so that a later
    // server.next(0x6634) in a test stands for a fresh request and not for this first one.
    PetMagicArrayUI& openArray() {
        array_ = open(PetMagicArrayUI::create());
        EXPECT_NE(array_, nullptr);
        server.next(0x6634);
        waitForReplies();
        return *array_;
    }
    // Runs the change inside the server's own realm. The screen learns nothing of it until the
    // next 0x6634 is answered.
    void changeStore(const std::function<void(sample::PetCardStore&)>& change) {
        server.with([&](sample::Realm& realm) { change(sample::petCards(realm)); });
    }
    // Needs openArray() first and a name the layout has, because both pointers are followed at
    // once.
    Layout::Component& part(const std::string& name) { return *array_->layout().get(name); }
    // Looks only for the card's cell by its tag. The plus mark of an empty place is a child too,
    // but does not count as a card.
    bool holdsCard(const std::string& name) { return part(name).getChildByTag(PetMagicArrayUI::kCardTag); }
    // Finds the picker that a touch has just opened, then lets its list arrive. The list request
    // carries no data, so the place being filled is known only to the picker, through place().
    // Cards and entries can be read once this returns.
    PetAssistSelect& picker() {
        auto* found = findNode<PetAssistSelect>();
        EXPECT_NE(found, nullptr);
        EXPECT_TRUE(isEmptyRequest(server.next(0x663F)));
        waitForReplies();
        return *found;
    }
    /// Touches the picker's entry of that card.
    void choose(PetAssistSelect& from, uint64_t id) {
        // cards() and entries() run in parallel, so the index of the record is also the index of
        // the entry to touch. The loop ends with the touch, since a choice closes the picker whose
        // lists it is reading.
        for (size_t index = 0; index < from.cards().size(); ++index)
            if (from.cards()[index].id == id)
                return tap(*LayoutView(from.entries()[index]).get("nk"));
        // Reached only when no record has that id. It marks the test as failed but does not stop
        // it.
        ADD_FAILURE() << id << " is not listed";
    }

    // Set by openArray(); part() and holdsCard() read the screen through it.
    PetMagicArrayUI* array_ = nullptr;
};

TEST_F(MagicArray, ShowsTheCentreCardTheAssistsTheMagicSkillsAndTheLines) {
    // An assist place of 0 means the card stands nowhere, so this empties place 4 and leaves three
    // assists.
    changeStore([](sample::PetCardStore& store) { store.inSlot(4)->assistSlot = 0; });
    PetMagicArrayUI& array = openArray();
    EXPECT_EQ(PetMagicArrayUI::getInstance(), &array);
    ASSERT_NE(array.mainCard(), nullptr);
    EXPECT_EQ(array.mainCard()->id, kEmberFox);
    ASSERT_NE(array.model(), nullptr);
    EXPECT_EQ(array.model()->getId(), "002001") << "the figure's number as six digits";
    EXPECT_EQ(array.model()->getKey(), "g2d/actor/actor_002001/output/actor.bin");
    // "d5" is what the player touches to call a card out, so it is hidden while a card leads. The
    // hint in "e5" is empty for the same reason.
    EXPECT_FALSE(array.layout().isVisible("d5"));
    EXPECT_EQ(array.layout().textOf("I5"), "3400");
    EXPECT_EQ(array.layout().textOf("j5"), "120-160");
    EXPECT_EQ(array.layout().textOf("e5"), "");

    EXPECT_EQ(array.layout().textOf("c1"), "Lv.40");
    EXPECT_EQ(array.layout().textOf("f1"), "Cinder Wolf");
    EXPECT_EQ(array.layout().textOf("e1"), "Wild");
    EXPECT_TRUE(holdsCard("d1"));
    // The lock is a child of the card's cell, which is itself a child of the place, hence the two
    // lookups.
    EXPECT_TRUE(part("d2").getChildByTag(PetMagicArrayUI::kCardTag)->getChildByTag(kPetCardLockTag))
        << "Frost Owl is locked";
    EXPECT_FALSE(part("d1").getChildByTag(PetMagicArrayUI::kCardTag)->getChildByTag(kPetCardLockTag));
    EXPECT_FALSE(holdsCard("d4"));
    EXPECT_EQ(array.layout().textOf("c4"), "");
    EXPECT_EQ(array.layout().textOf("f4"), "");
    EXPECT_EQ(array.layout().textOf("e4"), "Empty place");
    // Exactly one child also shows that no card's cell was left behind in the empty place.
    EXPECT_EQ(part("d4").getChildren().size(), 1u) << "the plus mark";

    // The centre card of quality 7 brings two magic skills, raised by the three assists.
    EXPECT_EQ(part("j1").getTag(), 700);
    // The levels follow the number of assists. With all four places filled these two skills stand
    // at 4 and 3; with place 4 empty they stand at 3 and 2, each out of 5.
    EXPECT_EQ(array.layout().textOf("skilllevel1"), "3/5");
    EXPECT_EQ(array.layout().textOf("skilllevel2"), "2/5");
    // A canvas is tagged with the id of its skill, and -1 stands for none. The touch on "j4" below
    // depends on that tag.
    for (const char* missing : {"j3", "j4"})
        EXPECT_EQ(part(missing).getTag(), -1) << missing;
    EXPECT_FALSE(array.layout().isVisible("skilllevel3"));
    // The lines stand one below the other from 12 down, each its height and 2 below the last; the empty line
    // between them adds nothing and takes no room.
    const auto& lines = part("hzjc").getChildren();
    // An assertion, because the lines are read by index next.
    ASSERT_EQ(lines.size(), 2u) << "the empty line adds nothing";
    EXPECT_FLOAT_EQ(lines[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(lines[0]->getPositionY(), 12);
    EXPECT_FLOAT_EQ(lines[1]->getPositionY(), 12 + lines[0]->getContentSize().height + 2);
    saveScreenshot("pet-magic-array");

    tap("j4");
    EXPECT_FALSE(netWaitShown()) << "no skill stands there";
    // A touch on a filled place asks for that card's detail by id; 9005 is Cinder Wolf, which
    // stands in place 1.
    tap("d1");
    EXPECT_EQ(server.next(0x6602).u64(), 9005u);
    waitForReplies();
}

// Where the array's pictures stand: the figure in "k5", each magic skill's icon, grey before it is woken, and
// the plus mark of each empty place, all at the middle of their canvas.
TEST_F(MagicArray, TheFigureTheSkillIconsAndThePlusMarksStandInTheirCanvases) {
    PetMagicArrayUI& array = openArray();
    // The array's reply in order: a flag for the centre and its card, the number of assists, the
    // number of magic skills with their records, and the number of lines. The flag is written
    // while the arguments are worked out, so it comes before the card's block.
    sample::Packet reply(0x6635);
    sample::writePetCardBlock(reply.u8(1), storeCard(kEmberFox));
    reply.u16(0).u16(2);
    // A skill's record is its id, picture, level and highest level. Skill 700 has picture 1 at
    // level 0 of 5, so it is drawn grey; skill 701 has picture 2 at level 2, so it is drawn in
    // colour.
    reply.u32(700).u16(1).u16(0).u16(5);
    reply.u32(701).u16(2).u16(2).u16(5);
    push(reply.u16(0));
    // Nothing was requested for a pushed packet, so the test runs frames to have it handled.
    runFrames(2);

    ASSERT_NE(array.model(), nullptr);
    // In these canvases y grows downwards, so 0.8 of the height puts the figure in the lower part.
    // On a stage of 200 by 300 it would stand at 100, 240.
    const engine::Size stage = part("k5").getContentSize();
    EXPECT_FLOAT_EQ(array.model()->getPosition().x, stage.width * 0.5f);
    EXPECT_FLOAT_EQ(array.model()->getPosition().y, stage.height * 0.8f);

    // Gives the first sprite in the canvas, or null, as a canvas may hold children of other kinds.
    const auto iconOf = [&](const std::string& canvas) -> const engine::Sprite* {
        for (const engine::Node* child : part(canvas).getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child))
                return sprite;
        return nullptr;
    };
    for (const auto& [canvas, picture] :
         {std::pair{"j1", "skillicongray/1.png"}, {"j2", "skillicon/2.png"}}) {
        SCOPED_TRACE(canvas);
        const engine::Sprite* icon = iconOf(canvas);
        ASSERT_NE(icon, nullptr);
        // The expected picture is loaded through the same manager, and the textures are compared
        // by address. This works only because both loads share one texture.
        const engine::Ref<engine::Sprite> expected(ui::UIResourcesManage::create(picture, false));
        ASSERT_TRUE(expected);
        EXPECT_EQ(icon->getTexture(), expected->getTexture()) << picture;
        // The icon is flipped vertically. With its anchor in the middle the flip turns it in
        // place, so its position can still be compared with the middle of the canvas.
        EXPECT_LT(icon->getScaleY(), 0);
        EXPECT_FLOAT_EQ(icon->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(icon->getAnchorPoint().y, 0.5f);
        EXPECT_FLOAT_EQ(icon->getPosition().x, part(canvas).getContentSize().width / 2);
        EXPECT_FLOAT_EQ(icon->getPosition().y, part(canvas).getContentSize().height / 2);
    }
    EXPECT_EQ(array.layout().textOf("skilllevel1"), "0/5");
    // A skill that sleeps at level 0 keeps its id as the tag, so a touch can still open it.
    EXPECT_EQ(part("j1").getTag(), 700);

    // The reply named no assist, so "d1", which held a card a moment ago, must show its plus mark
    // again. "d5" has its mark too, though a card leads the array.
    for (const char* place : {"d1", "d4", "d5"}) {
        SCOPED_TRACE(place);
        const ui::SimpleAnimat* plus = nullptr;
        // Keeps the first animation found and passes over the rest.
        for (engine::Node* child : part(place).getChildren())
            plus = plus ? plus : dynamic_cast<const ui::SimpleAnimat*>(child);
        ASSERT_NE(plus, nullptr);
        EXPECT_FLOAT_EQ(plus->getPosition().x, part(place).getContentSize().width / 2);
        EXPECT_FLOAT_EQ(plus->getPosition().y, part(place).getContentSize().height / 2);
        EXPECT_EQ(plus->getZOrder(), 1);
    }
}

TEST_F(MagicArray, AnEmptyPlaceTakesTheCardChosenInThePicker) {
    changeStore([](sample::PetCardStore& store) {
        store.inSlot(4)->assistSlot = 0;
        // Moss Turtle is made new so that its cell has to wear the new mark beside the lock.
        store.find(kMossTurtle)->fresh = true;
    });
    PetMagicArrayUI& array = openArray();
    tap("d4");
    PetAssistSelect& pick = picker();
    EXPECT_EQ(pick.place(), 4);
    EXPECT_TRUE(pick.isVisible());
    // An assertion, since the first entries and records are read by index below.
    ASSERT_EQ(pick.cards().size(), 16u) << "every card that stands nowhere";
    const Layout::Component* model = pick.layout().find("1");
    EXPECT_FALSE(model->isVisible()) << "the template itself is never listed";
    for (size_t index = 0; index < 3; ++index) {
        const engine::Node* entry = pick.entries()[index];
        // Entry n stands n template heights below the template: with a height of 90, entry 2 is
        // 180 lower.
        EXPECT_EQ(entry->getPosition().y,
                  model->getPosition().y + float(index) * model->getContentSize().height);
        // Each entry's cell points straight at its record in cards(). The records must therefore
        // stay where they are for as long as the entries are shown.
        EXPECT_EQ(LayoutView(const_cast<engine::Node*>(entry)).get("1")->getUserData(), &pick.cards()[index]);
        EXPECT_EQ(entry->getTag(), int(index)) << "entries are tagged by their number";
    }
    // Moss Turtle, locked and new, wears both marks, the new one over the lock.
    ASSERT_EQ(pick.cards()[0].id, kMossTurtle);
    const ItemShow* cell = nullptr;
    for (const engine::Node* child : LayoutView(pick.entries()[0]).get("1")->getChildren())
        if (!cell)
            cell = dynamic_cast<const ItemShow*>(child);
    ASSERT_NE(cell, nullptr);
    const engine::Node* lock = cell->getChildByTag(kPetCardLockTag);
    const engine::Node* fresh = cell->getChildByTag(ItemShow::kNewMark);
    ASSERT_TRUE(lock && fresh);
    EXPECT_EQ(lock->getZOrder(), 100);
    EXPECT_EQ(fresh->getZOrder(), 101);
    saveScreenshot("pet-assist-picker");

    choose(pick, kMossTurtle);
    // The request names the place first, as 32 bits, and then the card.
    sample::Request added = server.next(0x6638);
    EXPECT_EQ(added.u32(), 4u);
    EXPECT_EQ(added.u64(), kMossTurtle);
    // Once the card is accepted the array asks for itself again; what it then shows comes from
    // that reply and not from the choice.
    server.next(0x6634);
    waitForReplies();
    EXPECT_EQ(findNode<PetAssistSelect>(), nullptr) << "the picker closed at once";
    EXPECT_TRUE(holdsCard("d4"));
    EXPECT_EQ(array.layout().textOf("f4"), "Moss Turtle");
    EXPECT_EQ(storeCard(kMossTurtle).assistSlot, 4u);

    // A refusal leaves the array as it is.
    push(sample::Packet::refusal(0x6639, "That card stands in the array already."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "That card stands in the array already.");
    // A refusal has to end the wait as well, or the player would be left behind it.
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(array.layout().textOf("f4"), "Moss Turtle");
}

TEST_F(MagicArray, EachPickerEntryShowsItsCardsFiguresInTheirColours) {
    // Every figure gets a value of its own, so that a text filled from the wrong field cannot
    // pass.
    changeStore([](sample::PetCardStore& store) {
        store.inSlot(4)->assistSlot = 0;
        sample::PetCard& turtle = *store.find(kMossTurtle);
        turtle.level = 12;
        turtle.quality = 15; // a grade of colour class 2
        turtle.rating = 777;
        turtle.attackLow = 31;
        turtle.attackHigh = 47;
        turtle.kind = "Shell guard";
        turtle.series = "Tide";
        turtle.seriesColour = 3;
    });
    openArray();
    tap("d4");
    PetAssistSelect& pick = picker();
    ASSERT_FALSE(pick.cards().empty());
    ASSERT_EQ(pick.cards()[0].id, kMossTurtle);
    const LayoutView entry(pick.entries()[0]);
    // A missing label gives 0x123456, a colour none of the checks expects, so the comparison fails
    // instead of following a null pointer.
    const auto colourOf = [&entry](const std::string& name) {
        const auto* label = entry.get<qv_uiedit::UELabel>(name);
        return label && label->getLabel() ? label->getLabel()->getColor().rgb() : 0x123456;
    };
    EXPECT_EQ(entry.textOf("tx0"), "12");
    EXPECT_EQ(entry.textOf("tx1"), "Moss Turtle");
    // The name's colour goes by way of the quality: grade 15 is of class 2, and the class picks
    // the colour. The series colour 3 below takes no such step.
    EXPECT_EQ(colourOf("tx1"), 0x3D84DCu);
    EXPECT_EQ(entry.textOf("hsxl"), "Tide");
    EXPECT_EQ(colourOf("hsxl"), 0xFF00FFu) << "the series colour indexes the table itself";
    EXPECT_EQ(entry.textOf("tx2"), "777");
    EXPECT_EQ(entry.textOf("tx3"), "31-47");
    EXPECT_EQ(entry.textOf("tx4"), "Shell guard");
    const ItemShow* cell = nullptr;
    for (const engine::Node* child : entry.get("1")->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(cell->getData()->quality, 2) << "the cell is framed by the colour class, not the grade";

    // A touch on the card's cell chooses it, and the choice waits for the array's answer.
    server.replyTo(0x6638, std::vector<sample::Packet>{});
    tap(*entry.get("1"));
    sample::Request added = server.next(0x6638);
    EXPECT_EQ(added.u32(), 4u);
    EXPECT_EQ(added.u64(), kMossTurtle);
    EXPECT_TRUE(netWaitShown());
    runFrames(2);
    // The picker goes without waiting for the answer to its choice.
    EXPECT_EQ(findNode<PetAssistSelect>(), nullptr);
}

TEST_F(MagicArray, WithoutACentreCardThePickerCallsOneOut) {
    // With no card called out the centre is empty, and Ember Fox becomes one of the cards the
    // picker lists.
    changeStore([](sample::PetCardStore& store) { store.called()->called = false; });
    PetMagicArrayUI& array = openArray();
    EXPECT_EQ(array.mainCard(), nullptr);
    EXPECT_EQ(array.model(), nullptr);
    EXPECT_TRUE(array.layout().isVisible("d5"));
    EXPECT_FALSE(array.layout().isVisible("g5"));
    EXPECT_EQ(array.layout().textOf("e5"), "Call a card out to lead the array.");
    EXPECT_EQ(array.layout().textOf("I5"), "");
    // The magic skills come with the centre card, so without one the first canvas has no skill
    // either.
    EXPECT_EQ(part("j1").getTag(), -1);
    tap("k5");
    EXPECT_FALSE(netWaitShown()) << "there is no centre card to show";
    saveScreenshot("pet-magic-array-empty");

    tap("d5");
    PetAssistSelect& pick = picker();
    // Place 0 is the centre. It decides which request the choice sends: 0x6606 to call a card out,
    // where an assist place sends 0x6638.
    EXPECT_EQ(pick.place(), 0);
    choose(pick, kEmberFox);
    sample::Request called = server.next(0x6606);
    EXPECT_EQ(called.u64(), kEmberFox);
    EXPECT_EQ(called.u8(), 1) << "a call, not a dismissal";
    // As with an assist, the accepted call makes the array ask again, and the centre is filled
    // from that reply.
    server.next(0x6634);
    waitForReplies();
    ASSERT_NE(array.mainCard(), nullptr);
    EXPECT_EQ(array.mainCard()->id, kEmberFox);
    EXPECT_FALSE(array.layout().isVisible("d5"));
}

TEST_F(MagicArray, ARedrawnArrayEmptiesTheTextsOfTheCardsThatLeftIt) {
    PetMagicArrayUI& array = openArray();
    ASSERT_EQ(array.layout().textOf("f1"), "Cinder Wolf");
    // Taking out both the centre card and the assist of place 1 leaves texts of each kind that the
    // redraw has to clear.
    changeStore([](sample::PetCardStore& store) {
        store.called()->called = false;
        store.inSlot(1)->assistSlot = 0;
    });
    // The store changed behind the screen's back, so the array has to ask again before it can show
    // it.
    array.reqMagicArrayInfo();
    server.next(0x6634);
    waitForReplies();
    EXPECT_EQ(array.layout().textOf("c1"), "");
    EXPECT_EQ(array.layout().textOf("f1"), "");
    EXPECT_EQ(array.layout().textOf("e1"), "Empty place");
    EXPECT_EQ(array.layout().textOf("I5"), "");
    EXPECT_EQ(array.layout().textOf("j5"), "");

    // No card is called out at this point, so the card is found by its id.
    changeStore([](sample::PetCardStore& store) { store.find(kEmberFox)->called = true; });
    array.reqMagicArrayInfo();
    server.next(0x6634);
    waitForReplies();
    EXPECT_EQ(array.layout().textOf("e5"), "") << "the centre holds a card again";
    EXPECT_EQ(array.layout().textOf("I5"), "3400");
}

TEST_F(MagicArray, ARefusedPickerListClosesThePicker) {
    openArray();
    // The picker is made directly for place 1, without a touch on the array, to see it before its
    // list has come.
    auto* pick = PetAssistSelect::create(1);
    EXPECT_FALSE(pick->isVisible()) << "hidden until the list comes";
    open(pick);
    server.next(0x663F);
    waitForReplies();
    // This refusal comes after a list was already answered, and it closes the picker all the same.
    push(sample::Packet::refusal(0x6640, "The array is closed today."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "The array is closed today.");
    EXPECT_EQ(findNode<PetAssistSelect>(), nullptr);
}

TEST_F(MagicArray, ABrokenArrayARefusedCallAndAMissingPickerLeaveWhatIsShown) {
    changeStore([](sample::PetCardStore& store) { store.inSlot(4)->assistSlot = 0; });
    PetMagicArrayUI& array = openArray();

    // An array cut off after its centre flag.
    push(sample::Packet(0x6635).u8(1));
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    // A reply that cannot be read to its end is dropped whole: the centre, the places and the
    // skills stay as the last good reply left them, and only the wait ends.
    ASSERT_NE(array.mainCard(), nullptr);
    EXPECT_EQ(array.mainCard()->id, kEmberFox);
    EXPECT_TRUE(holdsCard("d1"));
    EXPECT_EQ(part("j1").getTag(), 700);

    // 0x6607 answers a call. A refused one shows its reason and leaves the array alone; an
    // accepted one, below, makes it ask again.
    push(sample::Packet::refusal(0x6607, "That card rests today."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "That card rests today.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(holdsCard("d1"));
    // Clears the requests made so far, so that the 0x6634 taken next can only come from the
    // accepted call.
    server.forgetRequests();
    push(sample::Packet(0x6607));
    server.next(0x6634);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());

    // Without its layout the picker cannot be made, though the touch on the empty place is a
    // proper one.
    loseFile(PetAssistSelect::kLayout);
    tap("d4");
    runFrames(2);
    EXPECT_EQ(findNode<PetAssistSelect>(), nullptr);
    EXPECT_FALSE(netWaitShown()) << "no picker will end the wait";
}

TEST_F(MagicArray, AMarkupNameAndAPlaceOutsideTheArrayAreShownSafely) {
    constexpr uint64_t kTidePup = 9004;
    constexpr uint64_t kStormHawk = 9003;
    // Another card leads here, so the titles over the figure are those of Tide Pup.
    changeStore([](sample::PetCardStore& store) {
        store.called()->called = false;
        store.find(kTidePup)->called = true;
    });
    PetMagicArrayUI& array = openArray();
    // The array as a server might send it: the centre, and one assist at a place the array lacks.
    sample::PetCard hawk = storeCard(kStormHawk);
    // Place 7 is past the last place, and level 33 is written into this packet so that the card
    // can be recognised in the collection later.
    hawk.assistSlot = 7;
    hawk.level = 33;
    sample::Packet reply(0x6635);
    sample::writePetCardBlock(reply.u8(1), storeCard(kTidePup));
    sample::writePetCardBlock(reply.u16(1), hawk);
    // Two zero counts close the reply: no magic skills and no lines.
    push(reply.u16(0).u16(0));
    runFrames(2);
    ASSERT_NE(array.model(), nullptr);
    // The figure's titles in the order they were added: the name first, then the series.
    std::vector<const TextShow*> titles;
    for (const engine::Node* child : array.model()->getChildren())
        if (const auto* view = dynamic_cast<const TextShow*>(child))
            titles.push_back(view);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0]->displayedText(), "Lv.5 Tide Pup");
    // Both lines stand over the figure, the series line over the name; neither reaches into the figure.
    const float top = array.model()->getVisibleBounds().y1;
    const float nameHeight = titles[0]->getContentSize().height;
    // The title's position is its middle, so half its height further down is its lower edge, which
    // may touch the top of the figure but not pass it.
    EXPECT_LE(titles[0]->getPosition().y + nameHeight / 2, top);
    // The gap is cut to whole units: a name 20.6 high gives 22.6, so the series line stands 22
    // above it.
    EXPECT_FLOAT_EQ(titles[1]->getPosition().y, titles[0]->getPosition().y - float(int(nameHeight + 2)));

    for (int number = 1; number <= PetMagicArrayUI::kPlaces; ++number)
        EXPECT_NE(array.layout().textOf("f" + std::to_string(number)), "Storm Hawk") << number;
    // The collection still hears of the card the array could not place.
    const PetCardListResponse* list = collection_->cardList();
    ASSERT_NE(list, nullptr);
    bool told = false;
    // Both the id and the level have to match, since the id alone could be an older record of the
    // same card.
    for (const auto& card : list->cards)
        told = told || (card->id == kStormHawk && card->level == 33);
    EXPECT_TRUE(told);
}

TEST_F(MagicArray, AShortListChangesNothingAndAnEmptyOneShowsThePickerBare) {
    changeStore([](sample::PetCardStore& store) { store.inSlot(4)->assistSlot = 0; });
    openArray();
    // The list announces two cards but carries one, so reading it fails part of the way.
    sample::Packet cut(0x6640);
    sample::writePetCardBlock(cut.u16(2), storeCard(kEmberFox));
    // Has to be set before the touch, because the picker asks for its list as it opens.
    server.replyTo(0x663F, cut);
    tap("d4");
    PetAssistSelect& pick = picker();
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(pick.isVisible()) << "still waiting for a list";
    EXPECT_EQ(findNode<PetAssistSelect>(), &pick);
    EXPECT_TRUE(pick.cards().empty());

    // A list of no cards is still a proper answer, so the picker appears, only without entries.
    push(sample::Packet(0x6640).u16(0));
    runFrames(2);
    EXPECT_TRUE(pick.isVisible());
    EXPECT_TRUE(pick.entries().empty());
}

TEST_F(MagicArray, APickerTouchThatFindsNoCardSendsNothing) {
    changeStore([](sample::PetCardStore& store) { store.inSlot(4)->assistSlot = 0; });
    openArray();
    tap("d4");
    PetAssistSelect& pick = picker();
    ASSERT_FALSE(pick.entries().empty());
    // Drops what was sent so far, so the check on 0x6638 at the end speaks only of these two
    // touches.
    server.forgetRequests();
    const LayoutView entry(pick.entries()[0]);
    // A touch area without its card's cell answers nothing, and the picker stays.
    entry.rename("1", "cell");
    tap(*entry.get("nk"));
    runFrames(2);
    EXPECT_EQ(findNode<PetAssistSelect>(), &pick);
    // A cell that carries no card closes the picker and sends nothing.
    entry.rename("cell", "1");
    // The cell's user data is the record that a touch chooses; null stands for a cell without a
    // card.
    entry.get("1")->setUserData(nullptr);
    tap(*entry.get("1"));
    runFrames(2);
    EXPECT_EQ(findNode<PetAssistSelect>(), nullptr);
    EXPECT_FALSE(server.received(0x6638));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(MagicArray, ASecondListReplacesThePickersEntries) {
    changeStore([](sample::PetCardStore& store) { store.inSlot(4)->assistSlot = 0; });
    openArray();
    tap("d4");
    PetAssistSelect& pick = picker();
    ASSERT_GT(pick.entries().size(), 1u);
    qv::UIScrollView* view = pick.layout().scrollView("huad");
    ASSERT_NE(view, nullptr);
    // Scrolls down by one entry. The assertion after it makes sure the pane really moved,
    // otherwise the check for the top would prove nothing.
    view->lookAt(0, pick.layout().find("1")->getContentSize().height);
    ASSERT_NE(view->getViewPortRect().y, 0);
    sample::Packet again(0x6640);
    sample::writePetCardBlock(again.u16(1), storeCard(kMossTurtle));
    push(again);
    runFrames(2);
    EXPECT_EQ(view->getViewPortRect().y, 0) << "a new list shows from its top";
    ASSERT_EQ(pick.cards().size(), 1u);
    ASSERT_EQ(pick.entries().size(), 1u);
    // The new entry points into the new records, as the old ones have been replaced.
    EXPECT_EQ(LayoutView(pick.entries()[0]).get("1")->getUserData(), &pick.cards()[0]);
    EXPECT_EQ(LayoutView(pick.entries()[0]).textOf("tx1"), "Moss Turtle");
    // The entries of the first list leave the pane with the records they pointed at.
    size_t listed = 0;
    // Counts the file nodes left in the pane. The template lives there too, so it is passed over.
    for (engine::Node* shown : view->getComponents())
        listed += shown != pick.layout().find("1") && dynamic_cast<ui::UEPFileNode*>(shown) ? 1 : 0;
    EXPECT_EQ(listed, 1u);

    // A list cut short changes nothing.
    sample::Packet cut(0x6640);
    sample::writePetCardBlock(cut.u16(2), storeCard(kEmberFox));
    push(cut);
    runFrames(2);
    ASSERT_EQ(pick.cards().size(), 1u);
    EXPECT_EQ(pick.cards()[0].id, kMossTurtle);
    EXPECT_EQ(LayoutView(pick.entries()[0]).textOf("tx1"), "Moss Turtle");
    // The picker still works after the dropped list and still fills the place it was opened for.
    choose(pick, kMossTurtle);
    EXPECT_EQ(server.next(0x6638).u32(), 4u);
    waitForReplies();
}

} // namespace
} // namespace test
