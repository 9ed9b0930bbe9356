// The application's own style, as the window's fixed-size boxes and labels
// use it: a text too wide for its place is elided rather than cut, a box
// writes on its face in the button text colour, and keyboard focus shows as a
// ring in that colour, which stands out from every face.
#pragma once

#include <QProxyStyle>

class ReadableStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The one instance, made on first use and owned by the application.
    static ReadableStyle *instance();

    // The palette of a box that shows a band's swatch: the palette that Qt
    // derives from the swatch, with a button text colour in every colour group
    // that is readable on the face as this style draws it.
    QPalette boxPalette(const QColor &swatch) const;

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    ReadableStyle();
};

// Black or white, whichever has the higher contrast with the background.
QColor readableTextOn(const QColor &background);
