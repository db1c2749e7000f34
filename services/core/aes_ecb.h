#ifndef SERVICES_AES_ECB_H
#define SERVICES_AES_ECB_H

#include <QByteArray>

// AES-128 in ECB mode with PKCS#7 padding, as the program decrypts the
// provider keys. Empty result when the key is not 16 bytes or OpenSSL fails.
QByteArray aes128EcbEncrypt(const QByteArray& plain, const QByteArray& key);
QByteArray aes128EcbDecrypt(const QByteArray& cipher, const QByteArray& key);

#endif // SERVICES_AES_ECB_H
