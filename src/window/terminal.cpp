// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal.h"

#include "resistorconfig.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

bool inRussian()
{
    return QLocale::system().language() == QLocale::Russian;
}

// The program's name as a terminal calls it.
QString programName()
{
    return QString::fromLatin1(config::appName).toLower();
}

// The Russian text under a Russian locale, else the English.
QString said(const char *russian, const char *english)
{
    return QString::fromUtf8(inRussian() ? russian : english);
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString help()
{
    return said("Использование: %1 [ПАРАМЕТР]...\n"
                "Калькулятор цветовой маркировки резисторов: по цветам полос\n"
                "показывает сопротивление, допуск и ТКС, а по введённому сопротивлению —\n"
                "цвета полос.\n"
                "\n"
                "  -h, --help     показать эту справку и выйти\n"
                "  -v, --version  показать версию и выйти\n"
                "\n"
                "Действуют и параметры любой программы на Qt, например -style СТИЛЬ\n"
                "и -platform ПЛАТФОРМА.\n"
                "\n"
                "Об ошибках пишите на <resistor@resistorcalc.ru>.\n",
                "Usage: %1 [OPTION]...\n"
                "Colour-code calculator for resistors: reads the colour bands as the\n"
                "resistance, tolerance and TCR, and turns a typed resistance into the\n"
                "colours of its bands.\n"
                "\n"
                "  -h, --help     display this help and exit\n"
                "  -v, --version  output version information and exit\n"
                "\n"
                "The options of every Qt program work as well, such as -style STYLE\n"
                "and -platform PLATFORM.\n"
                "\n"
                "Report bugs to <resistor@resistorcalc.ru>.\n")
        .arg(programName());
}

QString version()
{
    return QStringLiteral("%1 %2\n").arg(programName(), QString::fromLatin1(config::version))
        + said("Copyright (C) 2026 Resistor developers\n"
               "Лицензия GPLv3+: GNU GPL версии 3 или новее "
               "<https://gnu.org/licenses/gpl.html>.\n"
               "Это свободное ПО: вы можете изменять и распространять его.\n"
               "Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.\n",
               "Copyright (C) 2026 Resistor developers\n"
               "License GPLv3+: GNU GPL version 3 or later "
               "<https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n");
}

QtMessageHandler passOn = nullptr;
// The platform plugin that Qt names as it fails to start it.
QString &failedPlugin()
{
    static QString plugin;
    return plugin;
}
// Standard error as it was, while what is written to it as the application
// is made goes to a file: Qt and the libraries under it (libxcb, libwayland)
// write their own lines of a start that fails.
int realStandardError = -1;
// The display that a platform plugin of that name tried, as its user names it.
QString triedDisplay(const QString &plugin)
{
    const auto variable = [](const char *name) { return qEnvironmentVariable(name); };
    if (plugin == QLatin1String("xcb"))
        return variable("DISPLAY").isEmpty()
            ? said("DISPLAY не задан", "DISPLAY is not set")
            : said("X-сервер «%1»", "the X server “%1”").arg(variable("DISPLAY"));
    if (plugin.startsWith(QLatin1String("wayland")))
        return said("Wayland-дисплей «%1»", "the Wayland display “%1”")
            .arg(variable("WAYLAND_DISPLAY").isEmpty() ? QStringLiteral("wayland-0")
                                                       : variable("WAYLAND_DISPLAY"));
    return said("платформа «%1»", "the platform “%1”").arg(plugin);
}

[[noreturn]] void sayNoDisplay()
{
    if (realStandardError >= 0)
        dup2(realStandardError, STDERR_FILENO);
    const QString tried = failedPlugin().isEmpty()
        ? said("дисплей не определён", "no display known")
        : triedDisplay(failedPlugin());
    print(stderr,
          said("%1: не удаётся открыть окно: нет связи с дисплеем (%2); запустите "
               "программу в графическом сеансе или задайте DISPLAY либо "
               "WAYLAND_DISPLAY\n",
               "%1: cannot open its window: no display can be reached (%2); start it in "
               "a graphical session, or set DISPLAY or WAYLAND_DISPLAY\n")
              .arg(programName(), tried));
    std::fflush(stdout);
    // Qt is half made: nothing of it may run down.
    std::_Exit(1);
}

void watchTheStart(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    const QRegularExpressionMatch match = named.match(text);
    if (match.hasMatch())
        failedPlugin() = match.captured(1);
    if (type == QtFatalMsg)
        sayNoDisplay();
    passOn(type, context, text);
}

} // namespace

namespace terminal {

std::optional<int> answer(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        const QByteArray option(argv[index]);
        if (option == "--help" || option == "-h") {
            print(stdout, help());
            return 0;
        }
        if (option == "--version" || option == "-v") {
            print(stdout, version());
            return 0;
        }
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> openDisplay(int &argc, char *argv[])
{
    // Where no file can be had, the start's lines go to standard error at once.
    std::FILE *start = std::tmpfile();
    std::fflush(stderr);
    realStandardError = start != nullptr ? dup(STDERR_FILENO) : -1;
    if (realStandardError >= 0)
        dup2(fileno(start), STDERR_FILENO);
    passOn = qInstallMessageHandler(watchTheStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    if (realStandardError >= 0) {
        std::fflush(stderr);
        dup2(realStandardError, STDERR_FILENO);
        close(realStandardError);
        realStandardError = -1;
        // What was written as the application was made, as it came.
        QByteArray text;
        if (QFile written;
            std::fseek(start, 0, SEEK_SET) == 0 && written.open(start, QIODevice::ReadOnly))
            text = written.readAll();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    }
    if (start != nullptr)
        std::fclose(start);
    return application;
}

} // namespace terminal
