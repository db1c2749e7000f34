/*
 * Posts JSON bodies straight to a running inpainting service and checks the status, the content
 * type and the returned pixels. initTestCase() starts the service once, and the tests share it
 * together with one network manager. postImages() wraps two pictures as Base64 PNG members and
 * hands the JSON to post(), which blocks until the answer is in. The data functions supply the
 * request variants; the test functions compare the outcome.
 */
#include <QtTest>

#include "eraseimages.h"
#include "services_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace {

struct Answer {
    // Stays 0 when no HTTP answer arrived, so a status check in the caller then fails.
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

} // namespace

// The local inpainting endpoint on its own: what it accepts and what it does
// to the pixels. The client side is in tst_selfbuildapi.
class TestInpaintService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rejectsBadRequests_data();
    void rejectsBadRequests();
    void fillsMaskOfAnyLayout_data();
    void fillsMaskOfAnyLayout();
    void emptyMaskChangesNothing();

private:
    Answer post(const QByteArray &body);
    Answer postImages(const QImage &image, const QImage &mask);

    ServicesFixture m_services;
    QNetworkAccessManager m_manager;
};

void TestInpaintService::initTestCase()
{
    // Without a running service the other tests have no URL to post to, so a failed start ends the
    // run here with the fixture's own message.
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
}

Answer TestInpaintService::post(const QByteArray &body)
{
    QNetworkRequest request(m_services.url(QStringLiteral("/api/v1/inpaint")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(m_manager.post(request, body));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    Answer answer;
    // The wait spins the event loop that drives the request. After 60 seconds without a finish,
    // the default Answer goes back and the reply is deleted on return.
    if (!reply->isFinished() && !done.wait(60000))
        return answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    return answer;
}

Answer TestInpaintService::postImages(const QImage &image, const QImage &mask)
{
    const QJsonObject body{{QStringLiteral("image"), eraseimages::base64Png(image)},
                           {QStringLiteral("mask"), eraseimages::base64Png(mask)}};
    return post(QJsonDocument(body).toJson());
}

void TestInpaintService::rejectsBadRequests_data()
{
    QTest::addColumn<QByteArray>("body");
    const QString image = eraseimages::base64Png(eraseimages::picture());
    const QString mask = eraseimages::base64Png(eraseimages::mask());
    QTest::newRow("not JSON") << QByteArray("image=1");
    QTest::newRow("no mask") << QJsonDocument(QJsonObject{{QStringLiteral("image"), image}}).toJson();
    QTest::newRow("no image") << QJsonDocument(QJsonObject{{QStringLiteral("mask"), mask}}).toJson();
    QTest::newRow("not an image")
        << QJsonDocument(QJsonObject{{QStringLiteral("image"), QString::fromLatin1(QByteArray("hello").toBase64())},
                                     {QStringLiteral("mask"), mask}})
               .toJson();
    // A third of the Base64 text still decodes, but to a PNG that breaks off early.
    QTest::newRow("truncated image")
        << QJsonDocument(QJsonObject{{QStringLiteral("image"), image.left(image.size() / 3)},
                                     {QStringLiteral("mask"), mask}})
               .toJson();
}

void TestInpaintService::rejectsBadRequests()
{
    QFETCH(QByteArray, body);
    const Answer answer = post(body);
    QCOMPARE(answer.status, 400);
    // An answer that is not JSON parses to an empty object, so this also fails for a plain-text
    // error.
    QVERIFY(QJsonDocument::fromJson(answer.body).object().contains(QStringLiteral("error")));
}

void TestInpaintService::fillsMaskOfAnyLayout_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("maskSize");
    QTest::newRow("RGB") << int(QImage::Format_RGB32) << QSize(96, 64);
    QTest::newRow("RGBA keeps alpha") << int(QImage::Format_ARGB32) << QSize(96, 64);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << QSize(96, 64);
    // Twice the picture's size in both directions, so the service has to bring the mask to the
    // picture's scale.
    QTest::newRow("mask of another size") << int(QImage::Format_RGB32) << QSize(192, 128);
}

void TestInpaintService::fillsMaskOfAnyLayout()
{
    QFETCH(int, format);
    QFETCH(QSize, maskSize);

    QImage picture = eraseimages::picture().convertToFormat(QImage::Format(format));
    // Of the formats listed, this holds for ARGB32. Row 0 lies above the marked rows 24 to 37, so
    // its alpha of 128 must come back untouched.
    if (picture.hasAlphaChannel()) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, 0, qRgba(10, 20, 30, 128)); // a half-transparent top row
    }
    QImage mask = eraseimages::mask();
    if (mask.size() != maskSize)
        mask = mask.scaled(maskSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    const Answer answer = postImages(picture, mask);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.contentType, QByteArray("image/png"));
    const QImage result = QImage::fromData(answer.body, "PNG");
    QCOMPARE(result.size(), picture.size());
    QCOMPARE(result.hasAlphaChannel(), picture.hasAlphaChannel());

    // Both sides go to one format first, so pixel() yields comparable values whichever format the
    // returned PNG decodes to.
    const QImage before = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage after = result.convertToFormat(QImage::Format_ARGB32);
    const QRect marked = eraseimages::markedArea();
    int changedInside = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // Outside the block the first differing pixel ends the test; inside, differences are
            // counted.
            if (marked.contains(x, y))
                changedInside += before.pixel(x, y) != after.pixel(x, y);
            else
                QCOMPARE(after.pixel(x, y), before.pixel(x, y));
        }
    }
    // All 18 * 14 = 252 marked pixels must differ from the original; one left as it was fails the
    // test.
    QCOMPARE(changedInside, marked.width() * marked.height());
}

void TestInpaintService::emptyMaskChangesNothing()
{
    const QImage picture = eraseimages::picture();
    QImage mask(picture.size(), QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    const Answer answer = postImages(picture, mask);
    QCOMPARE(answer.status, 200);
    // QImage treats pictures of different formats as unequal, so the decoded PNG is converted to
    // the RGB32 of picture().
    QCOMPARE(QImage::fromData(answer.body).convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_GUILESS_MAIN(TestInpaintService)

#include "tst_inpaint_service.moc"
