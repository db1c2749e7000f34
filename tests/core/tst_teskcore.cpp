#include <QtTest>

#include "teskcore.h"

#include <dlfcn.h>

class TestTeskcore : public QObject
{
    Q_OBJECT
private slots:
    // tesk_core is a shared library of its own: its marker comes from
    // libtesk_core, not from a copy built into the program.
    void markerComesFromTheSharedLibrary()
    {
        void *constructor = dlsym(RTLD_DEFAULT, "_ZN8TeskcoreC1Ev");
        QVERIFY2(constructor, dlerror());
        Dl_info info{};
        QVERIFY(dladdr(constructor, &info) != 0);
        QVERIFY2(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName().startsWith(QLatin1String("libtesk_core.so")),
                 info.dli_fname);
        Teskcore core;
        Q_UNUSED(core)
    }
};

QTEST_GUILESS_MAIN(TestTeskcore)
#include "tst_teskcore.moc"
