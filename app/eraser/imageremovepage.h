#ifndef ERASER_IMAGEREMOVEPAGE_H
#define ERASER_IMAGEREMOVEPAGE_H

#include <QWidget>

namespace Ui {
class ImageRemovePage;
}

// The image eraser's page in the work window: a stack of the home page,
// where an image is picked, and the marking page, where it is worked on.
class ImageRemovePage : public QWidget
{
    Q_OBJECT
public:
    explicit ImageRemovePage(QWidget* parent = nullptr);
    ~ImageRemovePage() override;

public slots:
    void on_removeImageHomePage_sOpenFile(QString fileName);
    // Clears the marks and shows the home page.
    void on_removeImageMarkPage_sReturn();
    // Empties the marking page, which brings the home page back.
    void cleanPage();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::ImageRemovePage* ui;
};

#endif // ERASER_IMAGEREMOVEPAGE_H
