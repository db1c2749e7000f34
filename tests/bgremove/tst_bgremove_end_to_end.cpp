#include "e2e_harness.h"
#include "picture_files.h"
#include "board_stroke.h"

#include "backends/removebg.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "cutout_panels/default_image_size_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/custom_switch_button.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

const QColor kSubject(200, 30, 40);
const QColor kBackdrop(225, 232, 238);

// A portrait photo as it should look: a red disc in its upper half.
QImage uprightPortrait()
{
    QImage img(240, 320, QImage::Format_RGB32);
    img.fill(kBackdrop);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kSubject);
    p.drawEllipse(QPoint(120, 100), 55, 55);
    return img;
}

// The same photo as a phone stores it: lying on its side, with orientation 6
// ("turn a quarter clockwise to show").
QByteArray phonePhoto()
{
    return picture_files::jpegWithOrientation(uprightPortrait().transformed(QTransform().rotate(-90)), 6);
}

// What Export says when the chosen output folder went away.
QString lostFolderText(const QString& lost, const QString& instead, bool batch)
{
    return QStringLiteral("The output folder \"%1\" no longer exists. The %2 saved in \"%3\" instead.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(lost)),
             batch ? QStringLiteral("pictures are") : QStringLiteral("picture is"),
             QDir::toNativeSeparators(QDir::cleanPath(instead)));
}

bool isRed(QColor c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 100 && c.alpha() > 200;
}

} // namespace

// The background remover end to end, as a user drives it: from the home
// window into the tool, a phone photo added through the file dialog, the
// local cut-out, a brush stroke, a background colour, a size preset and the
// export, then the exported file itself.
class TestBgRemoveEndToEnd : public QObject
{
    Q_OBJECT
public:
    explicit TestBgRemoveEndToEnd(e2e::Program& program)
        : m_program(program)
    {
    }

private:
    e2e::Program& m_program;

