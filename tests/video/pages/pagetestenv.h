#ifndef TESTS_VIDEO_PAGES_PAGETESTENV_H
#define TESTS_VIDEO_PAGES_PAGETESTENV_H

// Home and XDG folders in a temporary place before the application exists,
// and a catcher that answers the page's dialogs and toasts as a user would.

#include "shell/settings/shelltestenv.h"
#include "../export/clips.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

using PageTestEnv = ShellTestEnv;

// Every visible dialog or toast: its texts are kept, then `answer` decides
// (true: accept, false: reject/close).
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(std::function<bool(QDialog*)> answer = {})
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { sweep(); });
        m_timer.start();
    }
    QStringList texts;
    QList<QString> classes;

private:
    void sweep()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            // A file dialog may refuse a pick while its folder is still being
            // read (it says so in a box of its own); it is answered again.
            const bool seen = m_seen.contains(dialog);
            if (seen && (!qobject_cast<QFileDialog*>(dialog) || QApplication::activeModalWidget() != dialog))
                continue;
            if (!seen) {
                m_seen.append(dialog);
                classes << QString::fromLatin1(dialog->metaObject()->className());
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        texts << label->text();
            }
            // Queued, so a box the answer opens is answered by a later sweep.
            const bool accept = m_answer && m_answer(dialog);
            QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject", Qt::QueuedConnection);
        }
    }
    std::function<bool(QDialog*)> m_answer;
    QList<QPointer<QDialog>> m_seen;
    QTimer m_timer;
};

// Drags an overlay item by its middle, as a user's mouse would.
// An MP4 by name and header whose data ffmpeg cannot read.
inline bool write_unreadable_mp4(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray("\0\0\0\x18" "ftypmp42\0\0\0\0mp42isom", 24) + QByteArray(4000, '\x5a'));
    return file.flush();
}

// The videos no tool may open, by name: "unreadable.mp4", data ffmpeg cannot
// read after a right header; "no_index.mp4", a clip cut before its index (no
// moov), as a download cut short leaves it; "empty.mp4", nothing at all.
inline QStringList damaged_video_names()
{
    return {QStringLiteral("unreadable.mp4"), QStringLiteral("no_index.mp4"), QStringLiteral("empty.mp4")};
}

// The table of a test over those videos: each name with the toast it gets.
// Their names are on the list of formats, so each is an invalid file.
inline void add_damaged_video_rows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toast");
    for (const QString& name : damaged_video_names())
        QTest::newRow(qPrintable(name)) << name << QStringLiteral("Invalid file.");
}

inline bool write_damaged_video(const QString& path)
{
    if (path.endsWith(QLatin1String("unreadable.mp4")))
        return write_unreadable_mp4(path);
    QByteArray bytes;
    if (path.endsWith(QLatin1String("no_index.mp4"))) {
        const QString full = path + QStringLiteral(".full.mp4");
        QFile in(full);
        if (!clips::boxClip(full, 2.0) || !in.open(QIODevice::ReadOnly))
            return false;
        // ffmpeg writes the index last: the first half holds none.
        bytes = in.readAll().left(int(in.size() / 2));
        in.close();
        QFile::remove(full);
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

inline void drag_overlay_item(QWidget* item, const QPoint& by)
{
    const QPoint from = item->rect().center();
    QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint to = from + by;
    QMouseEvent move(QEvent::MouseMove, to, item->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(item, &move);
    QTest::mouseRelease(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

#define PAGE_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char** argv)                                                                                  \
    {                                                                                                                \
        PageTestEnv env;                                                                                             \
        QApplication app(argc, argv);                                                                                \
        QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));                                            \
        TestClass test;                                                                                              \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }

#endif // TESTS_VIDEO_PAGES_PAGETESTENV_H
