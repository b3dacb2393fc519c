/*
 * Runs complete screens and message boxes from the sample content and checks what they leave
 * behind, who hears their buttons and which screens stay open. SetUp mounts the sample packages
 * and tells the message box singleton which layout and control names to use, so it has to run
 * before a box is shown. The tests then open screens through the fixture or showBox, press
 * controls, and read the results from the decoder's list of surfaces, the recorder and the list of
 * missing files.
 */
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "tests/quivanelab/uiedit/ScreenFixture.h"
#include "tests/support/SampleContent.h"

namespace test {
namespace {

using namespace testing;
using ui::SimpleMessageBox;
using ui::UESurfaceNode;

class SampleScreensTest : public ScreenFixture {
protected:
    static constexpr char kShowcase[] = "showcase/ui_showcase.gui.xml";

    SampleScreensTest() : ScreenFixture({800, 480}, sampleContent() / "assets") {}

    void SetUp() override {
        // The base class must go first: it creates the holder and starts collecting reports of
        // missing files, which would otherwise not include those from the steps below.
        ScreenFixture::SetUp();
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(sampleContent() / "installed")) {
            if (entry.path().extension() == ".mpq") {
                ASSERT_TRUE(qv::getFileSystem()->load(entry.path().string()));
            }
        }
        SimpleMessageBox::getInstance()->setConfigName("res://ui_messageBox.gui.xml");
        SimpleMessageBox::getInstance()->setUEName("msgbox_leftbtn", "msgbox_rightbtn", "msgbox_centerbtn",
                                                   "neikuang", "title");
    }

