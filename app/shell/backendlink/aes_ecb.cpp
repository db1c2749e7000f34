#include "shell/backendlink/aes_ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kKeyBytes = 16;
constexpr int kBlockBytes = 16;

QByteArray run(const QByteArray &key, const QByteArray &input, bool padding, bool encrypting)
{
    if (key.size() != kKeyBytes)
        return QByteArray();
    if (!encrypting && (input.isEmpty() || input.size() % kBlockBytes != 0))
        return QByteArray();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                         &EVP_CIPHER_CTX_free);
    if (!ctx)
        return QByteArray();
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypting ? 1 : 0) != 1)
        return QByteArray();
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    QByteArray output(input.size() + kBlockBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written,
                         reinterpret_cast<const unsigned char *>(input.constData()), input.size()) != 1)
        return QByteArray();
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1)
        return QByteArray();
    output.resize(written + tail);
    return output;
}

} // namespace

namespace aes_ecb {

QByteArray decrypt(const QByteArray &key, const QByteArray &ciphertext, bool padding)
{
    return run(key, ciphertext, padding, false);
}

QByteArray encrypt(const QByteArray &key, const QByteArray &plaintext, bool padding)
{
    return run(key, plaintext, padding, true);
}

} // namespace aes_ecb
