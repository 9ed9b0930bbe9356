// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal.h"

#include "resistorconfig.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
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

// Whether the program was started with its standard output closed, which
// is then /dev/null.
bool outputWasClosed = false;

// The answer on standard output, or in one line on standard error why it
// could not be written, as GNU programs do: the exit code.
int answerWith(const QString &text)
{
    print(stdout, text);
    int error = outputWasClosed ? EBADF : 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        error = errno;
    if (error == 0)
        return 0;
    // The C library's own words for the error, in the user's language.
    std::setlocale(LC_ALL, "");
    print(stderr,
          said("%1: ошибка записи: %2\n", "%1: write error: %2\n")
              .arg(programName(), QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

// An option as Qt reads it, which takes "--style" for "-style".
QByteArray singleDashed(QByteArray option)
{
    if (option.startsWith("--"))
        option.remove(0, 1);
    return option;
}

// Qt's options that take a value, which may begin with a dash itself:
// "-style -v" asks for a style named -v.
bool takesAValue(const QByteArray &given)
{
    const QByteArray option = singleDashed(given);
    static const char *const withValues[] = {"-platform",      "-platformpluginpath",
                                             "-platformtheme", "-plugin",
                                             "-qmljsdebugger", "-qwindowgeometry",
                                             "-qwindowicon",   "-qwindowtitle",
                                             "-session",       "-style",
                                             "-stylesheet",    "-display",
                                             "-geometry",      "-icon",
                                             "-name",          "-title"};
    return std::any_of(std::begin(withValues), std::end(withValues),
                       [&option](const char *withValue) { return option == withValue; });
}

// The value given to a Qt option as "-option value" or "--option value", as
// Qt's X11 platform reads -display; empty where it is not given.
QString optionValue(int argc, char *argv[], const char *name)
{
    const QByteArray single = QByteArray("-") + name;
    for (int index = 1; index < argc; ++index) {
        const QByteArray option = singleDashed(argv[index]);
        if (option == single && index + 1 < argc)
            return QString::fromLocal8Bit(argv[index + 1]);
        if (takesAValue(option))
            ++index;
    }
    return {};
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
                "Об ошибках пишите на <resistor@resistorcalc.ru>.\n"
                "Полное описание, с чтением полос: man %1\n",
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
                "Report bugs to <resistor@resistorcalc.ru>.\n"
                "Full documentation, with how bands are read: man %1\n")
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
// The display that -display names, which the X server of DISPLAY gives way to.
QString &displayOption()
{
    static QString display;
    return display;
}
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
    if (plugin == QLatin1String("xcb")) {
        const QString display = displayOption().isEmpty() ? variable("DISPLAY") : displayOption();
        return display.isEmpty() ? said("DISPLAY не задан", "DISPLAY is not set")
                                 : said("X-сервер «%1»", "the X server “%1”").arg(display);
    }
    if (plugin.startsWith(QLatin1String("wayland")))
        return said("Wayland-дисплей «%1»", "the Wayland display “%1”")
            .arg(variable("WAYLAND_DISPLAY").isEmpty() ? QStringLiteral("wayland-0")
                                                       : variable("WAYLAND_DISPLAY"));
    return said("платформа «%1»", "the platform “%1”").arg(plugin);
}

// Says in one line why the window cannot open, on standard error as it was,
// leaving out what Qt and the libraries under it wrote, and ends the program.
[[noreturn]] void sayCannotOpen(const QString &why)
{
    if (realStandardError >= 0)
        dup2(realStandardError, STDERR_FILENO);
    print(stderr,
          said("%1: не удаётся открыть окно: %2\n", "%1: cannot open its window: %2\n")
              .arg(programName(), why));
    std::fflush(stdout);
    std::fflush(stderr);
    // Qt may be half made: nothing of it may run down.
    std::_Exit(1);
}

[[noreturn]] void sayNoDisplay()
{
    const QString tried = failedPlugin().isEmpty()
        ? said("дисплей не определён", "no display known")
        : triedDisplay(failedPlugin());
    sayCannotOpen(said("нет связи с дисплеем (%1); запустите программу в графическом сеансе "
                       "или задайте DISPLAY либо WAYLAND_DISPLAY",
                       "no display can be reached (%1); start it in a graphical session, or "
                       "set DISPLAY or WAYLAND_DISPLAY")
                      .arg(tried));
}

// A scale that Qt would draw nothing at: 0, below it, or not a number.
void refuseAScaleOfNothing()
{
    bool isNumber = false;
    const QString given = qEnvironmentVariable("QT_SCALE_FACTOR");
    const double scale = given.toDouble(&isNumber);
    if (isNumber && (!std::isfinite(scale) || scale <= 0))
        sayCannotOpen(said("QT_SCALE_FACTOR=%1 не масштаб; задайте число больше 0 или "
                           "уберите переменную",
                           "QT_SCALE_FACTOR=%1 is no scale; set a number above 0, or unset it")
                          .arg(given));
}

// The start's lines are kept in memory, which needs no writable /tmp;
// nothing where the system gives no such file.
std::FILE *memoryFile()
{
    const int descriptor = memfd_create("resistor-start", MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    std::FILE *file = fdopen(descriptor, "w+");
    if (file == nullptr)
        close(descriptor);
    return file;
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

void openClosedStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor: this one, as those before it are open.
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != stream) {
            dup2(opened, stream);
            close(opened);
        }
        if (stream == STDOUT_FILENO)
            outputWasClosed = true;
    }
}

std::optional<int> answer(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        const QByteArray option(argv[index]);
        if (option == "--help" || option == "-h")
            return answerWith(help());
        if (option == "--version" || option == "-v")
            return answerWith(version());
        if (takesAValue(option))
            ++index;
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> openDisplay(int &argc, char *argv[])
{
    refuseAScaleOfNothing();
    displayOption() = optionValue(argc, argv, "display");
    // Where no file can be had, the start's lines go to standard error at once.
    std::FILE *start = memoryFile();
    std::fflush(stderr);
    realStandardError = start != nullptr ? dup(STDERR_FILENO) : -1;
    if (realStandardError >= 0)
        dup2(fileno(start), STDERR_FILENO);
    passOn = qInstallMessageHandler(watchTheStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    // A platform that started without a screen, as linuxfb does with no
    // frame buffer, would abort as the window is made.
    if (QGuiApplication::primaryScreen() == nullptr)
        sayCannotOpen(said("у платформы «%1» нет экрана", "the platform “%1” has no screen")
                          .arg(QGuiApplication::platformName()));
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
