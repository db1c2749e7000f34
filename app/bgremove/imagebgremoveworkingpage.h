#ifndef BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H
#define BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H

#include "bgremove/removepage.h"

#include <QWidget>

// The background-removal working page in the work window. Its board and
// panels are not built yet: until then this is an empty page.
class ImageBgRemoveWorkingPage : public QWidget
{
    Q_OBJECT
public:
    explicit ImageBgRemoveWorkingPage(QWidget* parent = nullptr);

    // Prepares the side panel and buttons for RemoveBg's current category.
    void initPageType(RemovePage page);

public slots:
    // Makes the workspace's home sub-page current; nothing else is reset.
    void onReturnToHomePage();
};

#endif // BGREMOVE_IMAGEBGREMOVEWORKINGPAGE_H
