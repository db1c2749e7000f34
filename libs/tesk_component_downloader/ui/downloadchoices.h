#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADCHOICES_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADCHOICES_H

#include "tesk_component_downloader_global.h"

#include <QVariant>

class QComboBox;

// The format and quality lists of the batch and one-click dialogs (texts are
// shown as they stand; the item data is the value handed to the pipeline).
namespace DownloadChoices {
TESK_COMPONENT_DOWNLOADER_EXPORT void fillFormats(QComboBox *box);
TESK_COMPONENT_DOWNLOADER_EXPORT void fillVideoQualities(QComboBox *box);
TESK_COMPONENT_DOWNLOADER_EXPORT void fillAudioQualities(QComboBox *box);
TESK_COMPONENT_DOWNLOADER_EXPORT void fillSubtitleLanguages(QComboBox *box);
// Selects the row holding value; a value in no row leaves row 0.
TESK_COMPONENT_DOWNLOADER_EXPORT void select(QComboBox *box, const QVariant &value);
// A plain list view as the popup, the dialog its parent.
TESK_COMPONENT_DOWNLOADER_EXPORT void usePlainPopup(QComboBox *box, QWidget *dialog);
TESK_COMPONENT_DOWNLOADER_EXPORT extern const char kListSheet[];
} // namespace DownloadChoices

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADCHOICES_H
