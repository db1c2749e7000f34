/*
 * Runs a local server through ServicesFixture and talks to it over HTTP. start() points the
 * address variables of the services at this one server, post() looks the address up at each call,
 * and finish() turns the reply into an Answer. The tests then check both sides: the answer
 * received and the server's log, read back through requests(). init() resets the server before
 * each test or row, so exact counts and first() refer to that run alone. Control calls can order
 * failures, delays or another provider-key list.
 */
#include <QtTest>

#include "services_fixture.h"

#include <service_endpoints.h>
#include <service_secrets.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Holds copies of the reply's values, so it stays usable after the QNetworkReply is gone. json()
// gives an empty object for a body that is not a JSON object, and lookups in it then yield empty
// values.
struct Answer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

Answer finish(QNetworkReply* reply)
{
    // Takes ownership: the reply is destroyed on return, so its values are copied out first and
    // callers must not use the pointer afterwards.
    std::unique_ptr<QNetworkReply> owner(reply);
    // Connected before isFinished() is read, so the signal cannot slip in between. A reply that is
    // already done does not emit it again, and waiting for it would use up the full 60 seconds.
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        done.wait(60000);
    Answer answer;
    // Without an HTTP response the attribute is an invalid QVariant, which toInt() turns into 0, a
    // value that none of the status checks accept.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.error = reply->error();
    return answer;
}

// Decrypts AES-128-ECB by calling OpenSSL directly, so the server's output is checked without the
// program's own AES code. Padding stays at OpenSSL's default, PKCS#7. A key of the wrong length, a
// cipher that is not whole blocks or broken padding gives an empty array.
QByteArray aesDecrypt(const QByteArray& cipher, const QByteArray& key)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // EVP_DecryptUpdate may write up to one block more than its input length, hence the 16 spare
    // bytes.
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    int n = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // The length check must come first, because EVP reads 16 key bytes from the pointer whatever
    // the array's size. The chain stops at the first call that fails.
    if (key.size() != 16
        || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                              reinterpret_cast<const unsigned char*>(key.constData()), nullptr) != 1
        || EVP_DecryptUpdate(ctx.get(), out, &n, reinterpret_cast<const unsigned char*>(cipher.constData()),
                             cipher.size()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), out + n, &last) != 1)
        return QByteArray();
    // Update holds back the last block until Final has checked its padding. For 32 cipher bytes n
    // is 16 and last is between 0 and 15, so the sum is the real text length.
    plain.resize(n + last);
    return plain;
}

// The provider-key request as the program signs it.
QByteArray keyRequest(const QString& gaClientId, const QString& invalidSecret, const QString& signingConstant)
{
    // The padded form goes into both the signed text and the body, so a1b2c3d4e5 appears as
    // a1b2c3d4e5000000 in each. Mixing the two forms would make the signature wrong.
    const QString clientId = provider_key_client_id(gaClientId);
    const QString deviceCode = QStringLiteral("DEVICE-1234");
    // Read once and used twice: the signature can only be recomputed from the Time in the body,
    // and a second clock reading might fall in the next second.
    const QString time = QString::number(QDateTime::currentSecsSinceEpoch());
    // This form of arg() substitutes in a single pass, so a percent sign inside a value is not
    // taken for a placeholder. The constant follows the time with no separator and is not a field
    // of the body; only the hash depends on it.
    const QString text = QStringLiteral("DeviceCode=%1&ClientId=%2&Time=%3").arg(deviceCode, clientId, time)
        + signingConstant;
    const QString sign = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    const QJsonObject body{{QStringLiteral("ClientId"), clientId},
                           {QStringLiteral("DeviceCode"), deviceCode},
                           {QStringLiteral("Sign"), sign},
                           {QStringLiteral("Time"), time},
                           {QStringLiteral("invalidSecret"), invalidSecret}};
    return QJsonDocument(body).toJson();
}

} // namespace

class TestServices : public QObject
{
    Q_OBJECT

private:
    // Declared before m_net and therefore destroyed after it, so the network manager goes while
    // the fixture still exists.
    ServicesFixture m_services;
    QNetworkAccessManager m_net;

