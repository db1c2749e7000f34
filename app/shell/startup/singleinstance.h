#ifndef SHELL_SINGLEINSTANCE_H
#define SHELL_SINGLEINSTANCE_H

class QSharedMemory;

// The key of the one-byte block that lets a single instance run.
extern const char kSingleInstanceKey[];

// 'c': the running instance answered every request; 'o': a later start asks
// it to come to the front.
constexpr char kInstanceAnswered = 'c';
constexpr char kInstanceAsked = 'o';

// Creates the block for the first instance (writes 'c', true). When it
// exists, asks the running instance to come forward (writes 'o') and returns
// false, also when the block cannot be reached. A block left behind by an
// instance that died without releasing it is taken over.
bool check_single_instance(QSharedMemory *&memory);

#endif // SHELL_SINGLEINSTANCE_H
