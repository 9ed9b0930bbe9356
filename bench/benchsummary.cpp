// SPDX-FileCopyrightText: 2026 Resistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchsummary.h"

#include "bandtable.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace bench {
namespace {

struct Benchmark
{
    const char *function;
    const char *title;
    double actionsPerIteration;
};

constexpr double combinations
    = band::colourCount * band::colourCount * band::colourCount * band::colourCount;
// clang-format off
constexpr Benchmark benchmarks[] = {
    {"startUp", "start-up to first paint", 1},
    {"startUpLarge", "  in 20 pt", 1},
    {"bandPick", "band pick, painted", 1},
    {"typedCharacter", "typed character, painted", 1},
    {"fontChange", "font 9 <-> 12 pt, settled", 1},
    {"styleChange", "style Fusion <-> Windows", 1},
    {"bandSweep", "sweep of all 13^4 bands", 1},
    {"bandSweep", "  each combination", combinations},
};
// clang-format on

struct Unit
{
    const char *name;
    double scale;
    const char *format;
};

Unit unitOf(const QString &metric)
{
    if (metric == QLatin1String("WalltimeMilliseconds"))
        return {"microseconds", 1000, "%14.2f"};
    if (metric == QLatin1String("InstructionReads"))
        return {"instructions", 1, "%14.0f"};
    return {nullptr, 1, "%14.6g"};
}

// One line of Qt Test's CSV: "function","row","metric",per iteration,total,iterations.
struct Results
{
    QString metric;
    QHash<QString, double> perIteration; // by "function/row"
};

Results read(const QString &csvPath)
{
    Results results;
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return results;
    while (!file.atEnd()) {
        const QStringList fields
            = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        if (fields.size() < 4)
            continue;
        auto unquoted = [&](int field) { return QString(fields[field]).remove(QLatin1Char('"')); };
        results.metric = unquoted(2);
        results.perIteration.insert(unquoted(0) + QLatin1Char('/') + unquoted(1),
                                    fields[3].toDouble());
    }
    return results;
}

std::optional<double> figure(const Results &results, const Benchmark &benchmark, Subject subject)
{
    const QString key
        = QLatin1String(benchmark.function) + QLatin1Char('/') + QLatin1String(rowName(subject));
    const auto found = results.perIteration.constFind(key);
    if (found == results.perIteration.constEnd())
        return std::nullopt;
    return *found / benchmark.actionsPerIteration;
}

void printCell(std::optional<double> value, const char *format)
{
    if (value)
        std::printf(format, *value);
    else
        std::printf("%14s", "");
}

} // namespace

const char *rowName(Subject subject)
{
    switch (subject) {
    case Subject::calculator:
        return "calculator";
    case Subject::form:
        return "form alone";
    case Subject::floor:
        return "floor";
    }
    return "";
}

void printSummary(const QString &csvPath)
{
    const Results results = read(csvPath);
    if (results.perIteration.isEmpty())
        return;
    const Unit unit = unitOf(results.metric);
    std::printf("\nPer action, in %s; a ratio is the calculator's figure over the other:\n",
                unit.name != nullptr ? unit.name : qPrintable(results.metric));
    std::printf("%-26s%14s%14s%14s%14s%14s\n", "", "calculator", "form alone", "floor", "/ form",
                "/ floor");
    for (const Benchmark &benchmark : benchmarks) {
        const std::optional<double> calculator = figure(results, benchmark, Subject::calculator);
        if (!calculator)
            continue;
        const std::optional<double> form = figure(results, benchmark, Subject::form);
        const std::optional<double> floor = figure(results, benchmark, Subject::floor);
        auto scaled = [&](std::optional<double> value) {
            return value ? std::optional<double>(*value * unit.scale) : std::nullopt;
        };
        auto ratio = [&](std::optional<double> other) {
            return other && *other > 0 ? std::optional<double>(*calculator / *other) : std::nullopt;
        };
        std::printf("%-26s", benchmark.title);
        printCell(scaled(calculator), unit.format);
        printCell(scaled(form), unit.format);
        printCell(scaled(floor), unit.format);
        printCell(ratio(form), "%14.2f");
        printCell(ratio(floor), "%14.2f");
        std::printf("\n");
    }
}

} // namespace bench
