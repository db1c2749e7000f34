#ifndef TESK_CORE_TESKTRANSLATORMANAGE_H
#define TESK_CORE_TESKTRANSLATORMANAGE_H

#include "tesk_core_global.h"

#include <QObject>
#include <QString>
#include <vector>

class QTranslator;
class LanguageNotify;

// Loads file (looked up in directory) into a translator the application may
// be using: it is taken out of the application's list first, since another
// thread (a network reply wording an error) may be translating with it, and
// a load drops the texts it held. The caller installs it again when loaded.
TESK_CORE_EXPORT bool load_translator(QTranslator* translator, const QString& file,
                                      const QString& directory = QString());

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
