#include "quivanelab/net/NHttpClient.h"

#include "quivanelab/file/FileControl.h"
#include "quivanelab/net/NHttpListener.h"
#include "quivanelab/net/NHttpResponse.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/RawPeer.h"

// A form group may hold an array in the terms of curl_formadd, which newer releases call deprecated.
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;
using Type = NHttpRequest::HttpRequestType;
using Option = NHttpRequest::FormOption;

class Inbox : public NHttpListener {
public:
    virtual ~Inbox() { NHttpClient::cancelRequests(this); }

    void httpComplete(NHttpResponse* response) override {
        const std::lock_guard lock(mutex_);
        responses_.emplace_back(response);
    }

    void httpProgress(void* data, double total, double now) override {
        const std::lock_guard lock(mutex_);
        lastProgress = {static_cast<const char*>(data), total, now};
    }

    struct Progress {
        std::string url;
        double total = 0;
        double now = 0;
    };
    Progress progress() {
        const std::lock_guard lock(mutex_);
        return lastProgress;
    }

    size_t size() {
        const std::lock_guard lock(mutex_);
        return responses_.size();
    }

    engine::Ref<NHttpResponse> next() {
        if (!test::eventually([&] { return size() > 0; })) {
            ADD_FAILURE() << "no response";
            return engine::makeRef<NHttpResponse>(std::make_unique<NHttpRequest>());
        }
        const std::lock_guard lock(mutex_);
        auto response = responses_.front();
        responses_.pop_front();
        return response;
    }

private:
    std::mutex mutex_;
    std::deque<engine::Ref<NHttpResponse>> responses_;
    Progress lastProgress;
};

/// The server is a raw socket, so that a test can answer with anything.
class NHttpClientTest : public test::FrameworkFileTest {
protected:
    NHttpClientTest() { server.listen(); }
    ~NHttpClientTest() override { NHttpClient::destroyInstance(); }

    std::unique_ptr<NHttpRequest> request(Type type = Type::Get) {
        auto made = std::make_unique<NHttpRequest>();
        made->parseURL("http://127.0.0.1:" + std::to_string(server.port()) + "/file");
        made->setRequestType(type);
        made->setListener(&inbox);
        return made;
    }

    std::unique_ptr<NHttpRequest> download(std::string_view path) {
        auto made = request();
        made->setResponseSavedFile(path, true, true);
        return made;
    }

    static void send(std::unique_ptr<NHttpRequest> made) {
        NHttpClient::getInstance()->send(std::move(made));
    }

    /// Reads the next request, headers and body, into `asked`.
    void acceptRequest() {
        ASSERT_TRUE(server.accept());
        asked.clear();
        while (!asked.ends_with("\r\n\r\n")) {
            const auto byte = server.read(1);
            ASSERT_EQ(byte.size(), 1u);
            asked += static_cast<char>(byte[0]);
        }
        constexpr std::string_view kLength = "Content-Length: ";
        if (const size_t at = asked.find(kLength); at != std::string::npos)
            std::ranges::copy(server.read(std::stoi(asked.substr(at + kLength.size()))),
                              back_inserter(asked));
    }

    void answer(const std::string& reply) {
        acceptRequest();
        const std::string whole = "HTTP/1.1 " + reply;
        server.write({reinterpret_cast<const uint8_t*>(whole.data()), whole.size()});
        server.hangUp();
    }

    engine::Ref<NHttpResponse> exchange(std::unique_ptr<NHttpRequest> made, const std::string& reply) {
        send(std::move(made));
        answer(reply);
        return inbox.next();
    }

    test::RawPeer server;
    Inbox inbox;
    std::string asked;
};

TEST(NHttpRequest, SplitsThePortOutOfAUrl) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"http://host:8080/a:b", "http://host/a:b", 8080},
        {"http://host:50000", "http://host", 50000},
        {"http://host/a", "http://host/a", 80},
        {"http://host:8x/a", "http://host:8x/a", 80},
        {"http://host:70000/", "http://host:70000/", 80},
        {"http://host/at:12", "http://host/at:12", 80},
        {"host", "host", 80},
    };
    for (const auto& [given, url, port] : cases) {
        NHttpRequest request;
        request.parseURL(given);
        EXPECT_EQ(request.getUrl(), url);
        EXPECT_EQ(request.getRequestPort(), port) << given;
    }
}

