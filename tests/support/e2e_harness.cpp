/*
 * Drives the whole application from a test: it starts the program in-process, clicks and drags
 * like a user, answers the dialogs that come up, and compares the resulting images. Environment
 * has to be built before the application object, because the platform theme variable it clears is
 * read when that object is made. Program::start() then brings up the test services and runs the
 * startup steps, openTool() and goHome() move between the two windows, and stop() takes everything
 * down in reverse. DialogDriver sits on the application as an event filter meanwhile, so dialogs
 * are handled while a wait here spins the event loop. Failed Program steps return false and mostly
 * leave their reason in m_error.
 */
#include "e2e_harness.h"

#include "file_dialog_pick.h"

#include "shell/home/homepage.h"
#include "shell/home/homepageitembtn.h"
#include "shell/home/homepagemainbtn.h"
#include "shell/home/homepagesecondbtn.h"
#include "shell/startup/singleinstance.h"
#include "shell/startup/startup.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include "platform/write_signals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSharedMemory>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

namespace e2e {

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// Waits until the target is both visible and enabled, since a click sent earlier would be lost; a
// null target fails at once. True means only that the click was delivered, not that it had an
// effect.
bool click(QWidget* target)
{
    if (!target || !waitFor([target] { return target->isVisible() && target->isEnabled(); }))
        return false;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    return true;
}

void drag(QWidget* target, QPoint from, QPoint to, int steps, Qt::MouseButton button)
{
    // Both ends are fixed in screen coordinates first, and each event is mapped back to the widget
    // just before it is sent. The path therefore stays straight on screen even if the widget moves
    // under the drag.
    const QPoint globalFrom = target->mapToGlobal(from);
    const QPoint globalTo = target->mapToGlobal(to);
    const QPointer<QWidget> alive(target);
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        // A handler may delete the target in the middle of the drag; the remaining events are then
        // skipped.
        if (!alive)
            return;
        // A move names no button of its own and reports the held one through the buttons mask, as
        // Qt does for real moves; press and release name the button that changed.
        QMouseEvent event(type, target->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, globalFrom, button);
    // Multiplies before dividing so the last step lands exactly on the end point: a distance of
    // 100 in 4 steps gives 25, 50, 75 and 100. With 0 steps the loop never divides and only press
    // and release are sent.
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, globalFrom + (globalTo - globalFrom) * i / steps, button);
    send(QEvent::MouseButtonRelease, globalTo, Qt::NoButton);
}

