#ifndef TESKCORE_H
#define TESKCORE_H

#include "tesk_core_global.h"

// The library's marker class: it carries no state or behaviour.
class TESK_CORE_EXPORT Teskcore
{
public:
    Teskcore();
};

#endif // TESKCORE_H