TEST_F(NHttpClientTest, ABodyInMemoryIsWholeOrTheRequestFails) {
    const std::string large(40'000, 'x');
    const struct {
        std::string reply;
        int status;
        std::optional<std::string> body;
    } cases[] = {
        {"200 OK\r\nContent-Length: 40000\r\n\r\n" + large, 200, large},
        {"200 OK\r\n\r\n", 200, ""},
        {"200 OK\r\n\r\nno length", 200, std::nullopt},
        {"200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n", 200, std::nullopt},
        {"200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", 200, std::nullopt},
        {"200 OK\r\nContent-Length: 9\r\n\r\nshort", 200, std::nullopt},
        {"200 OK\r\nContent-Length: " + std::to_string(NHttpResponse::kMaxBodyInMemory + 1) + "\r\n\r\n" +
             std::string(NHttpResponse::kMaxBodyInMemory + 1, 'x'),
         200, std::nullopt},
        {"204 No Content\r\n\r\n", 204, std::nullopt},
        {"404 Not Found\r\nContent-Length: 2\r\n\r\nno", 404, std::nullopt},
    };
    for (const auto& [reply, status, body] : cases) {
        SCOPED_TRACE(reply.substr(0, 60));
        const auto response = exchange(request(), reply);
        EXPECT_EQ(response->getResponseCode(), status);
        EXPECT_EQ(response->isSucceed(), body.has_value());
        EXPECT_TRUE(!body || response->getResponseData() == *body);
        if (status == 404) {
            EXPECT_EQ(response->getResponseData(), "") << "an error's body is not taken";
        }
        // The figure of the last transfer stays until the next.
        if (body && !body->empty()) {
            EXPECT_GT(NHttpClient::getInstance()->getDownloadSpeed(), 0.0);
        }
    }
}

TEST_F(NHttpClientTest, AGetFollowsARedirectAndAPlainGetDoesNot) {
    const std::string moved = "302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(server.port()) +
                              "/moved\r\nContent-Length: 0\r\n\r\n";
    send(request(Type::Get));
    answer(moved);
    answer("200 OK\r\nContent-Length: 4\r\n\r\nhere");
    EXPECT_TRUE(asked.starts_with("GET /moved ")) << asked;
    const auto followed = inbox.next();
    EXPECT_EQ(followed->getResponseCode(), 200);
    EXPECT_EQ(followed->getResponseData(), "here");

    const auto plain = exchange(request(Type::Plain), moved);
    EXPECT_EQ(plain->getResponseCode(), 302);
}

TEST(NHttpClient, TakesTheAddressBetweenTheFirstBracketsOfAnAnswer) {
    const std::pair<std::string, std::string> cases[] = {
        {"your address [10.0.0.7] seen", "10.0.0.7"},
        {"[10.0.0.7", ""},
        {"[10.0.x.7]", ""},
        {"no brackets", ""},
        {"", ""},
        {"[1.2][3.4]", "1.2"},
    };
    for (const auto& [body, address] : cases) {
        NHttpResponse response(std::make_unique<NHttpRequest>());
        response.getResponseData() = body;
        EXPECT_EQ(NHttpClient::convertResponseToIpFromVerifyIp(&response), address) << body;
    }
    EXPECT_EQ(NHttpClient::convertResponseToIpFromVerifyIp(nullptr), "");
}

TEST_F(NHttpClientTest, AHeaderProbeSucceedsWithoutTheBodyItAnnounces) {
    auto probe = request(Type::Head);
    probe->setNoteHeadDatas(true);
    const std::string headers = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n";
    const auto response = exchange(std::move(probe), headers.substr(9));
    EXPECT_TRUE(response->isSucceed());
    EXPECT_EQ(response->getRecvdSize(), 0u);
    EXPECT_EQ(response->getUrlAllSize(), 5u);
    EXPECT_EQ(response->getHeadDatas(), headers);
    EXPECT_EQ(response->getHeadSize(), headers.size());
}

TEST_F(NHttpClientTest, ADownloadResumesOrStartsOverAsTheServerAnswers) {
    const struct {
        std::string reply;
        bool succeeds;
        std::string file;
    } cases[] = {
        {"206 Partial\r\nContent-Range: bytes 3-4/5\r\nContent-Length: 2\r\n\r\nde", true, "abcde"},
        {"200 OK\r\nContent-Length: 5\r\n\r\nABCDE", true, "ABCDE"},
        {"200 OK\r\nContent-Length: 0\r\n\r\n", true, ""},
        {"503 Busy\r\nContent-Length: 4\r\n\r\nbusy", false, "abc"},
    };
    const std::string path = FileControl::fullWritePathFromRelative("part");
    for (const auto& [reply, succeeds, file] : cases) {
        SCOPED_TRACE(reply);
        test::writeFile(path, "abc");
        const auto response = exchange(download("part"), reply);
        EXPECT_THAT(asked, HasSubstr("Range: bytes=3-\r\n"));
        EXPECT_EQ(response->isSucceed(), succeeds);
        EXPECT_EQ(test::readFile(path), file);
        EXPECT_TRUE(!succeeds || response->getUrlAllSize() == file.size());
        if (succeeds) {
            // Progress tells of this transfer alone, under the URL it asked.
            const auto progress = inbox.progress();
            EXPECT_EQ(progress.url, "http://127.0.0.1/file");
            EXPECT_EQ(progress.total, file.size() - response->getHttpRequest()->getRequestRange());
            EXPECT_EQ(progress.now, progress.total);
        }
    }
}

TEST_F(NHttpClientTest, AFileThatCannotBeOpenedOrWrittenFailsTheRequest) {
    send(download("no/such/folder"));
    EXPECT_FALSE(inbox.next()->isSucceed());

    std::filesystem::create_symlink("/dev/full", FileControl::fullWritePathFromRelative("full"));
    EXPECT_FALSE(exchange(download("full"), "200 OK\r\nContent-Length: 2\r\n\r\nab")->isSucceed());
}

TEST_F(NHttpClientTest, ADownloadThatNeverRunsLeavesNoFileOpen) {
    const auto holdsOpen = [](const std::string& path) {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(entry.path(), error) == path)
                return true;
        }
        return false;
    };
    const std::string path = FileControl::fullWritePathFromRelative("queued");
    send(request());
    acceptRequest();
    send(download("queued"));
    EXPECT_TRUE(holdsOpen(path));
    // Dropped with the client, the queued request closes its file though no response ever had it.
    NHttpClient::destroyInstance();
    EXPECT_FALSE(holdsOpen(path));
}

