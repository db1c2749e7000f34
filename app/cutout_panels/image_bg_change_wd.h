#ifndef CUTOUT_PANELS_IMAGE_BG_CHANGE_WD_H
#define CUTOUT_PANELS_IMAGE_BG_CHANGE_WD_H

#include <QString>
#include <QVariant>
#include <QWidget>

class QPushButton;

// The "Background" side panel of the cut-out working page. Only its
// interface is here yet: the palette, samples and photo search come later.
class image_bg_change_wd : public QWidget
{
    Q_OBJECT
public:
    explicit image_bg_change_wd(QWidget* parent = nullptr);

    void stopSearch(bool leave);
    QPushButton* getUploadBtn();
    void resetRateBtns();
    void resetColorBtn();
    void setIdPhotoColors(bool idPhoto);
    // The pending event name back to "default" and the selected photo let go.
    void clearPhotoSelection();

    // Usage event of the chosen photo background; "default" when none is pending.
    QString eventName = QStringLiteral("default");
    // Set by the working page: true for one image, false in batch mode.
    bool singleMode = true;

signals:
    void sBgColorChange(QString color);
    void sItemClicked(QVariant var);

private:
    QPushButton* m_uploadBtn = nullptr;
};

#endif // CUTOUT_PANELS_IMAGE_BG_CHANGE_WD_H
