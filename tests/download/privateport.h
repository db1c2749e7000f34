#ifndef PRIVATEPORT_H
#define PRIVATEPORT_H

#include <QTcpServer>
#include <QtGlobal>

// Points the engine and the call slots at a free loopback port of their own,
// so runs of these tests in several build trees never meet on port 6800.
inline void usePrivateRpcPort()
{
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost, 0))
        qputenv("VANTORIX_ARIA2_RPC_PORT", QByteArray::number(probe.serverPort()));
}

#endif // PRIVATEPORT_H
