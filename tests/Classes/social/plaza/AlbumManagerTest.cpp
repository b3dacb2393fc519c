// The own album: a picture from the device is uploaded into the first empty slot, made the card photo,
// viewed and deleted, over the stand-in photo server.

#include "Classes/social/plaza/photo/AlbumManager.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "engine/scene/Director.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/ui/UILayerRect.h"
#include "sample/server/modules/Plaza.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/InGame.h"

#include <fstream>

namespace test {
namespace {

using namespace quivane;

// Drives the album and the screens that it opens with taps, while a test photo server answers. A
// tap sends the request, but its result reaches the album only when pumpUntil calls
// processResponseData, so a test taps, pumps until the change shows and then compares. An answer
// given with answerNext must be set before the tap that it is for. Pictures come as JPEG bytes
// from the sample content, handed to initImageData as if the device had chosen them. The fixture's
// listener records the changes that the album reports.
std::vector<uint8_t> sampleJpeg() {
    std::ifstream file(sampleContent() / "assets/uieffect/loadingScene/humanMage.jpg", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Keeps each kind of change in the order it was told, but the number of photos only as of the last
// one. The list is the album's own, passed by reference, so only its size is kept.
struct Updates : PhotoUpdateListener {
    void onPhotoUpdate(uint8_t change, std::vector<SquarePhotoData>& photos) override {
        changes.push_back(change);
        count = photos.size();
    }
    std::vector<uint8_t> changes;
    size_t count = 0;
};

class Album : public InGame {
protected:
    // The base class comes first, since the request below needs the running game. Its reply is
    // awaited before the album is made.
    void SetUp() override {
        InGame::SetUp();
        SendHandler::squareDataModifyRq("Quill", 2, 2, 4);
        waitForReplies();
        // The id under which the server files the role's photos: it returns in the paths as
        // /photos/100/ and in photosOf(100).
        SquareCacheData::getInstance()->id = 100;
        album = AlbumManager::create({});
        ASSERT_NE(album, nullptr);
        album->setPhotoUpdateListener(&updates);
        openScreen(album);
        runFrames(2);
    }
    // The listener is a member of this fixture and dies with it, so the album lets go of it before
    // the game is taken down. The singleton is asked, because the screen may be gone already and
    // the album pointer would not tell.
    void TearDown() override {
        if (AlbumManager::getInstance())
            AlbumManager::getInstance()->setPhotoUpdateListener(nullptr);
        InGame::TearDown();
    }

    /// Pumps the photo client as the plaza panel does.
    bool pumpUntil(const std::function<bool()>& done) {
        // Each frame hands over at most one result and then tests the condition, so a change is
        // seen in the frame that brought it.
        return runUntil([&] {
            PhotoRequest::getInstance()->processResponseData(0);
            return done();
        });
    }

    AlbumManager* album = nullptr;
    Updates updates;
};

TEST_F(Album, APictureIsUploadedMadeTheCardPhotoViewedAndDeleted) {
    EXPECT_EQ(album->slotCount(), 6);
    // An empty slot asks where the photo comes from.
    tap(*album->slot(3));
    runFrames(2);
    ASSERT_NE(findNode<PhotoSelect>(), nullptr);
    saveScreenshot("plaza_photo_source");
    tap("close");
    runFrames(2);

    const std::vector<uint8_t> jpeg = sampleJpeg();
    album->initImageData(jpeg);
    runFrames(2);
    ASSERT_NE(PhotoUpload::current(), nullptr);
    // A second picture opens an upload screen of its own, and the one that shows the first closes.
    const PhotoUpload* first = PhotoUpload::current();
    album->initImageData(jpeg);
    runFrames(2);
    ASSERT_NE(PhotoUpload::current(), nullptr);
    // Only the addresses are compared: the first screen may be gone by now, so its pointer must
    // not be followed.
    EXPECT_NE(PhotoUpload::current(), first);
    EXPECT_EQ(findAll<PhotoUpload>().size(), 1u);
    saveScreenshot("plaza_photo_upload");
    tap("b4");
    // The photo joins the album when the server's reply has been handed over, not when the button
    // is tapped.
    ASSERT_TRUE(pumpUntil([&] { return !album->photos().empty(); }));
    // The name sent is not the name kept: the server stores the picture as 100-1.jpg, and the
    // album takes that path from the reply.
    EXPECT_EQ(photos.lastForm().at("userfile"), "0.jpg");
    EXPECT_EQ(warningLine(), "The photo is in your album.");
    // The server numbers the role's photos after the one that its album holds from the start.
    EXPECT_EQ(album->photos()[0].filePath, "/photos/100/100-1.jpg");
    EXPECT_EQ(updates.changes, std::vector<uint8_t>{PhotoUpdateListener::kAdded});
    runFrames(2);
    EXPECT_EQ(PhotoUpload::current(), nullptr);
    // Kept under its file name where the cache reads it, so it is not fetched again.
    EXPECT_TRUE(std::filesystem::exists(writableRoot() / "res/cache/100-1.jpg"));
    // True means that no download of this name is pending.
    EXPECT_TRUE(PhotoRequest::getInstance()->checkDownloadList("100-1.jpg"));
    saveScreenshot("plaza_album_one_photo");

    tap(*album->slot(0));
    runFrames(2);
    ASSERT_NE(findNode<PhotoDetail>(), nullptr);
    tap("b3");
    // Status 2 marks the card photo. With it the button b3, which would set it again, disappears.
    ASSERT_TRUE(pumpUntil([&] { return album->photos()[0].imgStatus == 2; }));
    EXPECT_EQ(photos.lastForm().at("type"), "3");
    EXPECT_FALSE(isShown("b3"));
    // The server holds two photos, the one that it had from the start at index 0 and the uploaded
    // one at index 1. The mark must be on the second only.
    ASSERT_EQ(photos.photosOf(100).size(), 2u);
    EXPECT_FALSE(photos.photosOf(100)[0].isDefault);
    EXPECT_TRUE(photos.photosOf(100)[1].isDefault);

    tap("b1");
    runFrames(2);
    const PhotoShow* view = findNode<PhotoShow>();
    ASSERT_NE(view, nullptr);
    // No layout: a veil over the whole window that takes the touches, the photo in its middle.
    EXPECT_EQ(view->getSurface(), nullptr);
    EXPECT_TRUE(view->isEnable());
    const engine::Size window = engine::Director::instance().getWinSize();
    // The view keeps its size in whole numbers, so the window's size is cut in the same way before
    // the comparison.
    EXPECT_EQ(view->getWidth(), uint16_t(window.width));
    EXPECT_EQ(view->getHeigh(), uint16_t(window.height));
    ASSERT_NE(view->getLayerRect(), nullptr);
    EXPECT_EQ(view->getLayerRect()->fillColor, (qv::Color{0.25f, 0.25f, 0.25f, 0.75f}));
    EXPECT_EQ(view->getLayerRect()->borderColor, qv::COLOR_CLEAR);
    const qv::UICompoment* holder = view->photoHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getWidth(), 366);
    EXPECT_EQ(holder->getHeigh(), 440);
    // Half of what the photo leaves free goes to each side: a window of 960 by 640 puts the holder
    // at (297, 100).
    EXPECT_EQ(holder->getPosition(), (engine::Point{(window.width - 366) / 2, (window.height - 440) / 2}));
    ASSERT_NE(holder->getLayerRect(), nullptr);
    EXPECT_NE(holder->getLayerRect()->image, nullptr);
    saveScreenshot("plaza_photo_view");
    // A touch near the corner is enough to close the view; it need not hit a button.
    tap(engine::Point{40, 40});
    runFrames(2);
    EXPECT_EQ(findNode<PhotoShow>(), nullptr);

    tap("b2");
    // The tap on b2 only asks. The request goes out after the confirmation.
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Delete this photo?");
    confirm();
    ASSERT_TRUE(pumpUntil([&] { return album->photos().empty(); }));
    EXPECT_EQ(warningLine(), "The photo is deleted.");
    // Deleting takes away the uploaded photo alone; the one that the server had from the start
    // stays.
    ASSERT_EQ(photos.photosOf(100).size(), 1u);
    EXPECT_EQ(photos.photosOf(100)[0].path, sample::kOwnAlbumPhoto);
    EXPECT_EQ(updates.changes.back(), PhotoUpdateListener::kDeleted);
}

TEST_F(Album, AViewShowsItsPhotoWhenTheDownloadThatItWaitedForArrives) {
    // This photo is not in the cache yet, so the view opens with an empty holder and starts the
    // download itself.
    openScreenAbove(*album, PhotoShow::create({0, sample::kOwnAlbumPhoto}));
    runFrames(2);
    const PhotoShow* view = findNode<PhotoShow>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(netWaitShown());
    EXPECT_EQ(view->photoHolder()->getLayerRect(), nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        // The holder has no rect while the view waits, so the rect is tested before its image.
        const qv::UILayerRect* shown = view->photoHolder()->getLayerRect();
        return shown && shown->image;
    }));
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Album, ARefusedUploadKeepsItsScreenAndShowsTheServicesWords) {
    album->initImageData(sampleJpeg());
    runFrames(2);
    // The service writes its words as markup. A refusal that names a file adds none.
    photos.answerNext(R"({"status":"0","message":"<f>The album is full.</f>","filename":"/p/full.jpg"})");
    tap("b4");
    ASSERT_TRUE(pumpUntil([&] { return warningLine() == "The album is full."; }));
    // The screen stays open after a refusal, which lets the second half of this test tap b4 on it
    // again.
    EXPECT_NE(PhotoUpload::current(), nullptr);
    EXPECT_TRUE(album->photos().empty());

    // No status at all: nothing is said and nothing changes.
    photos.answerNext("busy");
    tap("b4");
    // Nothing visible is expected, so there is no condition to wait for. The answer gets two
    // seconds to arrive and is then handed over once.
    runFor(2);
    PhotoRequest::getInstance()->processResponseData(0);
    EXPECT_NE(PhotoUpload::current(), nullptr);
    EXPECT_TRUE(album->photos().empty());
}

TEST_F(Album, TheSlotsLieInOneRowAndAPhotoOnItsWayIsShownWhenItArrives) {
    // The album from SetUp was built from the unchanged layout. It is closed before the file is
    // altered and a new one is made.
    closeScreens();
    // The slot strip's tag gives the number of slots: here four, where the sample gives six.
    setInFile("guangchang/ui_xcgl.gui.xml", "gdk", "userTag", "4");
    album = AlbumManager::create({{0, sample::kOwnAlbumPhoto}});
    ASSERT_NE(album, nullptr);
    openScreen(album);
    runFrames(2);
    ASSERT_EQ(album->slotCount(), 4);
    const engine::Node& first = *album->slot(0);
    const float width = first.getContentSize().width;
    for (int index = 0; index < album->slotCount(); ++index) {
        const auto& slot = dynamic_cast<const qv::UICompoment&>(*album->slot(index));
        EXPECT_EQ(slot.getTag(), index);
        EXPECT_TRUE(slot.isVisible()) << index;
        EXPECT_FALSE(slot.isEnableChildren()) << index;
        // Slots follow one another at their width plus 30: at a width of 100, slot 2 lies 260 to
        // the right of slot 0, at the same height.
        EXPECT_EQ(slot.getPosition(),
                  (engine::Point{first.getPositionX() + float(index) * (width + 30), first.getPositionY()}))
            << index;
    }
    // Looked up anew at each call, since the rect may be replaced when the picture arrives. A
    // missing holder gives nullptr instead of a crash.
    const auto picture = [this] {
        const auto* holder = LayoutView(album->slot(0)).find<qv::UICompoment>("2");
        return holder ? holder->getLayerRect() : nullptr;
    };
    ASSERT_NE(picture(), nullptr);
    // While the photo is on its way the slot has its frame but no image.
    EXPECT_EQ(picture()->image, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return picture() && picture()->image; }));
}

