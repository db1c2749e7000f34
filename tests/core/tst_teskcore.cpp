#include <QtTest>

#include "teskcore.h"

class TestTeskcore : public QObject
{
    Q_OBJECT
private slots:
    void constructs() { Teskcore core; Q_UNUSED(core); QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TestTeskcore)
#include "tst_teskcore.moc"
