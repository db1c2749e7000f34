/*
 * Checks how service addresses and secrets are looked up, with no server involved. Addresses and
 * the signing constant can be overridden by environment variables that are read at call time, so a
 * test sets a variable and calls the lookup again in the same process. init() clears these
 * variables first, which keeps the tests independent of the calling shell and of each other. The
 * last test covers how a client id becomes the id that is sent and the key that decrypts the
 * answer.
 */
#include <QtTest>

#include <service_endpoints.h>
#include <service_secrets.h>

#include <QRegularExpression>
#include <QSet>

class TestServiceSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls this before each test function and each data row. Without it, a value left
        // by environmentOverridesTheDefault or exported in the shell would make the default checks
        // fail.
        for (TeskService service : all_services())
            qunsetenv(qPrintable(service_url_variable(service)));
        qunsetenv("VANTORIX_BACKEND_SIGNING_CONSTANT");
    }

    void everyServiceHasItsOwnVariableAndDefault()
    {
        // A set drops duplicates, so its final size matches the number of services only if no two
        // of them share a variable name.
        QSet<QString> variables;
        for (TeskService service : all_services()) {
            const QString variable = service_url_variable(service);
            QVERIFY(QRegularExpression(QStringLiteral("^VANTORIX_[A-Z_]+_URL$")).match(variable).hasMatch());
            variables.insert(variable);
            const QUrl url(service_default_url(service));
            QVERIFY2(url.isValid() && !url.host().isEmpty(), qPrintable(variable));
            QVERIFY(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
            QCOMPARE(service_base_url(service), service_default_url(service));
        }
        QCOMPARE(variables.size(), all_services().size());
    }

    void environmentOverridesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("http://127.0.0.1:4321") << QStringLiteral("http://127.0.0.1:4321");
        QTest::newRow("trailing slashes dropped") << QByteArray("http://127.0.0.1:4321//")
                                                  << QStringLiteral("http://127.0.0.1:4321");
        // The surrounding blanks and the final slash go while the path stays, so a request path
        // that starts with a slash can be appended directly.
        QTest::newRow("with a path") << QByteArray(" http://host/api/ ") << QStringLiteral("http://host/api");
        // Two blanks leave nothing after trimming, and that counts as unset, not as an empty
        // address.
        QTest::newRow("blank means default") << QByteArray("  ") << service_default_url(TeskService::Backend);
    }

    void environmentOverridesTheDefault()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        qputenv("VANTORIX_BACKEND_URL", value);
        QCOMPARE(service_base_url(TeskService::Backend), expected);
        // Other services keep their own address.
        QCOMPARE(service_base_url(TeskService::Feedback), service_default_url(TeskService::Feedback));
    }

    void secretsHaveTheirDeploymentForm()
    {
        QVERIFY(QRegularExpression(QStringLiteral("^G-[A-Z0-9]{10}$"))
                    .match(service_secret(TeskSecret::AnalyticsMeasurementId))
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{22}$"))
                    .match(service_secret(TeskSecret::AnalyticsApiSecret))
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z]{8}$"))
                    .match(service_secret(TeskSecret::BackendSigningConstant))
                    .hasMatch());
        // Comparing only the length means that a failure prints two numbers and not the key.
        QCOMPARE(service_secret(TeskSecret::ImageSearchAccessKey).size(), 43);

        // The built-in constant was already read above, so this also shows that the lookup does
        // not hold on to its first result.
        qputenv("VANTORIX_BACKEND_SIGNING_CONSTANT", "otherone");
        QCOMPARE(service_secret(TeskSecret::BackendSigningConstant), QStringLiteral("otherone"));
    }

    void providerKeyClientIdAndKey_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("10 characters padded") << QStringLiteral("abcdefghij") << QStringLiteral("abcdefghij000000")
                                              << QByteArray("abcdefghij000000");
        QTest::newRow("16 kept") << QStringLiteral("0123456789abcdef") << QStringLiteral("0123456789abcdef")
                                 << QByteArray("0123456789abcdef");
        // Above 16 characters the two values part ways: all 20 are sent, but the key takes only A
        // to P, since AES-128 needs exactly 16 bytes.
        QTest::newRow("20 sent whole, key is the first 16")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << QStringLiteral("ABCDEFGHIJKLMNOPQRST")
            << QByteArray("ABCDEFGHIJKLMNOP");
        // An empty id still yields a full-length key, by the same zero padding that turns 10
        // characters into 16.
        QTest::newRow("empty") << QString() << QStringLiteral("0000000000000000") << QByteArray("0000000000000000");
    }

    void providerKeyClientIdAndKey()
    {
        QFETCH(QString, clientId);
        QFETCH(QString, sent);
        QFETCH(QByteArray, key);
        QCOMPARE(provider_key_client_id(clientId), sent);
        QCOMPARE(provider_key_material(clientId), key);
    }
};

QTEST_GUILESS_MAIN(TestServiceSettings)
#include "tst_service_settings.moc"
