#ifndef CUTOUT_PANELS_PHOTOLISTITEM_H
#define CUTOUT_PANELS_PHOTOLISTITEM_H

#include "backends/photodata.h"

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QWidget>

class QPushButton;
template <typename T>
class QFutureWatcher;

namespace Ui {
class PhotoListItem;
}

// One cell of the photo lists: a rounded thumbnail of a PhotoData record, the
// "Upload" button for the record with id "0", or a spinner while the record
// has no file yet. The thumbnail is decoded and cropped on a worker thread.
// The cell never owns its record.
class PhotoListItem : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoListItem(QWidget* parent = nullptr);
    ~PhotoListItem() override;

    // Null is ignored.
    void setPhotoData(PhotoData* data, QSize size);
    PhotoData* photoData() const { return m_photoData; }
    // Stores the state only; the look is updateSelectedStyle's business.
    void setSelected(bool on) { m_selectedFlag = on; }
    bool isSelected() const { return m_selectedFlag; }
    void updateSelectedStyle(bool on);
    QPushButton* getUploadBtn() const;

    // The thumbnail of a record at size: samples stretched, search results
    // scaled to cover and centre-cropped. Runs on any thread.
    static QImage loadThumbnail(const PhotoData& data, QSize size);
    static void registerMetaType();

signals:
    void selected(PhotoListItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void startThumbnailLoad(QSize size);
    void applyThumbnail(QFutureWatcher<QImage>* watcher, QSize size);
    void setPhotoLook(bool selectedLook);

    Ui::PhotoListItem* ui;
    PhotoData* m_photoData = nullptr;
    bool m_selectedFlag = false;
    qint64 m_lastPressTime = 0;
};

Q_DECLARE_METATYPE(PhotoListItem*)

#endif // CUTOUT_PANELS_PHOTOLISTITEM_H
