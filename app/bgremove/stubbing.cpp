/*
 * Sends the pictures of a folder tree one by one to a receiver, as a repeated run with counts of
 * successes and failures. The GUI thread collects the files and starts m_thread, whose runner,
 * threadCallbackFunc(), emits sStubbFile for each. One token paces them: the runner takes it
 * before a picture, and onComplete() gives it back once the result is reported. A stop sets
 * m_stopRequested and then frees the runner from both places it can wait in, the pause and the
 * token.
 */
#include "bgremove/stubbing.h"
#include "ui_stubbing.h"

#include "shell/widgets/folderpicker.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QMutexLocker>

stubbing::stubbing(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::stubbing)
{
    ui->setupUi(this);
    connect(ui->selectBtn, &QPushButton::clicked, this, &stubbing::onSelectBtn);
    connect(ui->startBtn, &QPushButton::clicked, this, &stubbing::onStartBtn);
    connect(ui->stopBtn, &QPushButton::clicked, this, &stubbing::onStopBtn);
    // Both signals are emitted on the runner's thread and queued to this object's thread, so the
    // slots may touch widgets but can run after a stop.
    connect(this, &stubbing::sStop, this, &stubbing::onStop);
    connect(this, &stubbing::sEnd, this, &stubbing::onEnd);
    // The runner reads the interval before each picture; it is handed over
    // here on the GUI thread, so a change applies to the next picture.
    auto readInterval = [this](const QString& text) { m_intervalSeconds = text.toInt(); };
    connect(ui->sleepEdit, &QLineEdit::textChanged, this, readInterval);
    readInterval(ui->sleepEdit->text());
    m_thread.setRunClass(this);
}

stubbing::~stubbing()
{
    // A runner waiting out the interval or the page's report is released at
    // once, so closing the program never waits for it.
    requestStop();
    giveBackToken();
    m_thread.quit();
    // The runner uses members of this object, so it has to be finished before they are destroyed.
    m_thread.wait();
    delete ui;
}

