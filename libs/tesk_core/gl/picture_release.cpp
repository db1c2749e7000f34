#include "gl/picture_release.h"

#include <QOpenGLContext>
#include <QThreadPool>

#include <algorithm>

namespace picture_release {
namespace {

// A pool of its own: the shared pool may be full of long work, and a
// context waiting here must not wait for that.
QThreadPool& pool()
{
    static QThreadPool releases;
    return releases;
}

} // namespace

void releaseLater(QVector<QImage> pictures)
{
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), [](const QImage& p) { return p.isNull(); }),
                   pictures.end());
    if (pictures.isEmpty())
        return;
    pool().start([pictures = std::move(pictures)]() mutable { pictures.clear(); });
}

void waitForReleases()
{
    pool().waitForDone();
}

void guardContext(QOpenGLContext* context)
{
    if (!context || context->property("waitsForPictureReleases").toBool())
        return;
    context->setProperty("waitsForPictureReleases", true);
    // Direct: emitted on the destroying thread before the context leaves
    // its share group and the group's caches are freed.
    QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, context, [] { waitForReleases(); },
                     Qt::DirectConnection);
}

} // namespace picture_release
