#ifndef SHELL_STORAGEPATH_H
#define SHELL_STORAGEPATH_H

#include <QObject>
#include <QString>

class DataBase;

// The one place that knows the program's folders: application data with its
// hidden sub-folders, the default Pictures and Movies folders, the remembered
// location and output folders, and the language hint file.
class StoragePath : public QObject
{
    Q_OBJECT
public:
    static StoragePath *instance();

    QString appDataPath() const;
    QString cachePath() const;
    QString databaseDir() const;
    QString databasePath() const;
    QString downloadingPath() const;
    QString picturesPath() const;
    QString moviesPath() const;
    QString languageHintFile() const;

    // db: the database being opened when it calls back during its own set-up.
    void setLocation(int id, const QString &path, DataBase *db = nullptr);
    // A database that goes away before the delayed location check.
    void forgetDatabase(DataBase *db);
    int locationId() const { return m_locationId; }
    QString locationPath() const { return m_locationPath; }

    bool isRemoveImageUseSourcePath() const;
    void setRemoveImageUseSourcePath(bool useSource);
    void setRemoveImageUsePath(const QString &folder);
    QString getRemoveImageUsePath(bool announce);
    QString getRemoveVideoUsePath(bool announce);
    QString getAddVideoUsePath(bool announce);

    QString languageCode(const QString &code = QString());

    // How long setLocation waits before it checks the location again.
    void setLocationRecheckDelay(int ms) { m_recheckDelayMs = ms; }

signals:
    void sUseRemoveImageLocation(QString location);
    void sUseRemoveImageSourcePath(bool flag);
    void sUseRemoveVideoLocation(QString location);
    void sUseRemoveVideoSourcePath(bool flag);
    void sUseAddVideoLocation(QString location);
    void sUseAddVideoSourcePath(bool flag);

private:
    StoragePath() = default;

    struct ToolFolder;
    QString rememberedFolder(QString &remembered, const ToolFolder &tool, bool announce);
    void useMoviesAsLocation(DataBase *db);

    int m_locationId = 0;
    QString m_locationPath;
    QString m_removeVideoPath;
    QString m_addVideoPath;
    QString m_removeImagePath;
    int m_recheckDelayMs = 500;
    DataBase *m_database = nullptr;
};

#endif // SHELL_STORAGEPATH_H
