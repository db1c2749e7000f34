// An earlier run of the program for the restart tests: the downloader's
// pipeline with its data under HOME, downloading one pasted address until
// it is killed. Arguments: the address, the storage folder.
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    new Teskmobileutil(&app);
    DownloaderStoragePath::setStoragePath(arguments.at(2));
    if (add_download_urls({arguments.at(1), 1080, QStringLiteral("mp4"), QString()}) != 3)
        return 1;
    return app.exec();
}