TEST_F(Album, AnUploadWithoutAFileNameAddsNothingAndAMarkedOneShowsItsMark) {
    const std::vector<uint8_t> jpeg = sampleJpeg();
    album->initImageData(jpeg);
    runFrames(2);
    // A success without a file name: the player is told so and the upload screen closes, but there
    // is no path to add, and the listener hears nothing.
    photos.answerNext(R"({"status":"1"})");
    tap("b4");
    ASSERT_TRUE(pumpUntil([&] { return warningLine() == "The photo is in your album."; }));
    runFrames(2);
    EXPECT_EQ(PhotoUpload::current(), nullptr);
    EXPECT_TRUE(album->photos().empty());
    EXPECT_TRUE(updates.changes.empty());

    runFor(4);
    album->initImageData(jpeg);
    runFrames(2);
    photos.answerNext(R"({"status":"1","filename":"/p/marked.jpg","imagetype":"1"})");
    tap("b4");
    ASSERT_TRUE(pumpUntil([&] { return !album->photos().empty(); }));
    EXPECT_EQ(photos.lastForm().at("userfile"), "0.jpg");
    // The imagetype of the reply becomes the photo's status. Status 1 shows the slot's part "3"
    // and leaves "4", the mark of the card photo, hidden.
    EXPECT_EQ(album->photos()[0].imgStatus, 1);
    const LayoutView slot(album->slot(0));
    EXPECT_TRUE(slot.isVisible("3"));
    EXPECT_FALSE(slot.isVisible("4"));

    // A refusal without the service's words says ours, and the detail stays as it was.
    runFor(4);
    tap(*album->slot(0));
    runFrames(2);
    ASSERT_NE(findNode<PhotoDetail>(), nullptr);
    // Each button of the detail that sends a request, with the words to expect when the service
    // refuses without a message.
    const struct {
        const char* button;
        const char* said;
    } refusals[] = {{"b3", "The card photo could not be changed."},
                    {"b2", "The photo could not be deleted."}};
    for (const auto& refusal : refusals) {
        photos.answerNext(R"({"status":"0"})");
        tap(refusal.button);
        // Only the deletion asks for a confirmation before it sends.
        if (std::string_view(refusal.button) == "b2") {
            ASSERT_TRUE(waitForConfirm());
            confirm();
        }
        ASSERT_TRUE(pumpUntil([&] { return warningLine() == refusal.said; })) << refusal.button;
        runFor(4);
    }
    EXPECT_NE(findNode<PhotoDetail>(), nullptr);
    // The status is still 1 and not 2, so the button that makes it the card photo must still be
    // there.
    EXPECT_TRUE(isShown("b3"));
    EXPECT_EQ(album->photos().size(), 1u);
    EXPECT_EQ(album->photos()[0].imgStatus, 1);
}