TEST_F(NHttpClientTest, PostsDataOrAMultipartForm) {
    const std::string data("a=\0b", 4);
    auto plain = request(Type::Post);
    plain->setRequestData(data);
    EXPECT_TRUE(exchange(std::move(plain), "200 OK\r\n\r\n")->isSucceed());
    EXPECT_TRUE(asked.ends_with("\r\n\r\n" + data));

    auto form = request(Type::Post);
    form->addFormData({{Option::CopyName, "role"}, {Option::CopyContents, "42"}});
    form->addFormData({{Option::CopyName, "clip"},
                       {Option::Buffer, "voice.amr"},
                       {Option::BufferPtr, data.data()},
                       {Option::BufferLength, 4L}});
    EXPECT_TRUE(exchange(std::move(form), "200 OK\r\n\r\n")->isSucceed());
    EXPECT_THAT(asked, HasSubstr("name=\"role\"\r\n\r\n42\r\n"));
    EXPECT_THAT(asked, HasSubstr("name=\"clip\"; filename=\"voice.amr\""));
    EXPECT_THAT(asked, HasSubstr("\r\n\r\n" + data + "\r\n--"));
}

TEST_F(NHttpClientTest, EachFormGroupGoesInByItsShape) {
    const std::string data("a\0b", 3);
    static const curl_forms listed[] = {
        {CURLFORM_COPYNAME, "listed"}, {CURLFORM_COPYCONTENTS, "7"}, {CURLFORM_END, nullptr}};
    static const curl_forms nested[] = {
        {CURLFORM_COPYNAME, "nested"}, {CURLFORM_COPYCONTENTS, "8"}, {CURLFORM_END, nullptr}};
    auto form = request(Type::Post);
    form->addFormData({{Option::Array, reinterpret_cast<const char*>(listed)}});
    // A shape of its own keeps its length, so the data goes whole, and leaves an array out.
    form->addFormData({{Option::CopyName, "clip"},
                       {Option::Buffer, "voice.amr"},
                       {Option::BufferPtr, data.data()},
                       {Option::BufferLength, 3L},
                       {Option::ContentType, "audio/amr"},
                       {Option::Array, reinterpret_cast<const char*>(nested)}});
    // More than fifteen values: left out.
    NHttpRequest::FormGroup tooLong(14, {static_cast<Option>(0), "unused"});
    tooLong.insert(tooLong.begin(), {{Option::CopyName, "long"}, {Option::CopyContents, "9"}});
    form->addFormData(std::move(tooLong));

    EXPECT_TRUE(exchange(std::move(form), "200 OK\r\n\r\n")->isSucceed());
    EXPECT_THAT(asked, HasSubstr("name=\"listed\"\r\n\r\n7\r\n"));
    EXPECT_THAT(asked, HasSubstr("Content-Type: audio/amr\r\n\r\n" + data + "\r\n--"));
    EXPECT_THAT(asked, Not(HasSubstr("nested")));
    EXPECT_THAT(asked, Not(HasSubstr("long")));
}

