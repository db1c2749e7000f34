#ifndef TESK_WIDGETS_COMBOBOXDELEGATE_H
#define TESK_WIDGETS_COMBOBOXDELEGATE_H

#include <QStyledItemDelegate>

// Rows of the e-mail domain proposals: 24 pixels high.
class ComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // TESK_WIDGETS_COMBOBOXDELEGATE_H
