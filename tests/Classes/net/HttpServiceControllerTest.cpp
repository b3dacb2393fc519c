#include "Classes/net/HttpServiceController.h"

#include "Classes/login/LoginData.h"
#include "Classes/net/DataProcess.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/SocketController.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/net/NHttpClient.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/RawPeer.h"
#include "tests/support/WebServer.h"

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The service echoes each form, and the shell's cipher text shows what it was made from.
class HttpServiceTest : public test::FrameworkFileTest, protected DataProcess {
protected:
    HttpServiceTest() {
        server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
            response.status = request.get_param_value("username") == "broken" ? 500 : 200;
            response.set_content(request.body, "text/xml");
        });
        server.start();
        host.shell().define(
            engine::shell::kQVHelper, "RSAEnCrypto",
            [](const std::string& text, const std::string& modulus, const std::string& power) {
                return "(" + text + "+" + modulus + "+" + power + ")";
            });
    }

    ~HttpServiceTest() override {
        HttpServiceController::destroyInstance();
        qv::NHttpClient::destroyInstance();
    }

    HttpServiceController& service(const std::string& settings = "[RSA]\nmodulus=77\n") {
        host.writeAsset("system.ini",
                        "[IP]\naddress=127.0.0.1\nport=" + std::to_string(server.port()) + "\n" + settings);
        return *HttpServiceController::getInstance();
    }

    void processHttpPacket(const HttpResponsetPacket& packet) override {
        replies.emplace_back(static_cast<int>(packet.type), packet.data);
    }

    void awaitReplies(size_t count) {
        test::eventually([&] {
            processAllData();
            return replies.size() >= count;
        });
    }

    static std::pair<int, std::string> echo(int id, const std::string& form) {
        return {id, "<root>appid=9&" + form + "</root>"};
    }

    LoginData login;
    SocketController socket{login};
    test::WebServer server;
    std::vector<std::pair<int, std::string>> replies;
};

TEST_F(HttpServiceTest, PostsEachOperationsFormAndDeliversTheRepliesInOrder) {
    HttpServiceController& account = service();
    account.loginServer("a&b =\xC3\xA9", "pw", 9, 1, 2, 3, 4, "", "");
    account.loginServer("u", "", 9, 1, 2, 3, 4, "t+k&type=9%", "1.0 b");
    account.accountRegist("u", "pw", 9, 1, 2, 3, "m");
    account.refreshServerList(9, 4, "u");
    account.checkAccount(9, "broken");
    account.checkAccount(9, "u");
    account.checkPWD(9, "p&type=2");
    account.getPasswordBack(9, "+12");
    account.changePassword(9, "u", "old", "new");
    account.getBindingCode(9, "u", "pw", "12");
    account.bindingMobile(9, "u", "pw", "3 4");
    account.getDisBindingCode(9, "u", "pw", "12");
    account.disBindingMobile(9, "u", "pw", "34");
    account.getServerState(9, "m", 1, 4, 3);

    const std::string mac = "&mac=" + qv::PlatformHelper::getDeviceUUID();
    const std::string who = "&username=u&password=%28pw%2B77%2B65537%29";
    const std::vector expected{
        echo(2, "type=2&channel=1&ostype=3&logintype=2&username=a%26b%20%3D%C3%A9&version=4"
                "&password=%28pw%2B77%2B65537%29" +
                    mac),
        echo(2, "type=2&channel=1&ostype=3&logintype=2&username=u&version=4&expansion=t%2Bk%26type%3D9%25"
                "&sdkversion=1.0%20b" +
                    mac),
        echo(3, "type=1&channel=1&ostype=3&logintype=2" + who + "&mac=m"),
        echo(4, "type=101&version=4&username=u"),
        echo(5, "type=15&username=u"),
        echo(6, "type=16&password=p%26type%3D2"),
        echo(7, "type=26&msisdn=%2B12"),
        echo(8, "type=3&username=u&oldpwd=%28old%2B77%2B65537%29&newpwd=%28new%2B77%2B65537%29"),
        echo(9, "type=22" + who + "&msisdn=12"),
        echo(16, "type=23" + who + "&verificationcode=3%204"),
        echo(17, "type=24" + who + "&msisdn=12"),
        echo(18, "type=25" + who + "&verificationcode=34"),
        echo(1, "type=29&mac=m&channel=1&version=4&ostype=3&svn=0"),
    };
    awaitReplies(expected.size());
    EXPECT_EQ(replies, expected);
}

TEST_F(HttpServiceTest, AListenerHearsOnlyItsOwnRequestId) {
    struct : HTTPPackageListener {
        void onHttpReceived(const HttpResponsetPacket& packet) override { heard.push_back(packet.data); }
        std::vector<std::string> heard;
    } listener;
    HttpServiceController& account = service();
    account.addHTTPPackageListener(AccountRequest::CheckAccount, &listener);
    account.checkAccount(9, "u");
    account.checkPWD(9, "p");
    awaitReplies(2);
    EXPECT_THAT(listener.heard, ElementsAre(HasSubstr("type=15")));
}

TEST_F(HttpServiceTest, SendsNoPasswordWithoutAKeyAndNothingWithoutANetwork) {
    HttpServiceController& account = service("");
    constexpr AccountSend kNotEncrypted = AccountSend::PasswordNotEncrypted;
    EXPECT_EQ(account.loginServer("u", "pw", 9, 1, 2, 3, 4, "", ""), kNotEncrypted);
    EXPECT_EQ(account.accountRegist("u", "pw", 9, 1, 2, 3, "m"), kNotEncrypted);
    EXPECT_EQ(account.changePassword(9, "u", "old", "new"), kNotEncrypted);
    EXPECT_EQ(account.bindingMobile(9, "u", "pw", "34"), kNotEncrypted);
    EXPECT_EQ(account.checkAccount(9, "u"), AccountSend::Sent);
    awaitReplies(1);
    EXPECT_THAT(replies, ElementsAre(echo(5, "type=15&username=u")));

    host.shell().define(engine::shell::kQVHelper, "getNetworkConnectedType", [] { return 3; });
    EXPECT_EQ(account.checkAccount(9, "u"), AccountSend::NoNetwork);
    EXPECT_EQ(SocketController::getCloseResult(), SocketController::kNoNetwork);
}

TEST_F(HttpServiceTest, SavesTheDefaultsWhenNoAddressIsConfigured) {
    host.writeAsset("system.ini", "[IP]\nport=" + std::to_string(server.port()) + "\n");
    HttpServiceController::getInstance();
    qv::IniSimpleToolA saved;
    ASSERT_GE(saved.LoadFile("save://system.ini"), 0);
    EXPECT_EQ(saved.GetString("IP", "address"), "127.0.0.1");
    EXPECT_EQ(saved.GetLongValue("IP", "port"), 18701);
}

} // namespace
} // namespace quivane
