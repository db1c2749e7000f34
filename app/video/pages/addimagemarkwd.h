#ifndef VIDEO_PAGES_ADDIMAGEMARKWD_H
#define VIDEO_PAGES_ADDIMAGEMARKWD_H

#include "video/overlay/imageoverlayinfo.h"

#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

class ContainerWd;
class QLabel;

// An image shown fitted into the widget with an overlay surface laid over
// it. The add-watermark page keeps one hidden as the list of the image
// watermarks it adds in image mode.
class AddImageMarkWd : public QWidget
{
    Q_OBJECT
public:
    explicit AddImageMarkWd(QWidget* parent = nullptr);

    void setImage(const QString& path);
    void clearItems();
    QVector<ImageOverlayInfo> overlayItems() const;
    void addImageItem(const QString& path);

    ContainerWd* overlay() const { return container; }
    QLabel* imageLabel() const { return label; }
    QString imagePath;

signals:
    void sWidgetCount(int count);
    void sOpenFile(QString filePath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitImage();

    QWidget* background = nullptr;
    QLabel* label = nullptr;
    ContainerWd* container = nullptr;
    QImage image;
};

#endif // VIDEO_PAGES_ADDIMAGEMARKWD_H
