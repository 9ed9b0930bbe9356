// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up around its window at start-up, seen in the window:
// Qt's own texts in Russian when Qt's translation is there and as before when
// it is not, and a window that does not stay maximized.
#include "qtdirectories.h"
#include "startup.h"
#include "windowfixture.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

QString qtTranslationsPath()
{
    return qtDirectory(QLibraryInfo::TranslationsPath);
}

// The entries of the menu that a right click in the value field opens, without
// their shortcuts, as a person reads them.
QStringList valueFieldMenu(const WindowFixture &fixture)
{
    QLineEdit *field = fixture.value();
    const QPoint inside(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
    QApplication::sendEvent(field, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return {QStringLiteral("(no menu opened)")};
    QStringList entries;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    menu->close();
    return entries;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void withoutTranslationQtTextsStayAsTheyWere_data();
    void withoutTranslationQtTextsStayAsTheyWere();
    void qtTextsOfTheValueFieldAreRussian();
    void enlargedWindowReturnsToItsSize_data();
    void enlargedWindowReturnsToItsSize();
};

void TestStartup::withoutTranslationQtTextsStayAsTheyWere_data()
{
    QTest::addColumn<QString>("subdirectory");
    QTest::addColumn<QByteArray>("fileContents");

    QTest::newRow("no such directory") << QStringLiteral("missing") << QByteArray();
    QTest::newRow("directory without the file") << QString() << QByteArray();
    QTest::newRow("file that is no translation") << QString() << QByteArray("not a .qm file\n");
}

void TestStartup::withoutTranslationQtTextsStayAsTheyWere()
{
    QFETCH(QString, subdirectory);
    QFETCH(QByteArray, fileContents);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    if (!fileContents.isEmpty()) {
        QFile file(scratch.filePath(QStringLiteral("qtbase_ru.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContents);
    }
    const QString directory
        = subdirectory.isEmpty() ? scratch.path() : scratch.filePath(subdirectory);

    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const QStringList before = valueFieldMenu(fixture);
    QVERIFY(!startup::installQtTranslation(*qApp, directory));
    QCOMPARE(valueFieldMenu(fixture), before);
}

void TestStartup::qtTextsOfTheValueFieldAreRussian()
{
    if (!QFile::exists(QDir(qtTranslationsPath()).filePath(QStringLiteral("qtbase_ru.qm"))))
        QSKIP("Qt's Russian translation is not installed (qt6-translations-l10n or "
              "qttranslations5-l10n)");

    startup::prepare(*qApp);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const QStringList expected{
        QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"),
        QStringLiteral("&Вырезать"),          QStringLiteral("&Копировать"),
        QStringLiteral("В&ставить"),          QStringLiteral("Удалить"),
        QStringLiteral("Выделить всё"),
    };
    QCOMPARE(valueFieldMenu(fixture), expected);
}

void TestStartup::enlargedWindowReturnsToItsSize_data()
{
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::addColumn<Qt::WindowStates>("stays");
    // As Qt's own title bar on Wayland does with a click on its maximize
    // button, and a window manager asked to make the window fullscreen.
    QTest::newRow("maximized") << Qt::WindowStates(Qt::WindowMaximized)
                               << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("fullscreen") << Qt::WindowStates(Qt::WindowFullScreen)
                                << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("both") << (Qt::WindowMaximized | Qt::WindowFullScreen)
                          << Qt::WindowStates(Qt::WindowNoState);
    // Minimized as it is maximized, it stays minimized.
    QTest::newRow("maximized and minimized")
        << (Qt::WindowMaximized | Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowMinimized);
}

void TestStartup::enlargedWindowReturnsToItsSize()
{
    QFETCH(Qt::WindowStates, state);
    QFETCH(Qt::WindowStates, stays);

    WindowFixture fixture;
    startup::keepOneSize(fixture.window);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const QSize size = fixture.window.size();

    fixture.window.setWindowState(state);
    QTRY_COMPARE(fixture.window.windowState(), stays);
    QCOMPARE(fixture.window.size(), size);
    QVERIFY(fixture.window.isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
