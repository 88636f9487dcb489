/*
 * Hashes a span of bytes through OpenSSL's EVP interface and spells the digest as lower-case
 * hexadecimal text.
 */
#include "engine/base/bytes.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/base/error.h"

namespace zilun {

std::string Md5Hex(ByteSpan bytes) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The || chain runs the steps in order and stops at the first failure, so OpenSSL is never
    // handed a null context.
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) ||
        !EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) ||
        !EVP_DigestFinal_ex(context.get(), digest, &length)) {
        throw Error("MD5 is not available");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0x3f gives '3' (0x3f >> 4), then 'f' (0x3f & 15).
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

}  // namespace zilun
