/*
 * Hands out the program's folders and remembers the ones in use. Fixed folders are worked out on
 * each call, while the location and the three tool folders are held in members and backed by the
 * settings database. Each tool getter describes its keys, default and signals in a ToolFolder and
 * leaves the search to rememberedFolder. A database passed to setLocation must be reported to
 * forgetDatabase if it goes away before the delayed check, which still uses its pointer.
 */
#include "shell/settings/storagepath.h"

#include "shell/settings/database.h"
#include "settings/datafolders.h"

#include "utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

namespace {

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

struct Language
{
    const char *hintName;
    QLocale::Language system;
    const char *code;
};

// English has an empty code, so languageCode gives empty text both for an English system and for a
// system language not listed here.
const Language kLanguages[] = {
    {"English", QLocale::English, ""},     {"Italian", QLocale::Italian, "it"},
    {"German", QLocale::German, "de"},     {"French", QLocale::French, "fr"},
    {"Polish", QLocale::Polish, "pl"},     {"Portuguese", QLocale::Portuguese, "pt"},
    {"Swedish", QLocale::Swedish, "sv"},   {"Spanish", QLocale::Spanish, "es"},
    {"Netherlands", QLocale::Dutch, "nl"}, {"Japanese", QLocale::Japanese, "ja"},
};

} // namespace

// What sets one tool's output folder apart from another's. The member pointers name signals, so
// that rememberedFolder can emit the pair belonging to the tool.
struct StoragePath::ToolFolder
{
    const char *pathKey;
    const char *customKey;
    QString defaultFolder;
    void (StoragePath::*location)(QString);
    void (StoragePath::*sourcePath)(bool);
};

StoragePath *StoragePath::instance()
{
    static StoragePath paths;
    return &paths;
}

QString StoragePath::appDataPath() const
{
    return data_folders::appData();
}

QString StoragePath::cachePath() const
{
    return data_folders::cache();
}

QString StoragePath::databaseDir() const
{
    return data_folders::hidden(QStringLiteral("dd03a29b/257bd3/ef764b/"));
}

QString StoragePath::databasePath() const
{
    return databaseDir() + QStringLiteral(".tesk.db");
}

QString StoragePath::downloadingPath() const
{
    return data_folders::hidden(QStringLiteral("5a869/58bb80/downloading/"));
}

QString StoragePath::picturesPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString StoragePath::moviesPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

QString StoragePath::languageHintFile() const
{
    // Joined without a slash, so the file lies beside the Movies folder and not in it:
    // "/home/u/Movies" gives "/home/u/Movies.lan".
    return moviesPath() + QStringLiteral(".lan");
}

void StoragePath::useMoviesAsLocation(DataBase *db)
{
    m_locationPath = moviesPath();
    // A database passed in is preferred to instance(), as it may still be in its own set-up.
    m_locationId = (db ? db : DataBase::instance())->setCurrentLocation(m_locationPath);
}

void StoragePath::setLocation(int id, const QString &path, DataBase *db)
{
    m_locationId = id;
    m_locationPath = path;
    if (!folderExists(m_locationPath))
        useMoviesAsLocation(db);
    // A missing path is not created: Movies has taken its place by now, and that folder may itself
    // still have to be made.
    check_and_makedir(m_locationPath);
    downloadingPath();

    // The folder can vanish while the program starts; look once more.
    m_database = db;
    // The timer reads m_database instead of capturing db, so forgetDatabase can clear it in the
    // meantime; with null, useMoviesAsLocation turns to instance().
    QTimer::singleShot(m_recheckDelayMs, this, [this] {
        if (!folderExists(m_locationPath))
            useMoviesAsLocation(m_database);
    });
}

void StoragePath::forgetDatabase(DataBase *db)
{
    // Another database going away leaves the pending check as it is.
    if (m_database == db)
        m_database = nullptr;
}

bool StoragePath::isRemoveImageUseSourcePath() const
{
    // The key asks the opposite of the method: 1 means a custom folder, and anything else, a
    // missing value included, means the source folder.
    return DataBase::instance()->getValue(QStringLiteral("is_remove_image_use_custom_path")).toInt() != 1;
}

