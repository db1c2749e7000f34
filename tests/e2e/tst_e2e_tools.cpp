// Every tool end to end through the real program, as a user goes: a tile on
// the home window, a real file through the page's file dialog, the tool's
// work, the export, then the written file opened from disk and checked.
#include "e2e_harness.h"

#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "video/overlay/containerwd.h"
#include "video/pages/removevideomarkpage.h"
#include "video/player/mpvplayer.h"
#include "video/player/playerwd.h"
#include "video/overlay/tcontainer.h"
#include "video/pages/addvideomarkpage.h"
#include "video/properties/editpropertypage.h"
#include "video/properties/textpropertypage.h"
#include "board/controller/wbboardcontroller.h"
#include "board/view/wbboardview.h"

#include "engine/downloaderstoragepath.h"
#include "ui/downloadedwd.h"
#include "ui/downloaderwd.h"
#include "ui/downloadingwd.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QGraphicsItem>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace e2e;

namespace {

// Files of a folder that were not in before.
QStringList newFiles(const QString& folder, const QStringList& before)
{
    QStringList added;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (!before.contains(name))
            added << QDir(folder).filePath(name);
    }
    return added;
}

using PixelTest = std::function<bool(QRgb)>;

bool isMarkGreen(QRgb p)
{
    return qGreen(p) > 140 && qRed(p) < 110 && qBlue(p) < 110;
}

bool isLogoRed(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90;
}

// The bounding box of the pixels that pass test, and how many there are.
QRect inkBox(const QImage& picture, const PixelTest& test, int* count = nullptr)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect box;
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
                ++found;
            }
    if (count)
        *count = found;
    return box;
}

// True when b lies where a does, each edge within a few pixels and a tenth of the size.
bool sameBox(const QRect& a, const QRect& b)
{
    const int dx = 3 + a.width() / 10;
    const int dy = 3 + a.height() / 10;
    return qAbs(a.left() - b.left()) <= dx && qAbs(a.right() - b.right()) <= dx && qAbs(a.top() - b.top()) <= dy
           && qAbs(a.bottom() - b.bottom()) <= dy;
}

QString boxText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestE2eTools : public QObject
{
    Q_OBJECT
public:
    explicit TestE2eTools(Program& program) : m_program(program) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eraserRemovesTheMarkedObject();
    void photoDroppedOnTheEraserOpens();
    void videoWatermarkRemoverCleansTheLogo();
    void downloaderSavesThePastedPage();
    void addWatermarkToVideoBurnsTextAndImageAsShown();
    void addWatermarkToImageWritesTextAndImageAsShown();

private:
    QString folderFor(const QString& name) const;
    // Clicks the landing page's "Open file" button; the file dialog gets path.
    void openThroughDialog(const QString& path);
    // Waits until the page's player shows the opened video under its overlay.
    void waitForVideo(PlayerWd* player);
    // Colour (through the colour dialog) and size of the text being edited,
    // in the panel's text page, as a user picks them.
    void styleTextInPanel(const QColor& colour, const QString& size);
    // The add-watermark page's "Add Image" with its file dialog.
    void addImageMark(const QString& logo);
    // A red logo and a blue clip or grey photo for the watermark tools.
    QString writeLogo();
    // Clicks Export and waits for the export's closing message; the new file in folder.
    void exportInto(const QString& folder, QString* written);

    Program& m_program;
};

void TestE2eTools::initTestCase()
{
    QVERIFY2(m_program.start(), qPrintable(m_program.errorString()));
}

void TestE2eTools::init()
{
    m_program.dialogs().clear();
}

void TestE2eTools::cleanup()
{
    if (m_program.home() && !m_program.home()->isVisible())
        QVERIFY2(m_program.goHome(), qPrintable(m_program.errorString()));
}

