#ifndef TESK_CORE_LANGUAGENOTIFY_H
#define TESK_CORE_LANGUAGENOTIFY_H

#include "tesk_core_global.h"

// Base of objects told directly after each library language change.
class TESK_CORE_EXPORT LanguageNotify
{
public:
    LanguageNotify();
    LanguageNotify(const LanguageNotify& other);
    LanguageNotify& operator=(const LanguageNotify& other);
    virtual ~LanguageNotify();

    virtual void onLanguageChangedNotify() = 0;
};

#endif // TESK_CORE_LANGUAGENOTIFY_H
