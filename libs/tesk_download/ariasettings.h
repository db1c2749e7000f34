#ifndef ARIASETTINGS_H
#define ARIASETTINGS_H

#include "tesk_download_global.h"

#include <string>

// Settings shared by the engine loader and the call slots of one process.
namespace AriaSettings {

// The engine's JSON-RPC port on the loopback interface: 6800, or the
// VANTORIX_ARIA2_RPC_PORT environment variable when it holds a valid port.
TESK_DOWNLOAD_EXPORT int rpcPort();

// Secret the engine is started with and every call sends as "token:<secret>".
// Random per process unless set; set it before the engine starts.
TESK_DOWNLOAD_EXPORT std::string rpcSecret();
// An empty secret is refused (returns false) and the current one kept.
TESK_DOWNLOAD_EXPORT bool setRpcSecret(const std::string &secret);

// Upper bound of one JSON-RPC call in milliseconds (connection included).
TESK_DOWNLOAD_EXPORT long callTimeoutMs();
// Values below 1 are refused (returns false).
TESK_DOWNLOAD_EXPORT bool setCallTimeoutMs(long ms);

} // namespace AriaSettings

#endif // ARIASETTINGS_H
