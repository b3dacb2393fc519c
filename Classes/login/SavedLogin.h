#pragma once

// The part of the login record that survives a restart: "userLogin.dat" in the user directory, and the
// password, which is kept in the platform's protected store and never in the file.

#include <string_view>

namespace quivane {

struct LoginData;

/// Whether the file exists.
bool hasSavedLogin();

/// Fills the saved fields of `login`; the saved picture id goes to `lastPicId`. Without a readable file it
/// changes nothing and gives false.
bool loadSavedLogin(LoginData& login);

/// Saves `login` under the name `account`, which is `login.account` in all editions but one. False when the
/// file or the password could not be stored.
bool saveLogin(const LoginData& login, std::string_view account);

} // namespace quivane
