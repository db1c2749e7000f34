/*
 * Defines the marker class's constructor inside the library, which exports it.
 */
#include "teskcore.h"

Teskcore::Teskcore() = default;
