/*
 * Supplies the statements, filter, sort orders and grid columns for two profile sources whose
 * columns differ only by a suffix, and runs the two server calls that reset and copy the profile.
 * The suffix from DejPriponu goes into both the queries and the column list, so the field names
 * agree. Except for the two server calls, the functions only build values.
 */
#include "app/shell/monitoring/KProfilServeru.h"

#include "nonvisual/framework/TKSQLConnection.h"

QString DejPriponu(TKTabulkaProfilu tabulka)
{
    return tabulka == k_tpTkprof ? QStringLiteral("_KPROF") : QString();
}

TKDotazyProfilu DotazyProfilu(TKTabulkaProfilu tabulka, TKModelProfilu model, const QString& kategorie)
{
    const QString p = DejPriponu(tabulka);
    const QString zdroj = tabulka == k_tpTkprof ? QStringLiteral("TKPROF") : QStringLiteral("_IV_PROFILE");
    TKDotazyProfilu dotazy;
    // For the copy this gives SUBSTRING(SQL_KPROF FROM 1 FOR 128) as SQL_STR_KPROF. SloupceProfilu
    // names the same alias, so the two must change together.
    dotazy.Profil = QStringLiteral("SELECT %1.*, SUBSTRING(SQL%2 FROM 1 FOR 128) as SQL_STR%2 FROM %1").arg(zdroj, p);
    if (model == k_mpProcedury)
        // One row a routine already: PostgreSQL would refuse grouping the
        // table's other columns by the name.
        dotazy.Profil += QStringLiteral(" WHERE CATEGORY_NAME%1=\"Routine\" AND LINE_NUMBER%1 IS NULL").arg(p);
    // Takes the rows with a line number, where the routine totals above take those without one.
    // The parameter :Objekt stays open for the caller to fill with the routine's name.
    dotazy.Procedura = QStringLiteral("SELECT * FROM %1 WHERE CATEGORY_NAME%2=\"Source line\" AND OBJECT_NAME%2=:Objekt "
                                      "AND LINE_NUMBER%2 IS NOT NULL")
                           .arg(zdroj, p);
    if (kategorie != QLatin1String("X"))
        dotazy.Filtr = QStringLiteral("CATEGORY_NAME") + p + QStringLiteral("=") + QuotedSQLStr(kategorie);
    dotazy.RazeniProfilu = QStringLiteral("OBJECT_NAME") + p;
    dotazy.RazeniProcedury = QStringLiteral("LINE_NUMBER") + p;
    return dotazy;
}

std::vector<TKSloupecProfilu> SloupceProfilu(TKTabulkaProfilu tabulka, TKModelProfilu model, bool procedura)
{
    const QString p = DejPriponu(tabulka);
    const bool prumery = tabulka == k_tpTkprof;
    std::vector<TKSloupecProfilu> sloupce;
    // Field names are plain ASCII and get the suffix; captions hold Czech letters and must be read
    // as UTF-8.
    const auto pridej = [&](const char* pole, const char* popis, int sirka = 0) {
        sloupce.push_back({QString::fromLatin1(pole) + p, QString::fromUtf8(popis), sirka});
    };
    // Shared by both models, so the time columns keep one order, each average right after its
    // total.
    const auto casy = [&] {
        pridej("BRUTTO_TIME", "Brutto čas");
        if (prumery)
            pridej("BRUTTO_TIME_AVG", "Brutto prům.");
        pridej("NETTO_TIME", "Netto čas");
        if (prumery)
            pridej("NETTO_TIME_AVG", "Netto prům.");
        pridej("HIT_COUNT", "Hit count");
    };
    if (model == k_mpDetail) {
        pridej("CATEGORY_NAME", "Kategorie", 90);
        pridej("OBJECT_NAME", "Objekt");
        pridej("LINE_NUMBER", "Číslo řádku");
        casy();
        pridej("SQL_STR", "SQL", 350);
    } else {
        if (procedura)
            pridej("LINE_NUMBER", "Číslo řádku");
        else
            pridej("OBJECT_NAME", "Objekt");
        casy();
    }
    return sloupce;
}

void VyprazdniProfil(TKSQLConnection& spojeni)
{
    spojeni.ProvedSQL(QStringLiteral("Call _sqp_profile_reset()"));
}

int KopirujProfil(TKSQLConnection& spojeni)
{
    return spojeni.DejSQLInt(QStringLiteral("SET :Result = Kopiruj_Profil()"));
}
