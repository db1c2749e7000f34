#ifndef PICTUREMILL_H
#define PICTUREMILL_H

#include "backends/cfullsegdata.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QVector>

// Decodes the masks of a full segmentation and shrinks them to a tenth, on a
// thread of its own; the images come back once through processingFinished.
class Picturemill : public QObject
{
    Q_OBJECT
public:
    Picturemill();

    // The list type crosses threads in a queued signal.
    static void registerMetaTypes();

    // The unique regions of the segmentation, in their order; set before the thread starts.
    void setRegions(const QVector<CFullSegData::RegionPtr>& regions) { m_regions = regions; }
    QVector<CFullSegData::RegionPtr> regions() const { return m_regions; }

signals:
    void processingFinished(QVector<QSharedPointer<QImage> > images);

public slots:
    void processImages();

private:
    QVector<CFullSegData::RegionPtr> m_regions;
};

Q_DECLARE_METATYPE(QVector<QSharedPointer<QImage>>)

#endif // PICTUREMILL_H
