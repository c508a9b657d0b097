// The central bank's daily list read into the rates: every currency of the
// day with its amount (a rate there replaced), and a malformed line refused
// with its number in Czech while no rate of the list is written.
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

// Each test hands a whole list to the database procedure Import_KL_CNB and reads the outcome back
// from TKURZY, so the parsing under test is the server's, not C++ code.
class ImportKurzovnihoListkuTest : public ProhlizeceTest {
protected:
    // The list travels as one bound text, so its line ends, bars and quotes need no escaping. A
    // refusal leaves here as an exception and fails a test that expected success.
    void Importuj(const QString& listek)
    {
        Session().ProvedSQL(QStringLiteral("Call Import_KL_CNB(null, :<Obsah)"),
                            {{QStringLiteral("Obsah"), listek, KT_STRING}});
    }
    // The server's refusal, empty when the list went in.
    QString Chyba(const QString& listek)
    {
        try {
            Importuj(listek);
        } catch (std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // Sorting by currency code makes the text independent of row order, and the float8 cast drops
    // trailing zeros. A day without rows gives NULL from string_agg, which the last check expects
    // to read as empty.
    static QString Kurzy(const char* den)
    {
        return Hodnota("SELECT string_agg(MENA_KURZY || ' ' || JEDN_KURZY || ' ' || KURS_KURZY::float8, ', ' "
                       "ORDER BY MENA_KURZY) FROM TKURZY WHERE DAT_KURZY = $1::date AND ID_BANKY_KURZY IS NULL",
                       {QString::fromLatin1(den)});
    }
};

const char* const HlavaListku = "20.03.2026 #56\nzemě|měna|množství|kód|kurz\n";

TEST_F(ImportKurzovnihoListkuTest, TheWholeListOrNothing)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // This row shares its currency and day with the list below. If the import added a row instead
    // of replacing this one, EUR would appear twice in the result.
    Pg(QStringLiteral("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY) VALUES ('EUR', DATE '2026-03-20', 20)"));
    // The list mixes both kinds of line end and closes with a blank line, all of which must be
    // accepted. The decimal comma of 25,125 comes back as 25.125.
    Importuj(QString::fromUtf8(HlavaListku)
             + QStringLiteral("EMU|euro|1|EUR|25,125\r\nJaponsko|jen|100|JPY|15,37\nMaďarsko|forint|100|HUF|6,254\n\n"));
    EXPECT_EQ(Kurzy("2026-03-20"), QStringLiteral("EUR 1 25.125, HUF 100 6.254, JPY 100 15.37"));

    const struct {
        const char* Popis;
        const char* Listek;
        const char* Zprava;
    } chybne[] = {
        {"bez hlavičky", "kurzovní lístek\n", "Řádek 1 kurzovního lístku nemá datum a číslo lístku."},
        {"neplatné datum", "31.02.2026 #40\nzemě|měna|množství|kód|kurz\n",
         "Řádek 1 kurzovního lístku má neplatné datum \"31.02.2026 #40\"."},
        {"bez záhlaví", "21.03.2026 #57\n", "Řádek 2 kurzovního lístku není záhlaví sloupců země|měna|množství|kód|kurz."},
        {"tečka místo čárky", "21.03.2026 #57\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,1\nUSA|dolar|1|USD|22.5\n",
         "Řádek 4 kurzovního lístku má neplatný kurz \"22.5\"."},
        {"nulový kurz", "21.03.2026 #57\nzemě|měna|množství|kód|kurz\nUSA|dolar|1|USD|0,000\n",
         "Řádek 3 kurzovního lístku má neplatný kurz \"0,000\"."},
        {"chybí pole", "21.03.2026 #57\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|25,1\nUSA|dolar|USD|22,5\n",
         "Řádek 4 kurzovního lístku nemá pět polí oddělených znakem \"|\"."},
        {"množství", "21.03.2026 #57\nzemě|měna|množství|kód|kurz\nUSA|dolar|0|USD|22,5\n",
         "Řádek 3 kurzovního lístku má neplatné množství \"0\"."},
        {"kód měny", "21.03.2026 #57\nzemě|měna|množství|kód|kurz\nUSA|dolar|1|usd|22,5\n",
         "Řádek 3 kurzovního lístku má neplatný kód měny \"usd\"."},
    };
    for (const auto& c : chybne) {
        const QString chyba = Chyba(QString::fromUtf8(c.Listek));
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.Zprava))) << c.Popis << ": " << chyba.toStdString();
    }
    // The good list was loaded for 20 March, so any rate found on the 21st could only come from a
    // refused list.
    EXPECT_TRUE(Kurzy("2026-03-21").isEmpty()) << Kurzy("2026-03-21").toStdString();
}

} // namespace
