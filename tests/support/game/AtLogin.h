#pragma once

// The fixture for the login road: the packages are installed, and the login scene is one call away.

#include "Classes/app/PublicConst.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
struct LoginData;
}

namespace test {

class AtLogin : public GameTest {
protected:
    explicit AtLogin(engine::PixelSize size = {800, 480}) : GameTest(size) {}

    static constexpr char kAccount[] = "traveller";
    static constexpr char kPassword[] = "lantern7";
    static constexpr int kOverHttp = quivane::PublicConst::kLoginOverHttp;
    static constexpr int kOverSocket = quivane::PublicConst::kLoginOverSocket;

    void SetUp() override;

    /// Shows a new login scene with an empty login record, as a start of the application does.
    void start(int loginType, int16_t channelCode = 0);
    /// Replaces the text of an input field, and ends the editing.
    void fill(const std::string& field, const std::string& text);
    /// From the login menu or the account entry, up to the servers' answer.
    void logIn(const std::string& account = kAccount, const std::string& password = kPassword);
    /// Taps an entry of the server list or of the recommended servers; they count from 0.
    void tapServer(size_t place);
    /// From the start of the application to the account's first role in the world, over the first server.
    void enterTheWorldAs(const std::string& account, const std::string& password);

    static quivane::LoginData& login();
};

} // namespace test
