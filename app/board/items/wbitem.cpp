/*
 * Defines the destructor in one place outside the header.
 */
#include "board/items/wbitem.h"

WbItem::~WbItem() = default;
