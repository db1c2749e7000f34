/*
 * Fills combo boxes with rows that pair a shown text with a value kept as item data, and selects
 * rows by that value. Fill a box before calling select() on it, as the search runs over the rows
 * already there.
 */
#include "ui/downloadchoices.h"

#include "engine/subtitle_languages.h"

#include <QComboBox>
#include <QListView>

namespace DownloadChoices {

// A const array is normally local to its file; the extern declaration in the included header is
// what lets other files link to it.
const char kListSheet[] = "background: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 4px;";

void fillFormats(QComboBox *box)
{
    box->addItem(QStringLiteral("MP4 · Video"), QStringLiteral("mp4"));
    box->addItem(QStringLiteral("MP3 · Audio"), QStringLiteral("mp3"));
}

void fillVideoQualities(QComboBox *box)
{
    // "Best" has its own value, twice the 4320 of "8K", so select() can tell the two rows apart.
    const QList<QPair<QString, int>> rows{{QStringLiteral("Best"), 8640},      {QStringLiteral("8K"), 4320},
                                          {QStringLiteral("4K"), 2160},        {QStringLiteral("2K"), 1440},
                                          {QStringLiteral("1080p (HD)"), 1080}, {QStringLiteral("720p (HD)"), 720},
                                          {QStringLiteral("480p"), 480},       {QStringLiteral("360p"), 360},
                                          {QStringLiteral("240p"), 240}};
    for (const auto &row : rows)
        box->addItem(row.first, row.second);
}

void fillAudioQualities(QComboBox *box)
{
    const QList<QPair<QString, int>> rows{{QStringLiteral("Best Quality"), 512},
                                          {QStringLiteral("High"), 256},
                                          {QStringLiteral("Medium"), 192},
                                          {QStringLiteral("Low"), 128}};
    for (const auto &row : rows)
        box->addItem(row.first, row.second);
}

void fillSubtitleLanguages(QComboBox *box)
{
    for (const auto &language : subtitle_languages)
        box->addItem(language.first, language.second);
}

void select(QComboBox *box, const QVariant &value)
{
    // In the audio list 192 is found at row 2, while 320 gives -1 and so selects row 0, "Best
    // Quality".
    const int row = box->findData(value);
    box->setCurrentIndex(row >= 0 ? row : 0);
}

void usePlainPopup(QComboBox *box, QWidget *dialog)
{
    box->setView(new QListView(dialog));
}

} // namespace DownloadChoices
