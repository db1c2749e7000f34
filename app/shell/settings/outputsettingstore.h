#ifndef SHELL_OUTPUTSETTINGSTORE_H
#define SHELL_OUTPUTSETTINGSTORE_H

#include <QString>

// Reads and writes shared by the image and video output settings.
namespace OutputSettingStore {

// The stored folder while it exists, else the fallback; the stored text is
// left as it is.
QString folder(const char *key, const QString &fallback);
// The stored folder when one is stored and it no longer exists; else empty.
QString lostFolder(const char *key);
// Empty text is ignored; otherwise stored with "/" separators and a final "/".
void setFolder(const char *key, const QString &folder);
int integer(const char *key);
void setInteger(const char *key, int value);

} // namespace OutputSettingStore

#endif // SHELL_OUTPUTSETTINGSTORE_H
