// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up and each user action cost the calculator, each measured in the
// same run until its repaint is done, beside the window's Designer form alone
// making the same widget changes (what the window adds to its form) and, where
// there is one, the floor: the same first Qt call on bare widgets with no slot
// behind it. Run with -callgrind for instruction counts instead of times.
#include "benchsummary.h"
#include "floorwindow.h"
#include "formalone.h"
#include "sharedcases.h"
#include "windowfixture.h"

#include "conversion.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <array>
#include <initializer_list>
#include <memory>

namespace {

using bench::Subject;
using namespace colours;

// 1.2 kilo-ohm and 31.2 kilo-ohm.
constexpr ValueBands shorterBands{brown, red, black, brown};
constexpr ValueBands longerBands{orange, brown, red, red};

// Sees the window's first paint event. The whole widget tree is painted and
// flushed within the one event that starts the paint, so once that event has
// been handled the first frame is complete.
class FirstPaint : public QObject
{
    Q_OBJECT

public:
    bool painted = false;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

template <typename Window, typename... Arguments> void showUntilPainted(Arguments... arguments)
{
    Window window(arguments...);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    while (!firstPaint.painted)
        QCoreApplication::processEvents();
}

// What a change has asked for is painted: the posted repaints and layouts,
// but no timer, which would count what a window does a while later (its
// announcement to a screen reader) in one run and not in another, as
// callgrind slows the clock.
void painted()
{
    QCoreApplication::sendPostedEvents();
}

// What a change of font or style starts has run its course, up to the
// measurements that a window takes a moment after such a change; the same
// wait for every subject.
void settled()
{
    QTest::qWait(250);
}

// The application's font at pointSize for as long as it lives.
class ApplicationFont
{
public:
    explicit ApplicationFont(qreal pointSize)
    {
        QFont font = saved;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(saved); }
    ApplicationFont(const ApplicationFont &) = delete;
    ApplicationFont &operator=(const ApplicationFont &) = delete;

private:
    const QFont saved = QApplication::font();
};

// Every subject is shown, so that each widget call also schedules its repaint
// as it does on screen.
void showExposed(QWidget *widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qFatal("%s was never exposed", widget->metaObject()->className());
}

// The calculator's window or its form alone, shown and settled.
std::unique_ptr<QWidget> settledWindow(Subject subject, const Places *places = nullptr)
{
    std::unique_ptr<QWidget> window;
    if (subject == Subject::calculator)
        window = std::make_unique<Resistor>();
    else
        window = std::make_unique<FormAlone>(places);
    showExposed(window.get());
    settled();
    return window;
}

// Where the calculator's window, grown with the application's present font,
// has its widgets.
Places grownPlaces()
{
    const std::unique_ptr<QWidget> window = settledWindow(Subject::calculator);
    return Places::of(*window);
}

class BandBox : public QComboBox
{
    Q_OBJECT

public:
    BandBox()
    {
        for (const ColourItem &item : colourItems)
            addItem(QString::fromUtf8(item.text));
        showExposed(this);
    }
};

class BareField : public QLineEdit
{
    Q_OBJECT

public:
    BareField() { showExposed(this); }
};

struct ShownWindow : WindowFixture
{
    ShownWindow() { showExposed(&window); }
};

class ShownForm : public FormAlone
{
    Q_OBJECT

public:
    ShownForm() { showExposed(this); }
    std::array<QComboBox *, 4> valueBoxes() const
    {
        return {ui.comboBox_3, ui.comboBox_4, ui.comboBox_5, ui.comboBox_6};
    }
};

const QPalette &palette(band::Colour colour)
{
    static const auto palettes = [] {
        std::array<QPalette, band::colourCount> made;
        for (const band::Colour each : colours::all) {
            if (const auto swatch = band::swatch(each))
                made[band::indexOf(each)] = QPalette(QColor(*swatch));
        }
        return made;
    }();
    return palettes.at(band::indexOf(colour));
}

// One call of act is what one iteration costs. Two unmeasured calls come
// first, so that the figure is that of a warm process: the first window loads
// fonts and style data, and the first action from each of the two states that
// a benchmark goes between fills caches of the widgets.
template <typename Act> void measure(Act act)
{
    act();
    act();
    QBENCHMARK
    {
        act();
    }
}

void addSubjects(std::initializer_list<Subject> subjects)
{
    QTest::addColumn<Subject>("subject");
    for (const Subject subject : subjects)
        QTest::newRow(bench::rowName(subject)) << subject;
}

constexpr std::initializer_list<Subject> everySubject{Subject::calculator, Subject::form,
                                                      Subject::floor};
constexpr std::initializer_list<Subject> besideItsForm{Subject::calculator, Subject::form};

// The multiplier band between black and red reads 470 ohm and 47 kilo-ohm,
// so that every pick changes the unit box too.
band::Colour otherMultiplier(const QComboBox *box)
{
    return box->currentIndex() == band::indexOf(black) ? red : black;
}

// "1.2" and "31.2" kilo-ohm differ in all four bands. Each keystroke goes from
// one to the other: a "3" typed before "1.2", or a "1" typed over the "31".
bool typeTheOtherValue(QLineEdit *field)
{
    const bool longer = !field->text().startsWith(QLatin1Char('3'));
    if (longer) {
        field->setCursorPosition(0);
        QTest::keyClick(field, '3');
    } else {
        field->setSelection(0, 2);
        QTest::keyClick(field, '1');
    }
    return longer;
}

// Each iteration is a window's life up to its first frame, and its teardown:
// keeping every window alive instead would measure an ever bigger heap. The
// form alone stands where places says, if anywhere.
void startUpOf(Subject subject, const Places *places = nullptr)
{
    switch (subject) {
    case Subject::calculator:
        measure(showUntilPainted<Resistor>);
        break;
    case Subject::form:
        measure([places] { showUntilPainted<FormAlone>(places); });
        break;
    case Subject::floor:
        measure(showUntilPainted<FloorWindow>);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(bench::Subject)

class BenchWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUp_data() { addSubjects(everySubject); }
    void startUp();
    void startUpLarge_data() { addSubjects(besideItsForm); }
    void startUpLarge();
    void bandPick_data() { addSubjects(everySubject); }
    void bandPick();
    void typedCharacter_data() { addSubjects(everySubject); }
    void typedCharacter();
    void fontChange_data() { addSubjects(besideItsForm); }
    void fontChange();
    void styleChange_data() { addSubjects(besideItsForm); }
    void styleChange();
    void bandSweep_data() { addSubjects({Subject::calculator, Subject::floor}); }
    void bandSweep();
};

void BenchWindow::startUp()
{
    QFETCH(Subject, subject);
    startUpOf(subject);
}

// In a large desktop font, which the window grows with; the form alone takes
// the same places, so that both paint as many pixels.
void BenchWindow::startUpLarge()
{
    QFETCH(Subject, subject);
    const ApplicationFont large(20);
    const Places grown = grownPlaces();
    startUpOf(subject, &grown);
}

void BenchWindow::bandPick()
{
    QFETCH(Subject, subject);
    if (subject == Subject::calculator) {
        ShownWindow form;
        form.bandCount()->setCurrentIndex(fourBands);
        form.setValueBands({yellow, violet, black, black});
        painted();
        QComboBox *multiplierBox = form.bandBox(4);
        measure([&] {
            multiplierBox->setCurrentIndex(band::indexOf(otherMultiplier(multiplierBox)));
            painted();
        });
        const bool inOhm = form.colourOfBand(4) == black;
        QCOMPARE(form.value()->text(), inOhm ? QStringLiteral("470") : QStringLiteral("47"));
    } else if (subject == Subject::form) {
        ShownForm form;
        QComboBox *multiplierBox = form.valueBoxes()[3];
        measure([&] {
            const band::Colour multiplier = otherMultiplier(multiplierBox);
            const bool inOhm = multiplier == black;
            multiplierBox->setCurrentIndex(band::indexOf(multiplier));
            multiplierBox->setPalette(palette(multiplier));
            form.ui.comboBox->setCurrentIndex(indexOf(inOhm ? Unit::ohm : Unit::kiloOhm));
            form.ui.lineEdit->setText(inOhm ? QStringLiteral("470") : QStringLiteral("47"));
            painted();
        });
    } else {
        BandBox multiplierBox;
        measure([&] {
            multiplierBox.setCurrentIndex(band::indexOf(otherMultiplier(&multiplierBox)));
            painted();
        });
    }
}

void BenchWindow::typedCharacter()
{
    QFETCH(Subject, subject);
    if (subject == Subject::calculator) {
        ShownWindow form;
        form.unit()->setCurrentIndex(indexOf(Unit::kiloOhm));
        QLineEdit *value = form.value();
        value->setText(QStringLiteral("1.2"));
        painted();
        bool longer = false;
        measure([&] {
            longer = typeTheOtherValue(value);
            painted();
        });
        const ValueBands &bands = longer ? longerBands : shorterBands;
        QCOMPARE(form.valueBands(), QList<band::Colour>(bands.begin(), bands.end()));
    } else if (subject == Subject::form) {
        ShownForm form;
        form.ui.lineEdit->setText(QStringLiteral("1.2"));
        const std::array<QComboBox *, 4> boxes = form.valueBoxes();
        measure([&] {
            const ValueBands &bands
                = typeTheOtherValue(form.ui.lineEdit) ? longerBands : shorterBands;
            for (std::size_t position = 0; position < boxes.size(); ++position) {
                boxes[position]->setCurrentIndex(band::indexOf(bands[position]));
                boxes[position]->setPalette(palette(bands[position]));
            }
            painted();
        });
    } else {
        BareField value;
        value.setText(QStringLiteral("1.2"));
        measure([&] {
            typeTheOtherValue(&value);
            painted();
        });
    }
}

// The desktop's font going between 9 and 12 pt while the window is shown;
// the form alone takes the places the window grows to at each.
void BenchWindow::fontChange()
{
    QFETCH(Subject, subject);
    const ApplicationFont design(9);
    const Places designed = grownPlaces();
    const Places grown = [] {
        const ApplicationFont larger(12);
        return grownPlaces();
    }();
    const std::unique_ptr<QWidget> window = settledWindow(subject, &designed);
    auto *form = qobject_cast<FormAlone *>(window.get());
    measure([&] {
        QFont font = QApplication::font();
        const bool larger = font.pointSizeF() == 9;
        font.setPointSizeF(larger ? 12 : 9);
        QApplication::setFont(font);
        if (form != nullptr)
            form->take(larger ? grown : designed);
        settled();
    });
}

// The desktop's style going between Fusion and Windows while the window is shown.
void BenchWindow::styleChange()
{
    QFETCH(Subject, subject);
    const QString before = QApplication::style()->objectName();
    const std::unique_ptr<QWidget> window = settledWindow(subject);
    measure([] {
        const bool fusion = QApplication::style()->objectName().compare(QLatin1String("fusion"),
                                                                        Qt::CaseInsensitive)
            == 0;
        QApplication::setStyle(
            QStyleFactory::create(fusion ? QStringLiteral("Windows") : QStringLiteral("Fusion")));
        settled();
    });
    QApplication::setStyle(QStyleFactory::create(before));
}

void BenchWindow::bandSweep()
{
    QFETCH(Subject, subject);
    ShownWindow form;
    form.bandCount()->setCurrentIndex(fourBands);
    std::array<BandBox, 4> bareBoxes;
    std::array<QComboBox *, 4> boxes{};
    for (std::size_t position = 0; position < boxes.size(); ++position) {
        boxes[position] = subject == Subject::calculator
            ? form.bandBox(static_cast<int>(position) + 1)
            : &bareBoxes[position];
    }

    measure([&] {
        for (int first = 0; first < band::colourCount; ++first) {
            boxes[0]->setCurrentIndex(first);
            for (int second = 0; second < band::colourCount; ++second) {
                boxes[1]->setCurrentIndex(second);
                for (int third = 0; third < band::colourCount; ++third) {
                    boxes[2]->setCurrentIndex(third);
                    for (int multiplier = 0; multiplier < band::colourCount; ++multiplier)
                        boxes[3]->setCurrentIndex(multiplier);
                }
            }
        }
    });
    // White in all four bands comes last; had the sweep missed the slots, it would not show.
    if (subject == Subject::calculator) {
        QCOMPARE(form.value()->text(), QStringLiteral("999"));
        QCOMPARE(form.unit()->currentText(), QStringLiteral("ГОм"));
    }
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Qt's image worker threads may still be busy from setting up a row when its
    // measurement starts; callgrind counts the GUI thread, where every slot runs, on its own.
    if (QCoreApplication::arguments().contains(QStringLiteral("-callgrind")))
        qputenv("VALGRIND_OPTS", qgetenv("VALGRIND_OPTS") + " --separate-threads=yes");
    BenchWindow benchmarks;
    // The summary is read back from Qt Test's own CSV results, written beside its usual log.
    QTemporaryDir resultsDir;
    const QString results = resultsDir.filePath(QStringLiteral("results.csv"));
    const QStringList arguments = QCoreApplication::arguments()
        << QStringLiteral("-o") << QStringLiteral("-,txt") << QStringLiteral("-o")
        << results + QStringLiteral(",csv");
    const int status = QTest::qExec(&benchmarks, arguments);
    bench::printSummary(results);
    return status;
}

#include "bench_window.moc"
