/*
 * Ties an observer's registration to its lifetime: the default constructor adds it to the manager
 * and the destructor removes it, which does nothing for an unregistered copy.
 */
#include "translation/languagenotify.h"

#include "translation/teskTranslatorManage.h"

LanguageNotify::LanguageNotify()
{
    TeskTranslatorManage::Instance()->addLanguageNotifyWidget(this);
}

// A copy is not registered.
LanguageNotify::LanguageNotify(const LanguageNotify&) {}

LanguageNotify& LanguageNotify::operator=(const LanguageNotify&)
{
    return *this;
}

LanguageNotify::~LanguageNotify()
{
    TeskTranslatorManage::Instance()->removeLanguageNotifyWidget(this);
}
