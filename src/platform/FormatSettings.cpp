/*
 * Supplies the two sets of conventions, Czech by default and English-style from Invariant, and the
 * one shared instance. Scalar fields get their Czech values from the initializers in the struct,
 * while the constructor fills the name arrays, so a new array field needs its names added both
 * there and in Invariant.
 */
#include "platform/FormatSettings.h"

// The order of the names is fixed by the index: January and Sunday are at 0. The short forms of
// červen and červenec are čvn and čvc, since their first letters are the same.
TFormatSettings::TFormatSettings()
    : ShortMonthNames{QStringLiteral("led"), QStringLiteral("úno"), QStringLiteral("bře"),
          QStringLiteral("dub"), QStringLiteral("kvě"), QStringLiteral("čvn"),
          QStringLiteral("čvc"), QStringLiteral("srp"), QStringLiteral("zář"),
          QStringLiteral("říj"), QStringLiteral("lis"), QStringLiteral("pro")}
    , LongMonthNames{QStringLiteral("leden"), QStringLiteral("únor"), QStringLiteral("březen"),
          QStringLiteral("duben"), QStringLiteral("květen"), QStringLiteral("červen"),
          QStringLiteral("červenec"), QStringLiteral("srpen"), QStringLiteral("září"),
          QStringLiteral("říjen"), QStringLiteral("listopad"), QStringLiteral("prosinec")}
    , GenitiveMonthNames{QStringLiteral("ledna"), QStringLiteral("února"), QStringLiteral("března"),
          QStringLiteral("dubna"), QStringLiteral("května"), QStringLiteral("června"),
          QStringLiteral("července"), QStringLiteral("srpna"), QStringLiteral("září"),
          QStringLiteral("října"), QStringLiteral("listopadu"), QStringLiteral("prosince")}
    , ShortDayNames{QStringLiteral("ne"), QStringLiteral("po"), QStringLiteral("út"),
          QStringLiteral("st"), QStringLiteral("čt"), QStringLiteral("pá"), QStringLiteral("so")}
    , LongDayNames{QStringLiteral("neděle"), QStringLiteral("pondělí"), QStringLiteral("úterý"),
          QStringLiteral("středa"), QStringLiteral("čtvrtek"), QStringLiteral("pátek"),
          QStringLiteral("sobota")}
{
}

// Starts from the Czech defaults and overwrites them, so a field not set here keeps its Czech
// value: the time separator stays ":", money keeps two decimals and the two-digit year window
// stays 50. A new field whose default is Czech has to be set here too.
TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings s;
    s.CurrencyString = QStringLiteral("\u00a4");
    s.CurrencyFormat = 0;
    s.NegCurrFormat = 0;
    s.ThousandSeparator = QLatin1Char(',');
    s.DecimalSeparator = QLatin1Char('.');
    s.DateSeparator = QLatin1Char('/');
    s.ListSeparator = QLatin1Char(',');
    // The month comes before the day, so 5 March 2024 is 03/05/2024 in this pattern.
    s.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, dd mmmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    s.ShortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
        QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"),
        QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"),
        QStringLiteral("Dec")};
    s.LongMonthNames = {QStringLiteral("January"), QStringLiteral("February"),
        QStringLiteral("March"), QStringLiteral("April"), QStringLiteral("May"),
        QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"),
        QStringLiteral("December")};
    // English month names do not change after a day number, so the long names serve here too; the
    // copy has to follow their assignment, or it would take the Czech ones.
    s.GenitiveMonthNames = s.LongMonthNames;
    s.ShortDayNames = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
        QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
    s.LongDayNames = {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
        QStringLiteral("Saturday")};
    return s;
}

TFormatSettings& FormatSettings()
{
    // Built on the first call, so it is ready even for code that runs before main. Callers get a
    // reference to the same object, and a change made through it shows in later calls.
    static TFormatSettings settings;
    return settings;
}
