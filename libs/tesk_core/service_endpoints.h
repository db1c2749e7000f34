#ifndef TESK_CORE_SERVICE_ENDPOINTS_H
#define TESK_CORE_SERVICE_ENDPOINTS_H

// Base addresses of the web services the program talks to. Each one can be
// redirected with an environment variable VANTORIX_<SERVICE>_URL (used by the
// tests and by run.sh to point everything at the local vantorix-services).

#include "tesk_core_global.h"

#include <QList>
#include <QString>

enum class TeskService {
    Analytics,   // usage-report collector
    Backend,     // provider keys, error records
    Feedback,    // feedback posts (same host as Backend, own port)
    Bria,        // cut-out and eraser
    DeepAI,      // cut-out
    Inpaint,     // self-hosted inpainting server
    ImageSearch, // photo search
    Account,     // sign-in, sign-up, password
    Update,      // update description and installer
    Website,     // web pages opened in the browser
};

// Base address without a trailing "/": the environment override when set and
// not blank, otherwise the built-in default.
TESK_CORE_EXPORT QString service_base_url(TeskService service);

// The built-in default, ignoring the environment.
TESK_CORE_EXPORT QString service_default_url(TeskService service);

// "VANTORIX_<SERVICE>_URL" for the service.
TESK_CORE_EXPORT QString service_url_variable(TeskService service);

// Every service, in declaration order.
TESK_CORE_EXPORT QList<TeskService> all_services();

#endif // TESK_CORE_SERVICE_ENDPOINTS_H
