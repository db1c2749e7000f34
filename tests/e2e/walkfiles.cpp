/*
 * Fills one folder with sample pictures and clips and lists their paths for a walk. make() sets
 * the folder first, since the path getters build on it, then makes the subfolders, the pictures,
 * the clips and last the vanishing file. That last step copies photo.jpg, so the pictures have to
 * come before it. The list grows as files are written, and a failed step ends make() at once.
 */
#include "walkfiles.h"

#include "e2e_harness.h"
#include "picture_files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write, as on a full disk, counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A landscape with a subject in the middle, so every tool has something to find.
QImage scene(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(90 + x * 100 / width, 140 + y * 80 / height, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 60, 40));
    painter.setPen(Qt::NoPen);
    // At 640 by 480 the radii are 128 and 120, so the ellipse covers the middle 256 by 240 pixels.
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 5, height / 4);
    painter.setPen(Qt::white);
    painter.drawText(QRect(width - 120, 10, 110, 24), Qt::AlignCenter, QStringLiteral("WATERMARK"));
    return image;
}

} // namespace

bool WalkFiles::make(const QString& folder)
{
    m_folder = folder;
    m_files.clear();
    if (!QDir().mkpath(outputFolder()) || !QDir().mkpath(lockedFolder())) {
        m_error = QStringLiteral("cannot make the folders under %1").arg(folder);
        return false;
    }
    // Read and execute without write: the folder can be entered and listed, but its owner may not
    // create files in it.
    QFile::setPermissions(lockedFolder(), QFile::ReadOwner | QFile::ExeOwner);
    if (!makePictures() || !makeVideos())
        return false;
    // Neither file exists yet: the missing one is listed without being made, the vanishing one is
    // made by the next line.
    m_files << missing() << vanishing();
    return restoreVanishing();
}

bool WalkFiles::makePictures()
{
    const QImage photo = scene(640, 480);
    QImage alpha(400, 300, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(40, 120, 220));
        painter.drawRoundedRect(QRect(100, 60, 200, 180), 30, 30);
    }
    QByteArray corrupt = picture_files::jpegHeader(640, 480);
    // Everything after the first four bytes moves back by 64.
    corrupt.insert(4, QByteArray(64, '\x5a'));
    struct Entry
    {
        const char* name;
        QByteArray bytes;
    };
    const QString photoPath = m_folder + QStringLiteral("/photo.jpg");
    const QString alphaPath = m_folder + QStringLiteral("/alpha.png");
    if (!photo.save(photoPath, "JPEG", 90) || !alpha.save(alphaPath)) {
        m_error = QStringLiteral("cannot write the photos");
        return false;
    }
    const Entry entries[] = {
        {"turned.jpg", picture_files::jpegWithOrientation(scene(480, 360), 6)},
        {"corrupt.jpg", corrupt},
        {"bomb.png", picture_files::pngHeader(60000, 60000)},
    };
    m_files << photoPath << alphaPath;
    for (const Entry& entry : entries) {
        const QString path = m_folder + QLatin1Char('/') + QLatin1String(entry.name);
        if (!writeBytes(path, entry.bytes)) {
            m_error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        m_files << path;
    }
    return true;
}

bool WalkFiles::makeVideos()
{
    const QString clip = this->clip();
    const QString turned = m_folder + QStringLiteral("/turned.mp4");
    const QStringList source{"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=2", "-f", "lavfi", "-i",
                             "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                             "yuv420p", "-c:a", "aac", "-shortest"};
    // The second command reads the clip the first one made and copies its streams without encoding
    // them again.
    if (!e2e::runFfmpeg(source + QStringList{clip})
        || !e2e::runFfmpeg({"-i", clip, "-c", "copy", "-metadata:s:v:0", "rotate=90", turned})) {
        m_error = QStringLiteral("ffmpeg could not make the clips");
        return false;
    }
    m_files << clip << turned;
    return true;
}

bool WalkFiles::restoreVanishing() const
{
    // QFile::copy() does not overwrite, so a leftover file must go first. Removing one that is
    // already gone fails harmlessly.
    QFile::remove(vanishing());
    return QFile::copy(m_folder + QStringLiteral("/photo.jpg"), vanishing());
}
