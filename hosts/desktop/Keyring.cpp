/*
 * Keeps secrets in the desktop's secret service through libsecret's blocking calls. Both functions
 * address an entry by the same two attributes, profile and key, so load() finds what store()
 * wrote. A failure is logged here and reaches the caller only as an empty optional or false.
 */
#include "hosts/desktop/Keyring.h"

#include <libsecret/secret.h>

#include "engine/base/Log.h"

namespace desktop::keyring {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kKey = "key";

// Lookups match the schema's name too, so entries stored under another name would not be found.
const SecretSchema kSchema{
    "com.tolvar.Secret",
    SECRET_SCHEMA_NONE,
    {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Logs and frees the error, if there is one.
bool succeeded(GError* error) {
    if (!error)
        return true;
    engine::log("The key ring failed: %s", error->message);
    g_error_free(error);
    return false;
}

} // namespace

std::optional<std::string> load(const std::string& profile, const std::string& key) {
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, &error, kProfile, profile.c_str(), kKey,
                                               key.c_str(), nullptr);
    // A missing entry sets no error: the result is empty and nothing is logged.
    if (!succeeded(error) || !found)
        return std::nullopt;
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

bool store(const std::string& profile, const std::string& key, const std::string& secret) {
    GError* error = nullptr;
    if (secret.empty()) {
        // Success is judged by the error alone, so removing an absent entry counts as done.
        secret_password_clear_sync(&kSchema, nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(),
                                   nullptr);
    } else {
        const std::string label = "Tolvar: " + key;
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                   nullptr, &error, kProfile, profile.c_str(), kKey, key.c_str(), nullptr);
    }
    return succeeded(error);
}

} // namespace desktop::keyring
