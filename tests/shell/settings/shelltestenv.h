#ifndef SHELLTESTENV_H
#define SHELLTESTENV_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Points HOME and the XDG folders at a private temporary folder before any
// path is asked for, so no test touches the user's home. The home folder
// name holds an apostrophe by default on purpose (paths go to SQL as bound
// values and to ffmpeg as arguments). Given a folder, that one is used and
// left in place, so another process can look at it or start in it again.
class ShellTestEnv
{
public:
    explicit ShellTestEnv(const QString &homeName = QStringLiteral("it's home"), const QString &keptFolder = QString())
    {
        if (keptFolder.isEmpty()) {
            m_dir = std::make_unique<QTemporaryDir>();
            m_path = m_dir->path();
        } else {
            m_path = keptFolder;
        }
        home = m_path + QLatin1Char('/') + homeName;
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        for (const char *var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_VIDEOS_DIR",
                                "XDG_PICTURES_DIR"})
            qunsetenv(var);
        const QString runtime = m_path + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QStandardPaths::setTestModeEnabled(true);
    }

    QString path() const { return m_path; }
    QString home;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// main() that prepares the environment before the application object exists.
#define SHELL_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char **argv)                                                                                  \
    {                                                                                                                \
        ShellTestEnv env;                                                                                            \
        QCoreApplication app(argc, argv);                                                                            \
        QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));                                            \
        TestClass test(env);                                                                                         \
        return QTest::qExec(&test, argc, argv);                                                                      \
    }

#endif // SHELLTESTENV_H
