#pragma once

#include <QChar>
#include <QString>

#include <array>

// How numbers, money, dates and times are written and read. A default-built
// instance holds the Czech conventions the system runs with. The thousands
// separator is a plain space: it is what users type, and every parser
// accepts a non-breaking space in its place as well.
// Month names run January first (index 0), day names Sunday first (index 0).
struct TFormatSettings {
    QString CurrencyString = QStringLiteral("Kč");
    // 0 "Kč1", 1 "1Kč", 2 "Kč 1", 3 "1 Kč"
    int CurrencyFormat = 3;
    // 0 "(Kč1)" ... 8 "-1 Kč" ... 15 "(1 Kč)", as the sixteen classic patterns
    int NegCurrFormat = 8;
    int CurrencyDecimals = 2;
    QChar ThousandSeparator = QLatin1Char(' ');
    QChar DecimalSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('.');
    QChar TimeSeparator = QLatin1Char(':');
    QChar ListSeparator = QLatin1Char(';');
    QString ShortDateFormat = QStringLiteral("d.m.yyyy");
    QString LongDateFormat = QStringLiteral("d. mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("h:nn");
    QString LongTimeFormat = QStringLiteral("h:nn:ss");
    QString TimeAMString = QStringLiteral("dop.");
    QString TimePMString = QStringLiteral("odp.");
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    // Czech writes a month after a day number in the genitive ("1. ledna").
    std::array<QString, 12> GenitiveMonthNames;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;
    // Two-digit years fall within this many years before the current one.
    int TwoDigitYearCenturyWindow = 50;

    TFormatSettings();

    // Culture-free settings for machine text: "." decimals, ISO-like dates.
    static TFormatSettings Invariant();
};

// The process-wide settings that the overloads without explicit settings use.
TFormatSettings& FormatSettings();
