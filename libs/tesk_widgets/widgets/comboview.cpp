/*
 * Starts from the stock list options and changes only where a row's text and icon sit.
 */
#include "comboview.h"

QStyleOptionViewItem ComboView::viewOptions() const
{
    QStyleOptionViewItem option = QListView::viewOptions();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Right;
    option.decorationAlignment = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter;
    return option;
}
