#ifndef SHELL_SINGLEINSTANCE_H
#define SHELL_SINGLEINSTANCE_H

#include <QString>

class QSharedMemory;

// The name the one-byte block that lets a single instance run is keyed on.
extern const char kSingleInstanceKey[];

// The block's key for a user: the name and the user id, so each user of a
// machine runs one instance of their own and no user can block another.
QString single_instance_key(uint userId);
QString single_instance_key();

// The line a second start prints before it ends.
extern const char kAlreadyRunningMessage[];

// 'c': the running instance answered every request; 'o': a later start asks
// it to come to the front.
constexpr char kInstanceAnswered = 'c';
constexpr char kInstanceAsked = 'o';

// For the first instance of this key and temporary folder (held by a lock
// on a file named after the key, which goes with the block): creates the
// block, writes 'c' and returns true. When another instance holds the lock,
// asks it to come to the front (writes 'o' into its block) and returns
// false, also when its block cannot be reached. A block left behind by an
// instance that died is taken over; one of another folder or user that
// happens to get the same system key is left alone.
bool check_single_instance(QSharedMemory *&memory);

// After check_single_instance said no: empty when another instance runs,
// else the line that says why the block could not be made (an unwritable
// temporary folder, for one).
QString single_instance_failure(const QSharedMemory *memory);

#endif // SHELL_SINGLEINSTANCE_H
