// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field that takes an insertion whole or not at all: what would make its
// text too long leaves it as it was, with a note just under the field that
// covers no control beside it and goes with the next key.
#include "wholeinput.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int longest = 5;
QString notice()
{
    return QStringLiteral("Не принято: в поле помещается не больше 5 знаков");
}

// A field under a window's top, with a button just under it, where a note
// under the field would cover it.
struct FieldForm
{
    FieldForm()
    {
        field = new QLineEdit(&window);
        field->setGeometry(10, 10, 120, 24);
        below = new QPushButton(QStringLiteral("Ок"), &window);
        below->setGeometry(10, 36, 60, 24);
        takeInputWhole(field, longest, notice());
        window.resize(400, 120);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
        field->setFocus();
    }

    // The note telling why, where it is shown.
    const QLabel *shownNote() const
    {
        const QList<QLabel *> notes = field->findChildren<QLabel *>();
        for (const QLabel *note : notes) {
            if (note->isVisible() && note->text() == notice())
                return note;
        }
        return nullptr;
    }

    QWidget window;
    QLineEdit *field = nullptr;
    QPushButton *below = nullptr;
};

} // namespace

class TestWholeInput : public QObject
{
    Q_OBJECT

private slots:
    void insertionIsTakenWholeOrNotAtAll_data();
    void insertionIsTakenWholeOrNotAtAll();
    void noteStandsUnderTheFieldClearOfControls();
    void noteGoesWithTheNextKey();
};

void TestWholeInput::insertionIsTakenWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("allSelected");
    QTest::addColumn<QString>("pasted"); // typed, one key, where it is empty
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("a key up to the limit") << "1234" << false << ""
                                           << "5"
                                           << "12345";
    QTest::newRow("a key past the limit") << "12345" << false << ""
                                          << "6"
                                          << "12345";
    QTest::newRow("a paste that fits") << "12" << false << "345"
                                       << ""
                                       << "12345";
    QTest::newRow("a paste one too long, not cut") << "12" << false << "3456"
                                                   << ""
                                                   << "12";
    QTest::newRow("a paste too long into an empty field") << "" << false << "123456"
                                                          << ""
                                                          << "";
    QTest::newRow("a paste over all of the text that fits") << "12345" << true << "678"
                                                            << ""
                                                            << "678";
}

void TestWholeInput::insertionIsTakenWholeOrNotAtAll()
{
    QFETCH(QString, before);
    QFETCH(bool, allSelected);
    QFETCH(QString, pasted);
    QFETCH(QString, key);
    QFETCH(QString, after);

    FieldForm form;
    form.field->setText(before);
    if (allSelected)
        form.field->selectAll();
    if (key.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(form.field, key);
    }
    QCOMPARE(form.field->text(), after);
    // Told where it is refused, and only there.
    const bool refused = after == before && !(pasted.isEmpty() && key.isEmpty());
    QTRY_COMPARE(form.shownNote() != nullptr, refused);
}

// Its top just under the field's foot, moved on past the button that it
// would cover there.
void TestWholeInput::noteStandsUnderTheFieldClearOfControls()
{
    FieldForm form;
    form.field->setText(QStringLiteral("12345"));
    QTest::keyClicks(form.field, QStringLiteral("6"));
    QTRY_VERIFY(form.shownNote() != nullptr);
    const QRect note(form.shownNote()->mapToGlobal(QPoint()), form.shownNote()->size());
    const QRect field(form.field->mapToGlobal(QPoint()), form.field->size());
    const QRect below(form.below->mapToGlobal(QPoint()), form.below->size());
    QCOMPARE(note.top(), field.bottom() + 1);
    QVERIFY2(!note.intersects(below),
             qPrintable(QStringLiteral("the note at %1,%2 covers the button at %3,%4")
                            .arg(note.left())
                            .arg(note.top())
                            .arg(below.left())
                            .arg(below.top())));
}

void TestWholeInput::noteGoesWithTheNextKey()
{
    FieldForm form;
    form.field->setText(QStringLiteral("12345"));
    QTest::keyClicks(form.field, QStringLiteral("6"));
    QTRY_VERIFY(form.shownNote() != nullptr);
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTRY_VERIFY(form.shownNote() == nullptr);
    QCOMPARE(form.field->text(), QStringLiteral("1234"));
}

QTEST_MAIN(TestWholeInput)
#include "tst_wholeinput.moc"
