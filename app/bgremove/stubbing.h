#ifndef BGREMOVE_STUBBING_H
#define BGREMOVE_STUBBING_H

#include "shell/widgets/stdthread.h"

#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QWaitCondition>
#include <QWidget>

#include <atomic>

namespace Ui {
class stubbing;
}

// The stress-test window: feeds every picture of a folder tree to the
// cut-out page, one at a time, and counts the page's reports.
class stubbing : public QWidget, public threadRunClass
{
    Q_OBJECT
public:
    explicit stubbing(QWidget* parent = nullptr);
    ~stubbing() override;

    // The pictures of one folder, by name, case-insensitive.
    static QStringList imageFilesInDir(const QString& folder);

    void threadCallbackFunc() override;
    void threadStop() override;

public slots:
    void onSelectBtn();
    void onStartBtn();
    void onStopBtn();
    void onComplete(int state);
    void onStop(int state);
    void onEnd();

signals:
    void sStubbFile(QString file);
    void sStop(int s);
    void sEnd();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void stopRun();
    void showEndMessage();
    void showCounts();
    void giveBackToken();
    // False when a stop came while waiting.
    bool pauseBeforeNext();
    void takeToken();
    void requestStop();
    void endRunner();

    Ui::stubbing* ui;
    QStringList m_folders;
    QStringList m_files;
    // The list the runner works through; written only while it is not running.
    QStringList m_runFiles;
    int m_completed = 0;
    int m_failed = 0;
    std::atomic<bool> m_stopRequested {false};
    bool m_running = false;
    std::atomic<int> m_intervalSeconds {0};
    QSemaphore m_token {1};
    // Keeps the token at one at most when both threads give it back.
    QMutex m_tokenMutex;
    QMutex m_waitMutex;
    QWaitCondition m_wakeUp;
    Stdthread m_thread;
};

#endif // BGREMOVE_STUBBING_H