QString TestE2eTools::folderFor(const QString& name) const
{
    const QString folder = m_program.filesPath() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

void TestE2eTools::openThroughDialog(const QString& path)
{
    auto* open = m_program.findOnPage<QPushButton>("pushButton");
    QVERIFY(open);
    QTRY_VERIFY(open->isVisible());
    m_program.dialogs().chooseFile(path);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(m_program.dialogs().pendingFiles(), 0);
    QVERIFY(m_program.dialogs().classes().contains(QStringLiteral("QFileDialog")));
}

void TestE2eTools::exportInto(const QString& folder, QString* written)
{
    const QStringList before = QDir(folder).entryList(QDir::Files);
    auto* exportButton = m_program.findOnPage<QPushButton>("exportBtn");
    QVERIFY(exportButton);
    QTRY_VERIFY(exportButton->isEnabled());
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QVERIFY2(m_program.dialogs().waitForDialog(QStringLiteral("OpenFolderOrFileDialog")),
             qPrintable(m_program.dialogs().texts().join(QLatin1String(" | "))));
    QVERIFY(m_program.dialogs().texts().contains(
        QStringLiteral("Congratulations! The file has been successfully exported.")));
    const QStringList added = newFiles(folder, before);
    QCOMPARE(added.size(), 1);
    *written = added.first();
}

void TestE2eTools::eraserRemovesTheMarkedObject()
{
    // A smooth gradient with a red block on it: after the erase the block is
    // gone and every pixel away from the marked rectangle is as it was.
    QImage original(480, 320, QImage::Format_RGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(60 + x / 4, 90 + y / 4, 160));
    const QRect block(200, 120, 60, 40);
    {
        QPainter painter(&original);
        painter.fillRect(block, QColor(230, 20, 20));
    }
    const QString folder = folderFor(QStringLiteral("eraser"));
    const QString source = folder + QStringLiteral("/photo.png");
    QVERIFY(original.save(source));

    QVERIFY2(m_program.openTool(QStringLiteral("Erase Now")), qPrintable(m_program.errorString()));
    QCOMPARE(m_program.home()->pageKind(), MainWindow::KindImageRemove);
    openThroughDialog(source);
    auto* page = m_program.findOnPage<RemoveImageMarkPage>("removeImageMarkPage");
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto* board = page->findChild<ImageBoard*>(QStringLiteral("imageBoard"));
    QTRY_VERIFY(board->painter()->isVisible() && board->painter()->width() > 100);

    // The rectangle tool, then a rectangle drawn around the block.
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("mark_wd")), Qt::LeftButton);
    const double scale = board->painter()->width() / double(original.width());
    const QRect marked = block.adjusted(-8, -8, 8, 8);
    drag(board->painter(), (QPointF(marked.topLeft()) * scale).toPoint(),
         (QPointF(marked.bottomRight()) * scale).toPoint());
    auto* erase = page->findChild<QPushButton*>(QStringLiteral("removeBtn"));
    QTRY_VERIFY(erase->isEnabled());
    const int inpaintRequests = m_program.services().requests(QStringLiteral("/api/v1/inpaint")).size();
    QSignalSpy erased(board, &ImageBoard::sRemoveMarkOk);
    QTest::mouseClick(erase, Qt::LeftButton);
    QVERIFY(erased.wait(kHangBoundMs));
    QCOMPARE(m_program.services().requests(QStringLiteral("/api/v1/inpaint")).size(), inpaintRequests + 1);

    QString written;
    exportInto(folder, &written);
    const QImage result(written);
    QCOMPARE(result.size(), original.size());
    // The block is filled from its surroundings: no red is left in it.
    int red = 0;
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = result.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 80;
        }
    QVERIFY2(red == 0, qPrintable(QStringLiteral("%1 red pixels left").arg(red)));
    // Away from the marked rectangle nothing changed.
    const PixelDiff diff = compareImages(original, result, marked.adjusted(-6, -6, 6, 6), 0);
    QVERIFY2(diff.outside == 0, qPrintable(QStringLiteral("%1 pixels changed outside the mark, by up to %2")
                                               .arg(diff.outside)
                                               .arg(diff.maxOutside)));
    QVERIFY(diff.inside > block.width() * block.height() / 2);
    // The source is left as it was.
    QCOMPARE(QImage(source).convertToFormat(QImage::Format_RGB32), original);
}