    // pathAndQuery must begin with a slash, since base addresses do not end in one. Because the
    // base is looked up on each call, a changed environment redirects the next request, which the
    // second-server test depends on.
    Answer post(TeskService service, const QString& pathAndQuery, const QByteArray& body,
                const QByteArray& contentType = "application/json; charset=utf-8")
    {
        QNetworkRequest request(QUrl(service_base_url(service) + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return finish(m_net.post(request, body));
    }

    // Reads the code out of a body such as {"code":{"error":"00000"}}, where 00000 means accepted.
    // If a level is missing the result is an empty string, which matches none of the expected
    // codes.
    QString backendError(const Answer& answer)
    {
        return answer.json().value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
    }

private slots:
    void initTestCase()
    {
        // If this check fails, Qt Test skips the test functions, so a server that did not start is
        // reported once, with the fixture's own reason.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    }

    // Runs before each data row too. It empties the log and drops standing failure orders and a
    // chosen provider-key list, without which the exact request counts below would include earlier
    // tests.
    void init() { QVERIFY(m_services.reset()); }

    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void pointsEveryServiceAtTheServer()
    {
        QVERIFY(m_services.port() > 0);
        for (TeskService service : all_services()) {
            // Read back from this process's own environment, where start() must have set it. One
            // base address is enough for all services because their requests differ by path.
            QCOMPARE(qEnvironmentVariable(qPrintable(service_url_variable(service))), m_services.baseUrl());
            QCOMPARE(service_base_url(service), m_services.baseUrl());
        }
    }

    void collectAcceptsUsageReports()
    {
        const QByteArray body = R"({"client_id":"abc","events":[{"name":"home_open"}],"user_id":"abc"})";
        const Answer answer = post(TeskService::Analytics, "/mp/collect?measurement_id=G-ABCDEFGHIJ&api_secret=s3cr_t",
                                   body);
        QCOMPARE(answer.error, QNetworkReply::NoError);
        QCOMPARE(answer.status, 204);

        const QList<QJsonObject> sent = m_services.requests(QStringLiteral("/mp/collect"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject entry = sent.first();
        QCOMPARE(entry.value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(entry.value("query").toObject().value("measurement_id").toString(), QStringLiteral("G-ABCDEFGHIJ"));
        QCOMPARE(entry.value("query").toObject().value("api_secret").toString(), QStringLiteral("s3cr_t"));
        QCOMPARE(entry.value("target").toString(),
                 QStringLiteral("/mp/collect?measurement_id=G-ABCDEFGHIJ&api_secret=s3cr_t"));
        // Comparing the text itself, and not parsed JSON, shows that the log keeps the body as it
        // was sent.
        QCOMPARE(entry.value("body").toString().toUtf8(), body);
        QCOMPARE(entry.value("headers").toObject().value("Content-Type").toString(),
                 QStringLiteral("application/json; charset=utf-8"));
    }

    void providerKeysDecryptWithTheClientId_data()
    {
        QTest::addColumn<QString>("gaClientId");
        QTest::addColumn<QString>("invalidSecret");
        QTest::newRow("short id padded") << QStringLiteral("a1b2c3d4e5") << QString();
        QTest::newRow("exactly 16") << QStringLiteral("0123456789abcdef") << QStringLiteral("bria");
        QTest::newRow("long id, first 16 are the key") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << QString();
    }

    void providerKeysDecryptWithTheClientId()
    {
        QFETCH(QString, gaClientId);
        QFETCH(QString, invalidSecret);
        const Answer answer = post(TeskService::Backend, "/v1/tarnello/api/encryptionKey",
                                   keyRequest(gaClientId, invalidSecret,
                                              service_secret(TeskSecret::BackendSigningConstant)),
                                   "application/json");
        QCOMPARE(answer.status, 200);
        QCOMPARE(backendError(answer), QStringLiteral("00000"));
        const QJsonValue data = answer.json().value(QStringLiteral("data"));
        QVERIFY(data.isString());

        // The key comes from the client id alone; nothing in the reply carries it. Both sides have
        // to derive the same 16 bytes for the decryption to work.
        const QByteArray key = provider_key_material(gaClientId);
        QCOMPARE(key.size(), 16);
        // Six zeros and a cut at 16 cover the three rows: 10 characters are filled up, while 16
        // and 20 are cut back to their first 16. A row with fewer than 10 characters would need
        // more zeros here.
        QCOMPARE(QString::fromUtf8(key), (gaClientId + QStringLiteral("000000")).left(16));
        const QByteArray plain = aesDecrypt(QByteArray::fromBase64(data.toString().toUtf8()), key);
        const QJsonDocument keys = QJsonDocument::fromJson(plain);
        // With a wrong key aesDecrypt normally returns nothing, which is not a JSON array. On
        // failure the decrypted text is printed.
        QVERIFY2(keys.isArray(), plain.constData());
        QList<int> types;
        for (const QJsonValue& value : keys.array()) {
            const QJsonObject entry = value.toObject();
            types.append(entry.value("type").toInt());
            QVERIFY(!entry.value("access_key_secret").toString().isEmpty());
        }
        QCOMPARE(types, (QList<int>{1, 2, 3, 4}));

        const QJsonObject sent = QJsonDocument::fromJson(m_services.requests("/v1/tarnello/api/encryptionKey")
                                                             .first().value("body").toString().toUtf8())
                                     .object();
        QCOMPARE(sent.value("ClientId").toString(), provider_key_client_id(gaClientId));
        // Two rows pass a null QString, which comes back as an empty string; QString treats the
        // two as equal.
        QCOMPARE(sent.value("invalidSecret").toString(), invalidSecret);
    }

    void providerKeysRejectBadRequests_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // Complete and well formed but signed with another constant, so it gets 10002. The other
        // two rows fail earlier, as unreadable or incomplete, and get 10001.
        QTest::newRow("wrong signing constant")
            << keyRequest(QStringLiteral("a1b2c3d4e5"), QString(), QStringLiteral("wrongone")) << QStringLiteral("10002");
        QTest::newRow("not json") << QByteArray("ClientId=1") << QStringLiteral("10001");
        QTest::newRow("missing sign") << QByteArray(R"({"ClientId":"0123456789abcdef","DeviceCode":"d","Time":"1"})")
                                      << QStringLiteral("10001");
    }

    void providerKeysRejectBadRequests()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        const Answer answer = post(TeskService::Backend, "/v1/tarnello/api/encryptionKey", body);
        // The backend reports a refusal in the body and still answers 200, so the status alone
        // does not tell success from failure.
        QCOMPARE(answer.status, 200);
        QCOMPARE(backendError(answer), error);
        QVERIFY(!answer.json().value(QStringLiteral("data")).isString());
    }

    void providerKeyListCanBeChosenAndIsResetAfterwards()
    {
        // Type 5 is not in the standard list of 1 to 4 and has fewer fields. It must come back
        // unchanged, since the server hands out the chosen list without filtering it.
        const QJsonArray chosen{QJsonObject{{"type", 4}, {"access_key", ""}, {"access_key_secret", "t"}, {"limit", true}},
                                QJsonObject{{"type", 5}, {"access_key_secret", "ignored"}}};
        QVERIFY(m_services.control(QStringLiteral("provider-keys"), QJsonDocument(chosen).toJson()));

        const QString clientId = QStringLiteral("fedcba9876543210");
        // Signs a new request on each call, so Time stays current. A refused request ends as an
        // empty array, which fails both checks below.
        const auto fetch = [&] {
            const Answer answer = post(TeskService::Backend, "/v1/tarnello/api/encryptionKey",
                                       keyRequest(clientId, QStringLiteral("bria"),
                                                  service_secret(TeskSecret::BackendSigningConstant)));
            return QJsonDocument::fromJson(
                       aesDecrypt(QByteArray::fromBase64(answer.json().value("data").toString().toUtf8()),
                                  provider_key_material(clientId)))
                .array();
        };
        QCOMPARE(fetch(), chosen);
        QVERIFY(m_services.reset());
        QCOMPARE(fetch().size(), 4);
    }

    void errorRecordsAreStoredWithAnId()
    {
        const QByteArray record = R"({"errorCode":"1003","errorMessage":"upload failed","ossUrl":""})";
        const Answer first = post(TeskService::Backend, "/v1/vantorix/errorRecord", record);
        const Answer second = post(TeskService::Backend, "/v1/vantorix/errorRecord", record);
        QCOMPARE(first.status, 200);
        QCOMPARE(backendError(first), QStringLiteral("00000"));
        // toInt() gives 0 for a missing or non-numeric id, so asking for a positive number also
        // proves that the field is there.
        const int firstId = first.json().value("data").toObject().value("id").toInt();
        QVERIFY(firstId > 0);
        QCOMPARE(second.json().value("data").toObject().value("id").toInt(), firstId + 1);

        const QList<QJsonObject> sent = m_services.requests(QStringLiteral("/v1/vantorix/errorRecord"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.first().value("body").toString().toUtf8(), record);

        const Answer broken = post(TeskService::Backend, "/v1/vantorix/errorRecord", "not json");
        QCOMPARE(broken.status, 200);
        QCOMPARE(backendError(broken), QStringLiteral("10001"));
    }

    void feedbackIsAccepted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("result feedback")
            << QStringLiteral("/feedback/tarnelloAddFeedback")
            << QByteArray(R"({"Description":"","OsVersion":"Debian","Options":"Damaged cutout,","Product":"Vantorix Linux 1.2.1","Rate":"bad","email":""})");
        QTest::newRow("wished features")
            << QStringLiteral("/feedback/tarnelloAddModuleFeedback")
            << QByteArray(R"({"description":"more","email":"a@b.co","options":"Blur Background,","osVersion":"Debian","product":"Vantorix Linux 1.2.1"})");
    }

    void feedbackIsAccepted()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const Answer answer = post(TeskService::Feedback, path, body);
        QCOMPARE(answer.error, QNetworkReply::NoError);
        QCOMPARE(answer.status, 200);
        QCOMPARE(backendError(answer), QStringLiteral("00000"));
        QCOMPARE(m_services.requests(path).size(), 1);
        QCOMPARE(m_services.requests(path).first().value("body").toString().toUtf8(), body);

        // Sent after the log checks, because it uses the same path and would raise the count to 2.
        // The backend answers broken JSON with 200 and code 10001, but the feedback service
        // answers 400, which Qt reports as a network error.
        const Answer broken = post(TeskService::Feedback, path, "{broken");
        QCOMPARE(broken.status, 400);
        QVERIFY(broken.error != QNetworkReply::NoError);
    }

    void chosenFailuresAnswerInsteadOfTheService()
    {
        const QString path = QStringLiteral("/v1/vantorix/errorRecord");
        // The 2 limits the order to two requests. Both passes of the loop get 429 with the given
        // body, and the third request reaches the service again.
        QVERIFY(m_services.fail(path, 429, 0, 2, "slow down"));
        for (int i = 0; i < 2; ++i) {
            const Answer refused = post(TeskService::Backend, path, "{}");
            QCOMPARE(refused.status, 429);
            QCOMPARE(refused.body, QByteArray("slow down"));
        }
        QCOMPARE(post(TeskService::Backend, path, "{}").status, 200);
        // Failed requests are logged like every other one.
        QCOMPARE(m_services.requests(path).size(), 3);
    }

    void failureUntilResetAndPerMethod()
    {
        const QString path = QStringLiteral("/mp/collect");
        // A count of 0 keeps the failure in force until reset(), as the three refusals in a row
        // show. The last argument limits it to POST.
        QVERIFY(m_services.fail(path, 500, 0, 0, QByteArray(), QStringLiteral("POST")));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(post(TeskService::Analytics, path, "{}").status, 500);
        // A GET is not caught by the POST-only failure and reaches the endpoint, which answers 405
        // for the wrong method. A 500 here would mean the method limit was ignored.
        QCOMPARE(finish(m_net.get(QNetworkRequest(m_services.url(path)))).status, 405);
        QVERIFY(m_services.reset());
        QCOMPARE(post(TeskService::Analytics, path, "{}").status, 204);
    }

    void delayedAnswerStillComesFromTheService()
    {
        const QString path = QStringLiteral("/feedback/tarnelloAddFeedback");
        // Unlike fail(), a delay leaves the answer to the service. The elapsed time is not
        // measured, only that the normal reply arrives.
        QVERIFY(m_services.delay(path, 200));
        const Answer answer = post(TeskService::Feedback, path, "{}");
        QCOMPARE(answer.status, 200);
        QCOMPARE(backendError(answer), QStringLiteral("00000"));
    }

    void badFailureOrdersAreRefused_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::newRow("no path") << QByteArray(R"({"status":500})");
        // A path alone names no effect, so the order is refused. The next row has one, but 42 is
        // below 100, where HTTP status codes begin.
        QTest::newRow("nothing to do") << QByteArray(R"({"path":"/mp/collect"})");
        QTest::newRow("not a status") << QByteArray(R"({"path":"/mp/collect","status":42})");
        QTest::newRow("not json") << QByteArray("path=/mp/collect");
    }

    void badFailureOrdersAreRefused()
    {
        QFETCH(QByteArray, order);
        QVERIFY(!m_services.control(QStringLiteral("fail"), order));
    }

    void websiteLinksAnswerAPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("help centre") << "/pro-watermark-remover/guide/" << "help centre";
        QTest::newRow("manual service") << "/background-remover/manual-services/" << "manual service";
        QTest::newRow("account") << "/account" << "account";
        QTest::newRow("contact") << "/contact/" << "Contact";
        QTest::newRow("cut-out recommendations") << "/recommendations-for-better-cutout-result/" << "better cut-out";
        QTest::newRow("installer, Windows") << "/pro-watermark-remover/download-win/" << "Windows";
        QTest::newRow("installer, macOS") << "/pro-watermark-remover/download-mac/" << "macOS";
    }
    void websiteLinksAnswerAPage()
    {
        // The program's help and service links work without the internet.
        QFETCH(QString, path);
        QFETCH(QString, title);
        QNetworkRequest request(QUrl(service_base_url(TeskService::Website) + path));
        // finish() does not fit here, because Answer does not keep the Content-Type header that is
        // checked below.
        std::unique_ptr<QNetworkReply> reply(m_net.get(request));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        QVERIFY(reply->isFinished() || done.wait(60000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("text/html")));
        const QString page = QString::fromUtf8(reply->readAll());
        QVERIFY2(page.contains(QStringLiteral("<title>")) && page.contains(title), qPrintable(page));
    }

    void unknownEndpointsAreLoggedAnd404()
    {
        const Answer answer = post(TeskService::Backend, "/v1/nothing/here", "x");
        QCOMPARE(answer.status, 404);
        QCOMPARE(m_services.requests(QStringLiteral("/v1/nothing/here")).size(), 1);
        // The test's own control calls never show up in the log.
        for (const QJsonObject& entry : m_services.requests())
            QVERIFY(!entry.value("path").toString().startsWith(QStringLiteral("/__control/")));
    }

    void multipartUploadsAreLoggedByPart()
    {
        auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart image;
        image.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
        image.setHeader(QNetworkRequest::ContentDispositionHeader,
                        QStringLiteral("form-data; name=\"image\"; filename=\"a.png\""));
        // The length is given because the data contains a zero byte. Built from the pointer alone,
        // the array would end after the first 8 bytes and not hold all 11.
        const QByteArray pixels("\x89PNG\r\n\x1a\n\x00\x01\x02", 11);
        image.setBody(pixels);
        multi->append(image);
        QHttpPart field;
        field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"mode\""));
        field.setBody("fast");
        multi->append(field);

