#ifndef BGREMOVE_CUTOUTEVENTS_H
#define BGREMOVE_CUTOUTEVENTS_H

#include <QSize>
#include <QString>
#include <QStringList>

// What the usage events of one successful cut-out are computed from.
struct CutoutEventInput {
    qint64 elapsedMs = 0;
    QString resultFile;
    QString sourceFile;
};

// The time-cost event for a cut-out that took elapsedMs.
QString cutoutTimeEvent(qint64 elapsedMs);
// The resolution event of a result of that size; empty above 10000 px.
QString cutoutResolutionEvent(const QSize& size);
// The file-size event of a source of that many bytes.
QString cutoutFileSizeEvent(qint64 bytes);
// All events of one success in the order they are sent, "cutout_success" last.
QStringList cutoutEvents(const CutoutEventInput& input);
// Sends cutoutEvents(input); callable from any thread.
void sendCutoutEvents(const CutoutEventInput& input);

#endif // BGREMOVE_CUTOUTEVENTS_H
