#ifndef CUTOUT_PANELS_DEFAULT_IMAGE_SIZE_WD_H
#define CUTOUT_PANELS_DEFAULT_IMAGE_SIZE_WD_H

#include <QString>
#include <QWidget>

namespace Ui {
class default_image_size_wd;
}

// One preset tile: logo, name and size; a left click highlights it.
class default_image_size_wd : public QWidget
{
    Q_OBJECT
public:
    explicit default_image_size_wd(QWidget* parent = nullptr);
    ~default_image_size_wd() override;

    void setLogo(const QString& path);
    void setName(const QString& text);
    void setSizeText(const QString& text);

signals:
    void sclicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::default_image_size_wd* ui;
};

#endif // CUTOUT_PANELS_DEFAULT_IMAGE_SIZE_WD_H
