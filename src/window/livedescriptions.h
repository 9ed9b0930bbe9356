// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the window's state: the accessible
// descriptions of its boxes and of the value field follow what they show.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// On Linux Qt names a box by its entry and a screen reader calls it by the
// label whose buddy it is, so each box gets a label, hidden where the window
// shows none. Qt 6.4 gives a screen reader no other way to the entry of a
// labelled box, so each box's description starts with its entry. The value
// field and the unit box also say the answer: with a band count, the value
// with its unit, tolerance and TCR; without one, the colours of bands 1 to 4.
// The rest of each description is the one the form gives. Nothing of this is
// kept up while no assistive technology listens, and what one user action
// changes is described once, when its chain of slots has run.
class LiveDescriptions : public QObject, public QAccessible::ActivationObserver
{
public:
    struct Controls
    {
        QLineEdit *value;
        QComboBox *unit;
        QComboBox *tolerance;
        QComboBox *tcr;
        QComboBox *bandCount;
        std::array<QComboBox *, 6> bands;
    };

    LiveDescriptions(const Controls &controls, QObject *parent);
    ~LiveDescriptions() override;

    LiveDescriptions(const LiveDescriptions &) = delete;
    LiveDescriptions &operator=(const LiveDescriptions &) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    std::array<QComboBox *, 10> boxes() const;
    void accessibilityActiveChangedTo(bool active);
    void startListening();
    static QLabel *labelByItsName(QComboBox *box);
    void changed(QComboBox *box);
    void describeAll();
    void describeChanges();
    void describe(QComboBox *box, const QString &answer);
    void describeAnswer(const QString &answer);
    QString answer() const;
    QString colours() const;

    Controls controls;
    QHash<const QWidget *, QString> formDescriptions;
    // Each box's label, the window's own or made for a screen reader, once
    // assistive technology has first listened.
    QHash<const QComboBox *, QLabel *> labels;
    // What the user action under way has changed, described once it is done.
    QSet<QComboBox *> changedBoxes;
    QTimer describeWhenDone;
    // Whether assistive technology listens, as Qt last told its observers:
    // QAccessible::isActive() asks the platform's bridge, which
    // QAccessible::setActive() does not reach.
    bool listening = false;
};
