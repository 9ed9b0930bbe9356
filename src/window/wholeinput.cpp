// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeinput.h"

#include <QAccessible>
#include <QLineEdit>
#include <QString>
#include <QToolTip>
#include <QValidator>
#include <QtGlobal>

#include <utility>

namespace {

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
        tell();
        return Invalid;
    }

private:
    void tell() const
    {
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), notice, field);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The person is told before anything else is said.
        QAccessibleAnnouncementEvent announcement(field, notice);
        announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
        QAccessible::updateAccessibility(&announcement);
#endif
    }

    QLineEdit *field;
    int longest;
    QString notice;
};

} // namespace

void takeInputWhole(QLineEdit *field, int longest, const QString &notice)
{
    field->setValidator(new WholeOrNothing(field, longest, notice)); // owned by the field
}

#include "wholeinput.moc"
