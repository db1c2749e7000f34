#ifndef TESK_CORE_MINIDUMP_H
#define TESK_CORE_MINIDUMP_H

#include "tesk_core_global.h"

#include <QString>

// Writes a crash report into the "dmp" folder of the program's data folder
// when the process dies of a fatal signal, and tells the user where it is.
class TESK_CORE_EXPORT MiniDump
{
public:
    static void setAppName(const QString& name);
    static void setAppVersion(const QString& version);
    static void EnableAutoDump();
    // Where the reports go: "dmp" in the application's data folder.
    static QString reportFolder();
    // What the user is told about a crash whose report is at path.
    static QString crashMessage(const QString& path);

    static QString m_appName;
    static QString m_appVertion;

private:
    MiniDump();
    ~MiniDump();
    MiniDump& operator=(const MiniDump&);

    static bool ApplicationCrashHandler();
    static void CreateDumpFile(const char* path, int sig, const void* address);
};

#endif // TESK_CORE_MINIDUMP_H
