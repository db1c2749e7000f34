// Every way a picture goes to a web service (a Mode II cut-out, Boost, a
// batch cell, Try again on a failed cell, a Mode II erase) against what a
// service may do to it (a phone photo upright only by its orientation tag, a
// service that stays busy, an answer with nothing in it), through the real
// program: what the page shows, what Export writes, and how many requests
// went out.
#include "e2e_harness.h"
#include "picture_files.h"

#include "backends/busyserviceretry.h"
#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "bgremove/thumbnailinfo_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "shell/settings/config.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace {

const QString kCutout = QStringLiteral("/v1/background/remove");
const QString kEraser = QStringLiteral("/v1/eraser");
const QString kKeys = QStringLiteral("/v1/tarnello/api/encryptionKey");
const QSize kUpright(240, 320);
const QColor kSubject(200, 30, 40);
const QColor kBackdrop(225, 232, 238);

enum Way { CutoutWay, BoostWay, BatchCell, CellTryAgain, EraseWay };
enum Event { PhonePhoto, StaysBusy, EmptyAnswer };

// A portrait with a red disc in its upper half, or with a disc so faint
// that the local cut-out finds no subject in it.
enum Disc { RedDisc, FaintDisc };

QImage portrait(Disc disc)
{
    const bool red = disc == RedDisc;
    QImage img(kUpright, QImage::Format_RGB32);
    img.fill(red ? kBackdrop : QColor(128, 128, 128));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(red ? kSubject : QColor(131, 128, 128));
    p.drawEllipse(QPoint(120, 100), 55, 55);
    return img;
}

// The portrait as a phone stores it: lying on its side, orientation 6.
QByteArray phonePhoto(Disc disc)
{
    return picture_files::jpegWithOrientation(portrait(disc).transformed(QTransform().rotate(-90)), 6);
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A grey animal on a clear ground, already cut out, in a picture of size:
// soft edges, and legs that run off the picture's lower edge.
QImage cutOutAnimal(const QSize& size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.scale(size.width() / 300.0, size.height() / 220.0);
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(QRectF(60, 50, 180, 90));
    p.drawEllipse(QRectF(200, 20, 70, 60));
    p.setBrush(QColor(110, 110, 110));
    for (int x : {80, 120, 180, 215})
        p.drawRect(QRectF(x, 120, 18, 100));
    return img;
}

// How the picture's own alpha is laid out around the animal.
enum Ground {
    ClearGround,      // transparent, no colour under it
    FaintGreyGround,  // grey at alpha 1 to 3, lost to rounding when kept premultiplied
    HiddenGreyGround, // grey at alpha 0
    HalfSeenAnimal,   // the animal itself at half alpha
    PaletteGround     // an indexed picture whose clear entry is grey
};

// The animal on the given ground, as it lands in the file.
QImage animalOn(const QSize& size, Ground ground)
{
    const QImage animal = cutOutAnimal(size);
    if (ground == ClearGround)
        return animal;
    QImage img(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(animal.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb ink = in[x];
            const int a = qAlpha(ink);
            if (ground == HalfSeenAnimal)
                out[x] = qRgba(qRed(ink), qGreen(ink), qBlue(ink), a / 2);
            else if (a > 0)
                out[x] = ink;
            else
                out[x] = qRgba(200, 200, 200, ground == FaintGreyGround ? 1 + (x + y) % 3 : 0);
        }
    }
    if (ground == PaletteGround)
        return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::ThresholdAlphaDither);
    return img;
}

