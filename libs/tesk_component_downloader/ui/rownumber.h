#ifndef TESK_COMPONENT_DOWNLOADER_ROWNUMBER_H
#define TESK_COMPONENT_DOWNLOADER_ROWNUMBER_H

#include "tesk_component_downloader_global.h"

#include <QString>

class QLabel;

// The number of a list row: two digits at least ("01").
TESK_COMPONENT_DOWNLOADER_EXPORT QString row_number_text(int number);
// Digits of the widest number a list of count rows shows.
TESK_COMPONENT_DOWNLOADER_EXPORT int row_number_digits(int count);
// Gives a row's number label the width of digits digits, so every row of a
// list keeps its picture and title in one column whatever its number.
TESK_COMPONENT_DOWNLOADER_EXPORT void fit_row_number(QLabel *label, int digits);

#endif // TESK_COMPONENT_DOWNLOADER_ROWNUMBER_H