QStringList stubbing::imageFilesInDir(const QString& folder)
{
    const QStringList patterns {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                QStringLiteral("*.bmp")};
    // Name filters ignore case by default, so "A.JPG" is found too.
    return QDir(folder).entryList(patterns, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

void stubbing::onSelectBtn()
{
    // stopRun() leaves the stop request set; it is lifted here, before the next run.
    m_stopRequested = false;
    const QString chosen = pick_folder(this, QString(), QString(), tr("Folders (*)"));
    if (!chosen.isEmpty()) {
        // A new choice replaces the earlier one.
        m_folders.clear();
        m_files.clear();
        m_folders.append(chosen);
        QDirIterator below(chosen, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (below.hasNext()) {
            below.next();
            m_folders.append(below.fileInfo().absoluteFilePath());
        }
        for (const QString& folder : qAsConst(m_folders)) {
            for (const QString& name : imageFilesInDir(folder))
                m_files.append(folder + QLatin1Char('/') + name);
        }
    }
    ui->total_lab->setText(QString::number(m_files.size()));
}

void stubbing::onStartBtn()
{
    ui->tip->setText(QStringLiteral("can not close!"));
    m_running = true;
    // A runner that saw a stop ends without waiting for anything.
    m_thread.wait();
    // The runner walks its own list, so stopRun() can clear m_files meanwhile. The wait above
    // comes first because an earlier runner may still be reading this list.
    m_runFiles = m_files;
    m_thread.start(QThread::InheritPriority);
    ui->startBtn->setEnabled(false);
    ui->selectBtn->setEnabled(false);
}

void stubbing::onStopBtn()
{
    stopRun();
    showEndMessage();
}

void stubbing::onComplete(int state)
{
    if (!m_running)
        return;
    if (state == 0)
        ++m_completed;
    else
        ++m_failed;
    showCounts();
    giveBackToken();
}

void stubbing::onStop(int state)
{
    // An end that arrives after a stop has nothing left to end.
    if (!m_running)
        return;
    // State 1 means a list with files was finished, so auto mode runs the same files again. An
    // empty list sends 0, which keeps auto mode from restarting endlessly with nothing to do.
    if (ui->isAuto->isChecked() && state == 1) {
        m_thread.wait();
        onStartBtn();
        return;
    }
    stopRun();
    showEndMessage();
}

void stubbing::onEnd()
{
    ui->tip->setText(QStringLiteral("can close"));
}

void stubbing::closeEvent(QCloseEvent* event)
{
    // Cleared before stopRun(), which shows the counts; other stops leave them standing.
    m_completed = 0;
    m_failed = 0;
    stopRun();
    QWidget::closeEvent(event);
}

void stubbing::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void stubbing::threadCallbackFunc()
{
    for (const QString& file : qAsConst(m_runFiles)) {
        if (m_stopRequested || !pauseBeforeNext())
            return endRunner();
        // The pause runs while the last picture is still being worked on. With an interval of 5 s,
        // a picture that takes 8 s delays the next to 8 s, and one that takes 2 s to 5 s.
        takeToken();
        // A stop also gives the token back to wake the runner, so having it does not yet mean that
        // the next picture may go out.
        if (m_stopRequested) {
            giveBackToken();
            return endRunner();
        }
        emit sStubbFile(file);
        if (m_stopRequested)
            return endRunner();
    }
    // The last picture is counted before the run ends.
    takeToken();
    // Returned so that the first picture of the next run finds it.
    giveBackToken();
    if (m_stopRequested)
        return endRunner();
    emit sStop(m_runFiles.isEmpty() ? 0 : 1);
}

void stubbing::threadStop() {}

void stubbing::stopRun()
{
    requestStop();
    ui->startBtn->setEnabled(true);
    ui->selectBtn->setEnabled(true);
    m_folders.clear();
    m_files.clear();
    showCounts();
    ui->total_lab->setText(QStringLiteral("0"));
    if (m_running) {
        // Gives the page a moment to report on the picture it has.
        QThread::sleep(3);
        giveBackToken();
        emit sEnd();
    }
    m_running = false;
}

void stubbing::showEndMessage()
{
    QMessageBox::information(nullptr, QStringLiteral("stubbing"), QStringLiteral("complete"), QMessageBox::Yes,
                             QMessageBox::Yes);
}

void stubbing::showCounts()
{
    ui->finish_lab->setText(QString::number(m_completed));
    ui->fail_lab->setText(QString::number(m_failed));
}

void stubbing::giveBackToken()
{
    // The lock makes test and release one step. Two callers could otherwise both see 0 and leave
    // two tokens, letting two pictures out at once.
    QMutexLocker lock(&m_tokenMutex);
    if (m_token.available() == 0)
        m_token.release();
}

bool stubbing::pauseBeforeNext()
{
    // Widened before multiplying: 3,000,000 s is 3,000,000,000 ms, too much for an int. Text that
    // is not a number was read as 0, and negative values become 0, so neither causes a pause.
    const qint64 ms = qint64(m_intervalSeconds.load()) * 1000;
    QDeadlineTimer deadline(qMax<qint64>(ms, 0));
    QMutexLocker lock(&m_waitMutex);
    // A wait can wake without cause, so flag and deadline are tested again each time.
    while (!m_stopRequested && !deadline.hasExpired())
        m_wakeUp.wait(&m_waitMutex, deadline);
    return !m_stopRequested;
}

void stubbing::takeToken()
{
    m_token.acquire();
}

void stubbing::requestStop()
{
    {
        QMutexLocker lock(&m_waitMutex);
        // Set under the mutex, so it cannot fall between the runner's test and its wait, where the
        // wake-up would be lost.
        m_stopRequested = true;
    }
    m_wakeUp.wakeAll();
}

void stubbing::endRunner()
{
    emit sEnd();
}