// Channel differences between two pictures of one size, as ARGB.
QString differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 x %2 against %3 x %4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    int largest = 0;
    QPoint first(-1, -1);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            if (p == q)
                continue;
            // Colour under a clear pixel is no difference anyone sees; a
            // see-through one is kept premultiplied on the way, which rounds.
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;
            // A colour kept premultiplied by alpha a comes back within 255 / a.
            const int a = std::min(qAlpha(p), qAlpha(q));
            const int rounding = a == 255 ? 0 : a == 0 ? 255 : (255 + a - 1) / a;
            if (qAbs(qRed(p) - qRed(q)) <= rounding && qAbs(qGreen(p) - qGreen(q)) <= rounding
                && qAbs(qBlue(p) - qBlue(q)) <= rounding && qAlpha(p) == qAlpha(q))
                continue;
            if (count++ == 0)
                first = QPoint(col, row);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels differ, by up to %2, first at %3,%4: %5 against %6")
        .arg(count).arg(largest).arg(first.x()).arg(first.y())
        .arg(QString::number(x.pixel(first), 16), QString::number(y.pixel(first), 16));
}

bool isRed(QColor c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 100 && c.alpha() > 200;
}

// Upright and whole, at any scale: the portrait's shape, the disc where the
// photo shows it.
QString uprightFault(const QImage& picture, bool withSubject)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w < 1 || qAbs(w * kUpright.height() - h * kUpright.width()) > kUpright.height())
        return QStringLiteral("%1 x %2").arg(w).arg(h);
    const QPoint disc(120 * w / kUpright.width(), 100 * h / kUpright.height());
    if (withSubject && !isRed(picture.pixelColor(disc)))
        return QStringLiteral("no disc at %1,%2: %3").arg(disc.x()).arg(disc.y()).arg(picture.pixelColor(disc).name(QColor::HexArgb));
    return QString();
}

} // namespace

class TestWebPaths : public QObject
{
    Q_OBJECT
public:
    explicit TestWebPaths(e2e::Program& program)
        : m_program(program)
    {
    }

private:
    e2e::Program& m_program;
    int m_row = 0;

    ImageBgRemoveWorkingPage* page() const { return m_program.work()->imageBgRemovePage(); }
    WbBoardController* resultBoard() const
    {
        return page()->findChild<WbBoardController*>(QStringLiteral("destImg_wd"));
    }
    Batch_result_preview* grid() const
    {
        return page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
    }
    QString slot(const char* name) const { return page()->findChild<QWidget*>(QStringLiteral("board_wd"))->property(name).toString(); }
    NewLoadingWd* overlay() const
    {
        for (NewLoadingWd* shown : m_program.work()->findChildren<NewLoadingWd*>()) {
            if (shown->isVisible())
                return shown;
        }
        return nullptr;
    }
    bool busy() const { return overlay() || m_program.work()->findChild<LoadingWd*>(); }
    int sent(const QString& path) const { return m_program.services().requests(path).size(); }
    QString said() const { return m_program.dialogs().texts().join(QLatin1String(" | ")); }

