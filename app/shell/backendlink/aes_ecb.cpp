/*
 * Runs AES-128-ECB through libcrypto functions that are looked up at run time. Both public
 * functions go through run(), which checks the sizes, fetches the shared function table and then
 * makes the init, update and final calls in that order. A failure at any step ends in an empty
 * array, so callers have a single result to test.
 */
#include "shell/backendlink/aes_ecb.h"

#include <QDebug>
#include <QLibrary>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kKeyBytes = 16;
constexpr int kBlockBytes = 16;

// The cast is unchecked: slot must have the exact type of the named function, which the decltype
// members below take from the OpenSSL header.
template <typename Fn>
bool bind(QLibrary &library, const char *name, Fn &slot)
{
    slot = reinterpret_cast<Fn>(library.resolve(name));
    return slot != nullptr;
}

// libcrypto is mapped on the first key operation, not with the program:
// relocating it was a visible part of every start.
struct CryptoLibrary
{
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_aes_128_ecb) aes128Ecb = nullptr;
    decltype(&EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding = nullptr;
    decltype(&EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) cipherFinal = nullptr;
    bool ready = false;

    CryptoLibrary()
    {
        QLibrary library(QStringLiteral(VANTORIX_CRYPTO_FILE));
        // The QLibrary object is local to this constructor; the hint keeps the library mapped, so
        // the stored pointers stay valid.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            qWarning().noquote() << "libcrypto cannot be loaded: no key can be decrypted:" << library.errorString();
            return;
        }
        // The chain stops at the first missing name and leaves the later pointers null, so nothing
        // may be called through the table unless ready is true.
        ready = bind(library, "EVP_CIPHER_CTX_new", newContext) && bind(library, "EVP_CIPHER_CTX_free", freeContext)
             && bind(library, "EVP_aes_128_ecb", aes128Ecb) && bind(library, "EVP_CipherInit_ex", cipherInit)
             && bind(library, "EVP_CIPHER_CTX_set_padding", setPadding)
             && bind(library, "EVP_CipherUpdate", cipherUpdate) && bind(library, "EVP_CipherFinal_ex", cipherFinal);
        if (!ready)
            qWarning().noquote() << "libcrypto in" << library.fileName() << "lacks an entry point the program needs";
    }
};

const CryptoLibrary &crypto()
{
    // Built once, even with several threads calling; a failed load is kept too and not tried
    // again.
    static const CryptoLibrary library;
    return library;
}

QByteArray run(const QByteArray &key, const QByteArray &input, bool padding, bool encrypting)
{
    // OpenSSL takes the key as a bare pointer and reads 16 bytes, so a shorter array would be read
    // past its end.
    if (key.size() != kKeyBytes)
        return QByteArray();
    // Empty plaintext is allowed when encrypting: with padding it becomes one full block.
    if (!encrypting && (input.isEmpty() || input.size() % kBlockBytes != 0))
        return QByteArray();
    const CryptoLibrary &lib = crypto();
    if (!lib.ready)
        return QByteArray();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(lib.freeContext)> ctx(lib.newContext(), lib.freeContext);
    if (!ctx)
        return QByteArray();
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    if (lib.cipherInit(ctx.get(), lib.aes128Ecb(), nullptr, keyBytes, nullptr, encrypting ? 1 : 0) != 1)
        return QByteArray();
    lib.setPadding(ctx.get(), padding ? 1 : 0);
    // Padding can add up to one block: 16 bytes of plaintext become 32, which just fits.
    QByteArray output(input.size() + kBlockBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    if (lib.cipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                         input.size())
        != 1)
        return QByteArray();
    int tail = 0;
    // When decrypting with padding, this step checks and strips it: 32 bytes holding a 20-byte
    // text give 16 from the update and 4 here.
    if (lib.cipherFinal(ctx.get(), out + written, &tail) != 1)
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