TEST_F(Album, EachSlotMarksItsPhotoAndTheLaterPhotosMoveUpOnADeletion) {
    closeScreens();
    const std::vector<uint8_t> jpeg = sampleJpeg();
    const std::vector<SquarePhotoData> held = {{0, "/p/a.jpg"}, {1, "/p/b.jpg"}, {2, "/p/c.jpg"}};
    // Puts the pictures into the cache under their file names before the album opens, so that the
    // slots can draw them at once without a download.
    for (const SquarePhotoData& photo : held)
        SquareResManager::addPhotoImage(
            photo.filePath,
            SquareUtils::createIImageWithData(reinterpret_cast<const char*>(jpeg.data()), int(jpeg.size())));
    // The last one is on its way.
    std::vector<SquarePhotoData> listed = held;
    // Has no picture in the cache, so its slot must show the waiting frame.
    listed.push_back({0, "/p/on-its-way.jpg"});
    album = AlbumManager::create(listed);
    ASSERT_NE(album, nullptr);
    openScreen(album);
    runFrames(2);
    /// Of each slot: its picture ("P"), a frame that waits for one ("L") or none ("-"), and its marks of a
    /// marked and of the default photo.
    const auto marks = [this] {
        // One short text for each slot, so that a whole row of slots compares in one line: a
        // default photo with its picture reads "P4".
        std::vector<std::string> shown;
        for (int index = 0; index < album->slotCount(); ++index) {
            const LayoutView slot(album->slot(index));
            const auto* picture = slot.find<qv::UICompoment>("2");
            const qv::UILayerRect* back = picture ? picture->getLayerRect() : nullptr;
            // No rect at all means an empty slot; a rect without an image means a photo that is
            // still awaited.
            std::string look = !back ? "-" : back->image ? "P" : "L";
            if (look == "L") {
                EXPECT_EQ(back->fillColor, qv::COLOR_WHITE) << index;
                EXPECT_EQ(back->borderColor, qv::COLOR_GRAY) << index;
            }
            shown.push_back(look + (slot.isVisible("3") ? "3" : "") + (slot.isVisible("4") ? "4" : ""));
        }
        return shown;
    };
    // The statuses 0, 1 and 2 of the held photos give no mark, "3" and "4". Four photos in six
    // slots leave the last two empty.
    EXPECT_THAT(marks(), testing::ElementsAre("P", "P3", "P4", "L", "-", "-"));

    // Making the first photo the default clears the marks of the others: the third loses its "4",
    // and the second its "3" as well.
    album->onPhotoDataChange(PhotoUpdateListener::kDefaultChanged, held[0]);
    EXPECT_THAT(marks(), testing::ElementsAre("P4", "P", "P", "L", "-", "-"));

    // The photo handed over still has status 1, though its slot no longer shows that mark, and it
    // is found all the same. Then c.jpg moves from slot 2 to slot 1 and the waiting photo from 3
    // to 2.
    album->onPhotoDataChange(PhotoUpdateListener::kDeleted, held[1]);
    ASSERT_EQ(album->photos().size(), 3u);
    EXPECT_EQ(album->photos()[1].filePath, "/p/c.jpg");
    EXPECT_THAT(marks(), testing::ElementsAre("P4", "P", "L", "-", "-", "-"));
}

} // namespace
} // namespace test
