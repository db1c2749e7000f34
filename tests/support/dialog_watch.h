#ifndef TESTS_SUPPORT_DIALOG_WATCH_H
#define TESTS_SUPPORT_DIALOG_WATCH_H

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Sees every modal dialog as it is shown, however briefly: a poll misses one
// that an early answer closes before the poll's next turn. Each dialog's
// class name is recorded once, and the dialog is answered once its own event
// loop runs (by default closed with done(0)); a dialog ended while it is
// still being shown would leave that loop waiting.
class DialogWatch : public QObject
{
public:
    using Answer = std::function<void(QDialog *)>;

    explicit DialogWatch(Answer answer = {})
        : m_answer(std::move(answer))
    {
        qApp->installEventFilter(this);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    void setAnswer(Answer answer) { m_answer = std::move(answer); }

    // Class names of the dialogs shown so far, in order.
    QStringList shown;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal() || m_seen.contains(dialog))
            return QObject::eventFilter(watched, event);
        m_seen << dialog;
        shown << QString::fromLatin1(dialog->metaObject()->className());
        QTimer::singleShot(0, dialog, [this, dialog] {
            if (m_answer)
                m_answer(dialog);
            else
                dialog->done(0);
        });
        return QObject::eventFilter(watched, event);
    }

private:
    Answer m_answer;
    QList<QPointer<QDialog>> m_seen;
};

#endif // TESTS_SUPPORT_DIALOG_WATCH_H
