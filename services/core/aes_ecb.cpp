/*
 * Encrypts and decrypts byte arrays with OpenSSL; both public functions go through run, which
 * differs only in the direction flag.
 */
#include "aes_ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace {

QByteArray run(const QByteArray& input, const QByteArray& key, bool encrypt)
{
    if (key.size() != 16)
        return QByteArray();
    // The deleter frees the context on every return path.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx)
        return QByteArray();
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return QByteArray();
    // Padding adds 1 to 16 bytes: 20 bytes of input encrypt to 32, and 16 also to 32, which is
    // exactly the room given here.
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // When decrypting, the final step fails on invalid padding, so a wrong key usually ends here.
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         input.size()) != 1
        || EVP_CipherFinal_ex(ctx.get(), out + written, &last) != 1)
        return QByteArray();
    output.resize(written + last);
    return output;
}

} // namespace

QByteArray aes128EcbEncrypt(const QByteArray& plain, const QByteArray& key)
{
    return run(plain, key, true);
}

QByteArray aes128EcbDecrypt(const QByteArray& cipher, const QByteArray& key)
{
    return run(cipher, key, false);
}
