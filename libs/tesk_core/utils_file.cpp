/*
 * Answers questions about paths, reads text files and builds file names that fit the file system's
 * limit. The two name builders measure the fixed tail first and cut the rest of the name to the
 * bytes left over; generate_not_duplication_filename repeats numbered_filename until a name is
 * free, without creating the file. The free-space check asks a replaceable probe, or the real
 * volume when none is set.
 */
#include "utils.h"

#include "volume_space.h"
#include "platform/file_name_limit.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTextStream>

#include <atomic>

namespace {

// An export needs at least this many bytes free on the target volume.
const qint64 kMinimumFreeBytes = 100000000;
const int kMaxPathNameLength = 128;

// Null means the real volume is asked. Atomic, because one thread may swap the probe while another
// runs a check.
std::atomic<VolumeSpaceProbe> g_volumeProbe{nullptr};

// name shortened by whole characters until its encoded form fits in bytes;
// one character is kept, so a name never vanishes.
QString name_cut_to_bytes(QString name, int bytes)
{
    // Every character takes at least one byte.
    if (bytes > 0 && name.size() > bytes) {
        // A cut between two surrogates would leave half a character. With room for 5 and a pair
        // starting at the fifth unit, 4 units stay; with room for 1, the whole pair stays.
        const bool splitsPair = name.at(bytes - 1).isHighSurrogate();
        name.truncate(splitsPair ? (bytes > 1 ? bytes - 1 : bytes + 1) : bytes);
    }
    // The first cut counted units, this one counts encoded bytes: five characters of two bytes
    // each take 10, so a limit of 7 leaves three.
    while (name.size() > 1 && QFile::encodeName(name).size() > bytes) {
        const bool pair = name.at(name.size() - 1).isLowSurrogate()
                          && name.at(name.size() - 2).isHighSurrogate();
        name.chop(pair ? 2 : 1);
    }
    return name;
}

} // namespace

VolumeSpace volume_space(const QString& dir)
{
    const QStorageInfo storage(dir);
    VolumeSpace space;
    space.valid = storage.isValid();
    space.bytesTotal = storage.bytesTotal();
    space.bytesAvailable = storage.bytesAvailable();
    space.displayName = storage.displayName();
    return space;
}

// Returns the probe it replaces, so a caller can put that one back later; passing null returns to
// the real volume.
VolumeSpaceProbe set_volume_space_probe(VolumeSpaceProbe probe)
{
    return g_volumeProbe.exchange(probe);
}

bool file_exists(QString path)
{
    return QFile::exists(path);
}

bool dir_exists(const QString& path)
{
    return QDir().exists(path);
}

QString file_dir(QString path)
{
    return QFileInfo(path).path();
}

QString file_seperator()
{
    return QString(QDir::separator());
}

int file_text(QString path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    in.seek(0);
    QString joined;
    // readLine drops the line end and nothing takes its place: the lines "ab" and "cd" become
    // "abcd".
    while (!in.atEnd())
        joined += in.readLine();
    file.close();
    // With a null text the call still tells whether the file opens.
    if (text)
        *text = joined;
    return 0;
}

// Creates missing parents too. The path comes back whether or not the folder could be made, so the
// result is no sign of success.
QString check_and_makedir(const QString& path)
{
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QString check_and_makedir_with_subdir(const QString& dir, const QString& subdir)
{
    return check_and_makedir(dir + subdir);
}

QString format_dir_path(QString path)
{
    // An empty path stays empty; a slash added to it would name the root.
    if (path.isEmpty())
        return path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString format_windows_dir_path(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString format_path_name_string(QString text)
{
    QString result = text.simplified();
    // Runs after simplified(), so the spaces put in here are not collapsed: "a: b" becomes "a",
    // two spaces, "b".
    for (const QChar c : QStringLiteral("\\/:*?\"<>|'%_#"))
        result.replace(c, QLatin1Char(' '));
    if (result.size() > kMaxPathNameLength)
        result.truncate(kMaxPathNameLength);
    return result;
}

QString numbered_filename(const QString& path, int n)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString name = info.baseName();
    // A name such as ".mp4" has nothing before its first dot and becomes "unknown.mp4".
    if (name.isEmpty())
        name = QStringLiteral("unknown");
    // The counter goes before the first dot: clip.final.mp4 -> clip(1).final.mp4.
    const QString counter = n > 0 ? QStringLiteral("(%1)").arg(n) : QString();
    const QString tail = counter + QLatin1Char('.') + info.completeSuffix();
    // A long name loses the end of its stem, never its counter or suffix.
    const int room = platform::file_name_limit_bytes(folder) - QFile::encodeName(tail).size();
    // With a limit of 255 bytes and the tail "(12).mp4" taking 8, the stem may use 247.
    return folder + QLatin1Char('/') + name_cut_to_bytes(name, room) + tail;
}

QString side_filename(const QString& path, const QString& tag, int n)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QString tail = QLatin1Char('.') + tag;
    if (n > 0)
        tail += QString::number(n);
    // Only the last suffix is repeated: archive.tar.gz with the tag "part" gives
    // .archive.tar.gz.part.gz.
    if (!info.suffix().isEmpty())
        tail += QLatin1Char('.') + info.suffix();
    const int room = platform::file_name_limit_bytes(folder) - QFile::encodeName(tail).size();
    // The leading dot is added before the cut, which works from the end, so the dot survives even
    // the shortest cut.
    return folder + QLatin1Char('/') + name_cut_to_bytes(QLatin1Char('.') + info.fileName(), room) + tail;
}

QString generate_not_duplication_filename(const QString& path)
{
    // A link counts as taken even when it leads nowhere: writing at its name
    // would write wherever it leads.
    auto taken = [](const QString& candidate) {
        const QFileInfo info(candidate);
        return info.exists() || info.isSymLink();
    };
    // Number 0 means no counter. With clip.mp4 and clip(1).mp4 taken, the loop stops at
    // clip(2).mp4.
    QString candidate = numbered_filename(path, 0);
    for (int i = 1; taken(candidate); ++i)
        candidate = numbered_filename(path, i);
    return candidate;
}

bool check_disk_has_free_space(const QString& path)
{
    // The path names the file to be written, so its folder is asked about: /videos/clip.mp4 checks
    // /videos.
    const QString dir = QFileInfo(path).absoluteDir().absolutePath();
    // Loaded once, so the null test and the call see the same pointer even if the probe is swapped
    // in between.
    const VolumeSpaceProbe probe = g_volumeProbe.load();
    const VolumeSpace space = probe ? probe(dir) : volume_space(dir);
    qDebug() << "[check_disk_has_free_space]" << space.bytesTotal << "bytes total" << space.bytesAvailable
             << "bytes available on" << space.displayName;
    // A volume that cannot be read does not block the export.
    return !space.valid || space.bytesAvailable >= kMinimumFreeBytes;
}

QString system_picture_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
