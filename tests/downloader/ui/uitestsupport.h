#ifndef VANTORIX_TESTS_DOWNLOADER_UI_UITESTSUPPORT_H
#define VANTORIX_TESTS_DOWNLOADER_UI_UITESTSUPPORT_H

// Small helpers shared by the downloader's widget tests.
#include "shell/settings/shelltestenv.h"

#include "historyrows.h"

#include "engine/downloaderdatamanage.h"
#include "engine/libraryitem.h"


#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>

// main() for widget tests: private HOME first, then a QApplication.
#define DOWNLOADER_UI_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char **argv)                                                                                  \
    {                                                                                                                \
        ShellTestEnv env;                                                                                            \
        QApplication app(argc, argv);                                                                                \
        QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));                                            \
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));                                            \
        TestClass test(env);                                                                                         \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }

namespace uitest {

// Runs action on the next modal dialog that opens (polled, so it also works
// for dialogs opened inside exec()).
inline void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 10000)
{
    auto *timer = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, action, timeoutMs]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && elapsed->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        delete elapsed;
        if (modal)
            action(modal);
    });
    timer->start();
}

// Texts of the toasts currently shown (plain dialogs, windows or not).
inline QStringList toastTexts()
{
    QStringList texts;
    for (QWidget *top : QApplication::allWidgets()) {
        if (!top->isVisible() || top->metaObject() != &QDialog::staticMetaObject)
            continue;
        for (QLabel *label : top->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts << label->text();
    }
    return texts;
}

// A running task stored the way the pipeline stores one (not started).
inline LibraryItemPtr insertTask(const QString &title, const QString &source = QStringLiteral("http://127.0.0.1:1/none"))
{
    return DownloaderDataManage::Instance()->insertLibrary(videoTask(title, source, QStringLiteral("05:09")));
}

inline void removeAllTasks()
{
    DownloaderDataManage *manage = DownloaderDataManage::Instance();
    for (const LibraryItemPtr &item : manage->getDownloadingItems())
        manage->removeLibraryItem(item->fileId, true);
    for (const LibraryItemPtr &item : manage->getDownloadedItems())
        manage->removeLibraryItem(item->fileId, true);
}

} // namespace uitest

#endif // VANTORIX_TESTS_DOWNLOADER_UI_UITESTSUPPORT_H
