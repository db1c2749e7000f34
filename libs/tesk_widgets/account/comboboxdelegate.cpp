/*
 * Fixes the row height at 24 pixels and keeps the base class's width.
 */
#include "comboboxdelegate.h"

QSize ComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(24);
    return size;
}