bool dropFiles(QWidget* target, QPoint at, const QStringList& files)
{
    // The events keep just a pointer to this data, so it has to outlive all of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    const QPointer<QWidget> alive(target);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter event gets no move or drop, as in a real drag.
    if (!alive || !enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    // The move starts out accepted with the action agreed on entry, so a widget that handles only
    // the enter event still receives the drop.
    move.accept();
    QApplication::sendEvent(target, &move);
    if (!alive)
        return false;
    if (!move.isAccepted()) {
        // The target had accepted the enter, so it is told that the drag left and can undo any
        // state it set then.
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    // As the desktop delivers it: taken unless the target turns it down.
    drop.setAccepted(true);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

Environment::Environment(const QString& keptFolder)
    : m_home(QStringLiteral("it's home"), keptFolder)
{
    // The single-instance block is keyed through the temporary folder: a
    // private one keeps this run apart from any other program or test.
    qputenv("TMPDIR", QFile::encodeName(m_home.path()));
    // A desktop's platform theme would bring native dialogs no test reaches.
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

void prepareApplication()
{
    platform::ignore_write_signals();
    setup_high_dpi();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// ---------------------------------------------------------------------------

DialogDriver::DialogDriver()
{
    qApp->installEventFilter(this);
}

DialogDriver::~DialogDriver()
{
    // The driver may outlive the application object, in which case there is nothing left to detach
    // from.
    if (qApp)
        qApp->removeEventFilter(this);
}

void DialogDriver::clear()
{
    // Dialogs already seen stay in m_seen, so one that is still open is not recorded again after a
    // clear.
    m_classes.clear();
    m_texts.clear();
}

bool DialogDriver::waitForDialog(const QString& className, int timeoutMs) const
{
    // Matches the exact class name and is satisfied at once by a dialog recorded earlier; call
    // clear() first to wait for a new one.
    return waitFor([&] { return m_classes.contains(className); }, timeoutMs);
}

bool DialogDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // The program's two windows are dialogs too; they are no questions.
        const bool programWindow = qobject_cast<MainWindow*>(watched) || qobject_cast<DetailWindow*>(watched);
        if (dialog && dialog->isWindow() && !programWindow && !m_seen.contains(dialog)) {
            // Marked before anything else, so a dialog object that is shown again is neither
            // recorded nor answered a second time.
            m_seen.append(dialog);
            read(dialog);
            if (!m_answering)
                return QObject::eventFilter(watched, event);
            // Answered from the dialog's own event loop, once it runs.
            QPointer<QDialog> shown(dialog);
            QMetaObject::invokeMethod(this, [this, shown] {
                // The dialog may have been closed or deleted between being shown and this queued
                // call.
                if (shown && shown->isVisible())
                    answer(shown);
            }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogDriver::read(QDialog* dialog)
{
    m_classes << QString::fromLatin1(dialog->metaObject()->className());
    // The labels of Qt's own file and colour dialogs are part of their form, not messages, so only
    // the class name is kept.
    if (qobject_cast<QFileDialog*>(dialog) || qobject_cast<QColorDialog*>(dialog))
        return;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            m_texts << label->text();
    }
}

void DialogDriver::answer(QDialog* dialog)
{
    // Handlers come before the built-in answers and match by inheritance, so one registered for a
    // base class also takes its subclasses; the earliest registered match wins.
    for (int i = 0; i < m_handlers.size(); ++i) {
        if (dialog->inherits(m_handlers.at(i).first.toLatin1().constData())) {
            // Taken out of the list before it runs: each handler serves one dialog, and a further
            // dialog opened from inside it cannot reach the same handler again.
            const std::function<void(QDialog*)> act = m_handlers.takeAt(i).second;
            act(dialog);
            return;
        }
    }
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        // The queued file is looked at first and removed only once it was picked, so a failed pick
        // leaves it for the next file dialog.
        if (!m_files.isEmpty() && pick_file(files, m_files.head())) {
            m_files.dequeue();
            // QFileDialog makes accept() protected; the call through QDialog is allowed and, being
            // virtual, still runs the file dialog's own version.
            static_cast<QDialog*>(files)->accept();
        } else {
            files->reject();
        }
        return;
    }
    if (auto* colours = qobject_cast<QColorDialog*>(dialog)) {
        if (m_colours.isEmpty()) {
            colours->reject();
            return;
        }
        colours->setCurrentColor(m_colours.dequeue());
        colours->accept();
        return;
    }
    // Without the yes setting a question falls through to the end, where a modal one is rejected.
    if (dialog->inherits("QuestionDialog") && m_questionsYes) {
        dialog->accept();
        return;
    }
    // Toasts close by themselves; a box that waits for the user is closed as
    // a user closes it.
    if (dialog->isModal() || dialog->windowModality() != Qt::NonModal)
        dialog->reject();
}

// ---------------------------------------------------------------------------

Program::Program(Environment& environment)
    : m_environment(environment)
{
}

Program::~Program()
{
    stop();
}

QString Program::filesPath() const
{
    return m_environment.home() + QStringLiteral("/e2e files");
}

MainWindow* Program::home() const
{
    return MainWindow::instance();
}

DetailWindow* Program::work() const
{
    return DetailWindow::instance();
}

bool Program::start()
{
    if (m_running)
        return true;
    if (!QDir().mkpath(filesPath())) {
        m_error = QStringLiteral("cannot make %1").arg(filesPath());
        return false;
    }
    if (!m_services.start()) {
        m_error = m_services.errorString();
        return false;
    }
    // This hook runs with the services already up but before any of the program's own setup.
    if (m_beforeProgram)
        m_beforeProgram();
    return startProgram();
}

bool Program::startProgram()
{
    // main()'s steps, in its order, with the test's event loop in place of
    // app.exec().
    m_clock.start();
    QFuture<void> systemFonts = start_system_font_config();
    setup_application();
    m_instanceBlock = new QSharedMemory(single_instance_key());
    if (!check_single_instance(m_instanceBlock)) {
        delete m_instanceBlock;
        m_instanceBlock = nullptr;
        m_error = QStringLiteral("another instance holds the single-instance block");
        return false;
    }
    // Static, so the argument array and the name it points to stay valid after this function
    // returns.
    static QByteArray programName("Vantorix");
    static char* argv[] = {programName.data(), nullptr};
    m_tasks = std::make_unique<StartupTasks>(&m_instanceBlock, m_clock);
    m_tasks->startFonts(systemFonts);
    m_tasks->startImagePlugins();
    configure_downloader();
    create_gui_thread_objects();
    if (m_beforeWindows)
        m_beforeWindows();
    m_tasks->startServices(1, argv);
    m_tasks->queueWindows();
    // Set before the wait below, so that stop() still shuts the program down when the windows
    // never appear.
    m_running = true;

    const bool shown = waitFor([this] {
        HomePage* page = home() ? home()->findChild<HomePage*>(QStringLiteral("homePage")) : nullptr;
        // Started as the background remover, the work window shows instead.
        return page && (home()->isVisible() || (work() && work()->isVisible()))
               && page->findChild<HomePageSecondBtn*>() && work()
               && work()->isPageBuilt(DetailWindow::DownloaderIndex);
    });
    if (!shown) {
        HomePage* page = home() ? home()->findChild<HomePage*>(QStringLiteral("homePage")) : nullptr;
        // Each placeholder is filled with 1 or 0, which shows the condition that was still missing
        // when the wait ran out.
        m_error = QStringLiteral("the home window and its tiles did not come (home window %1, shown %2, page %3, "
                                 "tiles %4, work window %5, downloader page %6)")
                      .arg(home() != nullptr)
                      .arg(home() && home()->isVisible())
                      .arg(page != nullptr)
                      .arg(page && page->findChild<HomePageSecondBtn*>())
                      .arg(work() != nullptr)
                      .arg(work() && work()->isPageBuilt(DetailWindow::DownloaderIndex));
    }
    return shown;
}

void Program::stop()
{
    if (!m_running)
        return;
    // Cleared first, so a second call, such as the destructor's after an explicit stop, does
    // nothing.
    m_running = false;
    // Background startup work has to end before the shutdown begins; the services go last, so the
    // program has them until it is down.
    m_tasks->waitForFinished();
    shut_down(m_instanceBlock);
    m_tasks.reset();
    m_services.stop();
}

QWidget* Program::homeTile(const QString& title) const
{
    HomePage* page = home() ? home()->findChild<HomePage*>(QStringLiteral("homePage")) : nullptr;
    if (!page)
        return nullptr;
    // The kinds of tile are searched in a fixed order and the first title match wins. What comes
    // back is the widget to click, which for some tiles is a button inside them.
    for (HomePageSecondBtn* tile : page->findChildren<HomePageSecondBtn*>()) {
        if (tile->title() == title)
            return tile->pushButton();
    }
    for (HomePageMainBtn* tile : page->findChildren<HomePageMainBtn*>()) {
        if (tile->batchButton()->text() == title)
            return tile->batchButton();
    }
    for (HomePageItemBtn* tile : page->findChildren<HomePageItemBtn*>()) {
        if (tile->title() == title)
            return tile;
    }
    // The more-tools buttons wrap their titles over lines.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        // simplified() turns line breaks and runs of spaces into single spaces, so a button
        // reading "Merge", line break, "PDF" matches "Merge PDF".
        if (button->text().simplified() == title)
            return button;
    }
    return nullptr;
}

bool Program::openTool(const QString& title)
{
    if (!home() || !work())
        return false;
    // The tile is looked up anew on each turn, because it may be created only while this waits.
    if (!waitFor([&] { return home()->isVisible() && homeTile(title) && homeTile(title)->isVisible(); })) {
        m_error = QStringLiteral("no tile \"%1\" on the home window").arg(title);
        return false;
    }
    QWidget* tile = homeTile(title);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(tile->width() / 2, tile->height() / 2));
    const bool opened = waitFor([this] {
        // Both windows are checked because the switch takes several steps: the work window has to
        // be up, the home window hidden and the page kind changed.
        return work()->isVisible() && !home()->isVisible() && home()->pageKind() != MainWindow::KindHome;
    });
    if (!opened)
        m_error = QStringLiteral("the tile \"%1\" opened no page").arg(title);
    return opened;
}

bool Program::goHome()
{
    QWidget* page = work()->pageStack()->currentWidget();
    // A push button on most pages, a clickable frame on the downloader's.
    QList<QWidget*> homeButtons;
    for (QWidget* button : page->findChildren<QWidget*>(QStringLiteral("homeBtn"))) {
        if (button->isVisible())
            homeButtons << button;
    }
    if (homeButtons.isEmpty()) {
        m_error = QStringLiteral("no visible Home button on %1").arg(page->objectName());
        return false;
    }
    // Leaving a page may raise a question; it is answered with yes only for this click, and the
    // setting is turned off again whether or not the way home worked.
    m_dialogs.answerQuestions(true);
    QWidget* button = homeButtons.first();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    const bool home = waitFor([this] { return this->home()->isVisible() && this->home()->pageKind() == MainWindow::KindHome; });
    m_dialogs.answerQuestions(false);
    if (!home)
        m_error = QStringLiteral("Home did not lead back to the home window");
    return home;
}

// ---------------------------------------------------------------------------

PixelDiff compareImages(const QImage& a, const QImage& b, const QRect& area, int tolerance)
{
    PixelDiff diff;
    // One 32-bit format for both images lets the scan lines be read as QRgb values and leaves
    // alpha out of the comparison.
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    // Only the overlap is compared, so a difference in size is not counted; callers that care must
    // check the sizes themselves.
    const int width = qMin(first.width(), second.width());
    const int height = qMin(first.height(), second.height());
    for (int y = 0; y < height; ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            // The distance is the largest difference of a single channel: (10, 20, 30) against
            // (12, 20, 25) gives 5, which counts at tolerance 4 but not at 5.
            const int d = std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
            // An empty area means the whole image, so every pixel then counts as inside.
            if (area.isEmpty() || area.contains(x, y)) {
                diff.inside += d > tolerance;
            } else {
                diff.outside += d > tolerance;
                // Kept even for differences within the tolerance, so it shows how close the
                // untouched part came to the limit.
                diff.maxOutside = qMax(diff.maxOutside, d);
            }
        }
    }
    return diff;
}

bool runFfmpeg(const QStringList& arguments)
{
    QProcess process;
    // With -y an existing output file is overwritten; otherwise ffmpeg would ask or refuse.
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments);
    // False also covers a program that could not be started and one that ran past the time limit,
    // which is killed when process goes out of scope.
    return process.waitForFinished(kHangBoundMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QImage firstFrame(const QString& video, const QString& png)
{
    // A failed run gives a null image, so a leftover png from an earlier call is not read by
    // mistake.
    if (!runFfmpeg({"-i", video, "-frames:v", "1", png}))
        return QImage();
    return QImage(png);
}

} // namespace e2e
