// The photo client against the stand-in photo server, and the photo cache that it fills.

#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/social/JsonText.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/tex/QVTexture2D.h"
#include "quivanelab/ui/UILayerRect.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"

#include <fstream>

namespace quivane {
namespace {

// Calls the photo client directly, without the plaza's screens, and reads back what it sent,
// reported and cached. A request's result waits in the client until processResponseData hands it
// to the listeners, here an inbox that keeps what it is told. A download also writes its file into
// res/cache, where SquareResManager finds it by file name, and its name is pending meanwhile:
// checkDownloadList is false for a pending name and true for one that may be asked for. The client
// and the image cache outlive a test, so the fixture clears both. Pictures are read from the
// sample content as raw bytes.
std::string sampleJpeg(const char* name = "humanMage.jpg") {
    std::ifstream file(test::sampleContent() / "assets/uieffect/loadingScene" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Only the file name of the path counts, not its folders. A missing file gives an empty string, so
// equality with a picture that has bytes also proves that the file exists.
std::string cached(const std::filesystem::path& root, const std::string& path) {
    std::ifstream file(root / "res/cache" / getFileNameFromPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Keeps the results in the order they were handed over, so that a test can tell them apart by
// index.
struct Inbox : PhotoRequestListener {
    void onRequestResult(PhotoRequestPack pack) override { packs.push_back(pack); }
    std::vector<PhotoRequestPack> packs;
};

class PhotoRequests : public test::OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        client().addRequestListener(&inbox);
        // Added a second time on purpose. The numbers of results in the tests below hold only if
        // the listener is still told once.
        client().addRequestListener(&inbox);
    }
    void TearDown() override {
        // The client holds a pointer to this fixture's inbox, so it goes before the fixture does.
        // The next test then gets a new client with no pending names.
        PhotoRequest::destroyInstance();
        // The cache of images is static: left filled, it would give a later test a picture without
        // any download.
        SquareResManager::releaseAllPhotoImages();
        OnBareStage::TearDown();
    }

    static PhotoRequest& client() { return *PhotoRequest::getInstance(); }

    /// Pumps the client as the plaza does, one result a frame, until `count` have come.
    void receive(size_t count) {
        // The count is the total since the test began, not the number still to come: receive(2)
        // after receive(1) waits for one more.
        ASSERT_TRUE(runUntil([&] {
            client().processResponseData(0);
            return inbox.packs.size() >= count;
        }));
    }

    Inbox inbox;
    const std::string jpeg = sampleJpeg();
};

TEST_F(PhotoRequests, AnUploadSendsTheFormAndTheStoredPhotoComesBackIntoTheCache) {
    ASSERT_FALSE(jpeg.empty());
    client().uploadPhoto(7, 12, 3, "wanderer", "0.jpg", jpeg.data(), jpeg.size());
    // The wait is shown as soon as the upload is sent, before any result.
    EXPECT_TRUE(netWaitShown());
    receive(1);
    ASSERT_EQ(inbox.packs.size(), 1u); // A listener added twice is told once.
    EXPECT_EQ(inbox.packs[0].getType(), PhotoRequest::kUpload);
    const std::string reply = inbox.packs[0].getResult();
    EXPECT_EQ(getJsonValueFromKey(reply, "status"), "1");
    const std::string path = getJsonValueFromKey(reply, "filename");
    // The name is built from the role's id and the number of its photo, counted from 0.
    EXPECT_EQ(path, "/photos/7/7-0.jpg");
    const auto form = photos.lastForm();
    EXPECT_EQ(form.at("uid"), "7");
    EXPECT_EQ(form.at("appid"), "12");
    EXPECT_EQ(form.at("channel"), "3");
    EXPECT_EQ(form.at("account"), "wanderer");
    EXPECT_EQ(form.at("type"), "1");
    EXPECT_EQ(form.at("userfile"), "0.jpg");
    ASSERT_EQ(photos.photosOf(7).size(), 1u);
    EXPECT_EQ(photos.photosOf(7)[0].bytes, jpeg);

    // Two screens asking in one frame start one download, the first by the path without its slash, which
    // the client gives one.
    photos.holdDownloads();
    EXPECT_EQ(SquareResManager::getPhotoImageWithPath("photos/7/7-0.jpg"), nullptr);
    EXPECT_EQ(SquareResManager::getPhotoImageWithPath(path), nullptr);
    EXPECT_FALSE(client().checkDownloadList("7-0.jpg"));
    photos.releaseDownloads();
    receive(2);
    // A second download would have arrived within this half second and been handed over by the
    // next call. The inbox still has two results, the upload and one download.
    runFor(0.5);
    client().processResponseData(0);
    ASSERT_EQ(inbox.packs.size(), 2u);
    EXPECT_EQ(inbox.packs[1].getType(), PhotoRequest::kDownload);
    EXPECT_EQ(inbox.packs[1].getResult(), "7-0.jpg");
    EXPECT_TRUE(client().checkDownloadList("7-0.jpg"));
    EXPECT_EQ(cached(writableRoot(), path), jpeg);

    // Read back from the disk, and decoded again from its bytes after a lost context.
    const qv::SharedImage image = SquareResManager::getPhotoImageWithPath("elsewhere/7-0.jpg");
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->getWidth(), 0);
    image->getTexture2D()->reloadContext();
    // A texture id other than 0 shows that the picture was built again after the reload.
    EXPECT_NE(image->getTexture2D()->beginRender(), 0u);
    // The same object and not an equal copy: once decoded, the image is shared.
    EXPECT_EQ(SquareResManager::getPhotoImageWithPath(path), image);
}

TEST_F(PhotoRequests, DeletesAndDefaultsNameTheFileAndNothingIsSentForAPathWithoutOne) {
    const std::string path = photos.add(7, jpeg);
    // A second photo, 7-1.jpg, which shows that the deletion below takes only the one it names.
    photos.add(7, jpeg);
    client().defaultPhoto(7, 12, 3, "wanderer", path);
    receive(1);
    // The whole path goes in, but the form carries the file name only.
    EXPECT_EQ(photos.lastForm().at("imagename"), "7-0.jpg");
    EXPECT_EQ(photos.lastForm().at("type"), "3");
    EXPECT_TRUE(photos.photosOf(7)[0].isDefault);
    client().deletePhoto(7, 12, 3, "wanderer", path);
    receive(2);
    EXPECT_EQ(inbox.packs[1].getType(), PhotoRequest::kDelete);
    EXPECT_EQ(getJsonValueFromKey(inbox.packs[1].getResult(), "status"), "1");
    EXPECT_EQ(photos.photosOf(7).size(), 1u);

    // A refusal comes back as the service wrote it, with no zero byte to end it.
    const std::string refusal = R"({"status":"0","message":")" + std::string(100 - 27, 'x') + "\"}";
    ASSERT_EQ(refusal.size(), 100u);
    photos.answerNext(refusal);
    client().deletePhoto(7, 12, 3, "wanderer", "/photos/7/7-1.jpg");
    receive(3);
    EXPECT_EQ(inbox.packs[2].getResult(), refusal);

    // Closed here, so that a wait shown after the calls below could only come from one of them.
    closeNetWait();
    // Neither path ends in a file name, so there is nothing to delete, to make the default or to
    // fetch.
    for (const char* bare : {"/photos/7/", ""}) {
        client().deletePhoto(7, 12, 3, "wanderer", bare);
        client().defaultPhoto(7, 12, 3, "wanderer", bare);
        EXPECT_EQ(SquareResManager::getPhotoImageWithPath(bare), nullptr);
    }
    // A path that would split the request line, carry a query or a line break into the request, or name no
    // plain file to cache, is fetched by neither the cache nor the client.
    for (const char* unsafe : {"/photos/7/a b.jpg", "/photos/7/a.jpg?x=1", "/photos/..", "/photos/\x01.jpg",
                               "/photos/7/a.jpg\r\nX: 1"}) {
        SquareResManager::getPhotoImageWithPath(unsafe);
        client().downloadPhoto(unsafe);
        // True means that the name was not even entered as pending.
        EXPECT_TRUE(client().checkDownloadList(getFileNameFromPath(unsafe))) << unsafe;
    }
    EXPECT_FALSE(netWaitShown());
    // A second is enough for a request sent by mistake to come back; the inbox must still hold the
    // three results from before.
    runFor(1);
    client().processResponseData(0);
    EXPECT_EQ(inbox.packs.size(), 3u);
    EXPECT_TRUE(client().checkDownloadList("a.jpg"));
}

TEST_F(PhotoRequests, AnUploadWaitsFortySecondsAChangeThirtyAndADownloadKeepsTheClientsTimeOut) {
    auto& http = *qv::NHttpClient::getInstance();
    const int usual = http.getNoFlowTimeout();
    // A value unlike both 40 and 30, so that it shows whether a request changed the time-out or
    // left it alone. The HTTP client is shared, so the usual value is put back at the end.
    http.setNoFlowTimeout(7);
    const std::string path = photos.add(4, jpeg);
    client().downloadPhoto(path);
    EXPECT_EQ(http.getNoFlowTimeout(), 7);
    EXPECT_FALSE(netWaitShown());
    receive(1);

    // The id goes out as a signed number.
    const auto send = [&](PhotoRequest::Kind kind) {
        if (kind == PhotoRequest::kUpload)
            return client().uploadPhoto(0xFFFFFFFFu, 12, 3, "wanderer", "0.jpg", jpeg.data(), jpeg.size());
        client().defaultPhoto(0xFFFFFFFFu, 12, 3, "wanderer", path);
    };
    const std::pair<PhotoRequest::Kind, int> cases[] = {{PhotoRequest::kUpload, 40},
                                                        {PhotoRequest::kDefault, 30}};
    for (const auto& [kind, seconds] : cases) {
        SCOPED_TRACE(seconds);
        send(kind);
        EXPECT_EQ(http.getNoFlowTimeout(), seconds);
        // One more than there are now, since the download and the earlier case have left their
        // results in the inbox.
        receive(inbox.packs.size() + 1);
        EXPECT_EQ(photos.lastForm().at("uid"), "-1");
        // The screen that asked closes the wait when the result comes; none does here.
        runFor(seconds - 2);
        EXPECT_TRUE(netWaitShown());
        runFor(3);
        EXPECT_FALSE(netWaitShown());
        runFor(4);
    }
    http.setNoFlowTimeout(usual);
}

TEST_F(PhotoRequests, TheFirstPhotosOfTwoPlayersAreCachedApart) {
    // A different picture, so that one file written over the other would show in the bytes.
    const std::string other = sampleJpeg("demonHealer.jpg");
    ASSERT_NE(other, jpeg);
    // Both are photo number 0 of their player, and only the id in the name, 3-0.jpg against
    // 5-0.jpg, keeps them apart in the cache.
    const std::string first = photos.add(3, jpeg);
    const std::string second = photos.add(5, other);
    client().downloadPhoto(first);
    client().downloadPhoto(second);
    receive(2);
    EXPECT_EQ(cached(writableRoot(), first), jpeg);
    EXPECT_EQ(cached(writableRoot(), second), other);
}

TEST_F(PhotoRequests, AFailedDownloadStaysPendingUntilALaterOneCompletes) {
    const std::string kept = photos.add(9, jpeg);
    // Asked for first, so that the download behind it completes after this one has failed.
    client().downloadPhoto("/photos/9/missing.jpg");
    client().downloadPhoto(kept);
    receive(1);
    // The first result is that of the second request: a failed download is not reported to the
    // listeners.
    EXPECT_EQ(inbox.packs[0].getResult(), "9-0.jpg");
    // The one ahead of it failed, so it may be asked for again.
    EXPECT_TRUE(client().checkDownloadList("missing.jpg"));

    // This time no download follows, so nothing clears the name and it stays pending until it is
    // removed by hand.
    client().downloadPhoto("/photos/9/missing.jpg");
    runFor(1);
    client().processResponseData(0);
    EXPECT_EQ(inbox.packs.size(), 1u);
    EXPECT_FALSE(client().checkDownloadList("missing.jpg"));
    client().removeInvalidDownloadItem("missing.jpg");
    EXPECT_TRUE(client().checkDownloadList("missing.jpg"));
}

TEST_F(PhotoRequests, AnEmptyOrUncachedDownloadIsStillReportedOneResultAFrame) {
    // An empty body names no file, and its name stays pending.
    const std::string empty = photos.add(9, "");
    client().downloadPhoto(empty);
    receive(1);
    EXPECT_EQ(inbox.packs[0].getType(), PhotoRequest::kDownload);
    EXPECT_EQ(inbox.packs[0].getResult(), "");
    EXPECT_FALSE(client().checkDownloadList("9-0.jpg"));

    // With no cache folder to write into, the downloads are reported all the same, one a call, and the
    // empty one ahead of them may be asked for again.
    std::filesystem::remove_all(writableRoot() / "res/cache");
    std::filesystem::create_directories(writableRoot() / "res");
    // A plain file where the folder should be makes each write into the cache fail.
    std::ofstream(writableRoot() / "res/cache", std::ios::binary) << "not a folder";
    const std::string first = photos.add(9, jpeg);
    const std::string second = photos.add(9, jpeg);
    client().downloadPhoto(first);
    client().downloadPhoto(second);
    // Waits without calling processResponseData, so that both results are ready in the client. The
    // calls below can then show that each hands over just one.
    ASSERT_TRUE(runUntil([&] { return client().checkDownloadList("9-2.jpg"); }));
    client().processResponseData(0);
    ASSERT_EQ(inbox.packs.size(), 2u);
    EXPECT_EQ(inbox.packs[1].getResult(), "9-1.jpg");
    client().processResponseData(0);
    ASSERT_EQ(inbox.packs.size(), 3u);
    EXPECT_EQ(inbox.packs[2].getResult(), "9-2.jpg");
    // Nothing is left by now, so one more call must report nothing.
    client().processResponseData(0);
    EXPECT_EQ(inbox.packs.size(), 3u);
    EXPECT_TRUE(client().checkDownloadList("9-0.jpg"));
    EXPECT_TRUE(client().checkDownloadList("9-1.jpg"));
    // The client has left the plain file where it was, so the two downloads were indeed reported
    // without being cached.
    EXPECT_FALSE(std::filesystem::is_directory(writableRoot() / "res/cache"));
}

TEST_F(PhotoRequests, ThePlazasPicturesOfEachSex) {
    using Make = std::unique_ptr<qv::UILayerRect> (*)(bool);
    const struct {
        Make make;
        bool isMan;
        const char* picture;
    } cases[] = {
        {SquareResManager::getFrameWithSex, true, "big_picture/guangchang/gc_17.png"},
        {SquareResManager::getFrameWithSex, false, "big_picture/guangchang/gc_18.png"},
        {SquareResManager::getPhotoWithSex, true, "big_picture/guangchang/gc_6.png"},
        {SquareResManager::getPhotoWithSex, false, "big_picture/guangchang/gc_7.png"},
        {SquareResManager::getSexIcon, true, "big_picture/guangchang/gc_2.png"},
        {SquareResManager::getSexIcon, false, "big_picture/guangchang/gc_1.png"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<qv::UILayerRect> rect = c.make(c.isMan);
        ASSERT_NE(rect, nullptr) << c.picture;
        EXPECT_EQ(rect->getImgName(), c.picture);
        // The name alone would also be right for a picture that failed to load, so the image is
        // tested too.
        EXPECT_NE(rect->getImage(), nullptr) << c.picture;
        EXPECT_EQ(rect->style, qv::UILayerStyle::Back4) << c.picture;
        EXPECT_EQ(rect->getClipSize(), 8) << c.picture;
    }
}

} // namespace
} // namespace quivane
