#ifndef VANTORIX_TESTS_E2E_HARNESS_H
#define VANTORIX_TESTS_E2E_HARNESS_H

// The whole program inside a test process, started as main() starts it, with
// every web service on a local vantorix-services and every folder it keeps
// things in under a private temporary home. Tests drive it as a user does:
// a tile on the home window, the file dialog of the page, the page's own
// buttons, then the file written to disk. The one driver of every end-to-end
// test; link vantorix_e2e_harness (built once in tests/support).

#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQueue>
#include <QStackedWidget>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QImage;
class QSharedMemory;
class QWidget;
class StartupTasks;

namespace e2e {

// A bound for a hang, never a measure: every wait ends as soon as its event
// has come.
constexpr int kHangBoundMs = 120000;

// Spins the event loop until done() holds or the hang bound passes.
bool waitFor(const std::function<bool()>& done, int timeoutMs = kHangBoundMs);

// A user's click in the middle of target, once it is shown and enabled;
// false when it never is (or there is no target).
bool click(QWidget* target);

// Presses button at from, moves to to in steps with it held, releases; the
// target may move under the pointer (an item being dragged).
void drag(QWidget* target, QPoint from, QPoint to, int steps = 6, Qt::MouseButton button = Qt::LeftButton);

// Files dragged from a file manager and let go over target at at, as the
// desktop hands them over: the drag enters and moves, then drops where the
// target took it, else leaves. True when the target took the drop.
bool dropFiles(QWidget* target, QPoint at, const QStringList& files);

// What happens before the application object exists: a private home, data
// and temporary folder, and Qt's own file and colour dialogs (a desktop's
// native ones cannot be driven). Given a folder, the home is made there and
// kept, so a later run of the program finds what this one left.
class Environment
{
public:
    explicit Environment(const QString& keptFolder = QString());
    QString path() const { return m_home.path(); }
    QString home() const { return m_home.home; }

private:
    ShellTestEnv m_home;
};

// What main() sets before the application object: the ignored write
// signals and the program's attributes.
void prepareApplication();

// Answers the program's modal dialogs as a user would: a file dialog gets the
// next queued path, a colour dialog the next queued colour, a question the
// set answer; every other dialog is closed once its texts are read. Each
// dialog's class and texts are kept, so a test can wait for the one it
// expects (the export's "Congratulations!" box) and read what was shown.
class DialogDriver : public QObject
{
public:
    DialogDriver();
    ~DialogDriver() override;

    void chooseFile(const QString& path) { m_files.enqueue(path); }
    void chooseColour(const QColor& colour) { m_colours.enqueue(colour); }
    void answerQuestions(bool yes) { m_questionsYes = yes; }
    // Off: dialogs are only read and left for the test to answer.
    void setAnswering(bool answering) { m_answering = answering; }
    // The next dialog of that class is handed to act instead (e.g. to fill
    // it and click its own button).
    void handle(const QString& className, std::function<void(QDialog*)> act)
    {
        m_handlers.append({className, std::move(act)});
    }

    // Classes and texts of the dialogs seen, in order.
    QStringList classes() const { return m_classes; }
    QStringList texts() const { return m_texts; }
    int pendingFiles() const { return m_files.size(); }
    void clear();

    // Waits until a dialog of that class has been seen (e.g. "OpenFolderOrFileDialog").
    bool waitForDialog(const QString& className, int timeoutMs = kHangBoundMs) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QDialog* dialog);
    void read(QDialog* dialog);

    QList<QPair<QString, std::function<void(QDialog*)>>> m_handlers;
    QQueue<QString> m_files;
    QQueue<QColor> m_colours;
    bool m_questionsYes = false;
    bool m_answering = true;
    QStringList m_classes;
    QStringList m_texts;
    QList<QPointer<QDialog>> m_seen;
};

