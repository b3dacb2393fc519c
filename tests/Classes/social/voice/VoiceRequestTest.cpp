#include "Classes/social/voice/VoiceRequest.h"

#include "Classes/app/PublicConst.h"
#include "quivanelab/net/NHttpClient.h"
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
        // The client holds the fixture by plain pointer, so the fixture must leave the listener
        // list before it is destroyed.
        client().removeRequestListener(this);
        OnBareStage::TearDown();
    }

    static VoiceRequest& client() { return *VoiceRequest::getInstance(); }
    sample::VoiceServer& voice = backend.servers()->voice;

    /// Pumps the client as the game scene's tick does, until `count` results have come.
    void awaitResults(size_t count) {
        // The count is a lower bound. A test that must rule out extra results, such as a second
        // fetch of the same clip, pumps a little longer and then checks the exact size.
        ASSERT_TRUE(runUntil([&] {
            client().processResponseData(0);
            return results.size() >= count;
        }));
    }
    std::string cached(const std::string& name) const {
        std::ifstream file(writableRoot() / "res/cache/v" / name, std::ios::binary);
        // A missing file reads as "(none)", which keeps it apart from a cached file of no bytes,
        // read as "".
        return file ? std::string{std::istreambuf_iterator<char>(file), {}} : "(none)";
    }

    std::vector<VoiceRequestPack> results;

private:
    void onRequestResult(VoiceRequestPack pack) override { results.push_back(std::move(pack)); }
};

