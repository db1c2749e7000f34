/*
 * Supplies the fixed list of interface languages, each with its display name, translation file and
 * language code.
 */
#include "shell/settings/languages.h"

const QVector<LanguageEntry> &interface_languages()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. Each name is written in its own language and needs no translation. The two
    // Chinese entries need the region in their code, zh_CN and zh_TW, to stay apart.
    static const QVector<LanguageEntry> languages = {
        {QStringLiteral("English"), QStringLiteral("lanague_en.qm"), QStringLiteral("en")},
        {QStringLiteral("Deutsch"), QStringLiteral("lanague_de.qm"), QStringLiteral("de")},
        {QStringLiteral("Français"), QStringLiteral("lanague_fr.qm"), QStringLiteral("fr")},
        {QStringLiteral("Español"), QStringLiteral("lanague_es.qm"), QStringLiteral("es")},
        {QStringLiteral("Svenska"), QStringLiteral("lanague_sv.qm"), QStringLiteral("sv")},
        {QStringLiteral("Nederlands"), QStringLiteral("lanague_nl.qm"), QStringLiteral("nl")},
        {QStringLiteral("Polski"), QStringLiteral("lanague_pl.qm"), QStringLiteral("pl")},
        {QStringLiteral("Português"), QStringLiteral("lanague_pt.qm"), QStringLiteral("pt")},
        {QStringLiteral("Italiano"), QStringLiteral("lanague_it.qm"), QStringLiteral("it")},
        {QStringLiteral("日本語"), QStringLiteral("lanague_ja.qm"), QStringLiteral("ja")},
        {QStringLiteral("한국어"), QStringLiteral("lanague_ko.qm"), QStringLiteral("ko")},
        {QStringLiteral("中文简体"), QStringLiteral("lanague_zh_CN.qm"), QStringLiteral("zh_CN")},
        {QStringLiteral("中文繁體"), QStringLiteral("lanague_zh_TW.qm"), QStringLiteral("zh_TW")},
    };
    return languages;
}
