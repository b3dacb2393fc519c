// Registration and account security. Each operation is offered by the account service and over the socket.

#include "sample/server/modules/Accounts.h"

#include <algorithm>

namespace sample {
namespace {

/// No phone receives a message, so the reply gives the code away.
constexpr char kCode[] = "246810";

struct Outcome {
    bool ok;
    std::string message;
};

constexpr char kIllFormed[] = "Use 6+ letters or digits.";
// Also the answer for an account that does not exist, since `admits` is false in both cases.
const Outcome kWrongPassword{false, "Wrong account or password."};

struct Phones {
    // By account.
    std::map<std::string, std::string> bound;
    // The phone named when the code was asked for. `takeCode` binds this one, because the packet
    // that brings the code carries no number.
    std::map<std::string, std::string> awaitingCode;
};

// Counts bytes and, in the default C locale, accepts ASCII letters and digits only: "demo12"
// passes, "demo1" and "demo_12" do not. The lambda takes an unsigned char because std::isalnum is
// undefined for negative values.
bool isWellFormed(const std::string& text) {
    return text.size() >= 6 && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

Outcome checkAccount(Realm& realm, const Form& form) {
    if (!isWellFormed(form.get("username")))
        return {false, kIllFormed};
    if (realm.state<Accounts>().passwords.contains(form.get("username")))
        return {false, "That account name is taken."};
    return {true, ""};
}

Outcome ratePassword(const std::string& password) {
    return isWellFormed(password) ? Outcome{true, ""} : Outcome{false, kIllFormed};
}

Outcome checkPassword(Realm&, const Form& form) {
    return ratePassword(form.get("password"));
}

Outcome registerAccount(Realm& realm, const Form& form) {
    // Both checks run before the loop starts, and the first failure in list order is the answer,
    // so a bad name is reported ahead of a bad password. Nothing is stored until both have passed.
    for (const Outcome& check : {checkAccount(realm, form), checkPassword(realm, form)}) {
        if (!check.ok)
            return check;
    }
    realm.state<Accounts>().passwords[form.get("username")] = form.get("password");
    return {true, "Your account is ready."};
}

Outcome changePassword(Realm& realm, const Form& form) {
    Accounts& accounts = realm.state<Accounts>();
    if (!accounts.admits(form.get("username"), form.get("oldpwd")))
        return kWrongPassword;
    // Rated only after the old password has matched; the old one need not be well formed.
    if (const Outcome check = ratePassword(form.get("newpwd")); !check.ok)
        return check;
    accounts.passwords[form.get("username")] = form.get("newpwd");
    return {true, "Your password has been changed."};
}

bool isOwner(Realm& realm, const Form& form) {
    return realm.state<Accounts>().admits(form.get("username"), form.get("password"));
}

Outcome sendCode(Realm& realm, const Form& form) {
    if (!isOwner(realm, form))
        return kWrongPassword;
    // A new request overwrites the phone of an earlier one, so the last number asked for counts.
    realm.state<Phones>().awaitingCode[form.get("username")] = form.get("msisdn");
    return {true, std::string("Your code is ") + kCode + "."};
}

Outcome sendUnbindingCode(Realm& realm, const Form& form) {
    // Only the owner is told about the binding. For anyone else the test is skipped, and
    // `sendCode` gives the wrong-password answer.
    if (isOwner(realm, form) && realm.state<Phones>().bound[form.get("username")] != form.get("msisdn"))
        return {false, "That phone is not bound to this account."};
    return sendCode(realm, form);
}

Outcome takeCode(Realm& realm, const Form& form, bool binding) {
    Phones& phones = realm.state<Phones>();
    const std::string account = form.get("username");
    if (!isOwner(realm, form))
        return kWrongPassword;
    // A wrong code leaves the request waiting, so the player can try again without asking for a
    // new one.
    if (!phones.awaitingCode.contains(account) || form.get("verificationcode") != kCode)
        return {false, "That is not the code."};
    // The waiting phone has to be read before the next line erases it. With the entry gone,
    // sending the same code again gets "That is not the code."
    phones.bound[account] = binding ? phones.awaitingCode[account] : "";
    phones.awaitingCode.erase(account);
    return {true, binding ? "Your phone is now bound." : "Your phone is no longer bound."};
}

Outcome bindPhone(Realm& realm, const Form& form) {
    return takeCode(realm, form, true);
}

Outcome unbindPhone(Realm& realm, const Form& form) {
    return takeCode(realm, form, false);
}

Outcome recoverPassword(Realm& realm, const Form& form) {
    const auto isTheirs = [&](const auto& binding) { return binding.second == form.get("msisdn"); };
    if (std::ranges::none_of(realm.state<Phones>().bound, isTheirs))
        return {false, "No account is bound to that phone."};
    return {true, "A message is on its way to your phone."};
}

struct Operation {
    int formType;
    uint16_t packetType;
    /// What the form calls the strings with which the packet begins.
    std::vector<std::string> fields;
    // A plain function pointer, so that the form and the packet share one implementation: both
    // routes hand it a filled Form.
    Outcome (*carryOut)(Realm&, const Form&);
    /// Before the message of the packet's reply.
    size_t spareBytes = 0;
};

const Module kAccountCare([](Routes& routes) {
    const Operation operations[] = {
        {1, 0x1004, {"username", "password"}, registerAccount},
        {3, 0x1010, {"username", "oldpwd", "newpwd"}, changePassword},
        {15, 0x1025, {"username"}, checkAccount},
        {16, 0x1027, {"password"}, checkPassword},
        {22, 0x1031, {"username", "password", "msisdn"}, sendCode, 4},
        {23, 0x1033, {"username", "password", "verificationcode"}, bindPhone},
        {24, 0x1035, {"username", "password", "msisdn"}, sendUnbindingCode, 8},
        {25, 0x1037, {"username", "password", "verificationcode"}, unbindPhone},
        {26, 0x1039, {"msisdn"}, recoverPassword},
    };
    for (const Operation& operation : operations) {
        // The operation is captured by copy, because the table is a local array that is gone by
        // the time a request arrives.
        routes.onAccount(operation.formType, [operation](Realm& realm, const Form& form) {
            const auto [ok, message] = operation.carryOut(realm, form);
            return AccountReply{{"status", ok ? "1" : "0"}, {"message", message}};
        });
        routes.on(operation.packetType, [operation](Realm& realm, Request& request) {
            Form form;
            // The order of `fields` is the packet's layout: 0x1010 brings the account, then the
            // old password, then the new one.
            for (const std::string& field : operation.fields)
                form[field] = request.string();
            const auto [ok, message] = operation.carryOut(realm, form);
            // The status is the reverse of the form's: 0 for success and 1 for failure. Packet
            // 0x1031 is answered as 0x1032, with four spare bytes ahead of the message.
            realm.send(Packet(request.type + 1, !ok).bytes(Bytes(operation.spareBytes)).string(message));
        });
    }
});

} // namespace
} // namespace sample
