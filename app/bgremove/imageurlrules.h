#ifndef BGREMOVE_IMAGEURLRULES_H
#define BGREMOVE_IMAGEURLRULES_H

#include <QByteArray>
#include <QString>

// Rules for an image address pasted on the cut-out start screen; no network.

// How many web addresses the text holds.
int count_image_url_matches(const QString& text);
// The whole text (blanks around it aside) is one http or https address with a host.
bool is_fetchable_image_url(const QString& text);
// The part after "image/" of a Content-Type such as "image/webp"; empty otherwise.
QString content_type_image_suffix(const QByteArray& contentType);
// suffix when it is 1 to 5 letters or digits, else "jpeg", so no name from a
// server can leave the target folder.
QString safe_image_suffix(const QString& suffix);
// The folder downloaded images go to: Pictures, else the cache, with a "/".
QString downloaded_image_folder();
// <folder><lower-case MD5 hex of the text>.<safe suffix>
QString downloaded_image_path(const QString& folder, const QString& urlText, const QString& suffix);

#endif // BGREMOVE_IMAGEURLRULES_H
