#include "shell/windows/windowtestenv.h"
#include "sanitizer_slowdown.h"
#include "workingpage_harness.h"
#include "board_stroke.h"
#include "services_fixture.h"

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "board/controller/wbboardcontroller.h"
#include "board/delegates/delegatebutton.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "cutout_panels/image_bg_effect_wd.h"
#include "cutout_panels/image_size_change_wd.h"
#include "cutout_panels/local_matting_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/settings/config.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
#include "shell/widgets/newloadingwd.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/imagesetting.h"
#include "utils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGraphicsEllipseItem>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include <cmath>

// The working page's Selective Cutout and its view controls, with real
// boards and the local cut-out library: crop mode, the cut part sent again
// and merged back, compare, the zoom list, the boards zooming together and
// the brush-size circle.
class TestWorkingPageView : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestWorkingPageView(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    // Closes whatever modal window the page opens, so no test waits on one.
    // Message boxes are read and accepted; the dialogs of an export are
    // answered while an export is expected; anything else is recorded as
    // unexpected and rejected (cleanup() fails the test function then).
    class ModalCloser : public QObject
    {
    public:
        ModalCloser()
        {
            connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
            m_timer.start(20);
        }
        QStringList texts;
        QStringList unexpected;
        bool exporting = false;
        bool exportEnded = false;

    private:
        static QStringList labelTexts(QWidget* window)
        {
            QStringList found;
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    found.append(label->text());
            }
            return found;
        }

        void poll()
        {
            // Modal windows only: the work and home windows are dialogs too.
            QList<QWidget*> open;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->isModal())
                    open.append(window);
            }
            for (QWidget* window : open)
                answer(window);
        }

        void answer(QWidget* window)
        {
            if (auto* message = qobject_cast<MessageDialog*>(window)) {
                texts.append(labelTexts(window));
                exportEnded = exportEnded || exporting;
                message->accept();
                return;
            }
            const bool exportDialog = qobject_cast<OpenFolderOrFileDialog*>(window)
                                      || qobject_cast<QuestionDialog*>(window)
                                      || qobject_cast<ImageOneFeedbackDialog*>(window);
            if (exporting && exportDialog) {
                exportEnded = exportEnded || qobject_cast<OpenFolderOrFileDialog*>(window);
            } else {
                unexpected.append(QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(':')
                                  + labelTexts(window).join(QLatin1Char('/')));
            }
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
        QTimer m_timer;
    };

    ShellTestEnv& m_env;
    ModalCloser m_messages;
    ServicesFixture m_services;
    QString m_picture;
    QString m_subject;
    const QSize m_size {240, 180};

    Image_bg_edit_wd* edit() const { return child<Image_bg_edit_wd>("bg_edit_wd"); }
    QSize editSizeShown() const
    {
        return QSize(child<QLineEdit>("width_edit")->text().toInt(), child<QLineEdit>("height_edit")->text().toInt());
    }

    // Opens the picture and waits for its local cut-out.
    void openPicture()
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        m_work->show();
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(m_picture, false);
        QTRY_VERIFY_WITH_TIMEOUT(child("changeSizeBtn")->isEnabled(), kStepWaitMs);
        QTRY_VERIFY(resultBoard()->editImage());
        CHECKED(waitAtRest());
    }

    // "Start Crop" in the Selective Cutout section, as a user clicks it.
    void startCrop()
    {
        auto* matting = edit()->getLocalMattingWd();
        auto* arrow = matting->findChild<QPushButton*>(QStringLiteral("arrowBtn"));
        // The panel is disabled while the page still works; a click on it is lost.
        QTRY_VERIFY(matting->isEnabled() && !m_work->findChild<LoadingWd*>());
        if (!arrow->isChecked())
            QTest::mouseClick(arrow, Qt::LeftButton);
        QWidget* button = matting->findChild<QWidget*>(QStringLiteral("widget_btn"));
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // The frame, the dark overlay and both buttons show at once, over
        // the whole picture, without a click on it.
        QTRY_VERIFY_WITH_TIMEOUT(WbGraphicsPixmapItem::cropItem() && WbGraphicsPixmapItem::maskOverlayItem(), kStepWaitMs);
        QTRY_COMPARE(WbDrawingController::instance()->currentStylusTool(),
                     int(WbDrawingController::MattingCropMode));
        WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
        QVERIFY(frame->isSelected());
        QVERIFY(frame->isVisible() && WbGraphicsPixmapItem::maskOverlayItem()->isVisible());
        const QRectF picture = sourceBoard()->mainItem()->sceneBoundingRect();
        QVERIFY2(QLineF(frame->sceneBoundingRect().topLeft(), picture.topLeft()).length() < 2
                     && QLineF(frame->sceneBoundingRect().bottomRight(), picture.bottomRight()).length() < 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame->sceneBoundingRect().x())
                                .arg(frame->sceneBoundingRect().y()).arg(frame->sceneBoundingRect().width())
                                .arg(frame->sceneBoundingRect().height())));
        QVERIFY(frame->delegate());
        for (DelegateButton* button : {frame->delegate()->cropOkButton(), frame->delegate()->cropCancelButton()})
            QVERIFY(button && button->isVisible());
    }

    // The frame shrunk about the picture's centre, as its handles would leave it.
    void setFrameScale(double scale)
    {
        WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
        frame->setTransform(QTransform(frame->transform()).scale(scale, scale));
        const QPointF centre = frame->sceneBoundingRect().center();
        frame->moveBy(-centre.x(), -centre.y());
        sourceBoard()->updateCropRect();
    }

    // Clicks a delegate button of the crop frame in the source board's view.
    void clickFrameButton(bool ok)
    {
        WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
        QVERIFY(frame && frame->delegate());
        DelegateButton* button = ok ? frame->delegate()->cropOkButton() : frame->delegate()->cropCancelButton();
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        WbBoardView* view = sourceBoard()->view();
        const QPoint at = view->mapFromScene(button->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The frame at a fraction of the picture, its top left corner at the picture's.
    void setFrameAtCorner(double scale)
    {
        setFrameScale(scale);
        WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
        const QPointF offset = sourceBoard()->mainItem()->sceneBoundingRect().topLeft()
                               - frame->sceneBoundingRect().topLeft();
        frame->moveBy(offset.x(), offset.y());
        sourceBoard()->updateCropRect();
    }

    // An erase stroke with the Brush, by mouse, across two picture points of the result.
    void eraseStroke(QPoint from, QPoint to)
    {
        auto* manual = static_cast<Manually_edit_wd*>(edit()->getEditWd());
        manual->openArrowBtn();
        manual->setToolType(TOOL_BRUSH);
        emit edit()->sToolBtnClicked(TOOL_BRUSH, true);
        WbBoardController* board = resultBoard();
        QVERIFY(bgtest::strokeOnBoard(board, from, to));
        QTRY_VERIFY_WITH_TIMEOUT(board->processedImage() && !m_work->findChild<LoadingWd*>(), kStepWaitMs);
        CHECKED(waitAtRest());
    }

    // Clicks Export; the new file beside the source once the export ended.
    QString exportBesideSource(const QString& folder)
    {
        const QStringList before = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
        m_messages.exporting = true;
        m_messages.exportEnded = false;
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        const bool ended = QTest::qWaitFor([this]() { return m_messages.exportEnded; }, kStepWaitMs);
        m_messages.exporting = false;
        if (!ended || !QTest::qWaitFor([this]() { return !m_work->findChild<LoadingWd*>(); }, kStepWaitMs))
            return QString();
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files)) {
            if (!before.contains(name))
                return folder + QLatin1Char('/') + name;
        }
        return QString();
    }

    // What the result board shows, as the user sees it.
    QImage shownResult() const { return resultBoard()->mainItem()->pixmap().toImage(); }
    // The result once it stopped changing: a merge shows a moment after it ends.
    QImage settledResult() const
    {
        QImage last;
        int same = 0;
        for (int round = 0; round < 60 && same < 3; ++round) {
            const QImage now = shownResult();
            same = !last.isNull() && now == last ? same + 1 : 0;
            last = now;
            QTest::qWait(500);
        }
        return last;
    }
    // How large the output's pixels are on screen, in per cent.
    static int shownPercent(WbBoardController* board, int outputWidth)
    {
        const QRectF canvas = board->backgroundItem()->sceneBoundingRect();
        const double shown = board->view()->mapFromScene(canvas).boundingRect().width();
        return int(std::lround(100 * shown / outputWidth));
    }

    // The canvas has the output's shape and the picture sits inside it.
    static bool canvasApplied(WbBoardController* board)
    {
        if (!board->backgroundItem() || !board->mainItem())
            return false;
        const QRectF canvas = board->backgroundItem()->sceneBoundingRect();
        const QSize output = board->targetSize();
        const double shape = canvas.width() / canvas.height();
        const double wanted = double(output.width()) / output.height();
        return qAbs(shape - wanted) < 0.02 * wanted
               && canvas.adjusted(-1, -1, 1, 1).contains(board->mainItem()->sceneBoundingRect());
    }

    bool anyOverlay() const
    {
        return m_work->findChild<LoadingWd*>() || m_work->findChild<NewLoadingWd*>();
    }

    // Nothing left in hand: no spinner, no cut-out out, neither board busy.
    bool pageAtRest() const
    {
        return !anyOverlay() && !RunningState::instance()->bgRemoveProcessing && !resultBoard()->isWorking()
               && !sourceBoard()->isWorking() && !resultBoard()->isSizeChangePending();
    }

    // As a user waits for the page to finish: a loaded machine may take long.
    // The second look lets what the boards announced last be handled.
    void waitAtRest()
    {
        QTRY_VERIFY_WITH_TIMEOUT(pageAtRest(), kStepWaitMs);
        QTest::qWait(20);
        QTRY_VERIFY_WITH_TIMEOUT(pageAtRest(), kStepWaitMs);
    }

    // The small subject picture open afresh and cut out locally; with web
    // also cut out by the web service.
    void openSubjectAfresh(bool web)
    {
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        Config::instance()->setAutoLogin(true);
        m_picture = m_subject;
        CHECKED(openPicture());
        QTRY_VERIFY_WITH_TIMEOUT(!anyOverlay() && child("changeSizeBtn")->isEnabled(), kStepWaitMs);
        if (!web)
            return;
        auto* pro = child<QAbstractButton>("proBtn");
        QVERIFY(pro && pro->isEnabled());
        pro->click();
        QTRY_VERIFY_WITH_TIMEOUT(!child("board_wd")->property("PRO").toString().isEmpty() && !anyOverlay(), kStepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(child("exportBtn")->isEnabled(), kStepWaitMs);
        CHECKED(waitAtRest());
    }

    // Start Crop, a frame at 0.6 of the picture, and its ✓.
    void recutPart()
    {
        CHECKED(startCrop());
        setFrameScale(0.6);
        CHECKED(clickFrameButton(true));
    }

    // What the screen shows of a board's view: the pixels the X server holds.
    QImage onScreen(WbBoardController* board) const
    {
        QWidget* viewport = board->view()->viewport();
        QWidget* top = viewport->window();
        const QPoint at = viewport->mapTo(top, QPoint(0, 0));
        return top->screen()
            ->grabWindow(top->winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage();
    }

    // Share of black pixels: an unpainted view is black.
    static double blackShare(const QImage& shot)
    {
        if (shot.isNull())
            return 1.0;
        int black = 0;
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 4) {
                const QColor c = shot.pixelColor(x, y);
                black += c.red() < 8 && c.green() < 8 && c.blue() < 8;
            }
        }
        return double(black) / (((shot.width() + 3) / 4) * ((shot.height() + 3) / 4));
    }

    bool inCropMode() const
    {
        return child("srcImg_wd")->isVisible() && !child("destImg_wd")->isVisible()
               && !child("editBtn")->isEnabled();
    }
    bool backFromCrop() const
    {
        return !child("srcImg_wd")->isVisible() && child("destImg_wd")->isVisible() && child("editBtn")->isEnabled()
               && !WbGraphicsPixmapItem::cropItem();
    }
    QGraphicsEllipseItem* penCircle() const { return resultBoard()->activeScene()->penCircle(); }
    bool penCircleShown() const { return penCircle() && penCircle()->isVisible(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        QVERIFY(openWindows());
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));

        QImage picture(m_size, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        {
            QPainter painter(&picture);
            painter.setBrush(QColor(200, 60, 40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(120, 90), 30, 25);
        }
        m_picture = m_env.path() + QStringLiteral("/subject.png");
        QVERIFY(picture.save(m_picture));
        m_subject = m_picture;
        CHECKED(openPicture());
    }

    void cleanup()
    {
        QVERIFY2(m_messages.unexpected.isEmpty(), qPrintable(m_messages.unexpected.join('|')));
    }

    void cleanupTestCase()
    {
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        closeWindows();
        m_services.stop();
    }

    void cropCoveringThePictureSendsNothing()
    {
        // Without a cut part every result takes the ordinary way.
        QVERIFY(!page()->handleCropResult(false, -7, QStringLiteral("err"), QString(), 5));
        // The size panel shows something else than the picture's size.
        child<image_size_change_wd>("bg_size_wd")->setEditSize(QSize(100, 75));
        QCOMPARE(editSizeShown(), QSize(100, 75));
        CHECKED(startCrop());
        QVERIFY(inCropMode());
        QVERIFY(!child("exportBtn")->isEnabled());
        setFrameScale(1.0);
        QCOMPARE(WbGraphicsScene::cropSize(), m_size);

        QSignalSpy sent(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile);
        CHECKED(clickFrameButton(true));
        QTRY_VERIFY(backFromCrop());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(editSizeShown(), m_size);
        QVERIFY(!sourceBoard()->resultImage());
        QVERIFY(!resultBoard()->resultImage());
        QVERIFY(child("exportBtn")->isEnabled());
        QTRY_VERIFY(!m_work->findChild<LoadingWd*>());
    }

    void cancelLeavesTheCutOutAsItWas()
    {
        const QImage before = *resultBoard()->editImage();
        CHECKED(startCrop());
        setFrameScale(0.5);
        QSignalSpy sent(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile);
        CHECKED(clickFrameButton(false));
        QTRY_VERIFY(backFromCrop());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(*resultBoard()->editImage(), before);
        QVERIFY(!resultBoard()->resultImage());
        QCOMPARE(editSizeShown(), m_size);
    }

    void partialCropIsCutOutAgainAndMerged()
    {
        CHECKED(startCrop());
        setFrameScale(0.6);
        const QSize frame = WbGraphicsScene::cropSize();
        QVERIFY2(!frame.isEmpty() && frame.width() < m_size.width() && frame.height() < m_size.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
        Ai_recognition_wd* ai = edit()->getAiWd();
        ai->setApiType(0);

        QSignalSpy sent(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile);
        bool runningWhenSent = false;
        connect(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile, this,
                [&runningWhenSent]() { runningWhenSent = RunningState::instance()->bgRemoveProcessing; });
        CHECKED(clickFrameButton(true));
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kStepWaitMs);
        disconnect(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile, this, nullptr);
        const QString file = sent.first().at(0).toString();
        QCOMPARE(sent.first().at(1).toBool(), false);
        QCOMPARE(ai->getApiType(), int(Ai_recognition_wd::API_TYPE_GENERAL));
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(m_picture.toUtf8(), QCryptographicHash::Md5).toHex());
        const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(StoragePath::instance()->cachePath())
                                      + md5 + QStringLiteral("_\\d{13}_CuttingPart\\.png$"));
        QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        QCOMPARE(image_size(file), frame);
        QVERIFY(runningWhenSent);

        // The local library cuts the part out; the page takes it as the result.
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop(), kStepWaitMs);
        QVERIFY(!RunningState::instance()->bgRemoveProcessing);
        QVERIFY(resultBoard()->resultImage());
        QCOMPARE(resultBoard()->resultImage()->size(), frame);
        QVERIFY(resultBoard()->resultImage()->hasAlphaChannel());
        QCOMPARE(resultBoard()->mainItem()->pixmap().size(), frame);
        QCOMPARE(editSizeShown(), frame);
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        QVERIFY2(m_messages.texts.isEmpty(), qPrintable(m_messages.texts.join('|')));
    }

    void failedLocalCutOfAPartRevertsToTheCutOut()
    {
        // What Start Crop found: the cut part merged by the test before.
        const QImage result = resultBoard()->resultImage() ? *resultBoard()->resultImage() : QImage();
        const QImage crop = sourceBoard()->resultImage() ? *sourceBoard()->resultImage() : QImage();
        const QSize shown = resultBoard()->mainItem()->pixmap().size();
        const QSize sizeShown = editSizeShown();
        CHECKED(startCrop());
        setFrameScale(0.5);
        m_messages.texts.clear();
        QVERIFY(page()->handleCropResult(false, -7, QStringLiteral("err"), QString(), 5));
        QCOMPARE(m_messages.texts,
                 QStringList {QStringLiteral("Processing failed, the result will revert to the previous step.")});
        QTRY_VERIFY(backFromCrop());
        QCOMPARE(resultBoard()->resultImage() ? *resultBoard()->resultImage() : QImage(), result);
        QCOMPARE(sourceBoard()->resultImage() ? *sourceBoard()->resultImage() : QImage(), crop);
        QTRY_COMPARE(resultBoard()->mainItem()->pixmap().size(), shown);
        QCOMPARE(editSizeShown(), sizeShown);
    }

    void compareShowsBothBoardsAndBack()
    {
        auto* compare = child<QPushButton>("compareBtn");
        QVERIFY(!compare->isChecked());
        QTest::mouseClick(compare, Qt::LeftButton);
        QVERIFY(compare->isChecked());
        QTRY_VERIFY(child("srcImg_wd")->isVisible() && child("destImg_wd")->isVisible());
        QTest::mouseClick(compare, Qt::LeftButton);
        QTRY_VERIFY(!child("srcImg_wd")->isVisible() && child("destImg_wd")->isVisible());
    }

    // Both halves paint as soon as Compare is on, the pointer elsewhere.
    void compareShowsBothPicturesAtOnce()
    {
        auto* compare = child<QPushButton>("compareBtn");
        QTRY_VERIFY(!m_work->findChild<LoadingWd*>());
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(compare, Qt::LeftButton);
            QTRY_VERIFY(child("srcImg_wd")->isVisible() && child("destImg_wd")->isVisible());
            for (WbBoardController* board : {sourceBoard(), resultBoard()}) {
                double black = 1.0;
                QTRY_VERIFY2((black = blackShare(onScreen(board))) < 0.2, qPrintable(QString::number(black)));
            }
            QTest::mouseClick(compare, Qt::LeftButton);
            QTRY_VERIFY(!child("srcImg_wd")->isVisible());
        }
    }

    // A long shadow stays inside the picture on screen, as in the export.
    void shadowIsClippedToThePicture()
    {
        QTRY_VERIFY(!m_work->findChild<LoadingWd*>());
        auto* effects = child<Image_bg_effect_wd>("bg_effect_wd");
        effects->m_distance = 200;
        effects->m_angle = 270;
        effects->m_opacity = 255;
        emit effects->sclicked(true);
        QVERIFY(resultBoard()->getUseShadow());
        QTest::qWait(600);
        WbBoardView* view = resultBoard()->view();
        const QRect picture = view->mapFromScene(resultBoard()->backgroundRect()).boundingRect().adjusted(-2, -2, 2, 2);
        const QImage shot = onScreen(resultBoard());
        int outsideDark = 0;
        for (int y = 0; y < shot.height(); y += 2) {
            for (int x = 0; x < shot.width(); x += 2) {
                if (!picture.contains(x, y) && qGray(shot.pixel(x, y)) < 200)
                    ++outsideDark;
            }
        }
        emit effects->sclicked(true);
        QVERIFY(!resultBoard()->getUseShadow());
        QCOMPARE(outsideDark, 0);
    }

    // Where a shadow's core lies in a row of the output: the rightmost column
    // darker than what is around it in that picture.
    static int shadowEnd(const QImage& output, int y, bool byAlpha)
    {
        for (int x = output.width() - 1; x >= 0; --x) {
            const QRgb p = output.pixel(x, y);
            if (byAlpha ? qAlpha(p) > 96 : qGray(p) < 120)
                return x;
        }
        return -1;
    }

    // A shadow that reaches past the photo into a wider output: the file
    // holds it as far as the view shows it, not cut at the photo's edge.
    void shadowOnAWiderOutputIsExportedAsShown_data()
    {
        QTest::addColumn<QSize>("output");
        QTest::newRow("800 x 328") << QSize(800, 328);
        QTest::newRow("1600 x 820") << QSize(1600, 820);
    }

    void shadowOnAWiderOutputIsExportedAsShown()
    {
        QFETCH(QSize, output);
        // A dark subject reaching close to the photo's right edge.
        QImage photo(400, 328, QImage::Format_RGB32);
        photo.fill(QColor(235, 235, 230));
        {
            QPainter painter(&photo);
            painter.fillRect(QRect(150, 40, 230, 250), QColor(70, 40, 20));
        }
        const QString folder = m_env.path() + QStringLiteral("/shadow%1").arg(output.width());
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/horse.png");
        QVERIFY(photo.save(file));
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        m_picture = file;
        CHECKED(openPicture());
        m_picture = m_subject;

        // Shadow on, long and straight to the right.
        auto* effects = child<Image_bg_effect_wd>("bg_effect_wd");
        effects->m_distance = 200;
        effects->m_angle = 0;
        effects->m_opacity = 255;
        emit effects->sclicked(true);
        QVERIFY(resultBoard()->getUseShadow());

        // Resize: the lock off, then the custom width and height typed in.
        QTest::mouseClick(child("changeSizeBtn"), Qt::LeftButton);
        auto* lock = child<QPushButton>("lockBtn");
        QTRY_VERIFY(lock->isVisible() && lock->isEnabled());
        if (lock->isChecked())
            QTest::mouseClick(lock, Qt::LeftButton);
        QVERIFY(!lock->isChecked());
        for (const auto& edit : {qMakePair(QStringLiteral("width_edit"), output.width()),
                                 qMakePair(QStringLiteral("height_edit"), output.height())}) {
            auto* line = child<QLineEdit>(edit.first.toLatin1().constData());
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, QString::number(edit.second));
        }
        WbBoardController* board = resultBoard();
        QTRY_VERIFY_WITH_TIMEOUT(board->targetSize() == output && canvasApplied(board), kStepWaitMs);
        CHECKED(waitAtRest());
        QTRY_VERIFY(!board->shadowTimer()->isActive());

        // The view's frame, brought to the output's size, once the last shadow refresh is painted.
        WbBoardView* view = board->view();
        const QRect frame = view->mapFromScene(board->backgroundRect()).boundingRect();
        const auto shownNow = [&] {
            return onScreen(board).copy(frame).scaled(output, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const int photoRight = (output.width() + photo.width() * output.height() / photo.height()) / 2;
        QTRY_VERIFY(shadowEnd(shownNow(), output.height() / 2, false) > photoRight + output.width() / 80);
        const QImage shown = shownNow();
        const QString written = exportBesideSource(folder);
        QVERIFY(!written.isEmpty());
        const QImage out = QImage(written).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(out.size(), output);

        for (const int y : {output.height() / 3, output.height() / 2, output.height() * 2 / 3}) {
            const int inView = shadowEnd(shown, y, false);
            const int inFile = shadowEnd(out, y, true);
            const QString why = QStringLiteral("row %1: the view's shadow ends at x=%2, the file's at x=%3, the photo at %4")
                                    .arg(y).arg(inView).arg(inFile).arg(photoRight);
            QVERIFY2(inView > photoRight + output.width() / 80, qPrintable(why));
            QVERIFY2(qAbs(inFile - inView) <= output.width() / 100 + 3, qPrintable(why));
        }
        emit effects->sclicked(true);
        QVERIFY(!resultBoard()->getUseShadow());
    }

    void wheelOverTheLeftBoardZoomsBoth()
    {
        auto* compare = child<QPushButton>("compareBtn");
        QTest::mouseClick(compare, Qt::LeftButton);
        QTRY_VERIFY(child("srcImg_wd")->isVisible());
        QTest::qWait(50); // the fit runs a turn after the layout
        QTRY_VERIFY(sourceBoard()->fitScale() > 0 && resultBoard()->fitScale() > 0);
        QCOMPARE(resultBoard()->relativeScale(), 1.0);

        WbBoardView* left = sourceBoard()->view();
        const QPoint at = left->viewport()->rect().center() + QPoint(20, 10);
        // A user waits for the loading cover to go before pointing at the board.
        QTRY_VERIFY(!m_work->findChild<LoadingWd*>());
        QTest::mouseMove(left->viewport(), at);
        QTRY_VERIFY(!left->isMouseOutside());
        QVERIFY(resultBoard()->view()->isMouseOutside());
        const QPointF scenePoint = left->mapToScene(at);
        const QPointF rightCentre = resultBoard()->view()->mapToScene(resultBoard()->view()->viewport()->rect().center());
        QWheelEvent wheel(at, left->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(left->viewport(), &wheel);

        const double ratio = resultBoard()->relativeScale();
        QVERIFY2(ratio > 1.01, qPrintable(QString::number(ratio)));
        QVERIFY2(qAbs(sourceBoard()->relativeScale() - ratio) < 1e-6, qPrintable(QString::number(sourceBoard()->relativeScale())));
        // About the same scene point: the right view's centre moved towards it by the zoom's rule.
        const QPointF movedCentre = resultBoard()->view()->mapToScene(resultBoard()->view()->viewport()->rect().center());
        const QPointF wanted = scenePoint - (scenePoint - rightCentre) / ratio;
        QVERIFY2(QLineF(movedCentre, wanted).length() < 2.0,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(movedCentre.x()).arg(movedCentre.y()).arg(wanted.x()).arg(wanted.y())));

        QTest::mouseClick(compare, Qt::LeftButton);
        QTRY_VERIFY(!child("srcImg_wd")->isVisible());
        // Without the compare view only the right board is zoomed.
        const double sourceScale = sourceBoard()->relativeScale();
        page()->onBoardWheel(240, QPointF(0, 0));
        QCOMPARE(sourceBoard()->relativeScale(), sourceScale);
    }

    void zoomLabelMarksItsRow()
    {
        page()->onImageBoardRateString(QStringLiteral("50"));
        auto* label = child<QLabel>("zoomCountLbl");
        QCOMPARE(label->text(), QStringLiteral("50%"));
        auto* list = page()->findChild<QListView*>();
        QVERIFY(list && !list->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("50%"));
        // The list opens above the label.
        QVERIFY(list->geometry().bottom() < label->mapTo(page(), QPoint(0, 0)).y());

        const QModelIndex hundred = list->model()->index(3, 0);
        QCOMPARE(hundred.data().toString(), QStringLiteral("100%"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(hundred).center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(label->text(), QStringLiteral("100%"));
        QCOMPARE(resultBoard()->zoomPercent(), 100);
    }

    // The zoom label says how large the file's pixels are on the screen:
    // a wider output on the same canvas shows each of its pixels smaller.
    // Widths are typed one after another into Resize; another shape of the
    // output refits the picture inside the canvas.
    void zoomLabelFollowsTheOutputSize_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("800") << QList<int> {800};
        QTest::newRow("480 then 360") << QList<int> {480, 360};
        QTest::newRow("360 then 480") << QList<int> {360, 480};
        QTest::newRow("700 twice") << QList<int> {700, 700};
        QTest::newRow("120 then 800 then 240") << QList<int> {120, 800, 240};
    }

    void zoomLabelFollowsTheOutputSize()
    {
        QFETCH(QList<int>, widths);
        CHECKED(openSubjectAfresh(false));
        QTest::mouseClick(child("changeSizeBtn"), Qt::LeftButton);
        auto* width = child<QLineEdit>("width_edit");
        QTRY_VERIFY(width->isVisible() && width->isEnabled());
        auto* label = child<QLabel>("zoomCountLbl");
        WbBoardController* board = resultBoard();
        for (int wanted : widths) {
            width->setFocus();
            width->selectAll();
            QTest::keyClicks(width, QString::number(wanted));
            QTRY_VERIFY_WITH_TIMEOUT(board->targetSize().width() == wanted && !anyOverlay() && canvasApplied(board),
                                     kStepWaitMs);
            const auto labelShows = [&] {
                return qAbs(label->text().chopped(1).toInt() - shownPercent(board, wanted)) <= 1;
            };
            const auto why = [&] {
                return QStringLiteral("%1 px: canvas at %2 %, label %3")
                    .arg(wanted).arg(shownPercent(board, wanted)).arg(label->text());
            };
            QTRY_VERIFY2(labelShows(), qPrintable(why()));
            // Later refits of the board keep it so.
            QTest::qWait(300);
            QVERIFY2(labelShows(), qPrintable(why()));
        }
    }

    void brushCircleFollowsTheSizeSlider()
    {
        auto* slider = qobject_cast<QSlider*>(edit()->getPenSizeSlider());
        QVERIFY(slider);
        // The Edit tab, as a user opens it after another tab.
        auto* editTab = child<QAbstractButton>("editBtn");
        if (!editTab->isChecked())
            QTest::mouseClick(editTab, Qt::LeftButton);
        QTRY_VERIFY(editTab->isChecked());
        // The Erase & Restore section open with the Brush chosen shows the size slider.
        static_cast<Manually_edit_wd*>(edit()->getEditWd())->openArrowBtn();
        edit()->setToolType(TOOL_BRUSH);
        QTRY_VERIFY(slider->isVisible() && slider->isEnabled());
        // Keyboard changes: the circle shows, and hides a second after the last one.
        QElapsedTimer sinceLast;
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QVERIFY(penCircleShown());
        QCOMPARE(WbDrawingController::instance()->penWidth(), slider->value());
        QTest::qWait(400);
        QTest::keyClick(slider, Qt::Key_Right);
        sinceLast.start();
        QVERIFY(penCircleShown());
        QTRY_VERIFY_WITH_TIMEOUT(!penCircleShown(), kStepWaitMs);
        QVERIFY2(sinceLast.elapsed() >= 950, qPrintable(QString::number(sinceLast.elapsed())));

        // Held down, the slider keeps the circle until it is released.
        slider->setSliderDown(true);
        QVERIFY(penCircleShown());
        slider->setValue(slider->value() + 5);
        QTest::qWait(1500);
        QVERIFY(penCircleShown());
        slider->setSliderDown(false);
        QVERIFY(!penCircleShown());
    }

    // Last: it opens another picture. A cut part without a subject fails;
    // the strokes made before Start Crop, the history and the size stay, and
    // the export writes what it wrote before.
    void failedCutOfAPartKeepsTheEditsAndTheSize()
    {
        const QString folder = m_env.path() + QStringLiteral("/recut");
        QVERIFY(QDir().mkpath(folder));
        const QSize size(1200, 800);
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(QColor(200, 220, 240));
        {
            QPainter painter(&photo);
            painter.setBrush(QColor(200, 60, 40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(600, 400), 160, 200);
        }
        m_picture = folder + QStringLiteral("/photo.jpg");
        QVERIFY(photo.save(m_picture, "JPG", 92));
        ImageSetting::instance()->setLocationType(0);
        ImageSetting::instance()->setFormatType(0);
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        CHECKED(openPicture());
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->editImage() && resultBoard()->editImage()->size() == size
                                     && child("changeSizeBtn")->isEnabled() && !m_work->findChild<LoadingWd*>(),
                                 kStepWaitMs);
        QCOMPARE(editSizeShown(), size);

        CHECKED(eraseStroke(QPoint(480, 400), QPoint(720, 400)));
        QVERIFY(edit()->getUndoBtn()->isEnabled());
        const QString first = exportBesideSource(folder);
        QVERIFY(!first.isEmpty());
        const QImage exported(first);
        QCOMPARE(exported.size(), size);
        QCOMPARE(qAlpha(exported.pixel(600, 400)), 0);
        QVERIFY(qAlpha(exported.pixel(600, 250)) > 0);

        CHECKED(startCrop());
        setFrameAtCorner(0.25);
        QVERIFY(WbGraphicsScene::cropSize().width() < size.width() / 2);
        QSignalSpy sent(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile);
        m_messages.texts.clear();
        CHECKED(clickFrameButton(true));
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, kStepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_messages.texts.isEmpty(), kStepWaitMs);
        QCOMPARE(m_messages.texts,
                 QStringList {QStringLiteral("Processing failed, the result will revert to the previous step.")});
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && !m_work->findChild<LoadingWd*>(), kStepWaitMs);

        QVERIFY(resultBoard()->processedImage());
        QVERIFY(edit()->getUndoBtn()->isEnabled());
        QCOMPARE(editSizeShown(), size);
        QVERIFY(child("exportBtn")->isEnabled());
        const QString second = exportBesideSource(folder);
        QVERIFY(!second.isEmpty());
        // The stroke is still in the export, at the photo's size.
        const QImage again(second);
        QCOMPARE(again.size(), size);
        for (const QPoint& erased : {QPoint(500, 400), QPoint(600, 400), QPoint(700, 400)})
            QCOMPARE(qAlpha(again.pixel(erased)), qAlpha(exported.pixel(erased)));
        for (const QPoint& kept : {QPoint(600, 250), QPoint(600, 550)})
            QVERIFY(qAlpha(again.pixel(kept)) > 0);

        // A part of the same photo around its subject is cut out again.
        CHECKED(startCrop());
        setFrameScale(0.6);
        const QSize frame = WbGraphicsScene::cropSize();
        m_messages.texts.clear();
        CHECKED(clickFrameButton(true));
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 2, kStepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && !m_work->findChild<LoadingWd*>(), kStepWaitMs);
        QVERIFY2(m_messages.texts.isEmpty(), qPrintable(m_messages.texts.join('|')));
        QVERIFY(resultBoard()->resultImage());
        QCOMPARE(resultBoard()->resultImage()->size(), frame);
        QCOMPARE(editSizeShown(), frame);
    }

    // Undo takes a re-cut back to the cut-out before it, Redo brings it again.
    void recutIsOneUndoStep()
    {
        CHECKED(openSubjectAfresh(false));
        const QImage earlier = shownResult();
        CHECKED(recutPart());
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && pageAtRest() && resultBoard()->resultImage(), kStepWaitMs);
        const QImage recut = shownResult();
        QVERIFY2(recut.size() != earlier.size(),
                 qPrintable(QStringLiteral("re-cut shown at %1x%2, as before; messages: %3")
                                .arg(recut.width()).arg(recut.height()).arg(m_messages.texts.join(QLatin1Char('|')))));
        QWidget* undo = edit()->getUndoBtn();
        QWidget* redo = edit()->getRedoBtn();
        QTRY_VERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QTRY_COMPARE(shownResult(), earlier);
        QCOMPARE(editSizeShown(), earlier.size());
        QVERIFY(redo->isEnabled() && !undo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        QTRY_COMPARE(shownResult(), recut);
        QCOMPARE(editSizeShown(), recut.size());
        QVERIFY(undo->isEnabled());
    }

    // Mode II replacing a Mode I cut-out that holds erase strokes keeps that
    // cut-out, strokes and all, one Undo away; Redo brings Mode II's back.
    void modeSwitchIsOneUndoStep()
    {
        CHECKED(openSubjectAfresh(false));
        for (int row = 0; row < 8; ++row)
            CHECKED(eraseStroke(QPoint(95, 70 + row * 5), QPoint(145, 70 + row * 5)));
        const QImage stroked = settledResult();

        child<QAbstractButton>("proBtn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!child("board_wd")->property("PRO").toString().isEmpty() && !anyOverlay(), kStepWaitMs);
        CHECKED(waitAtRest());
        const QImage web = settledResult();
        QVERIFY(web != stroked);

        QWidget* undo = edit()->getUndoBtn();
        QWidget* redo = edit()->getRedoBtn();
        QTRY_VERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QTRY_COMPARE(shownResult(), stroked);
        QVERIFY(redo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        QTRY_COMPARE(shownResult(), web);
    }

    // A plain export keeps the photo's own pixels where the cut-out is
    // opaque, and Undo of a re-cut gives back exactly what was exported before.
    void undoOfARecutExportsWhatWasShownBefore_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("240 x 180") << QSize(240, 180);
        QTest::newRow("512 x 512") << QSize(512, 512);
    }

    void undoOfARecutExportsWhatWasShownBefore()
    {
        QFETCH(QSize, size);
        // A grainy photo: any resample of it shows in its pixels.
        QImage photo(size, QImage::Format_RGB32);
        quint32 seed = 7;
        const QPoint centre(size.width() / 2, size.height() / 2);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                seed = seed * 1103515245u + 12345u;
                const int grain = int((seed >> 16) % 41) - 20;
                const bool subject = (QPoint(x, y) - centre).manhattanLength() < size.height() / 3;
                const QColor base = subject ? QColor(200, 60, 40) : QColor(200, 220, 240);
                photo.setPixel(x, y, qRgb(qBound(0, base.red() + grain, 255), qBound(0, base.green() + grain, 255),
                                          qBound(0, base.blue() + grain, 255)));
            }
        }
        const QString folder = m_env.path() + QStringLiteral("/grain%1").arg(size.width());
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/grain.png");
        QVERIFY(photo.save(file));
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        m_picture = file;
        CHECKED(openPicture());
        m_picture = m_subject;
        QTRY_VERIFY_WITH_TIMEOUT(!anyOverlay() && child("exportBtn")->isEnabled(), kStepWaitMs);

        const QString first = exportBesideSource(folder);
        QVERIFY(!first.isEmpty());
        const QImage plain = QImage(first).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(plain.size(), size);
        int opaque = 0;
        int differing = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (qAlpha(plain.pixel(x, y)) < 255)
                    continue;
                ++opaque;
                differing += (plain.pixel(x, y) & 0xffffff) != (photo.pixel(x, y) & 0xffffff);
            }
        }
        QVERIFY(opaque > size.width() * size.height() / 10);
        QCOMPARE(differing, 0);

        CHECKED(recutPart());
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && pageAtRest() && resultBoard()->resultImage(), kStepWaitMs);
        QWidget* undo = edit()->getUndoBtn();
        QTRY_VERIFY(undo->isEnabled());
        // Export at once, as a quick user does.
        QTest::mouseClick(undo, Qt::LeftButton);
        QVERIFY(edit()->getRedoBtn()->isEnabled() && child("exportBtn")->isEnabled());
        const QString second = exportBesideSource(folder);
        QVERIFY(!second.isEmpty() && second != first);
        // Compared as seen: a clear pixel has no colour.
        QCOMPARE(QImage(second).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 plain.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Whatever ends a re-cut badly, in either mode, the user is told and
    // finds the page as before Start Crop: strokes, history, size and mode.
    void failedRecutEndsWhereStartCropBegan_data()
    {
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString local = QStringLiteral("Processing failed, the result will revert to the previous step.");
        const QString report = QStringLiteral("send the error information");
        QTest::newRow("local, unreadable part") << false << "unreadable" << local;
        QTest::newRow("local, no answer") << false << "silent" << local;
        QTest::newRow("web, 500") << true << "500" << QStringLiteral("The service failed (error 500)");
        QTest::newRow("web, no answer") << true << "silent" << report;
        QTest::newRow("web, unreadable part") << true << "unreadable" << report;
    }

    void failedRecutEndsWhereStartCropBegan()
    {
        QFETCH(bool, web);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        CHECKED(openSubjectAfresh(web));
        CHECKED(eraseStroke(QPoint(100, 90), QPoint(140, 90)));
        CHECKED(eraseStroke(QPoint(100, 70), QPoint(140, 70)));
        const QImage before = settledResult();
        const QSize size = editSizeShown();
        const int mode = edit()->getAiWd()->getApiType();
        QVERIFY(edit()->getUndoBtn()->isEnabled());

        const QString bria = QStringLiteral("/v1/background/remove");
        if (fault == QLatin1String("500"))
            QVERIFY(m_services.fail(bria, 500));
        if (fault == QLatin1String("silent")) {
            page()->setRecutDeadline(500);
            // The service answers late; the local engine's answer is never heard.
            if (web)
                QVERIFY(m_services.delay(bria, 3000));
            else
                m_processor->blockSignals(true);
        }
        // The web client reads the part a moment after it was sent: it is
        // damaged on disk by then. The local engine's answer is one it
        // cannot read.
        const bool localUnreadable = !web && fault == QLatin1String("unreadable");
        if (web && fault == QLatin1String("unreadable")) {
            connect(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile, this, [](const QString& file) {
                QFile part(file);
                if (part.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    part.write("not a picture");
            });
        }
        const int earlierId = page()->currentCallbackId();
        if (localUnreadable)
            m_processor->blockSignals(true);
        m_messages.texts.clear();
        CHECKED(recutPart());
        if (localUnreadable) {
            QTRY_VERIFY_WITH_TIMEOUT(page()->currentCallbackId() != earlierId, 30000);
            const QString garbage = m_env.path() + QStringLiteral("/part_matting_0.png");
            QFile answer(garbage);
            QVERIFY(answer.open(QIODevice::WriteOnly) && answer.write("not a picture") > 0);
            answer.close();
            m_processor->blockSignals(false);
            emit m_processor->sUpdateImageMattingResult(page()->currentCallbackId(), 0, garbage, QString());
        }
        const bool told = QTest::qWaitFor([this]() { return !m_messages.texts.isEmpty(); }, kStepWaitMs);
        disconnect(page(), &ImageBgRemoveWorkingPage::sRemoveBgFile, this, nullptr);
        m_processor->blockSignals(false);
        page()->setRecutDeadline(150000);
        QVERIFY(told);
        QVERIFY2(m_messages.texts.join(QLatin1Char('|')).contains(message), qPrintable(m_messages.texts.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && !anyOverlay(), kStepWaitMs);
        // A late answer changes nothing either.
        QTest::qWait(fault == QLatin1String("silent") && web ? 3000 : 300);
        QVERIFY(backFromCrop() && !anyOverlay());
        QVERIFY(QTest::qWaitFor([&]() { return shownResult() == before; }, 10000));
        QCOMPARE(editSizeShown(), size);
        QCOMPARE(edit()->getAiWd()->getApiType(), mode);
        QVERIFY(edit()->getUndoBtn()->isEnabled());
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_services.reset());
    }
};

WINDOW_TEST_MAIN(TestWorkingPageView)
#include "tst_working_page_view.moc"
