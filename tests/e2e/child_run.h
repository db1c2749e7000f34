#ifndef VANTORIX_TESTS_E2E_CHILD_RUN_H
#define VANTORIX_TESTS_E2E_CHILD_RUN_H

// The program in a process of its own: the test binary again with
// "--run <row> <folder>", its home kept in folder so the next run finds what
// this one left. The run says how far it got in lines on its standard
// output ("prepared", "ready", "failed <why>", ...).

#include "e2e_harness.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace e2e {

// One line to the test that started this run.
void say(const QByteArray& line);

class Run
{
public:
    Run(const QString& row, const QString& folder,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Reads the run's lines until one is word; false when it fails or ends
    // first, or the bound for a hang passes.
    bool waitFor(const QByteArray& word, int boundMs = kHangBoundMs);
    // The first line read since the last wait that starts with prefix.
    QByteArray lineStartingWith(const QByteArray& prefix) const;

    QByteArray said() const { return m_said; }
    qint64 pid() const { return m_process.processId(); }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_said;
};

// Every file of the user's below home with its bytes' hash: all but the
// program's own data, settings and cache, which change as it quits.
QMap<QString, QByteArray> userFiles(const QString& home);
// Names of the files that differ between two such lists.
QStringList changedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after);

QStringList databasesBelow(const QString& folder);
// "ok" when SQLite finds the file whole.
QString integrity(const QString& file);

// What the program's crash handler wrote below home; empty when nothing.
QByteArray crashReports(const QString& home);

} // namespace e2e

#endif // VANTORIX_TESTS_E2E_CHILD_RUN_H
