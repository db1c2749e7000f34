// The walker's answers to the program's dialogs, and what it reads in them.
#include "walker.h"

#include "e2e_harness.h"
#include "file_dialog_pick.h"
#include "walkerparts.h"
#include "walkfiles.h"

#include "dialogs/toastwidget.h"
#include "shell/startup/singleinstance.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// Words of a message that says all went well, or that something did not.
const QRegularExpression kSuccessWords(QStringLiteral("\\b(success|successful|successfully|succeeded|congratulations)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
// Whole words, as for success above, so that "unsuccessful" is not read as "successful".
const QRegularExpression kFailureWords(
    QStringLiteral("\\b(fail|failed|fails|failure|error|unable|cannot|can't|could not|couldn't)\\b"),
    QRegularExpression::CaseInsensitiveOption);

} // namespace

using namespace walk;

// ---------------------------------------------------------------------------
// Dialogs

bool Walker::answerFileDialog(QWidget* top)
{
    // The caller must pass a QFileDialog; the cast does not check. One roll settles the course: 0
    // cancels in each mode, while 1 means a missing path just when opening files, since the folder
    // and save cases return before it is looked at.
    auto* dialog = static_cast<QFileDialog*>(top);
    const int roll = chance(10);
    if (roll == 0) {
        log(QStringLiteral("cancels the file dialog"));
        dialog->reject();
        return true;
    }
    if (dialog->fileMode() == QFileDialog::Directory || dialog->testOption(QFileDialog::ShowDirsOnly)) {
        // The output folder stands twice, so it comes up half the time.
        const QString folder = pick(QStringList{m_files.outputFolder(), m_files.outputFolder(), m_files.lockedFolder(),
                                                m_files.folder()});
        log(QStringLiteral("chooses the folder %1").arg(folder));
        dialog->setDirectory(folder);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(folder);
        // QFileDialog makes accept() protected while QDialog has it public. The call goes through
        // the base class and still reaches QFileDialog's own version, as the method is virtual.
        static_cast<QDialog*>(dialog)->accept();
        return true;
    }
    if (dialog->acceptMode() == QFileDialog::AcceptSave) {
        const QString current = dialog->selectedFiles().value(0);
        // Keeps the ending the program proposed and falls back on the dialog's default. A proposed
        // "talk.mp3" at action 17 becomes "saved-17.mp3" in the chosen folder.
        const QString suffix = QFileInfo(current).suffix().isEmpty() ? dialog->defaultSuffix() : QFileInfo(current).suffix();
        const QString folder = chance(4) == 0 ? m_files.lockedFolder() : m_files.outputFolder();
        const QString path = QStringLiteral("%1/saved-%2.%3").arg(folder).arg(m_actions).arg(suffix);
        log(QStringLiteral("saves as %1").arg(path));
        pick_file(dialog, path);
        static_cast<QDialog*>(dialog)->accept();
        return true;
    }
    if (roll == 1) {
        log(QStringLiteral("types the missing path %1").arg(m_files.missing()));
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name->setText(m_files.missing());
            walk::keyClick(name, Qt::Key_Return);
        }
        return true;
    }
    const QStringList files = pickFiles(dialog->fileMode() == QFileDialog::ExistingFiles ? 4 : 1);
    log(QStringLiteral("picks %1").arg(files.join(QLatin1String(", "))));
    if (files.size() == 1) {
        // When the file cannot be picked the dialog is rejected, so that it does not stay open and
        // hold up the walk.
        if (!pick_file(dialog, files.first())) {
            dialog->reject();
            return true;
        }
    } else {
        // Several files are entered as QFileDialog expects them, each name in quotes with spaces
        // between: "a.mp4" "b.jpg". The names carry no path, so the dialog must be in their folder
        // first.
        dialog->setDirectory(m_files.folder());
        QStringList quoted;
        for (const QString& file : files)
            quoted << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(quoted.join(QLatin1Char(' ')));
    }
    static_cast<QDialog*>(dialog)->accept();
    // Gone by the time the program reads it, as on a drive pulled out.
    if (files.contains(m_files.vanishing()))
        QTimer::singleShot(0, this, [this] { QFile::remove(m_files.vanishing()); });
    return true;
}

// Draws one to most files, with repeats taken out, so three draws may yield a single file. The
// missing one is not offered, as it can be neither picked in a list nor dragged.
QStringList Walker::pickFiles(int most)
{
    QStringList offered = m_files.all();
    offered.removeAll(m_files.missing());
    QStringList files;
    const int count = 1 + chance(most);
    for (int i = 0; i < count; ++i)
        files << pick(offered);
    files.removeDuplicates();
    // An earlier pick may have had this file removed; it must exist again at the moment it is
    // handed over. answerFileDialog() and dropFiles() delete it afterwards.
    if (files.contains(m_files.vanishing()))
        m_files.restoreVanishing();
    return files;
}