    ImageBgRemoveWorkingPage* page() const { return m_program.work()->imageBgRemovePage(); }
    WbBoardController* resultBoard() const { return page()->findChild<WbBoardController*>(QStringLiteral("destImg_wd")); }
    bool overlayShown() const
    {
        return m_program.work()->findChild<LoadingWd*>() || m_program.work()->findChild<NewLoadingWd*>();
    }
    QString write(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        return file.fileName();
    }
    QAbstractButton* buttonWithText(QWidget* root, const QString& text) const
    {
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    QAbstractButton* colourButton(const QString& color) const
    {
        for (QAbstractButton* b : m_program.find("bg_change_wd")->findChildren<QAbstractButton*>()) {
            if (b->property("color").toString() == color)
                return b;
        }
        return nullptr;
    }
    default_image_size_wd* presetTile(const QString& name) const
    {
        for (default_image_size_wd* tile : m_program.find("bg_size_wd")->findChildren<default_image_size_wd*>()) {
            for (QLabel* label : tile->findChildren<QLabel*>()) {
                if (label->text() == name)
                    return tile;
            }
        }
        return nullptr;
    }
    // The result board's frame as its view draws it: the shape, and the
    // colour just inside its left and right edges.
    bool shownFrameIs(const QColor& colour, double aspect) const
    {
        WbBoardController* board = resultBoard();
        const QRectF frame = board->backgroundRect();
        if (frame.height() <= 0 || qAbs(frame.width() / frame.height() - aspect) > 0.05)
            return false;
        QImage shown(frame.size().toSize(), QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        {
            QPainter painter(&shown);
            board->view()->scene()->render(&painter, QRectF(shown.rect()), frame);
        }
        const auto near = [&colour](QColor c) {
            return c.alpha() == 255 && qAbs(c.red() - colour.red()) < 12 && qAbs(c.green() - colour.green()) < 12
                   && qAbs(c.blue() - colour.blue()) < 12;
        };
        const int y = shown.height() / 2;
        return near(shown.pixelColor(4, y)) && near(shown.pixelColor(shown.width() - 5, y));
    }
    // A mouse stroke over the result board between two points of the picture.
    bool strokeOnResult(QPointF from, QPointF to)
    {
        return bgtest::strokeOnBoard(resultBoard(), from, to);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_program.start(), qPrintable(m_program.errorString()));
        // As the program's "bgremove" start argument does.
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        QVERIFY(QTest::qWaitForWindowExposed(m_program.work()));
    }

    void cleanupTestCase()
    {
        RunningState::instance()->bgRemoveUnsaved = false;
        m_program.stop();
    }

    void phonePhotoThroughEveryTab()
    {
        const QString folder = m_program.filesPath() + QStringLiteral("/single");
        const QString photo = write(folder, QStringLiteral("phone.jpg"), phonePhoto());
        e2e::DialogDriver& dialogs = m_program.dialogs();
        dialogs.clear();
        dialogs.chooseFile(photo);
        QVERIFY(e2e::click(
            page()->homePage()->singleHomePage()->findChild<QPushButton*>(QStringLiteral("pushButton"))));

        // The local cut-out arrives upright.
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->editImage() && m_program.find("changeSizeBtn")->isEnabled()
                                     && !overlayShown() && m_program.find<QToolButton>("editBtn")->isChecked(),
                                 60000);
        const QImage cutOut = *resultBoard()->editImage();
        QCOMPARE(cutOut.size(), QSize(240, 320));
        QVERIFY2(isRed(cutOut.pixelColor(120, 80)), qPrintable(cutOut.pixelColor(120, 80).name()));
        QCOMPARE(qAlpha(cutOut.pixel(120, 260)), 0);
        QCOMPARE(qAlpha(cutOut.pixel(5, 5)), 0);

        // Cutout: erase a stripe through the lower part of the disc with the brush.
        auto* manual = m_program.work()->findChild<Manually_edit_wd*>();
        QVERIFY(manual);
        auto* arrow = manual->findChild<QPushButton*>(QStringLiteral("arrowBtn"));
        if (!m_program.work()->findChild<QWidget*>(QStringLiteral("brushBtn"))->isVisible())
            QVERIFY(e2e::click(arrow));
        QVERIFY(e2e::click(buttonWithText(manual, QStringLiteral("- Erase"))));
        QVERIFY(e2e::click(manual->findChild<QWidget*>(QStringLiteral("brushBtn"))));
        QTRY_VERIFY(!overlayShown());
        // "Auto recognition" would take the whole object the stroke touches:
        // switched off, the brush takes only what it covers.
        auto* autoRecognition = manual->findChild<custom_switch_button*>(QStringLiteral("switchButton"));
        QVERIFY(autoRecognition && autoRecognition->isChecked());
        QVERIFY(e2e::click(autoRecognition));
        QTRY_VERIFY(!resultBoard()->scribbleSwitch());
        QVERIFY(strokeOnResult(QPointF(40, 140), QPointF(200, 140)));
        QTRY_VERIFY(!overlayShown());

        // Background colour, then a size preset.
        QVERIFY(e2e::click(m_program.find("changeBgBtn")));
        QVERIFY(e2e::click(colourButton(QStringLiteral("#5BB1FF"))));
        QTRY_COMPARE(resultBoard()->backgroundColorName(), QStringLiteral("#5BB1FF"));
        QTRY_VERIFY(!overlayShown());
        QVERIFY(e2e::click(m_program.find("changeSizeBtn")));
        QVERIFY(e2e::click(m_program.find("presetBtn")));
        default_image_size_wd* facebook = presetTile(QStringLiteral("Facebook Post"));
        QVERIFY(facebook);
        if (!QTest::qWaitFor([facebook] { return facebook->isVisible(); }, 60000))
            QVERIFY(e2e::click(m_program.find("socialMediaBtn")));
        QVERIFY(e2e::click(facebook));
        QTRY_COMPARE(resultBoard()->targetSize(), QSize(1200, 628));
        QTRY_VERIFY(!overlayShown());

        // Export: the file lands beside the photo.
        QVERIFY(e2e::click(m_program.find("exportBtn")));
        const QString exported = folder + QStringLiteral("/phone.png");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(exported) && dialogs.classes().contains(QStringLiteral("OpenFolderOrFileDialog")),
                                 60000);
        QVERIFY2(dialogs.texts().contains(QStringLiteral("Congratulations! The file has been successfully exported.")),
                 qPrintable(dialogs.texts().join('|')));