// The program: local services, start-up as main() runs it, both windows.
class Program
{
public:
    explicit Program(Environment& environment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the services and the program; true once the home window has
    // its tiles, it or the work window shows, and the work window has its
    // pages. errorString() says why not.
    bool start();
    // Runs during start(), once the program's folders and its downloader's
    // library are set up and before its windows are made: what an earlier
    // run left behind (a download history) is written here.
    void setBeforeWindows(std::function<void()> prepare) { m_beforeWindows = std::move(prepare); }
    // Runs during start(), once the services run and before main()'s first
    // step: what the program meets from its first step on (a limit of the
    // process) is set here.
    void setBeforeProgram(std::function<void()> prepare) { m_beforeProgram = std::move(prepare); }
    // The ordered shut-down main() runs after its event loop.
    void stop();
    QString errorString() const { return m_error; }

    MainWindow* home() const;
    DetailWindow* work() const;
    // The work window's widget of that object name, a shown one first.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        return shownFirst(work()->findChildren<T*>(QLatin1String(name)));
    }
    // The same on the current page only: a page keeps its landing and its
    // work area in one stack, with names in both.
    template <typename T = QWidget>
    T* findOnPage(const char* name) const
    {
        return shownFirst(work()->pageStack()->currentWidget()->findChildren<T*>(QLatin1String(name)));
    }
    ServicesFixture& services() { return m_services; }
    DialogDriver& dialogs() { return m_dialogs; }
    // A folder for a test's own files, inside the private home.
    QString filesPath() const;

    // Clicks the home window's tile or tool button with that (English) title
    // and waits until the work window shows the tool's page.
    bool openTool(const QString& title);
    // Back to the home window through the work window's Home button of the
    // current page (its questions answered yes).
    bool goHome();

private:
    template <typename T>
    static T* shownFirst(const QList<T*>& found)
    {
        for (T* candidate : found) {
            if (candidate->isVisible())
                return candidate;
        }
        return found.isEmpty() ? nullptr : found.first();
    }
    bool startProgram();
    QWidget* homeTile(const QString& title) const;

    Environment& m_environment;
    ServicesFixture m_services;
    DialogDriver m_dialogs;
    QSharedMemory* m_instanceBlock = nullptr;
    std::unique_ptr<StartupTasks> m_tasks;
    std::function<void()> m_beforeWindows;
    std::function<void()> m_beforeProgram;
    QElapsedTimer m_clock;
    QString m_error;
    bool m_running = false;
};

// Pixels of a that differ from b by more than tolerance in any channel,
// counted inside area (whole picture when empty) and outside it.
struct PixelDiff
{
    int inside = 0;
    int outside = 0;
    int maxOutside = 0; // the largest channel difference outside the area
};
PixelDiff compareImages(const QImage& a, const QImage& b, const QRect& area, int tolerance);

// The first frame of a video, decoded by ffmpeg into png; a null image on failure.
QImage firstFrame(const QString& video, const QString& png);
// Runs ffmpeg with the given arguments (quiet, overwriting); true on success.
bool runFfmpeg(const QStringList& arguments);

} // namespace e2e

// main() for end-to-end tests: the environment before the application object,
// the program's high-DPI set-up as main() does it, then the test class, which
// takes the Program in its constructor.
#define E2E_TEST_MAIN(TestClass)                                                                                     \
    int main(int argc, char** argv)                                                                                  \
    {                                                                                                                \
        e2e::Environment environment;                                                                                \
        e2e::prepareApplication();                                                                                   \
        QApplication app(argc, argv);                                                                                \
        int result = 0;                                                                                              \
        {                                                                                                            \
            e2e::Program program(environment);                                                                       \
            TestClass test(program);                                                                                 \
            result = QTest::qExec(&test, argc, argv);                                                                \
            program.stop();                                                                                          \
        }                                                                                                            \
        return result;                                                                                               \
    }

#endif // VANTORIX_TESTS_E2E_HARNESS_H
