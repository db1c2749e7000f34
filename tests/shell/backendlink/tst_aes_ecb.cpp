/*
 * Tests aes_ecb::encrypt and aes_ecb::decrypt with published vectors, round trips and unusable
 * input. Both take a 16-byte key and apply PKCS#7 padding unless the last argument is false.
 * Unusable input to decrypt is answered with an empty array, so the tests look at the result
 * alone.
 */
#include <QtTest>

#include "shell/backendlink/aes_ecb.h"

#include <QFile>

namespace {

// Linux lists the files mapped into the process here, which shows whether the library has been
// loaded. A failed open reads as not mapped.
bool cryptoMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcrypto.so");
}

} // namespace

class TestAesEcb : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: the program starts without libcrypto; the first key
    // operation maps it.
    void libraryMappedOnFirstUse()
    {
        // Holds only while nothing in this process has loaded libcrypto, so a direct link to it or
        // an earlier key operation would break the test.
        QVERIFY(!cryptoMapped());
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        // With padding off, one 16-byte block gives exactly one block, which can be compared with
        // the vector directly.
        QCOMPARE(aes_ecb::encrypt(key, QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"), false).toHex(),
                 QByteArray("3ad77bb40d7a3660a89ecaf32466ef97"));
        QVERIFY(cryptoMapped());
    }

    // NIST SP 800-38A, F.1.1 / F.1.2 (ECB-AES128), without padding.
    void nistVectors_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("block 1") << QByteArray("6bc1bee22e409f96e93d7e117393172a") << QByteArray("3ad77bb40d7a3660a89ecaf32466ef97");
        QTest::newRow("block 2") << QByteArray("ae2d8a571e03ac9c9eb76fac45af8e51") << QByteArray("f5d3d58503b9699de785895a96fdbaaf");
        QTest::newRow("block 3") << QByteArray("30c81c46a35ce411e5fbc1191a0a52ef") << QByteArray("43b1cd7f598ece23881b00e3ed030688");
        QTest::newRow("block 4") << QByteArray("f69f2445df4f9b17ad2b417be66c3710") << QByteArray("7b0c785e27e8ad3f8223207104725dd4");
    }
    void nistVectors()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        const QByteArray key = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
        QCOMPARE(aes_ecb::encrypt(key, QByteArray::fromHex(plain), false).toHex(), cipher);
        QCOMPARE(aes_ecb::decrypt(key, QByteArray::fromHex(cipher), false).toHex(), plain);
    }

    void paddedRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << QByteArray("[{\"type\":1}]");
        // A full block still gets padding, in the form of a whole extra block, so 16 bytes become
        // 32.
        QTest::newRow("one whole block") << QByteArray(16, 'x');
    }
    void paddedRoundTrip()
    {
        QFETCH(QByteArray, plain);
        const QByteArray key("abcdefghij000000");
        const QByteArray cipher = aes_ecb::encrypt(key, plain);
        QCOMPARE(cipher.size() % 16, 0);
        QVERIFY(cipher.size() > plain.size()); // PKCS#7 always adds padding
        QCOMPARE(aes_ecb::decrypt(key, cipher), plain);
    }

    void badInputGivesEmpty_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipher");
        const QByteArray key("0123456789abcdef");
        QTest::newRow("short key") << QByteArray("short") << aes_ecb::encrypt(key, "data");
        QTest::newRow("not whole blocks") << key << QByteArray(15, 'a');
        QTest::newRow("empty") << key << QByteArray();
        // The wrong key turns the last block into bytes without valid padding. Keys and text are
        // fixed, so the outcome is the same on each run.
        QTest::newRow("wrong key breaks padding") << QByteArray("fedcba9876543210") << aes_ecb::encrypt(key, "data");
    }
    void badInputGivesEmpty()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipher);
        // An encrypted empty text also decrypts to an empty array, so this value alone does not
        // tell a caller which case it has.
        QVERIFY(aes_ecb::decrypt(key, cipher).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAesEcb)
#include "tst_aes_ecb.moc"