TEST_F(VoiceClient, AnUploadPostsTheClipAndHandsOnTheReply) {
    // The length is given because the clip holds a zero byte: three letters, the zero and four
    // letters make 8. Without it the string would end after "spx".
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

TEST_F(VoiceClient, AFailedUploadHandsOnNothingAndItsWaitRunsOutAfterFortySeconds) {
    // Set to another value first, so that the 40 read back below can only have come from the
    // upload call.
    qv::NHttpClient::getInstance()->setNoFlowTimeout(5);
    voice.failUploads(true);
    client().uploadVoice(7, "mira", reinterpret_cast<const uint8_t*>("a"), 1);
    EXPECT_EQ(qv::NHttpClient::getInstance()->getNoFlowTimeout(), 40);
    ASSERT_TRUE(runUntil([] { return qv::NHttpClient::isIdle(); }, 10));
    ASSERT_EQ(voice.takeUploads().size(), 1u);

    // 25 seconds stay inside the forty of the wait; the 16 that follow bring the total to at least
    // 41, past its end.
    runFor(25);
    // Pumped once by hand, so that a result wrongly queued for the failed upload would turn up in
    // `results`.
    client().processResponseData(0);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(netWaitShown());
    runFor(16);
    EXPECT_FALSE(netWaitShown());
}

TEST_F(VoiceClient, EmptyBodiesAreHandedOnAsResultsAndAReplyEndsAtItsFirstZeroByte) {
    voice.answer("");
    client().uploadVoice(7, "mira", reinterpret_cast<const uint8_t*>("a"), 1);
    awaitResults(1);
    // The two literals join into 14 characters of JSON, one zero byte and the 4 of "tail", which
    // makes the 19. The result is expected to hold the first 14 only.
    voice.answer(std::string(R"({"status":"1"})"
                             "\0tail",
                             19));
    client().uploadVoice(7, "mira", reinterpret_cast<const uint8_t*>("b"), 1);
    awaitResults(2);
    voice.store("/empty.spx", "");
    client().downloadVoice("empty.spx");
    awaitResults(3);

    EXPECT_EQ(results[0].getType(), VoiceRequestPack::kUpload);
    EXPECT_EQ(results[0].getResult(), "");
    EXPECT_EQ(results[1].getResult(), R"({"status":"1"})");
    EXPECT_EQ(results[2].getType(), VoiceRequestPack::kDownload);
    EXPECT_EQ(results[2].getResult(), "");
    // Nothing was cached, so the clip stays asked for.
    EXPECT_EQ(cached("empty.spx"), "(none)");
    // checkDownloadList is false while a name is still listed as asked for, and true once it is
    // off the list.
    EXPECT_FALSE(client().checkDownloadList("empty.spx"));
}

/// The client made afresh over settings that give each edition its own endpoint.
class VoiceEditions : public OnBareStage {};

TEST_F(VoiceEditions, EachEditionPostsToItsOwnEndpointOnTheClipServersPort) {
    // The settings have to be in place before the client is first asked for. VoiceClient would be
    // too early, since its SetUp already fetches the client.
    host.writeAsset("system.ini", std::string("[Voice]\n"
                                              "url=http://any.test/upload\n"
                                              "urlJapan=http://jp.test/upload\n"
                                              "urlVietnam=http://vn.test/upload\n"
                                              "urlThailand=http://th.test/upload\n"));
    const struct {
        int16_t code;
        std::string url;
    } cases[] = {
        {1000, "http://any.test/upload"},
        {1180, "http://jp.test/upload"},
        {1288, "http://vn.test/upload"},
        {1286, "http://th.test/upload"},
    };
    // The code is set before the address is read, as the address follows it. Code 1000 gets the
    // plain `url`, and the port is 8088 for all four although the URLs name none.
    for (const auto& [code, url] : cases) {
        PublicConst::getInstance()->setCocode(code);
        EXPECT_EQ(VoiceRequest::getInstance()->getVoiceAddress(), url) << code;
        EXPECT_EQ(VoiceRequest::getInstance()->getVoicePort(), 8088) << code;
        EXPECT_THAT(logged(), HasSubstr("voice http request address = " + url));
    }
}

TEST_F(VoiceClient, ClipsAreFetchedOnceIntoTheCacheByTheirFileName) {
    voice.store("/abc.spx", "bare");
    voice.store("/2014/1/def.spx", std::string(300000, 'v')); // more than one block of the transfer
    client().downloadVoice("abc.spx");
    // Asked for again while the first request is still open, so it must not cause a second fetch.
    client().downloadVoice("abc.spx");
    client().downloadVoice("/2014/1/def.spx");
    awaitResults(2);
    // Leaves time for a surplus fetch to arrive, so that the exact counts below mean something.
    runFor(0.5);
    client().processResponseData(0);

    EXPECT_THAT(voice.takeFetches(), ElementsAre("/abc.spx", "/2014/1/def.spx"));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].getType(), VoiceRequestPack::kDownload);
    EXPECT_EQ(results[0].getResult(), "abc.spx");
    // Only the part after the last slash is kept, for the result and the cache file alike:
    // "/2014/1/def.spx" becomes "def.spx". The server is still asked for the full path.
    EXPECT_EQ(results[1].getResult(), "def.spx");
    EXPECT_EQ(cached("abc.spx"), "bare");
    EXPECT_EQ(cached("def.spx"), std::string(300000, 'v'));
    EXPECT_TRUE(client().checkDownloadList("abc.spx"));
}

TEST_F(VoiceClient, AFailedFetchIsForgottenWhenALaterOneEnds) {
    voice.store("/c.spx", "c");
    // Only c.spx is in the store, so the first two fetches fail and a single result comes.
    for (const char* name : {"a.spx", "b.spx", "c.spx"})
        client().downloadVoice(name);
    awaitResults(1);
    EXPECT_EQ(results[0].getResult(), "c.spx");
    for (const char* name : {"a.spx", "b.spx", "c.spx"})
        EXPECT_TRUE(client().checkDownloadList(name)) << name;
}

TEST_F(VoiceClient, NamesThatAreNoPlainFileAreNotFetched) {
    // The first two have no file name at all and ".." is a folder. "/x?a=/b.spx" ends in a plain
    // name and is turned away all the same, so checking the part after the last slash would not be
    // enough.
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
    // Waits without calling processResponseData, so that the three results pile up; the loop then
    // sees each call release exactly one.
    ASSERT_TRUE(runUntil([&] { return client().checkDownloadList("3.spx"); }));
    for (size_t tick = 1; tick <= 3; ++tick) {
        client().processResponseData(0);
        EXPECT_EQ(results.size(), tick);
    }
    EXPECT_EQ(results[2].getResult(), "3.spx");
}

} // namespace
} // namespace test
