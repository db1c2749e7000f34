#include "utils.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Serialises writers of the clipboard; a function-local static is created
// thread-safely on first use.
QMutex& clipboard_mutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString md5_file(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

void clipboard_set_text(QString text)
{
    QMutexLocker lock(&clipboard_mutex());
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString clipboard_text()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

namespace {

// An uncompressed resource is used where it lies (it lives as long as the
// program): no copy of a few hundred kilobytes per font. Anything else is read.
QByteArray fontFileData(QFile& file)
{
    const bool resource = file.fileName().startsWith(QLatin1Char(':'));
    if (resource) {
        if (const uchar* data = file.map(0, file.size()))
            return QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(file.size()));
    }
    return file.readAll();
}

} // namespace

QString loadFontFamilyFromFiles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[loadFontFamilyFromFiles] Open font file error" << path;
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(fontFileData(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    file.close();
    return families.isEmpty() ? QString() : families.first();
}
