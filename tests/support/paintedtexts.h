// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget writes when it paints, text by text.
#pragma once

#include "textrecorder.h"

#include <QWidget>

#include <vector>

using readable::TextRecorder;

// The texts that widget paints, with its children unless flags say otherwise.
std::vector<TextRecorder::Text> textsPaintedBy(QWidget *widget,
                                               QWidget::RenderFlags flags = QWidget::DrawChildren);
