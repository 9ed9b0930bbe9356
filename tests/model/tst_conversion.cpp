#include "conversion.h"
#include <QTest>
class TestConversion : public QObject { Q_OBJECT private slots: void x() {} };
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
