/*
 * Loads a private RSA key from a PEM file once, then gives out its modulus and decrypts
 * hexadecimal text with it. A key that cannot be read ends the process, so the other methods can
 * rely on `key_` being set.
 */
#include "sample/server/AccountKey.h"

#include "sample/server/Packet.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace sample {

AccountKey::AccountKey(const std::filesystem::path& pemFile) {
    const std::shared_ptr<BIO> file(BIO_new_file(pemFile.c_str(), "r"), BIO_free);
    if (file)
        key_.reset(PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key_) {
        std::fprintf(stderr, "account service: cannot read %s\n", pemFile.c_str());
        std::abort();
    }
}

std::string AccountKey::modulus() const {
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_RSA_N, &number);
    char* digits = BN_bn2dec(number);
    std::string text = digits;
    OPENSSL_free(digits);
    BN_free(number);
    return text;
}

// The cipher must be exactly as long as the key: 256 bytes, or 512 hex digits, for 2048 bits.
// `length` goes in as the buffer's capacity and comes out as the text's length.
std::string AccountKey::decrypt(const std::string& hex) const {
    const Bytes cipher = fromHex(hex);
    Bytes plain(EVP_PKEY_get_size(key_.get()));
    size_t length = plain.size();
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
    if (cipher.size() != plain.size() || EVP_PKEY_decrypt_init(context.get()) <= 0 ||
        EVP_PKEY_decrypt(context.get(), plain.data(), &length, cipher.data(), cipher.size()) <= 0)
        return {};
    return {plain.begin(), plain.begin() + length};
}

} // namespace sample
