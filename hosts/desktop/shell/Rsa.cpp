#include "hosts/desktop/shell/Rsa.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <vector>

namespace desktop {
namespace {

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T> Owned<T> own(T* object, void (*free)(T*)) {
    return {object, free};
}

Owned<BIGNUM> parseDecimal(const std::string& digits) {
    BIGNUM* number = nullptr;
    if (digits.find_first_not_of("0123456789") == std::string::npos)
        BN_dec2bn(&number, digits.c_str());
    return own(number, BN_free);
}

EVP_PKEY* newPublicKey(const std::string& modulus, const std::string& exponent) {
    const auto n = parseDecimal(modulus);
    const auto e = parseDecimal(exponent);
    const auto builder = own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    if (!n || !e || !builder || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()))
        return nullptr;

    const auto parameters = own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0)
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
    return key;
}

std::string toHex(const std::vector<unsigned char>& bytes) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex.append({kDigits[byte >> 4], kDigits[byte & 0x0F]});
    return hex;
}

} // namespace

std::string rsaEncryptToHex(const std::string& text, const std::string& modulus,
                            const std::string& exponent) {
    const auto key = own(newPublicKey(modulus, exponent), EVP_PKEY_free);
    if (!key)
        return {};
    const auto context = own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    std::vector<unsigned char> block(EVP_PKEY_get_size(key.get()));
    size_t length = block.size();
    const auto* plain = reinterpret_cast<const unsigned char*>(text.data());
    if (!context || block.empty() || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        EVP_PKEY_encrypt(context.get(), block.data(), &length, plain, text.size()) <= 0)
        return {};
    return toHex(block);
}

} // namespace desktop