    UESurfaceNode* showBox(UESurfaceNode* box) {
        // showMessageBox only hands back the box; it must be put into the scene and a frame run
        // before it can be pressed.
        holder->addChild(box);
        runFrame();
        return box;
    }
};

TEST_F(SampleScreensTest, OpeningAndClosingLeavesNoNodesOrTexturesBehind) {
    const auto* textures = qv::QVTexture2DManager::getInstance();
    // Counted before the first screen opens, so that the count at the end shows textures left by
    // any of the ten rounds.
    const size_t before = textures->getTextureCount();
    int living = 0;
    // Counts a node and everything below it, and takes one off as each is destroyed. Nodes added
    // after the walk are not counted. The handlers refer to the local counter, which must outlive
    // the nodes.
    const std::function<void(engine::Node*)> watch = [&](engine::Node* node) {
        ++living;
        node->setDestorySELHandle([&](engine::Node*) { --living; });
        for (engine::Node* child : node->getChildren())
            watch(child);
    };
    for (int round = 0; round < 10; ++round) {
        UESurfaceNode* surface = openFile(kShowcase);
        if (round == 0)
            saveScreenshot("showcase");
        watch(surface);
        press(surface->getUEButton("row1"));
        // Touching the input exercises it, but must not put a name in the record: ten rounds leave
        // ten times "row1" and nothing else.
        press(surface->getUETextInput("name"));
        close(surface);
    }
    EXPECT_THAT(heard.names, AllOf(SizeIs(10), Each("row1")));
    EXPECT_EQ(living, 0);
    EXPECT_EQ(textures->getTextureCount(), before);
    EXPECT_EQ(decoder().getMemSize(), 0u);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SampleScreensTest, AQuestionIsModalAndLeavesClosingToItsListener) {
    UESurfaceNode* below = openFile(kShowcase);
    constexpr char kQuestion[] =
        "There is an update of 12 MB. It is needed to go on playing. Download it now?";
    SimpleMessageBox::setContentFontSize(18);
    SimpleMessageBox::setContentAlign(engine::TextAlignment::Center);
    UESurfaceNode* box =
        showBox(SimpleMessageBox::showMessageBox(kQuestion, "Update", SimpleMessageBox::kOkCancel, &heard));
    saveScreenshot("message-box");
    EXPECT_EQ(box->getUELabel("title")->getLabel()->getFontSize(), 18);
    EXPECT_EQ(box->getUELabel("title")->getText(), "Update");
    const auto* question =
        box->getUECanvas("neikuang")->getChildByTag<engine::LabelTTF>(ui::UEPCanvas::kTextBoxTag);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), kQuestion);
    EXPECT_EQ(question->getFontSize(), 18);
    EXPECT_EQ(question->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_FALSE(box->getUEButton("msgbox_centerbtn")->isVisible());

    // The box lies over this screen, so the press must not reach "go". Only the right button's
    // name may be recorded.
    press(below->getUEButton("go"));
    press(box->getUEButton("msgbox_rightbtn"));
    EXPECT_THAT(heard.names, ElementsAre(SimpleMessageBox::getRightBtnName()));
    // With a listener given, pressing a button reports it but does not close the box; the call to
    // cleanMessageBox does that.
    EXPECT_FALSE(box->getClose());
    SimpleMessageBox::cleanMessageBox();
    runFrame();
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(below));
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SampleScreensTest, OnlyOkAndCancelTogetherGiveTwoButtons) {
    struct Case {
        uint16_t flags;
        bool twoButtons;
    };
    for (const Case& shown : {Case{SimpleMessageBox::kOk, false}, Case{SimpleMessageBox::kCancel, false},
                              Case{SimpleMessageBox::kOkCancel, true}}) {
        UESurfaceNode* box = showBox(SimpleMessageBox::showMessageBox("Sure?", shown.flags, nullptr));
        EXPECT_EQ(box->getUEButton("msgbox_leftbtn")->isVisible(), shown.twoButtons);
        EXPECT_EQ(box->getUEButton("msgbox_rightbtn")->isVisible(), shown.twoButtons);
        EXPECT_EQ(box->getUEButton("msgbox_centerbtn")->isVisible(), !shown.twoButtons);
        // A single flag shows only the middle button, and its text is "Ok" even when the flag is
        // kCancel.
        const char* ok = shown.twoButtons ? "msgbox_leftbtn" : "msgbox_centerbtn";
        EXPECT_EQ(box->getUEButton(ok)->getText(), "Ok");
        if (shown.twoButtons) {
            EXPECT_EQ(box->getUEButton("msgbox_rightbtn")->getText(), "Cancel");
        }
        close(box);
    }

    SimpleMessageBox::setOkCancelPath("lost_ok.png", "lost_cancel.png");
    SimpleMessageBox::setOkCancelText("Yes", "No");
    UESurfaceNode* box =
        showBox(SimpleMessageBox::showMessageBox("Sure?", SimpleMessageBox::kOkCancel, nullptr));
    EXPECT_EQ(box->getUEButton("msgbox_leftbtn")->getText(), "Yes");
    EXPECT_EQ(box->getUEButton("msgbox_rightbtn")->getText(), "No");
    // Pictures that cannot be found leave the button with its text alone.
    EXPECT_EQ(box->getUEButton("msgbox_leftbtn")->getImgTextUp(), nullptr);
    EXPECT_THAT(missing, IsEmpty());
    close(box);

    // A picture that is there stands on the button, up and down; one that is not leaves the button as it is.
    engine::Image picture;
    picture.initWithSize(8, 8);
    // The package stores the file as "/ui_edit/res/ok.png", which is why the path below carries
    // the "ui_edit" folder.
    pack("res/ok.png", picture.encodePng());
    SimpleMessageBox::setOkCancelPath("ui_edit/res/ok.png", "ui_edit/res/lost_cancel.png");
    box = showBox(SimpleMessageBox::showMessageBox("Sure?", SimpleMessageBox::kOkCancel, nullptr));
    EXPECT_NE(box->getUEButton("msgbox_leftbtn")->getImgTextUp(), nullptr);
    EXPECT_NE(box->getUEButton("msgbox_leftbtn")->getImgTextDown(), nullptr);
    EXPECT_EQ(box->getUEButton("msgbox_rightbtn")->getImgTextUp(), nullptr);
    EXPECT_TRUE(box->getUEButton("msgbox_rightbtn")->isVisible());
    EXPECT_THAT(missing, ElementsAre(HasSubstr("lost_cancel.png")));
}

TEST_F(SampleScreensTest, ClosingABoxNeverClosesAnotherScreen) {
    UESurfaceNode* first = showBox(SimpleMessageBox::showMessageBox("First"));
    UESurfaceNode* second = showBox(SimpleMessageBox::showMessageBox("Second"));
    showBox(SimpleMessageBox::showMessageBox("Third"));
    // Three boxes are open, and this closes only the third, leaving the first two.
    SimpleMessageBox::cleanMessageBox();
    runFrame();
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(first, second)) << "only the last box shown";
    // Shown without a listener, a box closes itself when its button is pressed.
    press(second->getUEButton("msgbox_centerbtn"));
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(first));

    UESurfaceNode* heir = openFile(kShowcase);
    // The last box is already gone, so this must close neither the first box nor the new screen.
    SimpleMessageBox::cleanMessageBox();
    SimpleMessageBox::getInstance()->setConfigName("lost.gui.xml");
    // A layout that cannot be loaded gives null, and the attempt must not replace the listener of
    // the screen opened before it.
    EXPECT_EQ(SimpleMessageBox::showMessageBox("Lost"), nullptr);
    EXPECT_EQ(heir->getTouchListener(), &heard);
    // The showcase was added later and lies over the first box; raising the box lets the press
    // reach it.
    holder->reorderChild(first, 1);
    press(first->getUEButton("msgbox_centerbtn"));
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(heir));
}

} // namespace
} // namespace test
