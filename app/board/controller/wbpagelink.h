#ifndef WBPAGELINK_H
#define WBPAGELINK_H

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

// Connections between a board and its page, made by name and only when both
// ends exist, so a page that lacks a slot costs a skipped connection rather
// than a runtime warning.
namespace wbpagelink {

inline bool hasMember(const QObject* object, const char* signature, bool signal)
{
    if (!object)
        return false;
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const QMetaObject* meta = object->metaObject();
    return signal ? meta->indexOfSignal(normalized.constData()) >= 0
                  : meta->indexOfSlot(normalized.constData()) >= 0;
}

inline void link(QObject* sender, const char* signal, QObject* receiver, const char* method,
                 bool methodIsSignal = false)
{
    if (!hasMember(sender, signal, true) || !hasMember(receiver, method, methodIsSignal))
        return;
    const QByteArray s = '2' + QMetaObject::normalizedSignature(signal);
    const QByteArray m = (methodIsSignal ? '2' : '1') + QMetaObject::normalizedSignature(method);
    QObject::connect(sender, s.constData(), receiver, m.constData());
}

inline void unlink(QObject* sender, const char* signal, QObject* receiver, const char* method,
                   bool methodIsSignal = false)
{
    if (!hasMember(sender, signal, true) || !hasMember(receiver, method, methodIsSignal))
        return;
    const QByteArray s = '2' + QMetaObject::normalizedSignature(signal);
    const QByteArray m = (methodIsSignal ? '2' : '1') + QMetaObject::normalizedSignature(method);
    QObject::disconnect(sender, s.constData(), receiver, m.constData());
}

} // namespace wbpagelink

#endif // WBPAGELINK_H
