#ifndef TESK_CORE_TESKTRANSLATORMANAGE_H
#define TESK_CORE_TESKTRANSLATORMANAGE_H

#include "tesk_core_global.h"

#include <QObject>
#include <QString>
#include <vector>

class QTranslator;
class LanguageNotify;

// Loads the libraries' translations for a language and tells the observers.
class TESK_CORE_EXPORT TeskTranslatorManage : public QObject
{
    Q_OBJECT
public:
    static TeskTranslatorManage* Instance();

    void changeLanguage(const QString& language);

    static TeskTranslatorManage* m_instance;

private:
    explicit TeskTranslatorManage(QObject* parent = nullptr);
    ~TeskTranslatorManage() override;

    friend class LanguageNotify;
    void addLanguageNotifyWidget(LanguageNotify* observer);
    void removeLanguageNotifyWidget(LanguageNotify* observer);
    void notify();

    void loadInto(QTranslator*& translator, const QString& resource);
    void loadQtTranslation(const QString& code);

    QTranslator* m_widgetsTranslator = nullptr;
    QTranslator* m_downloaderTranslator = nullptr;
    QTranslator* m_bareTranslator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    std::vector<LanguageNotify*> m_observers;
    QString m_language;
};

#endif // TESK_CORE_TESKTRANSLATORMANAGE_H
