// The rules of the VAT-number check without a server: the prefix against
// the state, the check page's address with the values percent-encoded, the
// history lines, the description of who uses a number, the icon by the
// number's state and the warning of a prefix that is not the state's.
#include "app/accounting/model/KVatNo.h"

#include "common/QtPrint.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// DotazStranky splits a number into the part to send and its prefix. When the leading characters
// match the state's prefix, they move from Cislo to Prefix, so "CZ12345678" becomes "12345678" and
// "CZ". An untested number keeps all its characters and gets an empty Prefix.
TEST(KVatNo, ThePrefixIsTestedOnlyWhenTheNumberBeginsWithALetter)
{
    const struct {
        const char* Cislo;
        const char* Prefix;
        const char* Odeslano;
        const char* OdeslanyPrefix;
        // True means that the call must return a non-empty message in its own Chyba; the two
        // expected output columns of such a row are then not compared.
        bool Chyba;
    } pripady[] = {
        {"CZ12345678", "CZ", "12345678", "CZ", false},
        {"12345678", "CZ", "12345678", "", false},    // two digits: sent as it is, no test
        {"1A345678", "CZ", "1A345678", "", true},     // one letter is a prefix: "1A" is not CZ
        {"EL123456789", "EL", "123456789", "EL", false},
        {"GR123456789", "EL", "GR123456789", "", true},
        {"C", "CZ", "C", "", false},                  // too short to carry a prefix
    };
    for (const auto& p : pripady) {
        const TKVatNo::TDotazStranky d = TKVatNo::DotazStranky(QLatin1String(p.Cislo), QLatin1String(p.Prefix));
        EXPECT_EQ(d.Chyba.isEmpty(), !p.Chyba) << p.Cislo;
        // A refused number has nothing to send, so only the presence of the message matters here.
        // Its exact wording is checked once, after the loop.
        if (p.Chyba)
            continue;
        EXPECT_EQ(d.Cislo, QLatin1String(p.Odeslano)) << p.Cislo;
        EXPECT_EQ(d.Prefix, QLatin1String(p.OdeslanyPrefix)) << p.Cislo;
    }
    // The first quoted prefix comes from the number and the second from the argument, so swapping
    // them would fail here.
    EXPECT_EQ(TKVatNo::DotazStranky(QStringLiteral("SK2020"), QStringLiteral("CZ")).Chyba,
              QStringLiteral("DIČ (VatNo) nelze ověřit, začátek DIČ \"SK\" se neshoduje se státem (resp. prefixem \"CZ\" "
                             "státu)"));
}

TEST(KVatNo, TheViesLanguagePageBecomesTheQueryWithEncodedValues)
{
    // Left raw, the "&" would start a second vat parameter and the "#" would cut the rest off as a
    // fragment.
    const QUrl url = TKVatNo::AdresaOvereni(TKVatNo::AdresaJazykove(), QStringLiteral("CZ"), QStringLiteral("12&vat=9 #x"));
    EXPECT_EQ(url.host(), QStringLiteral("ec.europa.eu"));
    EXPECT_EQ(url.path(), QStringLiteral("/taxation_customs/vies/viesquer.do"));
    // The typed "&", "=", blank and "#" stay inside the one value.
    EXPECT_EQ(url.query(QUrl::FullyEncoded), QStringLiteral("ms=CZ&iso=CZ&vat=12%26vat%3D9%20%23x"));
    EXPECT_TRUE(url.fragment().isEmpty());
    const QUrlQuery q(url);
    // Decoding must give back exactly what was typed, which also rules out values encoded twice.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("vat"), QUrl::FullyDecoded), QStringLiteral("12&vat=9 #x"));
    EXPECT_EQ(q.allQueryItemValues(QStringLiteral("vat")).size(), 1);

    // Another address is opened as it is; so is the language page without a prefix.
    const QString jina = QStringLiteral("https://example.org/over?x=1");
    // The prefix and the number are ignored here, and the address keeps its own query.
    EXPECT_EQ(TKVatNo::AdresaOvereni(jina, QStringLiteral("CZ"), QStringLiteral("123")), QUrl(jina));
    EXPECT_EQ(TKVatNo::AdresaOvereni(TKVatNo::AdresaJazykove(), QString(), QStringLiteral("12345678")),
              QUrl(TKVatNo::AdresaJazykove()));
}