    QString write(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

    // The service's answers for the event: busy for good, or a result
    // without one visible pixel.
    void arrange(Event event, const QString& path)
    {
        QVERIFY(m_program.services().reset());
        if (event == StaysBusy)
            QVERIFY(m_program.services().fail(path, 429, 0, 0));
        if (event == EmptyAnswer) {
            QImage clear(kUpright, QImage::Format_ARGB32);
            clear.fill(Qt::transparent);
            const QString name = QStringLiteral("clear%1.png").arg(m_row);
            QVERIFY(m_program.services().control(QStringLiteral("results?name=%1&type=image/png").arg(name), png(clear)));
            const QByteArray answer = QByteArrayLiteral("{\"result_url\":\"")
                                      + m_program.services().url(QStringLiteral("/results/") + name).toString().toUtf8()
                                      + QByteArrayLiteral("\"}");
            QVERIFY(m_program.services().fail(path, 200, 0, 0, answer));
        }
    }

    // The failure the user is told of: the busy service's error, or no subject.
    void checkSaid(Event event)
    {
        const QString text = event == StaysBusy ? QStringLiteral("Processing failed") : QStringLiteral("no valid content");
        const bool shown = e2e::waitFor([&] { return said().contains(text); });
        QVERIFY2(shown, qPrintable(QStringLiteral("said: %1; %2 uploads, %3 key requests")
                                       .arg(said()).arg(sent(kCutout) + sent(kEraser)).arg(sent(kKeys))));
    }

    // The AI panel's Mode II button of the cut-out page.
    void chooseModeTwo()
    {
        auto* mode = page()->findChild<QAbstractButton*>(QStringLiteral("proBtn"));
        QVERIFY(mode);
        QTRY_VERIFY(mode->isEnabled());
        if (mode->isVisible())
            QVERIFY(e2e::click(mode));
        else
            mode->click();
    }

    void openSingle(const QString& file)
    {
        m_program.dialogs().chooseFile(file);
        QVERIFY(e2e::click(page()->homePage()->singleHomePage()->findChild<QPushButton*>(QStringLiteral("pushButton"))));
    }

    // Export of the single page into folder, up to its end dialog; the files it added.
    QStringList exportedBySinglePage(const QString& folder)
    {
        const QStringList before = QDir(folder).entryList(QDir::Files);
        if (!e2e::click(m_program.find("exportBtn"))
            || !m_program.dialogs().waitForDialog(QStringLiteral("OpenFolderOrFileDialog")))
            return {};
        QStringList added = QDir(folder).entryList(QDir::Files);
        for (const QString& name : before)
            added.removeAll(name);
        return added;
    }

    void exportSingle(const QString& folder, bool withSubject)
    {
        const QStringList added = exportedBySinglePage(folder);
        QCOMPARE(added.size(), 1);
        const QImage written(folder + QLatin1Char('/') + added.first());
        QCOMPARE(written.size(), kUpright);
        const QString fault = uprightFault(written, withSubject);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("exported: ") + fault));
    }

    // Export All into out; the names written.
    QStringList exportAll(const QString& out)
    {
        QDir().mkpath(out);
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        auto* exportBtn = m_program.find<QPushButton>("exportBtn");
        if (exportBtn->isEnabled()) {
            QSignalSpy exported(grid(), &Batch_result_preview::sExportComplete);
            e2e::click(exportBtn);
            exported.wait(e2e::kHangBoundMs);
        }
        ImageSetting::instance()->setLocationType(0);
        return QDir(out).entryList(QDir::Files);
    }

    void leaveBatch()
    {
        emit grid()->sCleanResult();
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
    }

    void singleRow(Way way, Event event, const QString& folder);
    void batchRow(Way way, Event event, const QString& folder);
    void eraseRow(Event event, const QString& folder);

