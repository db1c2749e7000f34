#include "walkhistory.h"

#include "walkfiles.h"

#include "../downloader/ui/historyrows.h"

bool write_walk_history(const WalkFiles& files, const QString& servicesUrl)
{
    QFile clip(files.clip());
    if (!clip.open(QIODevice::ReadOnly))
        return false;
    const QByteArray video = clip.readAll();
    if (!uitest::insertHistory(1, files.folder() + QStringLiteral("/away/"))
        || !uitest::insertHistory(3, files.folder() + QStringLiteral("/history/"), true, video))
        return false;
    // A page the server did not have then, one whose address held no video,
    // a server that stopped sending, a connection that broke.
    const int codes[] = {404, 10002, 28, 56};
    for (int i = 0; i < 4; ++i) {
        const QString page = QStringLiteral("/www.tiktok.com/@walk/video/%1").arg(7101 + i);
        if (uitest::insertFailedTask(QStringLiteral("walk page %1").arg(7101 + i), servicesUrl + page, codes[i]) <= 0)
            return false;
    }
    return true;
}