// A photo dragged from the file manager onto the eraser's landing page opens
// there, as the random walk drops its files.
void TestE2eTools::photoDroppedOnTheEraserOpens()
{
    QImage photo(360, 240, QImage::Format_RGB32);
    photo.fill(QColor(40, 160, 90));
    {
        QPainter painter(&photo);
        painter.fillRect(QRect(20, 30, 100, 60), QColor(250, 220, 30));
    }
    const QString source = folderFor(QStringLiteral("dropped")) + QStringLiteral("/dropped photo.png");
    QVERIFY(photo.save(source));

    QVERIFY2(m_program.openTool(QStringLiteral("Erase Now")), qPrintable(m_program.errorString()));
    auto* landing = m_program.findOnPage<QWidget>("removeImageHomePage");
    QVERIFY(landing);
    QTRY_VERIFY(landing->isVisible());
    QVERIFY(dropFiles(landing, landing->rect().center(), {source}));
    auto* page = m_program.findOnPage<RemoveImageMarkPage>("removeImageMarkPage");
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto* board = page->findChild<ImageBoard*>(QStringLiteral("imageBoard"));
    QTRY_VERIFY(board->painter()->isVisible() && board->painter()->width() > 100);
    QCOMPARE(board->currentImage().convertToFormat(QImage::Format_RGB32), photo);
    QCOMPARE(board->imagePath(), source);
}

void TestE2eTools::waitForVideo(PlayerWd* player)
{
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(!player->probedVideoSize().isEmpty() && player->isMediaLoaded(), kHangBoundMs);
    QTRY_VERIFY(player->overlay()->isVisible() && player->overlay()->width() > 100);
}

void TestE2eTools::videoWatermarkRemoverCleansTheLogo()
{
    // A blue clip with a white logo near its top right corner.
    const QString folder = folderFor(QStringLiteral("video remover"));
    const QString source = folder + QStringLiteral("/clip.mp4");
    const QRect logo(220, 24, 60, 30);
    QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "color=c=0x3060a0:s=320x240:r=25:d=1", "-vf",
                       QStringLiteral("drawbox=x=%1:y=%2:w=%3:h=%4:color=white:t=fill")
                           .arg(logo.x()).arg(logo.y()).arg(logo.width()).arg(logo.height()),
                       "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", source}));
    const QImage before = firstFrame(source, m_program.filesPath() + QStringLiteral("/remover-before.png"));
    QVERIFY(!before.isNull());
    QVERIFY(qGray(before.pixel(logo.center())) > 220);

    QVERIFY2(m_program.openTool(QStringLiteral("Video Watermark Remover")), qPrintable(m_program.errorString()));
    QCOMPARE(m_program.home()->pageKind(), MainWindow::KindVideoRemove);
    openThroughDialog(source);
    auto* page = m_program.findOnPage<RemoveVideoMarkPage>("removeVideoMarkPage");
    QVERIFY(page);
    auto* player = page->findChild<PlayerWd*>(QStringLiteral("playerWd"));
    waitForVideo(player);
    // The picture is on screen: the player's OpenGL view, made after the
    // home window with the program's shared context, draws the clip.
    auto* view = player->findChild<MPVPlayer*>();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(qBlue(view->grabFramebuffer().pixel(view->width() / 2, view->height() / 2))
                                  - qBlue(before.pixel(40, 200))) < 40, kHangBoundMs);

    // A region drawn over the logo on the picture.
    ContainerWd* overlay = player->overlay();
    const double k = overlay->width() / 320.0;
    const QRect drawn = logo.adjusted(-6, -6, 6, 6);
    drag(overlay, (QPointF(drawn.topLeft()) * k).toPoint(), (QPointF(drawn.bottomRight()) * k).toPoint());
    QCOMPARE(overlay->itemCount(), 1);

    QString written;
    exportInto(folder, &written);
    QVERIFY(!page->exporting());
    const QImage after = firstFrame(written, m_program.filesPath() + QStringLiteral("/remover-after.png"));
    QCOMPARE(after.size(), before.size());
    // The logo is gone: its place takes the colour around it.
    const QRgb background = before.pixel(40, 200);
    int white = 0;
    int farFromBackground = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x) {
            const QRgb p = after.pixel(x, y);
            white += qGray(p) > 200;
            farFromBackground += qAbs(qBlue(p) - qBlue(background)) > 40 || qAbs(qRed(p) - qRed(background)) > 40;
        }
    QVERIFY2(white == 0, qPrintable(QStringLiteral("%1 white pixels left of the logo").arg(white)));
    QVERIFY2(farFromBackground < logo.width() * logo.height() / 20, qPrintable(QString::number(farFromBackground)));
    // Away from the region the picture is as it was.
    const PixelDiff rest = compareImages(before, after, drawn.adjusted(-8, -8, 8, 8), 24);
    QVERIFY2(rest.outside == 0, qPrintable(QStringLiteral("%1 pixels changed outside the region, by up to %2")
                                               .arg(rest.outside).arg(rest.maxOutside)));
}

