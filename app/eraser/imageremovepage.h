#ifndef ERASER_IMAGEREMOVEPAGE_H
#define ERASER_IMAGEREMOVEPAGE_H

#include <QWidget>

// The image eraser's container page in the work window. The eraser's home
// and marking pages are not built yet: until then this is an empty page.
class ImageRemovePage : public QWidget
{
    Q_OBJECT
public:
    explicit ImageRemovePage(QWidget* parent = nullptr);

public slots:
    // Cancels a running export, resets the marking page, shows the home page.
    void on_removeImageMarkPage_sReturn();
    // Resets the marking page (image and marks are dropped).
    void cleanPage();
};

#endif // ERASER_IMAGEREMOVEPAGE_H
