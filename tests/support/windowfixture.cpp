// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include "sharedcases.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

QComboBox *WindowFixture::bandBox(int band) const
{
    return window.controls().bands.at(static_cast<std::size_t>(band - 1));
}

band::Colour WindowFixture::colourOfBand(int band) const
{
    const QComboBox *box = bandBox(band);
    const std::optional<band::Colour> colour = band::colourAt(box->currentIndex());
    if (!colour)
        qFatal("band box %d shows entry %d, no colour", band, box->currentIndex());
    return *colour;
}

void WindowFixture::setColourOfBand(int band, band::Colour colour) const
{
    bandBox(band)->setCurrentIndex(band::indexOf(colour));
}

QList<band::Colour> WindowFixture::valueBands() const
{
    return {colourOfBand(1), colourOfBand(2), colourOfBand(3), colourOfBand(4)};
}

void WindowFixture::setValueBands(const QList<band::Colour> &bands) const
{
    for (int band = 1; band <= 4; ++band)
        setColourOfBand(band, bands.at(band - 1));
}

void WindowFixture::pick(QComboBox *box, const QString &entry)
{
    const int index = box->findText(entry);
    if (index < 0)
        qFatal("%s has no entry %s", qPrintable(box->objectName()), qPrintable(entry));
    box->setCurrentIndex(index);
}

void WindowFixture::show()
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window is not shown");
}

void WindowFixture::type(const QString &text) const
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, value(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

void WindowFixture::eraseAll() const
{
    value()->selectAll();
    QTest::keyClick(value(), Qt::Key_Backspace);
}

void WindowFixture::pasteFromTheContextMenu(bool fromTheKeyboard) const
{
    QLineEdit *field = value();
    const QPoint at(field->width() / 2, field->height() / 2);
    // What the window system makes of the right button or the Menu key.
    QContextMenuEvent asked(fromTheKeyboard ? QContextMenuEvent::Keyboard
                                            : QContextMenuEvent::Mouse,
                            at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &asked);
    QMenu *menu = nullptr;
    if (!QTest::qWaitFor([&menu] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // Open, and as the window system has made it: the window it
            // stands over has heard of it.
            return menu != nullptr && menu->isVisible()
                && QGuiApplication::focusWindow() == menu->windowHandle();
        }))
        qFatal("the field's context menu does not open");
    QAction *paste = nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    if (paste == nullptr)
        qFatal("the field's context menu has no paste");
    // Chosen from the keyboard: Qt 6.8's menu under the offscreen platform
    // takes no synthetic click.
    menu->setActiveAction(paste);
    QTest::keyClick(menu, Qt::Key_Return);
}

void addEveryColourOfEveryBandBox()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<band::Colour>("colour");
    QTest::addColumn<bool>("enabled");
    for (int band = 1; band <= 6; ++band) {
        for (const band::Colour colour : colours::all) {
            if (colour == colours::none)
                continue;
            for (const bool enabled : {true, false})
                QTest::addRow("band %d %s %s", band, band::nameOf(colour),
                              enabled ? "enabled" : "disabled")
                    << band << colour << enabled;
        }
    }
}

QStringList bandItemTexts()
{
    QStringList texts;
    for (const ColourItem &item : colourItems)
        texts << QString::fromUtf8(item.text);
    return texts;
}

QColor swatchOf(band::Colour colour)
{
    for (const ColourItem &item : colourItems) {
        if (item.colour == colour && *item.swatch != '\0')
            return {QLatin1String(item.swatch)};
    }
    return {};
}

void onModalDialog(const std::function<void(QWidget *)> &check)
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
