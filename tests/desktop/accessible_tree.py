# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the calculator with real key presses and reads its accessible tree
over AT-SPI as a screen reader does: who labels each control, what its
description says when the focus arrives, what is announced while the focus
stays, that Qt's own texts are Russian, and that everything shown has a name.

Run by accessible_tree.sh, which starts the X server, the buses and the program."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(holds, what):
    print(("ok: " if holds else "FAILED: ") + what)
    if not holds:
        failures.append(what)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def walk_shown(node):
    """The nodes a screen reader finds on screen: none that lies under one not showing, such as
    a box's list, which Qt 6.8 keeps under the box with its entry focused while it is closed."""
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield from walk_shown(child)


def application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


def labels_of(node):
    """The names of the labels that label the node, its ancestors left out, as orca takes them."""
    ancestors = set()
    parent = node.parent
    while parent is not None:
        ancestors.add(hash(parent))
        parent = parent.parent
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                target = relation.getTarget(index)
                if hash(target) not in ancestors:
                    names.append(target.name)
    return names


def labelled(app, label):
    for node in walk(app):
        if label in labels_of(node):
            return node
    sys.exit(f"nothing is labelled {label!r}")


def focused(app):
    """The control with the focus; not an item of a box's list, which Qt 5 leaves showing and
    focused once a pick from it has closed it."""
    for node in walk_shown(app):
        if (node.getState().contains(pyatspi.STATE_FOCUSED)
                and node.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_LIST_ITEM)):
            return node
    return None


def eventually(condition, seconds=5):
    """Whether condition holds within the time, with the bus's events delivered meanwhile."""
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.1)
    return condition()


def describes(node, start):
    holds = eventually(lambda: node.description.startswith(start))
    check(holds, f"{node.name!r} is described as {start!r}..., and is {node.description!r}")


def heard_on_focus(app, label, name):
    eventually(lambda: focused(app) is not None and label in labels_of(focused(app)))
    node = focused(app)
    check(node is not None and label in labels_of(node) and node.name == name,
          f"the focus is on {label!r} holding {name!r}, and is on "
          f"{labels_of(node) if node else None} holding {node.name if node else None!r}")


announcements = []


def heard(event):
    announcements.append(event.any_data)


def announces(answer):
    """Qt 6.8 and newer announce a changed answer, once for each key, and nothing when it stays
    as it was (answer None); before, nothing is announced."""
    expected = answer if qt_announces else None
    if expected is None:
        eventually(lambda: False, seconds=1)
        check(not announcements, f"nothing is announced, and {announcements} is")
    else:
        eventually(lambda: announcements and announcements[-1] == expected)
        repeated = [one for one, next_one in zip(announcements, announcements[1:]) if one == next_one]
        check(announcements and announcements[-1] == expected and not repeated,
              f"{expected!r} is announced last, and no answer twice in a row: {announcements}")
    announcements.clear()


app = application("Resistor")
qt_version = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
qt_announces = qt_version >= (6, 8)
# Qt 6.8 shows a box's entry as its list's selection, and announces; before, the description
# starts with the entry (as tst_accessibility checks against the list's selection).
def entry_prefix(text):
    return "" if qt_announces else text + ". "


focused_items = []


focused_menu_items = []


def item_focused(event):
    if event.detail1 != 1:
        return
    if event.source.getRole() == pyatspi.ROLE_LIST_ITEM:
        focused_items.append(event.source.name)
    elif event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
        focused_menu_items.append(event.source.name)


def entry_heard(entry):
    """Before Qt 6.8 a box tells nothing of a new entry, picked or arrowed to: it is heard as its
    item in the box's hidden list taking the focus, once the box has the focus back."""
    if qt_announces:
        return
    eventually(lambda: focused_items and focused_items[-1] == entry)
    check(focused_items and focused_items[-1] == entry,
          f"{entry!r} is heard from its box's list, and {focused_items} are")
    focused_items.clear()


pyatspi.Registry.registerEventListener(heard, "object:announcement")
pyatspi.Registry.registerEventListener(item_focused, "object:state-changed:focused")
field = labelled(app, "Сопротивление:")
unit = labelled(app, "Единица измерения")
first_band = labelled(app, "Полоса 1: первая цифра")

# From a value to colours: typed, which without a unit changes no answer, then a unit picked
# from the keyboard.
typed("4,7")
announces(None)
keys("Tab")
heard_on_focus(app, "Единица измерения", "Единица измерения")
keys("Down", "Down")
announces("Полосы 1–4: Желтый, Фиолетовый, Черный, Коричневый")
keys("shift+Tab")
describes(field, "Полосы 1–4: Желтый, Фиолетовый, Черный, Коричневый. Число")
keys("End")
typed("x")
announces("Полосы 1–4 без цветов")
keys("Tab")
describes(unit, entry_prefix("КОм") + "Полосы 1–4 без цветов. Единица")

# From colours to a value: four bands, yellow, violet, black, brown.
keys("Tab", "Tab", "Tab")
heard_on_focus(app, "Количество полос:", "Выберите")
# Picked from the open list: what is heard once it has closed.
keys("alt+Down")
keys("Down")
eventually(lambda: "4" in focused_items)
focused_items.clear()
keys("Return")
entry_heard("4")
keys("Tab")
heard_on_focus(app, "Полоса 1: первая цифра", "Выберите")
for steps in (7, 10, 3):
    keys(*["Down"] * steps)
    keys("Tab")
announcements.clear()
focused_items.clear()
keys(*["Down"] * 4)
announces("4.7 КОм")
entry_heard("Коричневый")
keys("shift+Tab", "shift+Tab", "shift+Tab")
describes(first_band, entry_prefix("Желтый") + "Первая цифра")
keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
describes(unit, entry_prefix("КОм") + "4.7 КОм. Единица")
keys("shift+Tab")
describes(field, "4.7 КОм. Число")

# Qt's own texts speak the window's language, as main() sets them up: the
# field's context menu, where Qt's Russian translation is installed.
translations = f"/usr/share/qt{qt_version[0]}/translations/qtbase_ru.qm"
# Qt keeps popups out of the application's tree; their items are heard as
# the keyboard focuses them.
keys("Menu")
keys(*["Down"] * 8)
eventually(lambda: len(set(focused_menu_items)) >= 3)
keys("Escape")
if os.path.exists(translations):
    names = {item.split("\t")[0] for item in focused_menu_items}
    check("Копировать" in names and "Copy" not in names,
          f"the field's context menu is in Russian: {sorted(names)}")
else:
    print(f"skipped: Qt's Russian texts are not installed ({translations})")

hint = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_TEXT and node.name == "Хмм =)"]
check(len(hint) == 1, "the hint pane is named by its title, Хмм =)")
unnamed = [
    f"{node.getRoleName()} in {node.parent.name!r}"
    for node in walk(app)
    if node.getState().contains(pyatspi.STATE_SHOWING)
    and node.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_APPLICATION)
    and not node.name
]
check(not unnamed, f"everything shown has a name; unnamed: {unnamed}")

sys.exit(1 if failures else 0)
