#ifndef VIDEO_EXPORT_EXPORTJOURNAL_H
#define VIDEO_EXPORT_EXPORTJOURNAL_H

#include <QString>
#include <QStringList>

// A note in the data folder naming the files a running export made (its
// side file and lock files), kept until the export has cleaned up after
// itself. A program that was killed leaves its notes behind; the next start
// removes the files they name (removeLeftovers).
class ExportJournal
{
public:
    ExportJournal() = default;
    ~ExportJournal();
    ExportJournal(const ExportJournal&) = delete;
    ExportJournal& operator=(const ExportJournal&) = delete;

    // Writes the note; a second call replaces it.
    void record(const QStringList& sideFiles, const QStringList& lockFiles);
    // The export has cleaned up: the note goes.
    void clear();

    // The folder of the notes.
    static QString folder();
    // Removes the files named by the notes of program runs that no longer
    // run, and those notes. Lock files go only when no running process holds
    // them. Returns how many files were removed.
    static int removeLeftovers();

private:
    QString m_path;
};

#endif // VIDEO_EXPORT_EXPORTJOURNAL_H
