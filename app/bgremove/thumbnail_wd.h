/*
 * Declares an import tile that is filled from outside by emitting its loading signals, while the
 * slots behind them stay private. The info is not stored here but read back from the overlay.
 */
#ifndef BGREMOVE_THUMBNAIL_WD_H
#define BGREMOVE_THUMBNAIL_WD_H

#include "bgremove/thumbnailinfo.h"

#include <QWidget>

class QImage;
class QLabel;
class ThumbnailInfo_wd;

// One 108 x 108 tile of the import dialog: the preview with its overlay.
class Thumbnail_wd : public QWidget
{
    Q_OBJECT
public:
    explicit Thumbnail_wd(QWidget* parent = nullptr);

    void setIndex(int index);
    int index() const { return m_index; }
    void setInfo(const ThumbnailInfo& info);
    ThumbnailInfo info() const;
    ThumbnailInfo_wd* infoWidget() const { return m_info; }
    void setInfoVisible(bool visible);

signals:
    void sLoadThumbnail(QString path);
    // The image stays the sender's and must live until the slot has run.
    void sLoadThumbnail(QImage* image);

private slots:
    void onLoadThumbnail(QString path);
    void onLoadThumbnail(QImage* image);

private:
    QLabel* m_picture = nullptr;
    ThumbnailInfo_wd* m_info = nullptr;
    // -1 until setIndex gives the tile its place.
    int m_index = -1;
};

#endif // BGREMOVE_THUMBNAIL_WD_H
