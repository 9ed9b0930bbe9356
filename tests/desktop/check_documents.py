#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every document tells alike, and how the manual pages read on this release's groff.

Each document that names the band count says how a common four-band resistor is entered (as "5"
with band 1 black); the Russian guide keeps a number and its unit, and a band and its number,
together with non-breaking spaces; the manual pages, rendered by this machine's man at 60 and 80
columns in Russian and in English, show no doubled dash and never break or hyphenate a window's
name; --help names the manual page.
Usage: check_documents.py SOURCE-DIR BUILT-DATA-DIR PROGRAM"""

import os
import re
import shutil
import subprocess
import sys

source, built, program = sys.argv[1:]
failures = []


def check(holds, what):
    if not holds:
        failures.append(what)


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


# The four-band resistor entered as "5" with band 1 black, near where the count is named.
band_reading = {
    "README.md": r'"5" with band 1 \*Черный\*',
    "docs/user-guide.md": r"выберите «5», в списке «Полоса\u00a01» — «Черный»",
    "docs/user-guide.en.md": r'choose "5", \*Черный\* \(black\) in band 1',
    "data/resistor.ru.1.in": r"«5», первой полосой «Черный»",
    "data/resistor.1.in": r'"5" with band\\ 1 «Черный»',
    "data/ru.resistorcalc.Resistor.metainfo.xml": r"«5» с\u00a0первой полосой «Черный»",
}
for name, reading in band_reading.items():
    check(re.search(reading, read(os.path.join(source, name))),
          f"{name} names the band count without saying how a four-band resistor is entered")

# Russian typography: a number and its unit, a band and its number, go together. What the
# program itself writes, quoted in «», and code are left as they are.
guide = read(os.path.join(source, "docs/user-guide.md"))
prose = re.sub(r"```.*?```", "", guide, flags=re.S)
prose = re.sub(r"`[^`]*`", "", prose)
prose = re.sub(r"«[^«»]*»", "", prose)
apart = re.compile(r"\d (?:Ом|кОм|КОм|МОм|ГОм|%|пт|пиксел\w*|dpi|знак\w*)(?!\w)"
                   r"|(?:[Пп]олос[аеуы]|Qt|Debian|Orca|код\w*) \d")
for found in apart.finditer(prose):
    check(False, f"docs/user-guide.md: an ordinary space in \"{found.group(0)}\"")

# The manual pages as this release's man shows them on a terminal.
names = ["Количество полос", "Сопротивление", "Выберите", "Справка", "О программе"]
if shutil.which("man") is None:
    print("SKIP: man is not installed")
    sys.exit(77)
for page in ("resistor.ru.1", "resistor.1"):
    for width in ("60", "80"):
        for locale in ("ru_RU.UTF-8", "C.UTF-8"):
            environment = dict(os.environ, LANG=locale, LC_ALL=locale, MANWIDTH=width,
                               MAN_KEEP_FORMATTING="", MANPAGER="cat", PAGER="cat")
            shown = subprocess.run(["man", "-l", os.path.join(built, page)], env=environment,
                                   capture_output=True, text=True, check=True).stdout
            shown = re.sub(r".\x08", "", shown)
            where = f"{page} at {width} columns under {locale}"
            check("——" not in shown, f"{where}: a doubled dash")
            lines = shown.splitlines()
            for line, following in zip(lines, lines[1:] + [""]):
                check(not re.search(r"[а-яА-ЯёЁ]‐$", line), f"{where}: hyphenated: {line.strip()}")
                for name in names:
                    first, *rest = name.split(" ")
                    if rest:
                        check(not (line.rstrip().endswith(first)
                                   and following.lstrip().startswith(rest[0])),
                              f"{where}: «{name}» broken across lines")

# --help names the manual page, in either language.
for locale in ("ru_RU.UTF-8", "C.UTF-8"):
    environment = dict(os.environ, LANG=locale, LC_ALL=locale)
    helped = subprocess.run([program, "--help"], env=environment, capture_output=True, text=True)
    check(helped.returncode == 0 and helped.stdout.rstrip().endswith("man resistor"),
          f"--help under {locale} does not end by naming man resistor")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
