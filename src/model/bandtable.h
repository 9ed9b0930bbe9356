// The band colour table: what each band index (the position in a band box's
// list) means as item text, swatch, digit, multiplier, tolerance and TCR.
// Every mapping between bands and the other boxes of the window is read here.
#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

namespace band {

// Index 0 is "Выберите": no colour chosen.
constexpr int none = 0;
constexpr int count = 13;
// Index 0 of the tolerance and TCR boxes is their empty entry.
constexpr int noEntry = 0;
constexpr int entryCount = 8;

bool isBand(int index);

QString itemText(int index);
std::optional<QLatin1String> swatch(int index);

// Black to white are the digits 0 to 9; "Выберите", silver and gold are no digit.
std::optional<int> digit(int index);
int bandOfDigit(int digit);
// The multiplier of a band is 10 to this power, for every band index.
int multiplierExponent(int index);
int bandOfMultiplierExponent(int exponent);

std::optional<int> toleranceOfBand(int index);
std::optional<int> bandOfTolerance(int toleranceIndex);
std::optional<int> tcrOfBand(int index);
std::optional<int> bandOfTcr(int tcrIndex);

} // namespace band