TEST(KVatNo, HistoryLinesAndWhoUsesANumber)
{
    // Single-digit parts show the format: day and month stay unpadded, while the time is padded to
    // 09:07:03.
    const QDateTime kdy(QDate(2026, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(TKVatNo::RadekHistorie(kdy, QStringLiteral("Jana Nová"), QString(), QStringLiteral("DIČ JE platné")),
              QStringLiteral("5.3.2026 09:07:03, Jana Nová, Ověření platnosti: DIČ JE platné"));
    // The third argument selects the label: empty gives the validity check, DT_END_VATNO the end
    // of validity.
    EXPECT_EQ(TKVatNo::RadekHistorie(kdy, QStringLiteral("J"), QStringLiteral("DT_END_VATNO"), QStringLiteral("1.4.2026")),
              QStringLiteral("5.3.2026 09:07:03, J, Konec platnosti DIČ: 1.4.2026"));
    // False selects the label for the start of validity. The null old date prints as nothing,
    // which leaves two blanks before the arrow.
    EXPECT_EQ(TKVatNo::RadekZmenyData(kdy, QStringLiteral("J"), false, QDate(), QDate(2026, 1, 1)),
              QStringLiteral("5.3.2026 09:07:03, J, Počátek platnosti DIČ  => 1.1.2026"));
    // The CR LF goes only between lines, so a first entry does not open the history with an empty
    // line.
    EXPECT_EQ(TKVatNo::PripojRadek(QString(), QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_EQ(TKVatNo::PripojRadek(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a\r\nb"));
    // The count decides the text: the name is shown only for exactly one organisation, and for 3
    // the number replaces it.
    EXPECT_EQ(TKVatNo::PopisOrganizaci(0, QString()), QStringLiteral("<není u žádné organizace>"));
    EXPECT_EQ(TKVatNo::PopisOrganizaci(1, QStringLiteral("Alfa s.r.o.")), QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(TKVatNo::PopisOrganizaci(3, QStringLiteral("Alfa")), QStringLiteral("<je u více organizací(3)>"));
}

TEST(KVatNo, TheIconFollowsTheLastCheckAndTheValidity)
{
    // Today is passed in, so the expected icons do not depend on the day the test runs.
    const QDate dnes(2026, 6, 15);
    // Both validity bounds are inclusive and a null date leaves that side open. An end of 14 June
    // is over on the 15th, an end of 15 June still holds, and a start of 16 June has not begun,
    // even with a recent check.
    const struct {
        QDate Overeno;
        int Mesice;
        QDate Start;
        QDate Konec;
        int Ikona;
    } pripady[] = {
        {QDate(), 3, QDate(), QDate(), TKVatNo::IkonaNeovereno},
        {QDate(2026, 3, 15), 3, QDate(), QDate(), TKVatNo::IkonaPlatne},           // exactly three months ago
        {QDate(2026, 3, 14), 3, QDate(), QDate(), TKVatNo::IkonaNeovereno},
        {QDate(2026, 3, 14), 0, QDate(), QDate(), TKVatNo::IkonaNeovereno},        // 0 months count as 3
        {QDate(2026, 3, 15), 0, QDate(), QDate(), TKVatNo::IkonaPlatne},
        {QDate(2026, 1, 1), 12, QDate(), QDate(), TKVatNo::IkonaPlatne},
        {QDate(2026, 6, 1), 3, QDate(2026, 1, 1), QDate(2026, 6, 14), TKVatNo::IkonaNeplatne},
        {QDate(2026, 6, 1), 3, QDate(2026, 1, 1), QDate(2026, 6, 15), TKVatNo::IkonaPlatne},
        {QDate(2026, 6, 1), 3, QDate(2026, 6, 16), QDate(), TKVatNo::IkonaNeplatne},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TKVatNo::Ikona(p.Overeno, p.Mesice, p.Start, p.Konec, dnes), p.Ikona)
            << p.Overeno.toString(Qt::ISODate).toStdString() << " " << p.Mesice;
}

TEST(KVatNo, TheWarningOfAPrefixThatIsNotTheStates)
{
    // No warning is an empty string, returned both for a matching prefix and for a number that
    // begins with digits.
    EXPECT_TRUE(TKVatNo::VarovaniPrefixu(QStringLiteral("CZ123"), QStringLiteral("CZ"), QStringLiteral("CZ")).isEmpty());
    EXPECT_TRUE(TKVatNo::VarovaniPrefixu(QStringLiteral("123"), QStringLiteral("CZ"), QStringLiteral("CZ")).isEmpty());
    EXPECT_EQ(TKVatNo::VarovaniPrefixu(QStringLiteral("SK123"), QStringLiteral("CZ"), QStringLiteral("CZ")),
              QStringLiteral("Pozor, začátek DIČ (VatNo) SK123 se neshoduje se Zemí \"CZ\""));
    // The number is compared with the third argument, not with the country code, so GR123 is
    // warned about although the country is GR. Where the two codes differ, the text names both;
    // where they are equal, as above, it names the country alone.
    EXPECT_EQ(TKVatNo::VarovaniPrefixu(QStringLiteral("GR123"), QStringLiteral("GR"), QStringLiteral("EL")),
              QStringLiteral("Pozor, začátek DIČ (VatNo) GR123 se neshoduje s prefixem země GR = \"EL\""));
}

} // namespace
