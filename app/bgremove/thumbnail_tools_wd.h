#ifndef BGREMOVE_THUMBNAIL_TOOLS_WD_H
#define BGREMOVE_THUMBNAIL_TOOLS_WD_H

#include <QWidget>

namespace Ui {
class Thumbnail_tools_wd;
}
class QPushButton;

// The strip a batch result cell shows on hover: fit the picture, export it.
class Thumbnail_tools_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Thumbnail_tools_wd(QWidget* parent = nullptr);
    ~Thumbnail_tools_wd() override;

    QPushButton* zoomfitButton() const;
    QPushButton* downloadButton() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTips();

    Ui::Thumbnail_tools_wd* ui;
};

#endif // BGREMOVE_THUMBNAIL_TOOLS_WD_H
