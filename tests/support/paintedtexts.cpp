// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintedtexts.h"

std::vector<TextRecorder::Text> textsPaintedBy(QWidget *widget, QWidget::RenderFlags flags)
{
    TextRecorder recorder(widget);
    widget->render(&recorder, QPoint(), QRegion(), flags);
    return recorder.texts();
}
