#ifndef TESTS_SUPPORT_PROGRAM_DRIVER_H
#define TESTS_SUPPORT_PROGRAM_DRIVER_H

// Drives the real program as a user does, for end-to-end tests of any tool:
// the home window and the work window with the local image engine, clicks
// that wait until their target can take them, and an answerer for the file
// dialogs and message boxes the program opens modally. Link vantorix_app.
#include "file_dialog_pick.h"

#include "backends/teskimgprocessor.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace e2e {

// Answers every modal dialog that shows: a file dialog picks the next queued path,
// any other dialog is answered by the rule (accept when it returns true).
// Classes and texts of what showed are kept, in order.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(std::function<bool(QDialog*)> rule = {})
        : m_rule(std::move(rule))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::sweep);
        m_timer.start(20);
    }

    void pickNext(const QString& path) { m_picks << path; }

    QStringList classes;
    QStringList texts;

private:
    void sweep()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            // The program's own windows may be dialogs too; only modal ones ask.
            if (!dialog || !dialog->isVisible() || !dialog->isModal() || m_seen.contains(dialog))
                continue;
            m_seen << dialog;
            classes << QString::fromLatin1(dialog->metaObject()->className());
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
            bool accept = false;
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                accept = !m_picks.isEmpty() && pick_file(files, m_picks.takeFirst());
            else
                accept = m_rule && m_rule(dialog);
            // Queued, so a box the answer opens is answered by a later sweep.
            QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject", Qt::QueuedConnection);
        }
    }

    std::function<bool(QDialog*)> m_rule;
    QStringList m_picks;
    QList<QPointer<QDialog>> m_seen;
    QTimer m_timer;
};

// The program's two windows and its image engine, made as main() makes them.
class ProgramDriver
{
public:
    ~ProgramDriver() { stop(); }

    bool start()
    {
        m_processor = new TeskImgProcessor();
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        return QTest::qWaitForWindowExposed(m_home);
    }

    void stop()
    {
        delete m_home;
        m_home = nullptr;
        delete m_work;
        m_work = nullptr;
        delete m_processor;
        m_processor = nullptr;
    }

    MainWindow* home() const { return m_home; }
    DetailWindow* work() const { return m_work; }

    // The visible widget of that object name in the work window.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        for (T* candidate : m_work->findChildren<T*>(QString::fromLatin1(name))) {
            if (candidate->isVisible())
                return candidate;
        }
        return m_work->findChild<T*>(QString::fromLatin1(name));
    }

    // A user's click: only once the widget is shown and enabled.
    static bool click(QWidget* target)
    {
        if (!target || !QTest::qWaitFor([target] { return target->isVisible() && target->isEnabled(); }, 60000))
            return false;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        return true;
    }

private:
    TeskImgProcessor* m_processor = nullptr;
    DetailWindow* m_work = nullptr;
    MainWindow* m_home = nullptr;
};

} // namespace e2e

#endif // TESTS_SUPPORT_PROGRAM_DRIVER_H