// Files dragged from the file manager onto a place of the window that takes
// drops; let go over whatever lies there.
void Walker::dropFiles(QWidget* top)
{
    // The window itself may take drops, and so may widgets within it; findChildren() does not
    // return the window, hence the separate test.
    QList<QWidget*> zones;
    if (top->acceptDrops())
        zones << top;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->acceptDrops() && widget->isVisible() && widget->isEnabled() && widget->window() == top
            && !widget->visibleRegion().isEmpty())
            zones << widget;
    }
    if (zones.isEmpty())
        return;
    QWidget* zone = pick(zones);
    const QPoint at = randomPoint(zone);
    // The drop goes to the innermost widget under the point, so its position is converted from the
    // zone to that widget before it is sent.
    QWidget* target = zone->childAt(at) ? zone->childAt(at) : zone;
    const QStringList files = pickFiles(3);
    log(QStringLiteral("drops %1 onto %2").arg(files.join(QLatin1String(", ")), describe(target)));
    const bool taken = e2e::dropFiles(target, target->mapFrom(zone, at), files);
    log(taken ? QStringLiteral("the drop is taken") : QStringLiteral("the drop is refused"));
    // The timer fires when control is back in the event loop, so the drop has been delivered
    // before the file goes.
    if (files.contains(m_files.vanishing()))
        QTimer::singleShot(0, this, [this] { QFile::remove(m_files.vanishing()); });
}

// An image's address copied in a browser (now and then something else),
// then Ctrl+V on the page the user clicked.
void Walker::pasteImage(QWidget* top)
{
    const QString services = m_program.services().baseUrl();
    // The picture's address stands twice and so makes up half the draws; the others are a local
    // file and an address that is no image.
    const QString copied = pick(QStringList{services + QStringLiteral("/media/thumb.jpg"),
                                            services + QStringLiteral("/media/thumb.jpg"),
                                            QUrl::fromLocalFile(m_files.folder() + QStringLiteral("/photo.jpg")).toString(),
                                            services + QStringLiteral("/media/clip.mp4")});
    QApplication::clipboard()->setText(copied);
    // A page, not a control on it: what takes the keys once clicked.
    QList<QWidget*> pages;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Widgets that take the focus by a click, less the usual controls, which would use Ctrl+V
        // for themselves or ignore it.
        if (widget->isVisible() && widget->isEnabled() && widget->window() == top && (widget->focusPolicy() & Qt::ClickFocus)
            && !inheritsAny(widget, {"QAbstractButton", "QLineEdit", "QTextEdit", "QPlainTextEdit", "QAbstractSpinBox",
                                     "QComboBox", "QAbstractItemView", "QAbstractSlider", "QTabBar"}))
            pages << widget;
    }
    QWidget* page = pages.isEmpty() ? top : pick(pages);
    log(QStringLiteral("copies \"%1\" and presses Ctrl+V on %2").arg(copied, describe(page)));
    const QPointer<QWidget> alive(page);
    // Clicked where none of its controls lies, if there is such a place.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Up to eight random points are tried for a bare spot. If each lies on a child, no click
        // is made and setting the focus below has to do.
        const QPoint at = randomPoint(page);
        if (!page->childAt(at)) {
            walk::mouseClick(page, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
    }
    if (!alive)
        return;
    page->setFocus(Qt::MouseFocusReason);
    walk::keyClick(page, Qt::Key_V, Qt::ControlModifier);
}

// The user starts the program again while it runs: the second start hands
// over to the running one and ends at once.
void Walker::startSecondInstance()
{
    // Set before the process starts, so the start counts as made even if it fails.
    m_secondInstanceStarted = true;
    m_secondInstanceStartedAt = m_clock.elapsed();
    auto* second = new QProcess(this);
    m_secondInstance = second;
    // Messages written to the error output are then found by the one readAll() below.
    second->setProcessChannelMode(QProcess::MergedChannels);
    log(QStringLiteral("starts the program a second time"));
    // finished() is not emitted for a process that never started, so this case needs its own
    // report.
    connect(second, &QProcess::errorOccurred, this, [this, second](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fault(QStringLiteral("the program could not be started a second time: %1").arg(second->errorString()));
    });
    connect(second, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, second](int code, QProcess::ExitStatus status) {
                const QString said = QString::fromLocal8Bit(second->readAll()).trimmed();
                log(QStringLiteral("the second start ended with code %1: %2").arg(code).arg(said.left(300)));
                // A proper hand-over needs all three: a normal exit, code 0 and the message that
                // the program is already running. A second copy that ended quietly with code 0
                // would still be a fault.
                if (status != QProcess::NormalExit || code != 0 || !said.contains(QLatin1String(kAlreadyRunningMessage)))
                    fault(QStringLiteral("the second start did not hand over to the running program (code %1): %2")
                              .arg(code)
                              .arg(said.left(300)));
                second->deleteLater();
            });
    // Started after both connections are made, so that an early failure is not missed.
    second->start(QStringLiteral(VANTORIX_BIN_DIR "/Vantorix"), QStringList());
}