        QNetworkReply* reply = m_net.post(QNetworkRequest(m_services.url(QStringLiteral("/upload/test"))), multi);
        // The multipart object must live as long as the upload that reads from it. As a child of
        // the reply it is deleted together with it inside finish().
        multi->setParent(reply);
        QCOMPARE(finish(reply).status, 404);

        const QJsonArray files = m_services.requests(QStringLiteral("/upload/test")).first().value("files").toArray();
        QCOMPARE(files.size(), 2);
        QJsonObject imagePart;
        QJsonObject fieldPart;
        // The conditional chooses which object is assigned to, so the parts may be logged in
        // either order. A part not named image lands in fieldPart.
        for (const QJsonValue& v : files)
            (v.toObject().value("name").toString() == QLatin1String("image") ? imagePart : fieldPart) = v.toObject();
        QCOMPARE(imagePart.value("filename").toString(), QStringLiteral("a.png"));
        QCOMPARE(imagePart.value("size").toInt(), pixels.size());
        QCOMPARE(imagePart.value("md5").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex()));
        QCOMPARE(fieldPart.value("content").toString(), QStringLiteral("fast"));
    }

    void bigBodiesAreLoggedBySizeAndChecksum()
    {
        // At 204800 bytes the body is past the point where the log stores the text, so the entry
        // has a size and a checksum and no body field.
        const QByteArray body(200 * 1024, 'x');
        QCOMPARE(post(TeskService::Backend, "/v1/big/upload", body).status, 404);
        const QJsonObject entry = m_services.requests(QStringLiteral("/v1/big/upload")).first();
        QVERIFY(!entry.contains("body"));
        QCOMPARE(entry.value("body_size").toInt(), body.size());
        QCOMPARE(entry.value("body_md5").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex()));
    }

    void logKeepsTheLatestEntries()
    {
        // Sent together, so the order of arrival is the server's business:
        // the log keeps the 500 that came last.
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        // Five more than the log holds, so five entries must have been dropped. The vector owns
        // the replies and lets them run side by side, where post() would wait for each one.
        for (int i = 1; i <= 505; ++i) {
            QNetworkRequest request(QUrl(service_base_url(TeskService::Backend) + "/v1/count/" + QString::number(i)));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
            replies.emplace_back(m_net.post(request, QByteArray("x")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.begin(), replies.end(),
                                             [](const std::unique_ptr<QNetworkReply>& r) { return r->isFinished(); }),
                                 60000);
        // Asks the server for the list it holds in memory, which is cut at 500; requests() below
        // reads the log file, which is not cut.
        const QJsonArray kept =
            QJsonDocument::fromJson(finish(m_net.get(QNetworkRequest(m_services.url("/__control/log")))).body).array();
        QCOMPARE(kept.size(), 500);
        // For rising numbers, a difference of 499 across 500 entries means that they are
        // consecutive, with none lost in the middle.
        QCOMPARE(kept.last().toObject().value("seq").toInt() - kept.first().toObject().value("seq").toInt(), 499);
        QCOMPARE(m_services.requests().size(), 505); // the file keeps every line
    }

    void secondServerStopsCleanlyAndRestoresTheEnvironment()
    {
        const QByteArray variable = service_url_variable(TeskService::Backend).toLatin1();
        const QString before = qEnvironmentVariable(variable.constData());
        {
            // Has its own block so that it is stopped and destroyed before the last check. While
            // it runs, the address variables point at it and not at m_services.
            ServicesFixture other;
            QVERIFY2(other.start(), qPrintable(other.errorString()));
            QVERIFY(other.port() != m_services.port());
            QCOMPARE(service_base_url(TeskService::Backend), other.baseUrl());
            // An open keep-alive connection must not hold up the stop.
            QCOMPARE(post(TeskService::Backend, "/v1/vantorix/errorRecord", "{}").status, 200);
            QVERIFY(other.stop());
            QVERIFY(!other.isRunning());
        }
        // m_services is still running, so its address has to be back in place; otherwise later
        // requests would go to a server that is gone.
        QCOMPARE(qEnvironmentVariable(variable.constData()), before);
    }
};

QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
