#ifndef AES_ECB_H
#define AES_ECB_H

#include <QByteArray>

// AES-128 in ECB mode with PKCS#7 padding: the form in which the backend
// hands out the provider keys. Both return an empty array on failure
// (wrong key length, broken padding, ciphertext not a whole number of blocks).
namespace aes_ecb {

QByteArray decrypt(const QByteArray &key, const QByteArray &ciphertext, bool padding = true);
QByteArray encrypt(const QByteArray &key, const QByteArray &plaintext, bool padding = true);

} // namespace aes_ecb

#endif // AES_ECB_H
