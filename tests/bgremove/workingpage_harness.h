#ifndef VANTORIX_TESTS_BGREMOVE_WORKINGPAGE_HARNESS_H
#define VANTORIX_TESTS_BGREMOVE_WORKINGPAGE_HARNESS_H

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "board/controller/wbboardcontroller.h"
#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QtTest>

// A helper's failed check ends the test function too.
#define CHECKED(call)                                                                                                 \
    do {                                                                                                              \
        call;                                                                                                         \
        if (QTest::currentTestFailed())                                                                               \
            return;                                                                                                   \
    } while (false)

namespace bgtest {

// The cut-out working page inside the real work window, with the home window
// that leads to it and the local cut-out engine. A page test mixes it in,
// calls openWindows() from initTestCase and closeWindows() from cleanupTestCase.
class WorkingPageHarness
{
protected:
    DetailWindow* m_work = nullptr;
    MainWindow* m_home = nullptr;
    TeskImgProcessor* m_processor = nullptr;

    // True when the page exists; the home window is shown. withProcessor
    // false: the test made its engine before (closeWindows frees it too) or needs none.
    bool openWindows(bool withProcessor = true)
    {
        if (withProcessor)
            m_processor = new TeskImgProcessor();
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTest::qWait(20);
        return page() != nullptr;
    }

    void closeWindows()
    {
        delete m_home;
        m_home = nullptr;
        delete m_work;
        m_work = nullptr;
        delete m_processor;
        m_processor = nullptr;
    }

    ImageBgRemoveWorkingPage* page() const
    {
        return m_work->imageBgRemovePage();
    }

    template <typename T = QWidget>
    T* child(const char* name) const
    {
        return page()->findChild<T*>(QString::fromLatin1(name));
    }

    WbBoardController* sourceBoard() const { return child<WbBoardController>("srcImg_wd"); }
    WbBoardController* resultBoard() const { return child<WbBoardController>("destImg_wd"); }

    // Object name of the page's current sub-page (start screen or working area).
    QString subPage() const { return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(); }

    // Signed in: the web modes ask a signed-out user to log in first, which
    // only the tests of that sign-in want.
    void enterWorkspace(RemoveBg::RemoveBgHomeType type)
    {
        Config::instance()->setAutoLogin(true);
        m_home->gotoImageRemoveBgPage(type);
        QCoreApplication::processEvents();
    }
};

} // namespace bgtest

#endif // VANTORIX_TESTS_BGREMOVE_WORKINGPAGE_HARNESS_H
