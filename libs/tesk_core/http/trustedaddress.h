#ifndef TESK_CORE_TRUSTEDADDRESS_H
#define TESK_CORE_TRUSTEDADDRESS_H

#include "tesk_core_global.h"

class QUrl;

// Whether an address may carry accounts, passwords or what decides an
// install: https anywhere, plain http only to this machine (the local
// services stand in for the web ones there).
TESK_CORE_EXPORT bool is_https_or_local(const QUrl& url);

#endif // TESK_CORE_TRUSTEDADDRESS_H
