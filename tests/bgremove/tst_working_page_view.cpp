#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"
#include "board_stroke.h"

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
#include "cutout_panels/image_size_change_wd.h"
#include "cutout_panels/local_matting_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/loadingwd.h"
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

// A helper's failed check ends the test function too.
#define CHECKED(call)                                                                                                 \
    do {                                                                                                              \
        call;                                                                                                         \
        if (QTest::currentTestFailed())                                                                               \
            return;                                                                                                   \
    } while (false)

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
    QString m_picture;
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
        QTRY_VERIFY_WITH_TIMEOUT(child("changeSizeBtn")->isEnabled(), 60000);
        QTRY_VERIFY(resultBoard()->editImage());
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
        QTRY_VERIFY_WITH_TIMEOUT(WbGraphicsPixmapItem::cropItem() && WbGraphicsPixmapItem::maskOverlayItem(), 60000);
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
        QTRY_VERIFY_WITH_TIMEOUT(board->processedImage() && !m_work->findChild<LoadingWd*>(), 60000);
    }

    // Clicks Export; the new file beside the source once the export ended.
    QString exportBesideSource(const QString& folder)
    {
        const QStringList before = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
        m_messages.exporting = true;
        m_messages.exportEnded = false;
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        const bool ended = QTest::qWaitFor([this]() { return m_messages.exportEnded; }, 60000);
        m_messages.exporting = false;
        if (!ended || !QTest::qWaitFor([this]() { return !m_work->findChild<LoadingWd*>(); }, 60000))
            return QString();
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files)) {
            if (!before.contains(name))
                return folder + QLatin1Char('/') + name;
        }
        return QString();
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
        QVERIFY(openWindows());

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
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 60000);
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
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop(), 60000);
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

    void brushCircleFollowsTheSizeSlider()
    {
        auto* slider = qobject_cast<QSlider*>(edit()->getPenSizeSlider());
        QVERIFY(slider);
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
        QTRY_VERIFY_WITH_TIMEOUT(!penCircleShown(), 60000);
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
                                 60000);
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
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_messages.texts.isEmpty(), 60000);
        QCOMPARE(m_messages.texts,
                 QStringList {QStringLiteral("Processing failed, the result will revert to the previous step.")});
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && !m_work->findChild<LoadingWd*>(), 60000);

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
        QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 2, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(backFromCrop() && !m_work->findChild<LoadingWd*>(), 60000);
        QVERIFY2(m_messages.texts.isEmpty(), qPrintable(m_messages.texts.join('|')));
        QVERIFY(resultBoard()->resultImage());
        QCOMPARE(resultBoard()->resultImage()->size(), frame);
        QCOMPARE(editSizeShown(), frame);
    }
};

WINDOW_TEST_MAIN(TestWorkingPageView)
#include "tst_working_page_view.moc"
