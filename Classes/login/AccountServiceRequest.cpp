/*
 * Reduces the result of a send to whether it went, and reports a password that could not be
 * encrypted.
 */
#include "Classes/login/AccountServiceRequest.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"

namespace quivane {
namespace {

constexpr TextId kPasswordNotEncrypted{TextFile::Warning, 9602};

} // namespace

bool tellWhenUnsent(AccountSend result) {
    // Other failures return false with the wait untouched.
    if (result != AccountSend::PasswordNotEncrypted)
        return result == AccountSend::Sent;
    closeNetWait();
    showError(kPasswordNotEncrypted);
    return false;
}

} // namespace quivane