void StoragePath::setRemoveImageUseSourcePath(bool useSource)
{
    DataBase::instance()->setValue(QStringLiteral("is_remove_image_use_custom_path"),
                                   useSource ? QStringLiteral("0") : QStringLiteral("1"));
    emit sUseRemoveImageSourcePath(useSource);
}

void StoragePath::setRemoveImageUsePath(const QString &folder)
{
    DataBase::instance()->setValue(QStringLiteral("remove_image_use_path"), folder);
    // The member has to change along with the setting, because rememberedFolder looks at it first
    // and would otherwise go on returning the old folder.
    m_removeImagePath = folder;
    emit sUseRemoveImageLocation(folder);
}

// Tries the member, then the stored setting, then the tool's default. announce matters only while
// the member's folder exists; when the folder has to be looked up again, as on the first call,
// both signals are emitted regardless.
QString StoragePath::rememberedFolder(QString &remembered, const ToolFolder &tool, bool announce)
{
    if (folderExists(remembered)) {
        if (announce)
            emit(this->*tool.location)(remembered);
        return remembered;
    }

    DataBase *db = DataBase::instance();
    const QString stored = db->getValue(QString::fromLatin1(tool.pathKey));
    // A folder chosen in an earlier run is kept while it exists.
    if (folderExists(stored)) {
        remembered = stored;
    } else {
        remembered = tool.defaultFolder;
        // The default is stored only where nothing was. A stored folder that is missing, say on an
        // unplugged drive, stays in the settings and can be picked up by a later run.
        if (stored.isEmpty())
            db->setValue(QString::fromLatin1(tool.pathKey), remembered);
    }
    emit(this->*tool.location)(remembered);
    emit(this->*tool.sourcePath)(db->getValue(QString::fromLatin1(tool.customKey)).toInt() != 1);
    return remembered;
}

QString StoragePath::getRemoveImageUsePath(bool announce)
{
    const ToolFolder tool{"remove_image_use_path", "is_remove_image_use_custom_path", picturesPath(),
                          &StoragePath::sUseRemoveImageLocation, &StoragePath::sUseRemoveImageSourcePath};
    return rememberedFolder(m_removeImagePath, tool, announce);
}

QString StoragePath::getRemoveVideoUsePath(bool announce)
{
    const ToolFolder tool{"remove_video_use_path", "is_remove_video_use_custom_path", moviesPath(),
                          &StoragePath::sUseRemoveVideoLocation, &StoragePath::sUseRemoveVideoSourcePath};
    return rememberedFolder(m_removeVideoPath, tool, announce);
}

QString StoragePath::getAddVideoUsePath(bool announce)
{
    const ToolFolder tool{"add_video_use_path", "is_add_video_use_custom_path", moviesPath(),
                          &StoragePath::sUseAddVideoLocation, &StoragePath::sUseAddVideoSourcePath};
    return rememberedFolder(m_addVideoPath, tool, announce);
}

// Works in both directions: a given code is written to the hint file and returned, while an empty
// one asks for the code from that file or, failing that, from the system language.
QString StoragePath::languageCode(const QString &code)
{
    QFile hint(languageHintFile());
    if (!code.isEmpty()) {
        // Opening comes first in the condition, so "en" still empties the file. The next read then
        // finds an empty line and returns empty text, the code for English.
        if (hint.open(QIODevice::WriteOnly | QIODevice::Truncate) && code != QLatin1String("en"))
            hint.write(code.toUtf8());
        return code;
    }

    if (hint.open(QIODevice::ReadOnly)) {
        QString line = QString::fromUtf8(hint.readLine());
        line.remove(QStringLiteral("\r\n"));
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The file may hold a language name or a code: "German" becomes "de" here, while "de"
        // matches no name and is returned unchanged below.
        for (const Language &lang : kLanguages) {
            if (line == QLatin1String(lang.hintName))
                return QString::fromLatin1(lang.code);
        }
        return line;
    }

    // Reached only when the hint file cannot be opened; an empty file has already given its answer
    // above.
    const QLocale::Language system = QLocale::system().language();
    for (const Language &lang : kLanguages) {
        if (lang.system == system)
            return QString::fromLatin1(lang.code);
    }
    return QString();
}