private slots:
    void initTestCase()
    {
        QVERIFY2(m_program.start(), qPrintable(m_program.errorString()));
        // Signed in, with the provider keys the backend hands out.
        Config::instance()->setAutoLogin(true);
        QSignalSpy settled(Config::instance(), &Config::sProviderKeysSettled);
        Config::instance()->requestEncryptionKey(QString(), 0);
        QVERIFY(settled.wait(e2e::kHangBoundMs));
        QVERIFY(!TeskImgProcessor::instance()->briaApiToken().isEmpty());
        QVERIFY(!TeskImgProcessor::instance()->briaLimit());
    }

    void init()
    {
        ++m_row;
        m_program.dialogs().clear();
    }

    void cleanup()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        }
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
        RunningState::instance()->imageEraseUnsaved = false;
        // The way a user leaves; a start screen without Home is left as the
        // title bar's Home does.
        if (!m_program.home()->isVisible() && !m_program.goHome()) {
            emit grid()->sCleanResult();
            page()->resetPage();
            m_program.home()->gotoHome();
        }
        QTRY_VERIFY(m_program.home()->isVisible());
        QVERIFY(m_program.services().reset());
    }

    void everyWebPath_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("event");
        const QList<QPair<Way, const char*>> ways = {
            {CutoutWay, "cut-out"}, {BoostWay, "Boost"}, {BatchCell, "batch cell"}, {CellTryAgain, "Try again"}, {EraseWay, "erase"}};
        const QList<QPair<Event, const char*>> events = {
            {PhonePhoto, "phone photo"}, {StaysBusy, "429 for good"}, {EmptyAnswer, "empty answer"}};
        for (const auto& way : ways) {
            for (const auto& event : events) {
                // An erase keeps the picture's own alpha: no answer of it is "empty".
                if (way.first == EraseWay && event.first == EmptyAnswer)
                    continue;
                QTest::addRow("%s, %s", way.second, event.second) << int(way.first) << int(event.first);
            }
        }
    }

    void everyWebPath()
    {
        QFETCH(int, way);
        QFETCH(int, event);
        const QString folder = m_program.filesPath() + QStringLiteral("/row%1").arg(m_row);
        if (way == EraseWay)
            eraseRow(Event(event), folder);
        else if (way == BatchCell || way == CellTryAgain)
            batchRow(Way(way), Event(event), folder);
        else
            singleRow(Way(way), Event(event), folder);
    }

    // One picture with alpha cut out alone and in a batch: each export
    // writes what its board shows, and the two are the same picture.
    void batchExportWritesWhatItsCellShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<bool>("modeTwo");
        QTest::addColumn<int>("ground");
        QTest::newRow("small") << QSize(300, 220) << false << false << int(ClearGround);
        QTest::newRow("odd shape, larger than a cell") << QSize(1001, 667) << false << false << int(ClearGround);
        QTest::newRow("16 bits a channel") << QSize(300, 220) << true << false << int(ClearGround);
        QTest::newRow("Mode II") << QSize(300, 220) << false << true << int(ClearGround);
        // A shape whose reduced copy in a cell rounds off.
        QTest::newRow("400 x 328") << QSize(400, 328) << false << false << int(ClearGround);
        const QList<QPair<Ground, const char*>> grounds = {{FaintGreyGround, "faint grey ground"},
                                                           {HiddenGreyGround, "grey under alpha 0"},
                                                           {HalfSeenAnimal, "half alpha"},
                                                           {PaletteGround, "palette with tRNS"}};
        for (const auto& ground : grounds) {
            QTest::addRow("%s", ground.second) << QSize(400, 328) << false << false << int(ground.first);
            QTest::addRow("%s, 16 bits", ground.second) << QSize(400, 328) << true << false << int(ground.first);
            QTest::addRow("%s, Mode II", ground.second) << QSize(400, 328) << false << true << int(ground.first);
        }
    }

    void batchExportWritesWhatItsCellShows()
    {
        QFETCH(QSize, size);
        QFETCH(bool, deep);
        QFETCH(bool, modeTwo);
        QFETCH(int, ground);
        const char* shown = modeTwo ? "PRO" : "NORMAL";
        const QString folder = m_program.filesPath() + QStringLiteral("/animal%1").arg(m_row);
        const QImage animal = animalOn(size, Ground(ground));
        const QString file = write(folder, QStringLiteral("animal.png"),
                                   png(deep ? animal.convertToFormat(QImage::Format_RGBA64) : animal));
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
        openSingle(file);
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->editImage() && !slot("NORMAL").isEmpty() && !busy(), e2e::kHangBoundMs);
        if (modeTwo) {
            chooseModeTwo();
            QTRY_VERIFY_WITH_TIMEOUT(!slot("PRO").isEmpty() && !busy(), e2e::kHangBoundMs);
        }
        const QImage singleResult(slot(shown));
        const QStringList added = exportedBySinglePage(folder);
        QVERIFY2(added.size() == 1, qPrintable(QDir(folder).entryList(QDir::Files).join(',') + QStringLiteral(" | ") + said()));
        const QImage single(folder + QLatin1Char('/') + added.first());
        QString diff = differences(single, singleResult);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("single export against its result: ") + diff));
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();

        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        QSignalSpy done(grid(), &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles({file});
        QVERIFY(done.wait(e2e::kHangBoundMs));
        Thumbnail_for_graphics_wd* cell = grid()->cells().first();
        QCOMPARE(cell->currentResultCode(), 0);
        if (modeTwo) {
            done.clear();
            chooseModeTwo();
            auto* start = m_program.find<QPushButton>("startBtn");
            QTRY_VERIFY(start->isVisible() && start->isEnabled());
            QVERIFY(e2e::click(start));
            QVERIFY(done.wait(e2e::kHangBoundMs));
            // The single cut-out's answer, kept in the cache, serves again.
            QVERIFY2(cell->currentResultCode() == 0 || cell->currentResultCode() == 66666666,
                     qPrintable(QString::number(cell->currentResultCode())));
        }
        const QImage cellResult(cell->currentResultPath());
        const QStringList written = exportAll(folder + QStringLiteral("/out"));
        QCOMPARE(written.size(), 1);
        const QImage batch(folder + QStringLiteral("/out/") + written.first());
        diff = differences(batch, cellResult);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("batch export against its cell: ") + diff));
        if (differences(cellResult, singleResult).isEmpty()) {
            diff = differences(batch, single);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("batch export against single export: ") + diff));
        }
        leaveBatch();
    }

    // Cancel while the page waits to ask a busy service again: nothing more
    // goes out.
    void cancelEndsTheRetries()
    {
        const QString folder = m_program.filesPath() + QStringLiteral("/cancel");
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
        const QString file = write(folder, QStringLiteral("photo.png"), png(portrait(RedDisc)));
        openSingle(file);
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->editImage() && !slot("NORMAL").isEmpty() && !busy(), e2e::kHangBoundMs);
        // Each busy answer takes its time, so the overlay comes to offer Cancel.
        QVERIFY(m_program.services().reset());
        QVERIFY(m_program.services().fail(kCutout, 429, 10000, 0));
        chooseModeTwo();
        // In the middle of the retries: the keys were fetched once.
        QVERIFY(m_program.services().waitForRequests(kKeys, 1));
        // The overlay's Cancel link, as the user clicks it.
        const bool cancelled = e2e::waitFor([this] {
            NewLoadingWd* shown = overlay();
            auto* label = shown ? shown->findChild<QLabel*>(QStringLiteral("label")) : nullptr;
            if (!label || !label->text().contains(QStringLiteral("href")))
                return false;
            emit label->linkActivated(QStringLiteral("cancel"));
            return true;
        });
        QVERIFY(cancelled);
        QTRY_VERIFY(!overlay());
        const int uploads = sent(kCutout);
        const int keys = sent(kKeys);
        // Longer than every pause of the retries together.
        QTest::qWait(2 * (BusyServiceRetry::kFirstPauseMs << BusyServiceRetry::kMaxTries));
        QCOMPARE(sent(kCutout), uploads);
        QCOMPARE(sent(kKeys), keys);
        QVERIFY2(!said().contains(QStringLiteral("Processing failed")), qPrintable(said()));
    }
};

