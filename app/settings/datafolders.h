#ifndef SETTINGS_DATAFOLDERS_H
#define SETTINGS_DATAFOLDERS_H

#include <QString>

// The program's folders under the user's data folder. Every layer uses
// them: the shell's settings (StoragePath) as much as the processing
// back-ends, which sit below the shell. Each call makes a missing folder.
namespace data_folders {

// The application's data folder; ends in "/".
QString appData();
// A folder below the data folder's hidden root, e.g. "cache/".
QString hidden(const QString &relative);
// The cache folder (hidden "cache/"); ends in "/".
QString cache();

} // namespace data_folders

#endif // SETTINGS_DATAFOLDERS_H