        const QImage out(exported);
        QCOMPARE(out.size(), QSize(1200, 628));
        // Nothing is see-through, and the new background fills the frame.
        for (const QPoint corner : {QPoint(2, 2), QPoint(1197, 2), QPoint(2, 625), QPoint(1197, 625)}) {
            QCOMPARE(qAlpha(out.pixel(corner)), 255);
            const QColor c = out.pixelColor(corner);
            QVERIFY2(qAbs(c.red() - 0x5B) < 12 && qAbs(c.green() - 0xB1) < 12 && qAbs(c.blue() - 0xFF) < 12,
                     qPrintable(c.name()));
        }
        // The portrait fills the height, centred, at 628 / 320 of its size.
        const double scale = 628.0 / 320.0;
        const auto mapped = [scale](double x, double y) {
            return QPoint(qRound(600 + (x - 120) * scale), qRound(y * scale));
        };
        // The stroke took the stripe through the lower part of the disc, and
        // only that: the rest of the disc stays, in the middle of the frame.
        QVERIFY2(!isRed(out.pixelColor(mapped(120, 140))), qPrintable(out.pixelColor(mapped(120, 140)).name()));
        for (const QPoint kept : {mapped(120, 80), mapped(80, 100), mapped(160, 100), mapped(120, 55)})
            QVERIFY2(isRed(out.pixelColor(kept)), qPrintable(QStringLiteral("%1,%2 %3").arg(kept.x()).arg(kept.y())
                                                              .arg(out.pixelColor(kept).name())));
        // Where the disc would be if the picture sat at the frame's left edge.
        const QPoint leftEdge(qRound(120 * scale), qRound(80 * scale));
        QVERIFY2(!isRed(out.pixelColor(leftEdge)), qPrintable(out.pixelColor(leftEdge).name()));

