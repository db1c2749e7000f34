#ifndef TESK_WIDGETS_COMBOVIEW_H
#define TESK_WIDGETS_COMBOVIEW_H

#include "tesk_widgets_global.h"

#include <QListView>

// The list of StdIconDropdown: text left, item icons right of the text.
class TESK_WIDGETS_EXPORT ComboView : public QListView
{
public:
    using QListView::QListView;

protected:
    QStyleOptionViewItem viewOptions() const override;
};

#endif // TESK_WIDGETS_COMBOVIEW_H