void TestWebPaths::singleRow(Way way, Event event, const QString& folder)
{
    m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
    QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
    const QString file = event == PhonePhoto ? write(folder, QStringLiteral("phone.jpg"), phonePhoto(RedDisc))
                                             : write(folder, QStringLiteral("photo.png"), png(portrait(RedDisc)));
    QVERIFY(!file.isEmpty());
    TeskImgProcessor* engine = TeskImgProcessor::instance();
    if (way == BoostWay) {
        // A local engine slow enough to be overtaken: its answer never comes.
        QVERIFY(QObject::disconnect(engine, &TeskImgProcessor::sUpdateImageMattingResult, page(), nullptr));
    }
    openSingle(file);
    if (way == CutoutWay) {
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->editImage() && !slot("NORMAL").isEmpty() && !busy(),
                                 e2e::kHangBoundMs);
        arrange(event, kCutout);
        chooseModeTwo();
    } else {
        QPushButton* boost = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(overlay() && (boost = overlay()->findChild<QPushButton*>(QStringLiteral("btn_boost")))
                                     && boost->isVisible(),
                                 e2e::kHangBoundMs);
        arrange(event, kCutout);
        QVERIFY(e2e::click(boost));
        QObject::connect(engine, &TeskImgProcessor::sUpdateImageMattingResult, page(),
                         &ImageBgRemoveWorkingPage::onGetImageMattingResult);
    }
    if (QTest::currentTestFailed())
        return;

    if (event == PhonePhoto) {
        QTRY_VERIFY_WITH_TIMEOUT(!slot("PRO").isEmpty() && !busy() && resultBoard()->editImage(), e2e::kHangBoundMs);
        QCOMPARE(sent(kCutout), 1);
        const QString fault = uprightFault(*resultBoard()->editImage(), true);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("shown: ") + fault));
        exportSingle(folder, true);
        return;
    }
    checkSaid(Event(event));
    QCOMPARE(sent(kCutout), event == StaysBusy ? 1 + BusyServiceRetry::kMaxTries : 1);
    QCOMPARE(sent(kKeys), event == StaysBusy ? BusyServiceRetry::kMaxTries : 0);
    QTRY_VERIFY_WITH_TIMEOUT(!busy(), e2e::kHangBoundMs);
    QVERIFY(slot("PRO").isEmpty());
    auto* exportBtn = m_program.find<QPushButton>("exportBtn");
    if (way == CutoutWay) {
        // The Mode I cut-out the page had stays, and is what Export writes.
        QVERIFY(exportBtn->isEnabled());
        exportSingle(folder, true);
    } else {
        QVERIFY(!exportBtn->isEnabled() || !exportBtn->isVisible());
    }
    QCOMPARE(sent(kCutout), event == StaysBusy ? 1 + BusyServiceRetry::kMaxTries : 1);
}