        // Back on Cutout the board still shows the frame Export wrote: the
        // preset's shape, filled with the chosen colour.
        QVERIFY(e2e::click(m_program.find("editBtn")));
        QTRY_VERIFY(!overlayShown());
        QCOMPARE(resultBoard()->targetSize(), QSize(1200, 628));
        QTRY_VERIFY(shownFrameIs(QColor(0x5B, 0xB1, 0xFF), 1200.0 / 628.0));
    }

    // An output folder that takes no file, whoever the user is (the kernel's
    // process folder): Export names that folder and writes nothing.
    void exportToUnwritableFolderNamesIt()
    {
        const QString out = QStringLiteral("/proc");
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        e2e::DialogDriver& dialogs = m_program.dialogs();
        dialogs.clear();
        QVERIFY(e2e::click(m_program.find("exportBtn")));
        QVERIFY(dialogs.waitForDialog(QStringLiteral("MessageDialog")));
        ImageSetting::instance()->setLocationType(0);
        const QString said = QStringLiteral("The picture could not be saved: the folder %1 cannot be written. Choose "
                                            "another output folder in Settings.")
                                 .arg(QDir::toNativeSeparators(out));
        QVERIFY2(dialogs.texts().contains(said), qPrintable(dialogs.texts().join('|')));
        QVERIFY(!dialogs.classes().contains(QStringLiteral("OpenFolderOrFileDialog")));
    }

    // An output folder deleted after it was chosen: Export says where the
    // picture goes instead, and it lands there.
    void exportToAGoneFolderSaysWhere()
    {
        const QString gone = m_program.filesPath() + QStringLiteral("/gone_out");
        QVERIFY(QDir().mkpath(gone));
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(gone);
        QVERIFY(QDir(gone).removeRecursively());
        const QString pictures = StoragePath::instance()->picturesPath();
        const int before = QDir(pictures).entryList(QDir::Files).size();
        e2e::DialogDriver& dialogs = m_program.dialogs();
        dialogs.clear();
        QVERIFY(e2e::click(m_program.find("exportBtn")));
        QVERIFY(dialogs.waitForDialog(QStringLiteral("OpenFolderOrFileDialog")));
        ImageSetting::instance()->setLocationType(0);
        QVERIFY2(dialogs.texts().contains(lostFolderText(gone, pictures, false)), qPrintable(dialogs.texts().join('|')));
        QCOMPARE(QDir(pictures).entryList(QDir::Files).size(), before + 1);
        QVERIFY(!QFileInfo::exists(gone));
    }

    // Three photos in a batch, one a phone photo lying on its side: each
    // exported cut-out is upright, full size and see-through around its subject.
    void batchOfThreeWithAPhonePhoto()
    {
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        m_program.home()->gotoImageRemoveBgPage(RemoveBg::General);
        const QString folder = m_program.filesPath() + QStringLiteral("/batch");
        QImage plain = uprightPortrait();
        QStringList files;
        files << write(folder, QStringLiteral("phone.jpg"), phonePhoto());
        for (const QString& name : {QStringLiteral("a.png"), QStringLiteral("b.png")}) {
            QDir().mkpath(folder);
            QVERIFY(plain.save(folder + QLatin1Char('/') + name));
            files << folder + QLatin1Char('/') + name;
        }
        auto* grid = page()->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
        QSignalSpy done(grid, &Batch_result_preview::sAllComplete);
        emit page()->homePage()->sSelectFiles(files);
        QVERIFY(done.wait(120000));
        QCOMPARE(done.first().first().toInt(), 3);

        const QString out = m_program.filesPath() + QStringLiteral("/batch_out");
        QDir().mkpath(out);
        ImageSetting::instance()->setLocationType(1);
        ImageSetting::instance()->setLocation(out);
        m_program.dialogs().clear();
        QSignalSpy exported(grid, &Batch_result_preview::sExportComplete);
        QVERIFY(e2e::click(m_program.find("exportBtn")));
        QVERIFY(exported.wait(120000));
        ImageSetting::instance()->setLocationType(0);
        const QStringList written = QDir(out).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written.size(), 3);
        for (const QString& name : written) {
            const QImage cut(out + QLatin1Char('/') + name);
            QVERIFY2(cut.size() == QSize(240, 320), qPrintable(name + QStringLiteral(": %1 x %2").arg(cut.width()).arg(cut.height())));
            QVERIFY2(isRed(cut.pixelColor(120, 100)), qPrintable(name + QLatin1Char(' ') + cut.pixelColor(120, 100).name()));
            QCOMPARE(qAlpha(cut.pixel(120, 260)), 0);
            QCOMPARE(qAlpha(cut.pixel(5, 5)), 0);
        }

        // The folder deleted since: Export All says where the pictures go instead.
        QVERIFY(QDir(out).removeRecursively());
        ImageSetting::instance()->setLocationType(1);
        const QString pictures = StoragePath::instance()->picturesPath();
        const int before = QDir(pictures).entryList(QDir::Files).size();
        m_program.dialogs().clear();
        exported.clear();
        QVERIFY(e2e::click(m_program.find("exportBtn")));
        QVERIFY(exported.wait(120000));
        ImageSetting::instance()->setLocationType(0);
        QVERIFY2(m_program.dialogs().texts().contains(lostFolderText(out, pictures, true)),
                 qPrintable(m_program.dialogs().texts().join('|')));
        QCOMPARE(QDir(pictures).entryList(QDir::Files).size(), before + 3);
        emit grid->sCleanResult();
    }
};

E2E_TEST_MAIN(TestBgRemoveEndToEnd)

#include "tst_bgremove_end_to_end.moc"
