#ifndef SERVICES_ACCOUNT_SERVICE_H
#define SERVICES_ACCOUNT_SERVICE_H

#include <QString>

class ServiceServer;

// The account service: e-mail status, login, sign-up, the forgotten-password
// mail with its reset link, and the password change. databasePath is the
// SQLite file of the accounts (":memory:" for none on disk).
bool registerAccountService(ServiceServer& server, const QString& databasePath);

#endif // SERVICES_ACCOUNT_SERVICE_H
