#ifndef CUTOUT_PANELS_IMAGE_SIZE_CHANGE_WD_H
#define CUTOUT_PANELS_IMAGE_SIZE_CHANGE_WD_H

#include <QSize>
#include <QString>
#include <QWidget>

// The resize side panel of the cut-out working page. Only its interface is
// here yet: the custom size and the presets come later.
class image_size_change_wd : public QWidget
{
    Q_OBJECT
public:
    explicit image_size_change_wd(QWidget* parent = nullptr);

    void setImageSize(QSize size, bool reset);
    void setEditSize(QSize size);
    void updateLockBtn();
    void clearPresetSelection();
    void showPageForHomeType();

    QSize imageSize {0, 0};
    QString resizeEventName = QStringLiteral("default");
    // Written by the working page: true for one image, false in batch mode.
    bool singleMode = true;

signals:
    void sExportSizeChange(QSize size, bool bDefaultSize = false, bool bUseLocked = false);
};

#endif // CUTOUT_PANELS_IMAGE_SIZE_CHANGE_WD_H
