#ifndef SHELL_LANGUAGES_H
#define SHELL_LANGUAGES_H

#include <QString>
#include <QVector>

// One interface language of the option menu.
struct LanguageEntry
{
    QString name; // shown untranslated, in its own language
    QString file; // translation file under ":/translations"
    QString code; // language code of the file name
};

// The thirteen interface languages in menu order.
const QVector<LanguageEntry> &interface_languages();

// The stored choice when nothing was chosen yet.
inline QString default_language_file() { return QStringLiteral("lanague_en.qm"); }

#endif // SHELL_LANGUAGES_H
