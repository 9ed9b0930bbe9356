// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window where no font can be had: under the minimal platform, whose
// fonts report no size, and with a fontconfig that names no font. Its texts
// are boxes there, but it starts and answers, and takes no size from a font
// below that size's floor: it warns of a point size no more than plain Qt
// widgets do.
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyle>

using namespace colours;

namespace {

// Qt's warning of a font asked for with a point size of 0 or less.
int pointSizeWarnings = 0;
QtMessageHandler passOn = nullptr;

void countPointSizeWarnings(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    if (message.startsWith(QLatin1String("QFont::setPointSizeF: Point size <= 0")))
        ++pointSizeWarnings;
    else
        passOn(type, context, message);
}

// The warnings that opening the box's list and drawing it give.
int warningsOfAnOpenList(QComboBox *box)
{
    const int before = pointSizeWarnings;
    box->showPopup();
    if (!QTest::qWaitFor([box] { return box->view()->isVisible(); }))
        qFatal("the list of %s does not open", qPrintable(box->objectName()));
    box->view()->window()->grab();
    box->hidePopup();
    return pointSizeWarnings - before;
}

} // namespace

class TestFontless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowStartsAndAnswers();
    void openListWarnsNoMoreThanAPlainOne_data();
    void openListWarnsNoMoreThanAPlainOne();
};

void TestFontless::initTestCase()
{
    passOn = qInstallMessageHandler(countPointSizeWarnings);
}

void TestFontless::windowStartsAndAnswers()
{
    WindowFixture form;
    form.show();
    form.window.grab();
    // One size, which grows with whatever size the platform names for its
    // font; on a screen too small for it, such as the minimal platform's
    // 240 × 320, as small as half of it.
    const QRect screen = form.window.screen()->availableGeometry();
    const QSize least
        = screen.width() >= 494 && screen.height() >= 207 ? QSize(494, 207) : QSize(247, 104);
    QVERIFY(form.window.width() >= least.width() && form.window.height() >= least.height());
    QCOMPARE(form.window.minimumSize(), form.window.size());
    QCOMPARE(form.window.maximumSize(), form.window.size());

    WindowFixture::pick(form.bandCount(), QStringLiteral("4"));
    form.setValueBands({yellow, violet, black, brown});
    QCOMPARE(form.value()->text(), QStringLiteral("4.7"));
    const QString kiloOhm = QStringLiteral("КОм");
    QCOMPARE(form.unit()->currentText(), kiloOhm);
    WindowFixture::pick(form.bandCount(), QStringLiteral("Выберите"));
    form.value()->selectAll();
    form.type(QStringLiteral("2,2"));
    QCOMPARE(form.valueBands(), (QList<band::Colour>{red, red, black, brown}));
    form.window.grab();
    // The hint fitted to its pane after showing, as every size is.
    QTest::qWait(0);
    QCOMPARE(pointSizeWarnings, 0);
}

void TestFontless::openListWarnsNoMoreThanAPlainOne_data()
{
    QTest::addColumn<QString>("objectName");
    for (const char *name : {"comboBox", "comboBox_9", "comboBox_10", "comboBox_2", "comboBox_3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFontless::openListWarnsNoMoreThanAPlainOne()
{
    QFETCH(QString, objectName);

    WindowFixture form;
    form.bandCount()->setCurrentIndex(sixBands);
    form.show();
    auto *box = form.widget<QComboBox>(objectName.toLatin1().constData());

    QComboBox plain;
    for (int index = 0; index < box->count(); ++index)
        plain.addItem(box->itemText(index));
    plain.resize(box->size());
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    const int plainWarnings = warningsOfAnOpenList(&plain);
    const int warnings = warningsOfAnOpenList(box);
    qInfo("%d warnings of a point size, a plain list %d", warnings, plainWarnings);
    QVERIFY2(warnings <= plainWarnings,
             qPrintable(QStringLiteral("%1 against %2").arg(warnings).arg(plainWarnings)));
}

QTEST_MAIN(TestFontless)
#include "tst_fontless.moc"