void TestWebPaths::batchRow(Way way, Event event, const QString& folder)
{
    m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
    QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
    // Try again follows a failed local cut-out: a disc too faint for it.
    const Disc disc = way == CellTryAgain ? FaintDisc : RedDisc;
    const bool red = disc == RedDisc;
    const QString file = event == PhonePhoto ? write(folder, QStringLiteral("phone.jpg"), phonePhoto(disc))
                                             : write(folder, QStringLiteral("photo.png"), png(portrait(disc)));
    QSignalSpy done(grid(), &Batch_result_preview::sAllComplete);
    emit page()->homePage()->sSelectFiles({file});
    QVERIFY(done.wait(e2e::kHangBoundMs));
    QCOMPARE(grid()->cells().size(), 1);
    Thumbnail_for_graphics_wd* cell = grid()->cells().first();
    QCOMPARE(cell->currentResultCode(), red ? 0 : -1028);
    done.clear();
    arrange(event, kCutout);
    if (way == BatchCell) {
        chooseModeTwo();
        auto* start = m_program.find<QPushButton>("startBtn");
        QTRY_VERIFY(start->isVisible() && start->isEnabled());
        QVERIFY(e2e::click(start));
    } else {
        QTRY_VERIFY(cell->infoWidget()->isVisible());
        QVERIFY(e2e::click(cell->infoWidget()->actionButton()));
    }
    QVERIFY(done.wait(e2e::kHangBoundMs));
    QVERIFY(cell->isClipMode());
    const int code = cell->currentResultCode();
    const QStringList written = exportAll(folder + QStringLiteral("/out"));
    if (event == PhonePhoto) {
        QCOMPARE(code, 0);
        QCOMPARE(sent(kCutout), 1);
        QVERIFY(cell->getBoard()->editImage());
        const QString fault = uprightFault(*cell->getBoard()->editImage(), red);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("shown: ") + fault));
        QCOMPARE(written.size(), 1);
        const QImage out(folder + QStringLiteral("/out/") + written.first());
        QCOMPARE(out.size(), kUpright);
        const QString outFault = uprightFault(out, red);
        QVERIFY2(outFault.isEmpty(), qPrintable(QStringLiteral("exported: ") + outFault));
    } else {
        QCOMPARE(code, event == StaysBusy ? 429 : -1028);
        QVERIFY(!cell->infoWidget()->isHidden());
        // Fresh keys are for the Mode II of the page; a Try again from
        // Mode I takes the busy answer as it is.
        const int retries = event == StaysBusy && way == BatchCell ? BusyServiceRetry::kMaxTries : 0;
        QCOMPARE(sent(kCutout), 1 + retries);
        QCOMPARE(sent(kKeys), retries);
        QCOMPARE(written, QStringList());
    }
    leaveBatch();
}

