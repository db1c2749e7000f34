#ifndef TESK_COMPONENT_DOWNLOADER_SUBTITLE_LANGUAGES_H
#define TESK_COMPONENT_DOWNLOADER_SUBTITLE_LANGUAGES_H

#include "tesk_component_downloader_global.h"

#include <QPair>
#include <QString>
#include <QVector>

// (display name, language code) rows offered for subtitles; row 0 is "None"
// with an empty code, the value stored when no subtitles are wanted.
extern TESK_COMPONENT_DOWNLOADER_EXPORT const QVector<QPair<QString, QString>> subtitle_languages;

#endif // TESK_COMPONENT_DOWNLOADER_SUBTITLE_LANGUAGES_H