// Cancels one time in four and otherwise accepts a random colour. The caller must pass a
// QColorDialog.
bool Walker::answerColourDialog(QWidget* top)
{
    auto* dialog = static_cast<QColorDialog*>(top);
    if (chance(4) == 0) {
        log(QStringLiteral("cancels the colour dialog"));
        dialog->reject();
        return true;
    }
    // The top byte is the alpha, set here to opaque: a random 0x0012AB34 becomes 0xFF12AB34 and is
    // logged as #12ab34.
    const QColor colour = QColor::fromRgb(m_random.generate() | 0xFF000000u);
    log(QStringLiteral("picks the colour %1").arg(colour.name()));
    dialog->setCurrentColor(colour);
    dialog->accept();
    return true;
}

// Logs the text of a dialog and reports a fault when its words contradict its icon or each other.
// An empty dialog, or one with more than three labels that hold text, is passed over.
void Walker::readMessage(QWidget* dialog)
{
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    const QString text = texts.join(QLatin1String(" | "));
    // A message box holds a line or two; a window full of labels is no message.
    if (text.isEmpty() || texts.size() > 3)
        return;
    // A toast says its tone by its icon.
    QString tone;
    // The tone is found by comparing the icon's pixels with the program's own pictures; an icon
    // that matches none leaves it empty.
    if (dynamic_cast<ToastWidget*>(dialog)) {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            const QPixmap icon = label->pixmap(Qt::ReturnByValue);
            if (icon.isNull())
                continue;
            // Both sides are brought to one format, since images in different formats do not
            // compare as equal.
            const QImage shown = icon.toImage().convertToFormat(QImage::Format_ARGB32);
            for (const char* error : {":/image/msg_failed_icon@2x.png", ":/image/msg_error.png"}) {
                if (shown == QImage(QLatin1String(error)).convertToFormat(QImage::Format_ARGB32))
                    tone = QStringLiteral("error");
            }
            for (const char* success : {":/image/msg_success_icon@2x.png", ":/image/msg_success.png"}) {
                if (shown == QImage(QLatin1String(success)).convertToFormat(QImage::Format_ARGB32))
                    tone = QStringLiteral("success");
            }
        }
    }
    log(QStringLiteral("sees %1%2: %3")
            .arg(describe(dialog), tone.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(tone), text.left(200)));
    // Words are only weighed in English.
    if (m_language != QLatin1String("English"))
        return;
    const bool success = kSuccessWords.match(text).hasMatch();
    const bool failure = kFailureWords.match(text).hasMatch();
    // An error icon over "Saved successfully" is a fault here. If the text also says "failed",
    // this test lets it by and the next one reports it. Without a tone, the second test alone
    // applies.
    if ((tone == QLatin1String("error") && success && !failure) || (tone == QLatin1String("success") && failure && !success))
        fault(QStringLiteral("a %1 message says otherwise: %2").arg(tone, text));
    else if (success && failure)
        fault(QStringLiteral("a message says both success and failure: %1").arg(text));
}

// Logs each address and checks local ones: the target must exist and, if it is a file, hold
// something. Folders need just exist, and web addresses are not looked into.
void Walker::openUrl(const QUrl& url)
{
    log(QStringLiteral("the desktop is asked to open %1").arg(url.toString()));
    if (!url.isLocalFile())
        return;
    const QFileInfo file(url.toLocalFile());
    if (!file.exists())
        fault(QStringLiteral("the program offers to open %1, which does not exist").arg(file.filePath()));
    else if (file.isFile() && file.size() == 0)
        fault(QStringLiteral("the program offers to open %1, which is empty").arg(file.filePath()));
}

// Notes windows as they are shown and has message dialogs read. The event is passed on in each
// case, so watching does not change how the program behaves.
bool Walker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !qobject_cast<QMenu*>(widget)) {
            // A window shown again moves to the end, so m_shown runs from the earliest shown to
            // the latest: A, B and then A again gives B, A. Entries whose window has been deleted
            // are cleared out at the same time.
            m_shown.removeAll(widget);
            m_shown.removeAll(nullptr);
            m_shown.append(widget);
            // File and colour dialogs have labels of their own that are no message;
            // answerFileDialog() and answerColourDialog() deal with them.
            if (qobject_cast<QDialog*>(widget) && !qobject_cast<QFileDialog*>(widget)
                && !qobject_cast<QColorDialog*>(widget)) {
                // The dialog may be closed or deleted before the timer fires, so it is held by a
                // guarded pointer and its visibility is tested again.
                QPointer<QWidget> shown(widget);
                // Read once its texts are set (they often come right after show()).
                QTimer::singleShot(0, this, [this, shown] {
                    if (shown && shown->isVisible())
                        readMessage(shown);
                });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

