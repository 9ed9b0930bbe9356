// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window: the band boxes on one side, the resistance,
// unit, tolerance and TCR boxes on the other, kept in step by its slots.
#pragma once

#include <QMainWindow>

#include <memory>

class QComboBox;
struct FormControls;

namespace Ui {
class Resistor;
}

class Resistor : public QMainWindow
{
    Q_OBJECT

public:
    explicit Resistor(QWidget *parent = nullptr);
    ~Resistor() override;

    // The form's controls by what they are for.
    FormControls controls() const;

public slots:
    void combi3();
    void combi4();
    void combi5();
    void combi6();
    void combi7();
    void combi8();
    void enablecombi7_8();
    void mark();
    void mark_to_combo();
    void dopusk();
    void temp();
    void obr_dopusk();
    void obr_temp();
    void about();

private:
    void connectBandBox(QComboBox *bandBox, const char *paintSlot);
    static void paint(QComboBox *bandBox);

    std::unique_ptr<Ui::Resistor> ui;
};
