#include "engine/teskmobileutil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

Teskmobileutil *Teskmobileutil::SteskmobileutilIns = nullptr;

namespace {

template <typename Fn>
void resolveInto(QLibrary &library, const char *name, Fn &target)
{
    target = reinterpret_cast<Fn>(library.resolve(name));
    if (!target)
        qWarning("[Teskmobileutil] entry point missing: %s", name);
}

} // namespace

Teskmobileutil::Teskmobileutil(QObject *parent)
    : Teskmobileutil(defaultLibraryFile(), parent)
{
}

Teskmobileutil::Teskmobileutil(const QString &libraryFile, QObject *parent)
    : QObject(parent)
{
    SteskmobileutilIns = this;
    loadLibrary(libraryFile);
}

// The library stays loaded and the instance pointer stays set: the
// library's threads may still call back until the process ends.
Teskmobileutil::~Teskmobileutil() = default;

Teskmobileutil *Teskmobileutil::Instance()
{
    return SteskmobileutilIns;
}

QString Teskmobileutil::defaultLibraryFile()
{
    // Only the program's own folder: a library picked up from the working
    // directory could be anybody's code.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return dir + QStringLiteral("/libteskmobileutil.so");
}

void Teskmobileutil::loadLibrary(const QString &libraryFile)
{
    if (!QFileInfo::exists(libraryFile)) {
        qInfo() << "[Teskmobileutil] no library at" << libraryFile;
        return;
    }
    m_library.setFileName(libraryFile);
    if (!m_library.load()) {
        qWarning() << "[Teskmobileutil] cannot load" << libraryFile << m_library.errorString();
        return;
    }
    resolveInto(m_library, "checkUpdateYoutbueDl", m_checkUpdateYoutbueDl);
    resolveInto(m_library, "setProxyServer", m_setProxyServer);
    resolveInto(m_library, "terminationAll", m_terminationAll);
}

void Teskmobileutil::CheckUpdateYoutbueDl(const QString &param)
{
    if (m_checkUpdateYoutbueDl)
        m_checkUpdateYoutbueDl(param.toLocal8Bit().constData());
}

void Teskmobileutil::SetProxyServer(const QString &server, const QString &credentials)
{
    if (m_setProxyServer)
        m_setProxyServer(server.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

void Teskmobileutil::TerminationAll()
{
    if (m_terminationAll)
        m_terminationAll();
}