void TestE2eTools::downloaderSavesThePastedPage()
{
    // The sample page's video, as the media host serves it.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> served(
        network.get(QNetworkRequest(m_program.services().url(QStringLiteral("/media/clip.mp4")))));
    QTRY_VERIFY_WITH_TIMEOUT(served->isFinished(), kHangBoundMs);
    QCOMPARE(served->error(), QNetworkReply::NoError);
    const QByteArray servedSha256 = QCryptographicHash::hash(served->readAll(), QCryptographicHash::Sha256).toHex();

    QVERIFY2(m_program.openTool(QStringLiteral("Tiktok Logo Remover")), qPrintable(m_program.errorString()));
    QCOMPARE(m_program.home()->pageKind(), MainWindow::KindDownloader);
    DownloaderWd* page = m_program.work()->downloaderPage();
    QCOMPARE(m_program.work()->pageStack()->currentWidget(), static_cast<QWidget*>(page));
    const QString storage = DownloaderStoragePath::getStoragePath();
    QVERIFY(storage.startsWith(QDir::homePath()));
    const QStringList before = QDir(storage).entryList(QDir::Files);

    // The address copied from a browser, pasted, and the download confirmed.
    const QString address = m_program.services().baseUrl() + QStringLiteral("/www.tiktok.com/@e2e/video/7001");
    QApplication::clipboard()->setText(address);
    QString offered;
    m_program.dialogs().handle(QStringLiteral("ParseUrlWithoutFormatDialog"), [&offered](QDialog* dialog) {
        if (auto* urls = dialog->findChild<QTextEdit*>(QStringLiteral("textEdit_urls")))
            offered = urls->toPlainText();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button_download")), Qt::LeftButton);
    });
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushbutton_pasteLink")), Qt::LeftButton);
    QCOMPARE(offered, address);
    QVERIFY(m_program.dialogs().classes().contains(QStringLiteral("ParseUrlWithoutFormatDialog")));

    QTRY_COMPARE_WITH_TIMEOUT(page->downloadedList()->rows().size(), 1, kHangBoundMs);
    QTRY_COMPARE(page->downloadingList()->itemCount(), 0);
    // The video; the page may bring more files beside it.
    const QStringList videos = newFiles(storage, before).filter(QRegularExpression(QStringLiteral("\\.mp4$")));
    QVERIFY2(videos.size() == 1, qPrintable(newFiles(storage, before).join(QLatin1String(" | "))));
    QFile file(videos.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(), servedSha256);
    // The rows' pictures stay cached in the data folder, nothing of their downloads beside them.
    const QDir snapshots(QFileInfo(DownloaderStoragePath::getSnapshotPath(address)).absolutePath());
    QTRY_VERIFY_WITH_TIMEOUT(!snapshots.entryList(QDir::Files).isEmpty(), kHangBoundMs);
    QTRY_COMPARE_WITH_TIMEOUT(snapshots.entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Hidden), QStringList(),
                              kHangBoundMs);
}

QString TestE2eTools::writeLogo()
{
    QImage logo(60, 40, QImage::Format_ARGB32);
    logo.fill(QColor(235, 20, 20));
    const QString path = folderFor(QStringLiteral("logos")) + QStringLiteral("/logo.png");
    return logo.save(path) ? path : QString();
}

