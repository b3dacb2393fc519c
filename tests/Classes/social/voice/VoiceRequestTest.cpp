#include "Classes/social/voice/VoiceRequest.h"

#include "tests/support/game/GameTest.h"

#include <fstream>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;

class VoiceClient : public OnBareStage, private VoiceRequestListener {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        client().addRequestListener(this);
    }
    void TearDown() override {
        client().removeRequestListener(this);
        OnBareStage::TearDown();
    }

    static VoiceRequest& client() { return *VoiceRequest::getInstance(); }
    sample::VoiceServer& voice = backend.servers()->voice;

    /// Pumps the client as the game scene's tick does, until `count` results have come.
    void awaitResults(size_t count) {
        ASSERT_TRUE(runUntil([&] {
            client().processResponseData(0);
            return results.size() >= count;
        }));
    }
    std::string cached(const std::string& name) const {
        std::ifstream file(writableRoot() / "res/cache/v" / name, std::ios::binary);
        return file ? std::string{std::istreambuf_iterator<char>(file), {}} : "(none)";
    }

    std::vector<VoiceRequestPack> results;

private:
    void onRequestResult(VoiceRequestPack pack) override { results.push_back(std::move(pack)); }
};

TEST_F(VoiceClient, AnUploadPostsTheClipAndHandsOnTheReply) {
    std::string clip("spx\0clip", 8);
    client().uploadVoice(7, "mira", reinterpret_cast<const uint8_t*>(clip.data()), clip.size());
    clip.assign(8, 'x'); // the client keeps its own copy
    EXPECT_TRUE(netWaitShown());
    awaitResults(1);

    const auto uploads = voice.takeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].appId, "7");
    EXPECT_EQ(uploads[0].account, "mira");
    EXPECT_EQ(uploads[0].type, "1");
    EXPECT_EQ(uploads[0].fileName, "1.spx");
    EXPECT_EQ(uploads[0].clip, std::string("spx\0clip", 8));
    ASSERT_EQ(results[0].getType(), VoiceRequestPack::kUpload);
    EXPECT_EQ(VoiceRequest::getJsonValueFromKey(results[0].getResult(), "filename"), uploads[0].storedAs);
    EXPECT_EQ(VoiceRequest::getJsonValueFromKey(results[0].getResult(), "status"), "1");

    voice.refuse("Voice is closed");
    client().uploadVoice(7, "mira", reinterpret_cast<const uint8_t*>("a"), 1);
    awaitResults(2);
    EXPECT_EQ(VoiceRequest::getJsonValueFromKey(results[1].getResult(), "message"), "Voice is closed");
}

TEST_F(VoiceClient, ClipsAreFetchedOnceIntoTheCacheByTheirFileName) {
    voice.store("/abc.spx", "bare");
    voice.store("/2014/1/def.spx", std::string(300000, 'v')); // more than one block of the transfer
    client().downloadVoice("abc.spx");
    client().downloadVoice("abc.spx");
    client().downloadVoice("/2014/1/def.spx");
    awaitResults(2);
    runFor(0.5);
    client().processResponseData(0);

    EXPECT_THAT(voice.takeFetches(), ElementsAre("/abc.spx", "/2014/1/def.spx"));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].getType(), VoiceRequestPack::kDownload);
    EXPECT_EQ(results[0].getResult(), "abc.spx");
    EXPECT_EQ(results[1].getResult(), "def.spx");
    EXPECT_EQ(cached("abc.spx"), "bare");
    EXPECT_EQ(cached("def.spx"), std::string(300000, 'v'));
    EXPECT_TRUE(client().checkDownloadList("abc.spx"));
}

TEST_F(VoiceClient, AFailedFetchIsForgottenWhenALaterOneEnds) {
    voice.store("/c.spx", "c");
    for (const char* name : {"a.spx", "b.spx", "c.spx"})
        client().downloadVoice(name);
    awaitResults(1);
    EXPECT_EQ(results[0].getResult(), "c.spx");
    for (const char* name : {"a.spx", "b.spx", "c.spx"})
        EXPECT_TRUE(client().checkDownloadList(name)) << name;
}

TEST_F(VoiceClient, NamesThatAreNoPlainFileAreNotFetched) {
    for (const char* path : {"", "/clips/", "..", "/x/a b.spx", "/x?a=/b.spx", "/x/..\\c.spx"})
        client().downloadVoice(path);
    runFor(0.5);
    EXPECT_TRUE(voice.takeFetches().empty());
    EXPECT_THAT(logged(), HasSubstr("not a plain file name"));
}

TEST_F(VoiceClient, ResultsReachTheListenersOneATick) {
    for (const char* name : {"1.spx", "2.spx", "3.spx"}) {
        voice.store(std::string("/") + name, name);
        client().downloadVoice(name);
    }
    ASSERT_TRUE(runUntil([&] { return client().checkDownloadList("3.spx"); }));
    for (size_t tick = 1; tick <= 3; ++tick) {
        client().processResponseData(0);
        EXPECT_EQ(results.size(), tick);
    }
    EXPECT_EQ(results[2].getResult(), "3.spx");
}

} // namespace
} // namespace test
