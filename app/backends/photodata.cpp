/*
 * Registers a pointer type with Qt's meta-type system at run time; repeating the call is harmless.
 */
#include "backends/photodata.h"

void PhotoData::registerMetaType()
{
    qRegisterMetaType<PhotoData*>("PhotoData *");
}
