#ifndef TESK_COMPONENT_DOWNLOADER_TESKMOBILEUTIL_H
#define TESK_COMPONENT_DOWNLOADER_TESKMOBILEUTIL_H

#include "tesk_component_downloader_global.h"

#include <QLibrary>
#include <QObject>
#include <QString>

// The bridge to the online-video library (libteskmobileutil.so in the program
// folder). One instance, made by the program at start and never deleted.
// Without the library, or without an entry point, the calls do nothing.
class TESK_COMPONENT_DOWNLOADER_EXPORT Teskmobileutil : public QObject
{
    Q_OBJECT
public:
    // Media kind of a parse request; music and video share the filetype bits.
    enum FILE_TYPE {
        FILE_DOWNLOADING_MUSIC = 1,
        FILE_DOWNLOADING_VIDEO = 2,
        FILE_DOWNLOADING_PHOTO = 8,
    };

    explicit Teskmobileutil(QObject *parent = nullptr);
    // Loads the library from the given file (tests, alternative builds).
    explicit Teskmobileutil(const QString &libraryFile, QObject *parent = nullptr);
    ~Teskmobileutil() override;

    // The instance stored by the constructor; null before one exists.
    static Teskmobileutil *Instance();
    static QString defaultLibraryFile();

    bool isLoaded() const { return m_library.isLoaded(); }

    // Lets the library update its helper components.
    void CheckUpdateYoutbueDl(const QString &param);
    void SetProxyServer(const QString &server, const QString &credentials);
    // Ends all of the library's work.
    void TerminationAll();

    static Teskmobileutil *SteskmobileutilIns;

private:
    void loadLibrary(const QString &libraryFile);

    using CheckUpdateYoutbueDlFn = void (*)(const char *);
    using SetProxyServerFn = void (*)(const char *, const char *);
    using TerminationAllFn = void (*)();

    QLibrary m_library;
    CheckUpdateYoutbueDlFn m_checkUpdateYoutbueDl = nullptr;
    SetProxyServerFn m_setProxyServer = nullptr;
    TerminationAllFn m_terminationAll = nullptr;
};

#endif // TESK_COMPONENT_DOWNLOADER_TESKMOBILEUTIL_H
