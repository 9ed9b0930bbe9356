/*
 * Draws combo boxes and item texts through a second instance of the application's style, changing
 * only text colour, elision and the focus ring. A box's palette is found by trial: the face is
 * drawn off screen for each colour group, the pixels behind the entry are gathered, and black or
 * white is chosen against them. That colour is stored as the button text colour, which the label
 * and the ring later read for the group the option's state names.
 */
#include "readablestyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The relative luminance and contrast ratio of WCAG 2.
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it. The weights
    // below add up to 1, so black gives 0 and white 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &one, const QColor &other)
{
    const auto [darker, lighter] = std::minmax(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// The text colour whose lowest contrast over all the colours behind it is highest.
QColor readableTextOn(const std::vector<QColor> &backgrounds)
{
    // Judged by the worst pixel rather than the average, so one dark strip in a light face counts
    // in full. The start value 21 is the highest ratio there is, 1.05 / 0.05; with no backgrounds
    // both colours keep it, and the tie goes to black.
    const auto lowestContrast = [&backgrounds](const QColor &text) {
        double lowest = 21;
        for (const QColor &background : backgrounds)
            lowest = std::min(lowest, contrast(text, background));
        return lowest;
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return lowestContrast(black) >= lowestContrast(white) ? black : white;
}

QString applicationStyleName()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 1, 0)
    // QStyle::name() exists only from Qt 6.1; before that, the style's object name holds the
    // factory's key.
    return QApplication::style()->name();
#else
    return QApplication::style()->objectName();
#endif
}

QPalette::ColorGroup colourGroupOf(const QStyleOption &option)
{
    // Asked before the active state, so a disabled box in the active window still counts as
    // disabled.
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// The reverse of colourGroupOf: Disabled lacks State_Enabled, and that alone makes it read back as
// disabled, whatever State_Active says.
QStyle::State stateOf(QPalette::ColorGroup group)
{
    switch (group) {
    case QPalette::Disabled:
        return QStyle::State_Active;
    case QPalette::Inactive:
        return QStyle::State_Enabled;
    default:
        return QStyle::State_Enabled | QStyle::State_Active;
    }
}

// A band box's size on the form; the face is drawn at that size.
constexpr QSize boxSize(82, 25);
// The text of a box fills about the middle ten rows of its face.
constexpr int textRows = 10;

} // namespace

// The proxy takes ownership of its base style, so it gets a new instance of the same name, not the
// one the application owns.
ReadableStyle::ReadableStyle()
    : QProxyStyle(QStyleFactory::create(applicationStyleName()))
{
}

ReadableStyle *ReadableStyle::instance()
{
    // The pointer turns null when the application deletes its child, so a later call makes a new
    // style instead of returning a dangling one.
    static QPointer<ReadableStyle> style;
    if (style.isNull()) {
        style = new ReadableStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

QPalette ReadableStyle::boxPalette(const QColor &swatch) const
{
    QPalette palette(swatch);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Without State_HasFocus, so that no ring is drawn into the pixels to be measured.
        QStyleOptionComboBox face;
        face.rect = QRect(QPoint(0, 0), boxSize);
        face.palette = palette;
        face.state = stateOf(group);
        QImage image(boxSize, QImage::Format_RGB32);
        // Whatever the style leaves unpainted, such as rounded corners, shows the window colour
        // rather than uninitialised memory.
        image.fill(palette.color(group, QPalette::Window));
        {
            // The block ends the painter before the image's pixels are read.
            QPainter painter(&image);
            drawComplexControl(CC_ComboBox, &face, &painter, nullptr);
        }
        const QRect text = subControlRect(CC_ComboBox, &face, SC_ComboBoxEditField, nullptr)
                               .intersected(face.rect);
        // With a field as high as the face, the centre is row 12, so rows 7 to 16 are read;
        // borders above and below don't sway the choice.
        const int top = text.center().y() - textRows / 2;
        std::vector<QColor> behindText;
        for (int y = top; y < top + textRows; ++y) {
            for (int x = text.left(); x <= text.right(); ++x)
                behindText.emplace_back(image.pixel(x, y));
        }
        palette.setColor(group, QPalette::ButtonText, readableTextOn(behindText));
    }
    return palette;
}

void ReadableStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                 const QPalette &palette, bool enabled, const QString &text,
                                 QPalette::ColorRole textRole) const
{
    // Measured in the painter's font, the one the text is drawn in, which need not be the
    // widget's.
    const QFontMetrics metrics(painter->font());
    if (text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) <= rect.width()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // A tolerance or TCR keeps its number, anything else the start of its name.
    const bool endsInNumber = text.back().isDigit();
    const QString elided
        = metrics.elidedText(text, endsInNumber ? Qt::ElideLeft : Qt::ElideRight, rect.width());
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, elided, textRole);
}

void ReadableStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element != CE_ComboBoxLabel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The label sits on the box's face, not on the base of a text field.
    painter->save();
    // For styles that write the label with the painter's current pen; the caller's pen is restored
    // afterwards.
    painter->setPen(option->palette.color(colourGroupOf(*option), QPalette::ButtonText));
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    // The style draws first, so that its face can't cover the ring.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox || !option->state.testFlag(State_HasFocus))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(colourGroupOf(*option), QPalette::ButtonText), 2));
    painter->setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the rectangle, so at 2 in from the edge it covers the
    // second and third pixels and leaves the outermost one to the style's frame.
    painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
    painter->restore();
}

QColor readableTextOn(const QColor &background)
{
    // Naming the vector type picks the overload above; passing the bare colour would call this
    // function again without end.
    return readableTextOn(std::vector<QColor>{background});
}
