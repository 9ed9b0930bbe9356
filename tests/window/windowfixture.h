// A real Resistor window, with its widgets found by object name and driven
// the way a person drives them: picks in the boxes, keys in the value field.
#pragma once

#include "resistor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

class WindowFixture
{
public:
    template <typename T = QWidget> T *widget(const char *name) const
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        if (found == nullptr)
            qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }

    // Band boxes 1 to 6.
    QComboBox *bandBox(int band) const
    {
        static const std::array<const char *, 6> names{
            {"comboBox_3", "comboBox_4", "comboBox_5", "comboBox_6", "comboBox_7", "comboBox_8"}};
        return widget<QComboBox>(names.at(static_cast<std::size_t>(band - 1)));
    }
    QComboBox *bandCount() const { return widget<QComboBox>("comboBox_2"); }
    QComboBox *unit() const { return widget<QComboBox>("comboBox"); }
    QComboBox *tolerance() const { return widget<QComboBox>("comboBox_9"); }
    QComboBox *tcr() const { return widget<QComboBox>("comboBox_10"); }
    QLineEdit *value() const { return widget<QLineEdit>("lineEdit"); }
    // The list that band box 5 or 6 stands for: the tolerances or the TCRs.
    QComboBox *entriesOf(int band) const { return band == 5 ? tolerance() : tcr(); }

    QList<int> valueBands() const
    {
        return {bandBox(1)->currentIndex(), bandBox(2)->currentIndex(), bandBox(3)->currentIndex(),
                bandBox(4)->currentIndex()};
    }
    void setValueBands(const QList<int> &bands) const
    {
        for (int band = 1; band <= 4; ++band)
            bandBox(band)->setCurrentIndex(bands.at(band - 1));
    }
    static void pick(QComboBox *box, const QString &entry)
    {
        const int index = box->findText(entry);
        if (index < 0)
            qFatal("%s has no entry %s", qPrintable(box->objectName()), qPrintable(entry));
        box->setCurrentIndex(index);
    }

    // Real key events, one per character, so that the field emits textEdited
    // as it does for a person; QTest::keyClicks would lose non-Latin text.
    void type(const QString &text) const
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, value(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
    void eraseAll() const
    {
        value()->selectAll();
        QTest::keyClick(value(), Qt::Key_Backspace);
    }

    Resistor window;
};

// Runs check on the first modal dialog that opens, then dismisses it.
inline void onModalDialog(const std::function<void(QWidget *)> &check)
{
    // The application owns the timer, so that it is freed even if no dialog opens.
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            check(dialog);
            dialog->close();
        }
    });
    poll->start(10);
}
