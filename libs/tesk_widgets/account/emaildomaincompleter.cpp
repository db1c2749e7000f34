/*
 * Offers complete addresses in a popup when the text gains an "@", and clears the offers when the
 * text has none. onTextChanged recognises that moment by comparing the new text with m_lastText,
 * so it has to be told of each change of the field.
 */
#include "emaildomaincompleter.h"

#include "comboboxdelegate.h"

#include <QAbstractItemView>
#include <QStringListModel>

namespace {

const char kPopupStyle[] =
    "QAbstractItemView{border: 1px solid #E9E9E8;border-radius: 4px; background-color:#FFFFFF; outline:0px;  "
    "color:#5C5C5C;font-size: 14px;font-weight: 400;line-height:18px;selection-color:#5C5C5C;\t}"
    "QAbstractItemView::item:hover{background-color:#f7f7f7;}"
    "QAbstractItemView::item:selected{background-color:#f7f7f7;}";

} // namespace

EmailDomainCompleter::EmailDomainCompleter(QObject* parent)
    : QCompleter(parent)
{
    setMaxVisibleItems(5);
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);
    setModel(new QStringListModel(this));
    QAbstractItemView* view = popup();
    // A view does not take ownership of its delegate, so the view is made its parent.
    view->setItemDelegate(new ComboBoxDelegate(view));
    view->setStyleSheet(QString::fromLatin1(kPopupStyle));
    view->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    view->clearMask();
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QStringList EmailDomainCompleter::domains()
{
    return {QStringLiteral("gmail.com"), QStringLiteral("yahoo.com"), QStringLiteral("outlook.com"),
            QStringLiteral("hotmail.com")};
}

void EmailDomainCompleter::onTextChanged(QString text)
{
    auto* list = qobject_cast<QStringListModel*>(model());
    if (!list) {
        list = new QStringListModel(this);
        setModel(list);
    }
    const bool hasAt = text.contains(QLatin1Char('@'));
    // Going from "ann" to "ann@" builds the list; going on to "ann@g" leaves it as it is.
    if (hasAt && !m_lastText.contains(QLatin1Char('@'))) {
        const QString name = text.left(text.indexOf(QLatin1Char('@')) + 1);
        QStringList proposals;
        for (const QString& domain : domains())
            proposals << name + domain;
        list->setStringList(proposals);
        setCompletionPrefix(text);
        complete();
    } else if (!hasAt) {
        list->setStringList({});
        popup()->hide();
    }
    m_lastText = text;
}
