#ifndef TESTS_E2E_WALKHISTORY_H
#define TESTS_E2E_WALKHISTORY_H

#include <QString>

class WalkFiles;

// What an earlier run leaves in the downloader's history, for walks that
// start in a home that is not new: finished videos (their files on disk, one
// on a drive that is away) and tasks whose last try failed, their pages on
// the local services so a retry may finish. Call before the windows are
// made; false when a row could not be written.
bool write_walk_history(const WalkFiles& files, const QString& servicesUrl);

#endif // TESTS_E2E_WALKHISTORY_H