void TestE2eTools::styleTextInPanel(const QColor& colour, const QString& size)
{
    auto* panel = m_program.findOnPage<EditPropertyPage>("editWd");
    QVERIFY(panel);
    TextPropertyPage* text = panel->textPage();
    QTRY_VERIFY(text->isVisible());
    m_program.dialogs().chooseColour(colour);
    QTest::mouseClick(text->findChild<QPushButton*>(QStringLiteral("colorBtn")), Qt::LeftButton);
    QVERIFY(m_program.dialogs().classes().contains(QStringLiteral("QColorDialog")));
    auto* sizes = text->findChild<QComboBox*>(QStringLiteral("fontSizeCombo"));
    const int wanted = sizes->findText(size);
    QVERIFY(wanted >= 0);
    sizes->setFocus(Qt::MouseFocusReason);
    while (sizes->currentIndex() != wanted) {
        const int before = sizes->currentIndex();
        QTest::keyClick(sizes, wanted > before ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(sizes->currentIndex() != before);
    }
}

void TestE2eTools::addImageMark(const QString& logo)
{
    m_program.dialogs().chooseFile(logo);
    QTest::mouseClick(m_program.findOnPage<QPushButton>("addImageBtn"), Qt::LeftButton);
    QCOMPARE(m_program.dialogs().pendingFiles(), 0);
}

void TestE2eTools::addWatermarkToVideoBurnsTextAndImageAsShown()
{
    const QString folder = folderFor(QStringLiteral("add to video"));
    const QString source = folder + QStringLiteral("/clip.mp4");
    QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "color=c=0x3060a0:s=320x240:r=25:d=1", "-c:v", "libx264", "-preset",
                       "ultrafast", "-pix_fmt", "yuv420p", source}));
    const QString logo = writeLogo();
    QVERIFY(!logo.isEmpty());

    QVERIFY2(m_program.openTool(QStringLiteral("Add Watermark to Video")), qPrintable(m_program.errorString()));
    QCOMPARE(m_program.home()->pageKind(), MainWindow::KindVideoAddMark);
    openThroughDialog(source);
    auto* page = m_program.findOnPage<AddVideoMarkPage>("addVideoMarkPage");
    QVERIFY(page);
    QVERIFY(!page->isImageMode());
    auto* player = page->findChild<PlayerWd*>(QStringLiteral("playerWd"));
    waitForVideo(player);
    ContainerWd* overlay = player->overlay();

    // A text, typed in the panel, in green at 36 points.
    QTest::mouseClick(m_program.findOnPage<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTRY_COMPARE(overlay->itemCount(), 1);
    auto* edit = m_program.findOnPage<EditPropertyPage>("editWd")->textPage()->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("E2E"));
    styleTextInPanel(QColor(20, 200, 20), QStringLiteral("36"));

    // The logo, moved off the text to the lower right.
    addImageMark(logo);
    QTRY_COMPARE(overlay->itemCount(), 2);
    TContainer* image = overlay->itemList().last();
    QTRY_VERIFY(image->isVisible());
    const QPoint grip = image->rect().center();
    drag(image, grip, grip + QPoint(overlay->width() / 4, overlay->height() / 4));
    QTRY_VERIFY(!image->geometry().intersects(overlay->itemList().first()->geometry()));

    // What the picture shows, in the video's pixels.
    const double toVideo = 320.0 / overlay->width();
    auto inVideo = [toVideo](const QRect& shown) {
        return QRectF(QPointF(shown.topLeft()) * toVideo, QSizeF(shown.size()) * toVideo).toAlignedRect();
    };
    const QImage shown = overlay->grab().toImage();
    const QRect shownText = inVideo(inkBox(shown, isMarkGreen));
    const QRect shownLogo = inVideo(inkBox(shown, isLogoRed));
    QVERIFY2(shownText.height() > 8 && shownLogo.width() > 8,
             qPrintable(boxText(shownText) + boxText(shownLogo)));

    QString written;
    exportInto(folder, &written);
    const QImage frame = firstFrame(written, m_program.filesPath() + QStringLiteral("/add-video-after.png"));
    QCOMPARE(frame.size(), QSize(320, 240));
    int green = 0;
    const QRect writtenText = inkBox(frame, isMarkGreen, &green);
    const QRect writtenLogo = inkBox(frame, isLogoRed);
    QVERIFY2(green > 40, qPrintable(QString::number(green)));
    // The text's ink fills its box on the board: a text at another size
    // would overflow it or shrink inside it.
    QVERIFY2(shownText.adjusted(-3, -3, 3, 3).contains(writtenText)
                 && writtenText.height() * 2 > shownText.height() && writtenText.width() * 3 > shownText.width() * 2,
             qPrintable(boxText(shownText) + " shown, " + boxText(writtenText) + " written"));
    QVERIFY2(sameBox(shownLogo, writtenLogo), qPrintable(boxText(shownLogo) + " shown, " + boxText(writtenLogo) + " written"));
}

