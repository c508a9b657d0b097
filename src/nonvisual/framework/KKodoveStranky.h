#pragma once

#include <QString>

// The Windows character set and language code of a code page ("1250"...);
// 1 and "CSY" for any other text.
int DejCharsetKodoveStranky(const QString& kodovaStranka);
QString DejJazykKodoveStranky(const QString& kodovaStranka);