void TestWebPaths::eraseRow(Event event, const QString& folder)
{
    const QString file = event == PhonePhoto ? write(folder, QStringLiteral("phone.jpg"), phonePhoto(RedDisc))
                                             : write(folder, QStringLiteral("photo.png"), png(portrait(RedDisc)));
    QVERIFY2(m_program.openTool(QStringLiteral("Erase Now")), qPrintable(m_program.errorString()));
    // The landing page's Open file, or Add File once a picture was open.
    auto* landing = m_program.findOnPage<QPushButton>("pushButton");
    QWidget* open = landing && landing->isVisible() ? landing : m_program.findOnPage<QWidget>("addfileBtn");
    m_program.dialogs().chooseFile(file);
    QVERIFY(e2e::click(open));
    auto* page = m_program.findOnPage<RemoveImageMarkPage>("removeImageMarkPage");
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto* board = page->findChild<ImageBoard*>(QStringLiteral("imageBoard"));
    QTRY_VERIFY(board->painter()->isVisible() && board->painter()->width() > 50);
    QCOMPARE(board->imageSize(), kUpright);
    QVERIFY(e2e::click(page->findChild<QWidget*>(QStringLiteral("proBtn"))));
    arrange(event, kEraser);

    // A rectangle over the lower part of the picture, away from the disc.
    QVERIFY(e2e::click(page->findChild<QWidget*>(QStringLiteral("mark_wd"))));
    const double scale = board->painter()->width() / double(kUpright.width());
    e2e::drag(board->painter(), (QPointF(90, 230) * scale).toPoint(), (QPointF(150, 290) * scale).toPoint());
    auto* erase = page->findChild<QPushButton*>(QStringLiteral("removeBtn"));
    QTRY_VERIFY(erase->isEnabled());
    QSignalSpy erased(board, &ImageBoard::sRemoveMarkOk);
    QSignalSpy failed(board, &ImageBoard::sCreateFailed);
    QVERIFY(e2e::click(erase));
    if (event == StaysBusy) {
        QVERIFY(failed.wait(e2e::kHangBoundMs));
        QCOMPARE(failed.first().first().toInt(), 429);
        QCOMPARE(sent(kEraser), 1 + BusyServiceRetry::kMaxTries);
        QCOMPARE(sent(kKeys), BusyServiceRetry::kMaxTries);
        QTRY_VERIFY(!busy() && erase->isEnabled());
        QVERIFY(board->hasMarks());
        QCOMPARE(erased.count(), 0);
        return;
    }
    QVERIFY(erased.wait(e2e::kHangBoundMs));
    QCOMPARE(sent(kEraser), 1);
    const QString fault = uprightFault(board->currentImage(), true);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("shown: ") + fault));
    exportSingle(folder, true);
}

E2E_TEST_MAIN(TestWebPaths)

#include "tst_web_paths.moc"
