// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeinput.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QString>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace {

// As long as Qt shows a tooltip of the note's length.
constexpr int shownFor = 10000;

// Why an insertion was refused, in a window of its own just under the field,
// drawn as the style draws a tooltip. Qt's own tooltip stands where the
// pointer would, lower than the field's foot, fades in where the desktop
// asks, and goes as soon as a context menu gives the focus back.
class RefusalNote : public QLabel
{
    Q_OBJECT

public:
    RefusalNote(QLineEdit *field, const QString &notice)
        : QLabel(notice, field,
                 Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget)
        , field(field)
    {
        // The window the field is in keeps the focus, and the note stays.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        expiry.setSingleShot(true);
        expiry.setInterval(shownFor);
        connect(&expiry, &QTimer::timeout, this, &QWidget::hide);
        // And when the person turns to another program.
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        hide();
                });
    }

    // Once no menu is open, as a paste from the field's context menu comes
    // while its menu closes.
    void tell()
    {
        if (QApplication::activePopupWidget() != nullptr) {
            QTimer::singleShot(0, this, &RefusalNote::tell);
            return;
        }
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        adjustSize();
        place();
        show();
        raise();
        expiry.start();
        qApp->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The person is told before anything else is said.
        QAccessibleAnnouncementEvent announcement(field, text());
        announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
        QAccessible::updateAccessibility(&announcement);
#endif
    }

protected:
    // Gone with the next key or click, as a tooltip goes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            hide();
            break;
        default:
            break;
        }
        return QLabel::eventFilter(watched, event);
    }

    void hideEvent(QHideEvent *event) override
    {
        qApp->removeEventFilter(this);
        expiry.stop();
        QLabel::hideEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QStylePainter painter(this);
        QStyleOptionFrame panel;
        panel.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, panel);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    // Its top just under the field's foot, from the field's left on, moved on
    // to the right past any control it would cover; above the field where
    // the screen ends below it, and never past the screen's sides.
    void place()
    {
        QRect note(field->mapToGlobal(QPoint(0, field->height())), size());
        const QList<QWidget *> widgets = field->window()->findChildren<QWidget *>();
        for (bool moved = true; moved;) {
            moved = false;
            for (const QWidget *widget : widgets) {
                if (widget == field || widget->isWindow() || !widget->isVisible()
                    || widget->focusPolicy() == Qt::NoFocus)
                    continue;
                const QRect covered(widget->mapToGlobal(QPoint()), widget->size());
                if (note.intersects(covered)) {
                    note.moveLeft(covered.right() + 1);
                    moved = true;
                }
            }
        }
        if (const QScreen *screen = field->screen()) {
            const QRect room = screen->availableGeometry();
            if (note.bottom() > room.bottom())
                note.moveBottom(field->mapToGlobal(QPoint()).y() - 1);
            note.moveLeft(std::clamp(note.left(), room.left(),
                                     std::max(room.left(), room.right() + 1 - note.width())));
        }
        move(note.topLeft());
    }

    QLineEdit *field;
    QTimer expiry;
};

// A line edit undoes an edit whole that its validator finds invalid, and asks
// it once an edit, never for a text set by the program; so a refusal seen
// here is one insertion refused.
class WholeOrNothing : public QValidator
{
    Q_OBJECT

public:
    WholeOrNothing(QLineEdit *field, int longest, QString notice)
        : QValidator(field)
        , field(field)
        , longest(longest)
        , notice(std::move(notice))
    {
    }

    State validate(QString &text, int & /*position*/) const override
    {
        if (text.size() <= longest)
            return Acceptable;
        // Made at the first refusal, which most runs never see.
        if (note == nullptr)
            note = new RefusalNote(field, notice); // owned by the field
        note->tell();
        return Invalid;
    }

private:
    QLineEdit *field;
    int longest;
    QString notice;
    mutable RefusalNote *note = nullptr;
};

} // namespace

void takeInputWhole(QLineEdit *field, int longest, const QString &notice)
{
    field->setValidator(new WholeOrNothing(field, longest, notice)); // owned by the field
}

#include "wholeinput.moc"
