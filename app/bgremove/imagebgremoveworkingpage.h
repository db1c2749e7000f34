#ifndef BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H
#define BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H

#include "bgremove/removepage.h"

#include <QWidget>

class ImageBgRemoveHomePage;
class QStackedWidget;

// The background-removal working page in the work window. Its board and
// panels are not built yet: until then it shows the start screen.
class ImageBgRemoveWorkingPage : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBgRemoveWorkingPage(QWidget* parent = nullptr);

    // Prepares the start screen for RemoveBg's current category.
    void initPageType(RemovePage page);
    ImageBgRemoveHomePage* homePage() const { return m_homePage; }

public slots:
    // Makes the workspace's home sub-page current; nothing else is reset.
    void onReturnToHomePage();

private:
    QStackedWidget* m_stack = nullptr;
    ImageBgRemoveHomePage* m_homePage = nullptr;
};

#endif // BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H
