// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openingkey.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>

namespace {

// In the portable form, which a screen reader parses and says in its own
// language; Qt's native text would reach it already translated, unparsed.
QString openingKey()
{
    return QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::PortableText);
}

// A box and its one child, the list, as Qt's own interface for a box shows
// them, but for the key: Qt keeps its interface private, so it cannot be
// told another.
class BoxOpenedByItsKey : public QAccessibleWidget
{
public:
    explicit BoxOpenedByItsKey(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    // On Linux a box is named by its entry; a screen reader takes its name
    // from the label whose buddy it is.
    QString text(QAccessible::Text kind) const override
    {
        QString text;
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            text = box()->currentText();
        else if (kind == QAccessible::Accelerator)
            text = openingKey();
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString &action) const override
    {
        return opens(action) ? QComboBox::tr("Open the combo box selection popup") : QString();
    }
    void doAction(const QString &action) override
    {
        if (!opens(action))
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return opens(action) ? QStringList{openingKey()} : QStringList();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    bool opens(const QString &action) const
    {
        return action == showMenuAction() || action == pressAction();
    }
};

QAccessibleInterface *boxOpenedByItsKey(const QString &className, QObject *object)
{
    auto *box
        = className == QLatin1String("QComboBox") ? qobject_cast<QComboBox *>(object) : nullptr;
    return box != nullptr && !box->isEditable() ? new BoxOpenedByItsKey(box) : nullptr;
}

} // namespace

void nameTheKeyThatOpensLists()
{
    // A factory installed later is asked first, before Qt's own.
    static const bool installed = (QAccessible::installFactory(boxOpenedByItsKey), true);
    Q_UNUSED(installed)
}
