#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct evp_pkey_st;

namespace sample {

/// The account service's RSA key pair, which the build makes.
class AccountKey {
public:
    explicit AccountKey(const std::filesystem::path& pemFile);

    /// In decimal, as the client's settings have it.
    std::string modulus() const;
    /// The text behind a PKCS #1 block in hexadecimal; empty when it was not made with this key.
    std::string decrypt(const std::string& hex) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

} // namespace sample
