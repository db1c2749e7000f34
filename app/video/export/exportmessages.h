#ifndef VIDEO_EXPORT_EXPORTMESSAGES_H
#define VIDEO_EXPORT_EXPORTMESSAGES_H

class QString;
class QWidget;

// Tells the user why a video export ended without a result: the output
// folder by name when it took no file or vanished during the export, the
// error dialog with the code for anything else.
void report_export_failure(int exitCode, const QString& destPath, QWidget* parent);

// The question asked before a page is left while its export runs.
QString leave_during_export_text();

#endif // VIDEO_EXPORT_EXPORTMESSAGES_H
