#include "translation/teskTranslatorManage.h"

#include "translation/languagenotify.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <mutex>

TeskTranslatorManage* TeskTranslatorManage::m_instance = nullptr;

bool load_translator(QTranslator* translator, const QString& file, const QString& directory)
{
    // The removal waits for every lookup under way in other threads.
    QCoreApplication::removeTranslator(translator);
    return translator->load(file, directory);
}

TeskTranslatorManage* TeskTranslatorManage::Instance()
{
    static std::once_flag once;
    std::call_once(once, [] { m_instance = new TeskTranslatorManage; });
    return m_instance;
}

TeskTranslatorManage::TeskTranslatorManage(QObject* parent)
    : QObject(parent)
{
}

TeskTranslatorManage::~TeskTranslatorManage() = default;

void TeskTranslatorManage::changeLanguage(const QString& language)
{
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    loadInto(m_widgetsTranslator, QStringLiteral(":/ts/tesk_widgets_%1.qm").arg(code));
    loadInto(m_downloaderTranslator, QStringLiteral(":/ts/tesk_component_downloader_%1.qm").arg(code));
    loadInto(m_bareTranslator, QStringLiteral(":/ts/%1.qm").arg(code));
    loadQtTranslation(code);
    m_language = code;
    notify();
}

void TeskTranslatorManage::loadInto(QTranslator*& translator, const QString& resource)
{
    if (!translator)
        translator = new QTranslator(this);
    // Qt's default search drops "_region" when the exact file is missing (zh_CN -> zh).
    if (load_translator(translator, resource))
        QCoreApplication::installTranslator(translator);
}

// Qt's own texts (file chooser, colour picker, standard buttons) from the
// system's Qt translations, so those dialogs speak the chosen language too.
void TeskTranslatorManage::loadQtTranslation(const QString& code)
{
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(this);
    // The program's Portuguese is Brazilian, the only Portuguese qtbase file.
    const QString qtCode = code == QLatin1String("pt") ? QStringLiteral("pt_BR") : code;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Some languages (Swedish) come only as the older single "qt_" catalogue.
    const bool loaded = load_translator(m_qtTranslator, QStringLiteral("qtbase_") + qtCode, folder)
                        || load_translator(m_qtTranslator, QStringLiteral("qt_") + qtCode, folder);
    if (loaded)
        QCoreApplication::installTranslator(m_qtTranslator);
}

void TeskTranslatorManage::addLanguageNotifyWidget(LanguageNotify* observer)
{
    m_observers.push_back(observer);
}

void TeskTranslatorManage::removeLanguageNotifyWidget(LanguageNotify* observer)
{
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end())
        m_observers.erase(it);
}

void TeskTranslatorManage::notify()
{
    // Copy: an observer may unregister another while it is being told.
    const std::vector<LanguageNotify*> observers = m_observers;
    for (LanguageNotify* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->onLanguageChangedNotify();
    }
}
