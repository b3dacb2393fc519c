#pragma once

#include <string>

namespace desktop {

/// Encrypts one block with PKCS #1 v1.5 padding under a public key given as two decimal numbers. The result
/// is lower-case hexadecimal, so it can stand in a query as it is; it is empty when the key is malformed or
/// the text is too long for it.
std::string rsaEncryptToHex(const std::string& text, const std::string& modulus, const std::string& exponent);

} // namespace desktop