void TestE2eTools::addWatermarkToImageWritesTextAndImageAsShown()
{
    const QString folder = folderFor(QStringLiteral("add to image"));
    const QString source = folder + QStringLiteral("/photo.png");
    QImage photo(480, 320, QImage::Format_RGB32);
    photo.fill(QColor(225, 225, 225));
    QVERIFY(photo.save(source));
    const QString logo = writeLogo();
    QVERIFY(!logo.isEmpty());

    QVERIFY2(m_program.openTool(QStringLiteral("Add Watermark to Image")), qPrintable(m_program.errorString()));
    QCOMPARE(m_program.home()->pageKind(), MainWindow::KindVideoAddMark);
    openThroughDialog(source);
    auto* page = m_program.findOnPage<AddVideoMarkPage>("addVideoMarkPage");
    QVERIFY(page);
    QVERIFY(page->isImageMode());
    QTRY_VERIFY(page->boardController()->mainItem());
    QTRY_VERIFY(!page->busyCover());
    WbBoardController* board = page->boardController();
    WbBoardView* view = board->view();

    // A text typed on the board, then all of it selected and made green and
    // 36 points.
    QTest::mouseClick(m_program.findOnPage<QPushButton>("addTextBtn"), Qt::LeftButton);
    QTRY_COMPARE(board->visibleOverlayCount(), 1);
    QTest::keyClicks(view, QStringLiteral("E2E"));
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QGraphicsItem* text = board->overlayItems().first();
    QVERIFY(text->isSelected());
    styleTextInPanel(QColor(20, 200, 20), QStringLiteral("36"));

    // The logo, and the two dragged apart.
    addImageMark(logo);
    QTRY_COMPARE(board->visibleOverlayCount(), 2);
    QGraphicsItem* image = board->overlayItems().last();
    // Both come to the middle, the text from the centre down and right: the
    // logo, taken by its top edge above the text, goes to the upper left.
    const QRectF textBox = text->sceneBoundingRect();
    const QRectF logoBox = image->sceneBoundingRect();
    const QPointF grip(logoBox.center().x(), (logoBox.top() + qMin(textBox.top(), logoBox.center().y())) / 2);
    const QRectF picture0 = board->mainItemSceneRect();
    const QPointF target(picture0.left() + picture0.width() / 5,
                         picture0.top() + (grip.y() - logoBox.top()) + picture0.height() / 10);
    drag(view->viewport(), view->mapFromScene(grip), view->mapFromScene(target));
    QVERIFY2(!image->sceneBoundingRect().intersects(text->sceneBoundingRect()),
             qPrintable(QStringLiteral("logo %1,%2 %3x%4, text %5,%6 %7x%8, picture %9")
                            .arg(image->sceneBoundingRect().x()).arg(image->sceneBoundingRect().y())
                            .arg(image->sceneBoundingRect().width()).arg(image->sceneBoundingRect().height())
                            .arg(text->sceneBoundingRect().x()).arg(text->sceneBoundingRect().y())
                            .arg(text->sceneBoundingRect().width()).arg(text->sceneBoundingRect().height())
                            .arg(board->mainItemSceneRect().width())));

    // Where the board shows them, in the photo's pixels.
    const QRectF picture = board->mainItemSceneRect();
    const double toPhoto = 480.0 / picture.width();
    auto inPhoto = [&](const QRectF& scene) {
        return QRectF((scene.topLeft() - picture.topLeft()) * toPhoto, scene.size() * toPhoto).toAlignedRect();
    };
    const QRect shownText = inPhoto(text->sceneBoundingRect());
    const QRect shownLogo = inPhoto(image->sceneBoundingRect());

    QString written;
    exportInto(folder, &written);
    const QImage result(written);
    QCOMPARE(result.size(), photo.size());
    int green = 0;
    const QRect writtenText = inkBox(result, isMarkGreen, &green);
    const QRect writtenLogo = inkBox(result, isLogoRed);
    QVERIFY2(green > 40, qPrintable(QString::number(green)));
    // The text's ink stands in its box on the board and fills its height: a
    // text at another size would overflow it or shrink inside it.
    QVERIFY2(shownText.adjusted(-3, -3, 3, 3).contains(writtenText) && writtenText.height() * 2 > shownText.height(),
             qPrintable(boxText(shownText) + " shown, " + boxText(writtenText) + " written"));
    QVERIFY2(sameBox(shownLogo, writtenLogo), qPrintable(boxText(shownLogo) + " shown, " + boxText(writtenLogo) + " written"));
    QCOMPARE(QImage(source).convertToFormat(QImage::Format_RGB32), photo);
}

E2E_TEST_MAIN(TestE2eTools)
#include "tst_e2e_tools.moc"