TEST_F(NHttpClientTest, EachReplyGoesToTheListenerOfTheMomentOfSending) {
    Inbox other;
    for (Inbox* listener : {&inbox, &other}) {
        NHttpClient::getInstance()->setReponseLisener(listener);
        auto unbound = request();
        unbound->setListener(nullptr);
        send(std::move(unbound));
    }
    answer("200 OK\r\n\r\nfirst");
    answer("200 OK\r\n\r\nsecond");
    EXPECT_EQ(inbox.next()->getResponseData(), "first");
    EXPECT_EQ(other.next()->getResponseData(), "second");
}

TEST_F(NHttpClientTest, AnUploadThatKeepsMovingIsNoStallThoughNothingComesBack) {
    // Two seconds, so that a machine busy with other tests does not stop the flow for as long; the body still
    // takes longer than that to drain.
    NHttpClient::getInstance()->setNoFlowTimeout(2);
    constexpr size_t kSize = 64 << 20;
    auto upload = request(Type::Post);
    upload->setRequestData(std::string(kSize, 'u'));
    send(std::move(upload));

    ASSERT_TRUE(server.accept());
    std::string head;
    while (!head.ends_with("\r\n\r\n"))
        head += static_cast<char>(server.read(1).at(0));
    if (head.find("100-continue") != std::string::npos)
        server.write({reinterpret_cast<const uint8_t*>("HTTP/1.1 100 Continue\r\n\r\n"), 25});
    // The body drains well past the time-out, never stopping for as long as it.
    for (size_t left = kSize; left > 0;) {
        const size_t read = server.read(std::min<size_t>(left, 2 << 20)).size();
        ASSERT_GT(read, 0u);
        left -= read;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    server.write({reinterpret_cast<const uint8_t*>(reply.data()), reply.size()});
    server.hangUp();
    EXPECT_TRUE(inbox.next()->isSucceed());
}

TEST_F(NHttpClientTest, ASilentServerIsLeftByTimeOutByStopOrByCancellation) {
    NHttpClient* client = NHttpClient::getInstance();
    client->setNoFlowTimeout(1);
    send(request());
    acceptRequest();
    EXPECT_FALSE(inbox.next()->isSucceed());

    client->setNoFlowTimeout(60);
    EXPECT_EQ(client->stopCurrentRequest(), "");
    send(request());
    acceptRequest();
    EXPECT_EQ(client->stopCurrentRequest(), "http://127.0.0.1/file");
    EXPECT_FALSE(inbox.next()->isSucceed());

    auto doomed = std::make_unique<Inbox>();
    for (int count = 0; count < 2; ++count) {
        auto orphan = request();
        orphan->setListener(doomed.get());
        send(std::move(orphan));
    }
    acceptRequest();
    doomed.reset();
    EXPECT_EQ(exchange(request(), "200 OK\r\n\r\nmine")->getResponseData(), "mine");

    send(request());
    acceptRequest();
    NHttpClient::destroyInstance();
    EXPECT_EQ(inbox.size(), 0u);
}

} // namespace
} // namespace qv
