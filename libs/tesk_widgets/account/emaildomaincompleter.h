#ifndef TESK_WIDGETS_EMAILDOMAINCOMPLETER_H
#define TESK_WIDGETS_EMAILDOMAINCOMPLETER_H

#include "tesk_widgets_global.h"

#include <QCompleter>
#include <QString>
#include <QStringList>

// Once an "@" is typed, proposes the name before it with the common webmail
// domains.
class TESK_WIDGETS_EXPORT EmailDomainCompleter : public QCompleter
{
    Q_OBJECT
public:
    explicit EmailDomainCompleter(QObject* parent = nullptr);

    static QStringList domains();

public slots:
    void onTextChanged(QString text);

private:
    QString m_lastText;
};

#endif // TESK_WIDGETS_EMAILDOMAINCOMPLETER_H
