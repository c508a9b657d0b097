/*
 * Builds the statements for closing a warehouse, for stock-taking and for the stock state with its
 * valuation check, and holds the rules that judge a closing. For a closing, Nacti reads the state
 * and computes the proposal, and Posud then compares the user's choice with that state. The stock
 * state is read by one aggregate statement whose columns Nacti copies by name into TStavSkladu.
 * Part periods are compared as plain numbers throughout, so their numbering must rise with time.
 * Nothing is kept between calls; the caller passes the ids and periods each time.
 */
#include "app/stock/model/KSkladPV.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKSeznamObdobi.h"

#include <limits>

namespace {

// The argument is called IdSkladu, so every statement using this helper must spell its placeholder
// ":<IdSkladu".
TKSQLArg ArgSklad(const QString& idSkladu)
{
    return SQLArgId(QStringLiteral("IdSkladu"), idSkladu);
}

int DejInt(TKSQLConnection& session, const TKDotaz& dotaz)
{
    return session.DejSQLInt(dotaz.Sql, 0, dotaz.Args);
}

// The value of the cards' book or counted quantities; the book one is the
// value of the book quantity at the period's end, as the list shows it.
QString SqlOceneni(const QString& sloupec)
{
    // The column name is spliced into the text because a parameter can carry only a value. It must
    // be a column of TVASKL chosen in code, never text from the user. The result still expects the
    // arguments IdSkladu and DucobInv, which both callers add.
    return QStringLiteral("SET :RESULT = (SELECT USER Sum (Dej_Skl_Oceneni_polozky ( ID_VAZBY, :<DucobInv, %1 )) from   "
                          "TVAZBY index IDX_ROLE_IDB_IDA_VAZBY,   TVASKL where   ID_ROLES_VAZBY = TypVaz_ProduktSkladem and "
                          "ID_B_VAZBY = :<IdSkladu and ID_VASKL = ID_VAZBY )")
        .arg(sloupec);
}

} // namespace

// With the warehouse closed to 5, accounting to 5 and 6 as the next period, the proposal is 6.
// With the warehouse at 3 and accounting at 5 it is 5, so the warehouse catches up in one step.
int TKUzavSklad::Navrh(int posledni, int ucetne, int nasledujici)
{
    return posledni >= ucetne ? nasledujici : ucetne;
}

// With Posledni 7, Ucetne 5 and Navrh 8, the choice 7 is Nesmysl, 4 is Zakazano, 5 and 6 are
// DotazNavrat, 8 is Uzavrit and 9 is DotazPreskok. The equality test comes first, so the later
// branches deal only with a real move back or forward. Returning to exactly the period last closed
// in accounting is still allowed after the question.
TVolbaUzaverky TKUzavSklad::Posud(int zvolene, const TStavUzaverky& stav)
{
    if (zvolene == stav.Posledni)
        return TVolbaUzaverky::Nesmysl;
    if (zvolene < stav.Posledni)
        return zvolene < stav.Ucetne ? TVolbaUzaverky::Zakazano : TVolbaUzaverky::DotazNavrat;
    // A choice between the last closed period and the proposal closes without a question: with
    // Posledni 3 and Navrh 5, period 4 gives Uzavrit.
    return zvolene > stav.Navrh ? TVolbaUzaverky::DotazPreskok : TVolbaUzaverky::Uzavrit;
}

TKDotaz TKUzavSklad::DotazPosledni(const QString& idSkladu)
{
    return {QStringLiteral("Select IDI_DUCOB_UZAV_SLSKL into :Result from TSLSKL where ID_SLSKL = :<IdSkladu"),
            {ArgSklad(idSkladu)}};
}

QString TKUzavSklad::SqlUcetne()
{
    return QStringLiteral("SET :Result = (SELECT Max(IDI_DUCOB) from TDUCOB where UZAVRENO_DUCOB)");
}

TKDotaz TKUzavSklad::DotazNasledujici(int posledni)
{
    // The lowest greater number is searched for because the numbering has gaps: if 12 is followed
    // by 101, the result is 101, while adding one would name a period that does not exist.
    return {QStringLiteral("SET :Result = (SELECT Min(IDI_DUCOB) from TDUCOB where IDI_DUCOB > :<Posledni)"),
            {SQLArgInt(QStringLiteral("Posledni"), posledni)}};
}

TKDotaz TKUzavSklad::DotazNazevObdobi(int idi)
{
    return {QStringLiteral("Select NAZEV_DUCOB into :Result from TDUCOB where IDI_DUCOB = :<Idi"),
            {SQLArgInt(QStringLiteral("Idi"), idi)}};
}

QString TKUzavSklad::SqlObdobi()
{
    // The two halves cannot overlap, since one takes a closed period and the other only open ones.
    // The sort stands outside the union so that it orders the combined rows.
    return QStringLiteral("SELECT * from (SELECT * from TDUCOB where IDI_DUCOB = (SELECT Max(IDI_DUCOB) from TDUCOB "
                          "where UZAVRENO_DUCOB )\r\nunion\r\nSELECT * from TDUCOB where not(uzavreno_ducob)\r\n) "
                          "order by IDI_DUCOB");
}

TKDotaz TKUzavSklad::PrikazUzavri(const QString& idSkladu, int idi)
{
    return {QStringLiteral("CALL Skl_uzav(:<IdSkladu, :<IdiDucobUzav, true)"),
            {ArgSklad(idSkladu), SQLArgInt(QStringLiteral("IdiDucobUzav"), idi)}};
}

TStavUzaverky TKUzavSklad::Nacti(TKSQLConnection& session, const QString& idSkladu)
{
    TStavUzaverky stav;
    // The last closed period has to be read first, as both the search for the next period and the
    // proposal depend on it.
    stav.Posledni = DejInt(session, DotazPosledni(idSkladu));
    stav.Ucetne = session.DejSQLInt(SqlUcetne());
    stav.Navrh = Navrh(stav.Posledni, stav.Ucetne, DejInt(session, DotazNasledujici(stav.Posledni)));
    return stav;
}

TKDotaz TKInventuraSkladu::DotazOtevrena(const QString& idSkladu)
{
    // An open stock-taking is recognised by its period being filled in on the warehouse, the same
    // column that DotazObdobi reads.
    return {QStringLiteral("SET :RESULT = (SELECT DUCOB_INV_SLSKL<>null FROM TSLSKL WHERE ID_SLSKL = :<IdSkladu)"),
            {ArgSklad(idSkladu)}};
}

TKDotaz TKInventuraSkladu::DotazObdobi(const QString& idSkladu)
{
    return {QStringLiteral("SET :RESULT = (SELECT DUCOB_INV_SLSKL FROM TSLSKL WHERE ID_SLSKL = :<IdSkladu)"),
            {ArgSklad(idSkladu)}};
}

TKDotaz TKInventuraSkladu::Prikaz(const QString& idSkladu, const QString& rezim, int idiDucob)
{
    // The mode goes into the text as a quoted literal and the warehouse as an argument.
    TKDotaz dotaz{QStringLiteral("Call Inventura_Skladu( :<IdSkladu, ") + QuotedSQLStr(rezim), {ArgSklad(idSkladu)}};
    // Zero means no period, and the call then has two arguments. The placeholder and its argument
    // are added together, so the text and the argument list always agree.
    if (idiDucob) {
        dotaz.Sql += QStringLiteral(", :<IdiDucob");
        dotaz.Args.push_back(SQLArgInt(QStringLiteral("IdiDucob"), idiDucob));
    }
    dotaz.Sql += QStringLiteral(" )");
    return dotaz;
}

// The book value is that of the book quantity at the period's end, which
// also holds for a card with no movement in that period.
QString TKInventuraSkladu::SqlSeznam()
{
    // Shortage and surplus are separate columns and at most one is filled: book 10 and counted 7
    // give CHYBI_VASKL 3 and no surplus, and equal quantities leave both null. The parameters
    // IdSkladu and DucobInv are left for the caller to bind, DucobInv at each of its three uses.
    return QStringLiteral(
        "SELECT USER\r\n  ID_VASKL, ID_PRODU, KOD_PRODU,\r\n  CAST(Dej_Nazev_Objct(ID_PRODU) AS varchar(255)) AS NAZEV_OBJCT,\r\n"
        "  ZUST_INV_TEOR_VASKL, ZUST_INV_SKUT_VASKL,\r\n"
        "  CASE WHEN Dej_Numeric_Bez_Null(ZUST_INV_TEOR_VASKL) > Dej_Numeric_Bez_Null(ZUST_INV_SKUT_VASKL)\r\n"
        "    THEN Dej_Numeric_Bez_Null(ZUST_INV_TEOR_VASKL) - Dej_Numeric_Bez_Null(ZUST_INV_SKUT_VASKL) ELSE null END "
        "AS CHYBI_VASKL,\r\n"
        "  CASE WHEN Dej_Numeric_Bez_Null(ZUST_INV_TEOR_VASKL) < Dej_Numeric_Bez_Null(ZUST_INV_SKUT_VASKL)\r\n"
        "    THEN Dej_Numeric_Bez_Null(ZUST_INV_SKUT_VASKL) - Dej_Numeric_Bez_Null(ZUST_INV_TEOR_VASKL) ELSE null END "
        "AS PREBYVA_VASKL,\r\n"
        "  CAST(Skl_Cena_K_Obdobi(ID_VASKL, :DucobInv) as Numeric(14,2)) AS JEDN_CENA_VASKL,\r\n"
        "  Dej_Skl_Oceneni_polozky ( ID_VASKL, :DucobInv, ZUST_INV_TEOR_VASKL ) AS OCENENI_INV_TEOR_VASKL,\r\n"
        "  Dej_Skl_Oceneni_polozky ( ID_VASKL, :DucobInv, ZUST_INV_SKUT_VASKL ) AS OCENENI_INV_SKUT_VASKL\r\n"
        "from\r\n  TVAZBY index IDX_ROLE_IDB_IDA_VAZBY,\r\n  TVASKL, TPRODU\r\n"
        "where\r\n  ID_B_VAZBY = :IdSkladu and ID_ROLES_VAZBY = TypVaz_ProduktSkladem and\r\n"
        "  ID_VASKL = ID_VAZBY and\r\n  ID_PRODU = ID_A_VAZBY\r\norder by NAZEV_OBJCT, KOD_PRODU");
}

TKDotaz TKInventuraSkladu::DotazTeoretickeOceneni(const QString& idSkladu, int ducob)
{
    return {SqlOceneni(QStringLiteral("ZUST_INV_TEOR_VASKL")), {ArgSklad(idSkladu), SQLArgInt(QStringLiteral("DucobInv"), ducob)}};
}

TKDotaz TKInventuraSkladu::DotazSkutecneOceneni(const QString& idSkladu, int ducob)
{
    return {SqlOceneni(QStringLiteral("ZUST_INV_SKUT_VASKL")), {ArgSklad(idSkladu), SQLArgInt(QStringLiteral("DucobInv"), ducob)}};
}

QString TKInventuraSkladu::FiltrNeprazdne()
{
    // The names are columns of SqlSeznam, including its computed OCENENI_INV_TEOR_VASKL, so
    // renaming one there breaks this filter. The last part keeps a card whose quantities are zero
    // but whose book value is not.
    return QStringLiteral("(ZUST_INV_SKUT_VASKL<>null and ZUST_INV_SKUT_VASKL<>0) or (ZUST_INV_TEOR_VASKL<>null and "
                          "ZUST_INV_TEOR_VASKL<>0) or (OCENENI_INV_TEOR_VASKL<>0 and OCENENI_INV_TEOR_VASKL<>null)");
}

QString TKInventuraSkladu::Nadpis(const QString& nazevSkladu, const QString& konecObdobi)
{
    // Both texts are filled in by one call, so a warehouse name that itself contains "%2" is not
    // substituted again.
    return QStringLiteral("Inventura skladu %1\r\nzahájena byla %2").arg(nazevSkladu, konecObdobi);
}

QString TKInventuraSkladu::TextZahajeni(const QString& nazevSkladu)
{
    return QStringLiteral("Při zahájení inventury dojde k\r\n- zobrazení karty \"Inventura\" v prohlížeči tohoto skladu\r\n"
                          "- zkopírování skl.zůstatků ke konci zvoleného období do této karty\r\n"
                          "- umožnění zadání skut.zůstatků v kartě \"Inventura\".\r\n\r\n"
                          "Opravdu si přejete zahájit inventuru skladu %1?")
        .arg(nazevSkladu);
}

// A document counts by its direction (receipts up, issues down) in the part
// period it is filed in; the cut-offs compare with that period, so an
// absent one (a warehouse never closed, no period before the accounting
// one) counts nothing. The receipts and issues after the closing reach the
// last part period.
TKDotaz TKStavSkladu::DotazStavu(const QString& idSkladu, int posledniUzavrene, const QString& ucet, int prvni, int posledni)
{
    // The smallest int stands for an absent cut-off. Zero would not do, because documents without
    // a part period are counted under 0 and would pass the test "U <= 0".
    constexpr int Zadne = std::numeric_limits<int>::min();
    // The inner select gives one row per issued document of the warehouse that is not a template:
    // U is its period, S its direction and C the sum of its rows. The outer select splits these by
    // period. With period 5 closed, a receipt of 100 in 4 and an issue of 30 in 6 give UZAVERKOVY
    // 100 and VYDEJE 30. Issues are summed without a sign there, and Zaverecny subtracts them to
    // get 70. Otevrene is the closed period plus one, which for whole numbers just means "later
    // than the closed one", whether or not that number exists.
    return {QStringLiteral(
                "SELECT USER\r\n"
                "  (SELECT DT_END_DUCOB from TDUCOB where IDI_DUCOB = :<Uzavrene) AS KONEC,\r\n"
                "  coalesce(Sum(CASE WHEN U <= :<Uzavrene THEN S * C END), 0) AS UZAVERKOVY,\r\n"
                "  coalesce(Sum(CASE WHEN S = 1 and U >= :<Otevrene and U <= (SELECT Max(IDI_DUCOB) from TDUCOB) THEN C END), "
                "0) AS PRIJMY,\r\n"
                "  coalesce(Sum(CASE WHEN S = -1 and U >= :<Otevrene and U <= (SELECT Max(IDI_DUCOB) from TDUCOB) THEN C END), "
                "0) AS VYDEJE,\r\n"
                "  coalesce(Sum(CASE WHEN U <= (SELECT Max(IDI_DUCOB) from TDUCOB where IDI_DUCOB < :<Prvni) THEN S * C END), "
                "0) AS POC_OPER,\r\n"
                "  (SELECT Sum(ZUST_POC_HLKNI) from THLKNI where UCET_HLKNI = :<Ucet and IDI_DUCOB_HLKNI = :<Prvni) "
                "AS POC_UCET,\r\n"
                "  coalesce(Sum(CASE WHEN U <= :<Posledni THEN S * C END), 0) AS KONC_OPER,\r\n"
                "  (SELECT Sum(ZUST_POC_HLKNI + OBRAT_MD_HLKNI - OBRAT_DAL_HLKNI) from THLKNI where UCET_HLKNI = :<Ucet and "
                "IDI_DUCOB_HLKNI = :<Posledni) AS KONC_UCET\r\n"
                "from (SELECT coalesce(DUCOB_OBJCT, 0) AS U, Smer_Dokladu_Slozky(ID_OBJCT) AS S,\r\n"
                "    (SELECT Sum(CASTKA_Z_NM_DOKOB) from TDOKOB where ID_DOKLA_DOKOB = ID_OBJCT) AS C\r\n"
                "  from TOBJCT, TDOKLA where OTEC_OBJCT = :<IdSkladu and ID_DOKLA = ID_OBJCT and not SABLONA_OBJCT and "
                "VYSTAVEN_DOKLA) D"),
            {ArgSklad(idSkladu), SQLArgInt(QStringLiteral("Uzavrene"), posledniUzavrene > 0 ? posledniUzavrene : Zadne),
             SQLArgInt(QStringLiteral("Otevrene"), posledniUzavrene > 0 ? posledniUzavrene + 1 : 0),
             SQLArgInt(QStringLiteral("Prvni"), prvni), SQLArgInt(QStringLiteral("Posledni"), posledni > 0 ? posledni : Zadne),
             SQLArgText(QStringLiteral("Ucet"), ucet)}};
}

TStavSkladu TKStavSkladu::Nacti(TKSQLConnection& session, const QString& idSkladu, int posledniUzavrene, const QString& ucet,
                                const TKUcetniObdobi* obdobi)
{
    // A missing accounting period, or one without its first or last part period, gives 0.
    // DotazStavu turns a zero last period into the absent cut-off, while the first one is passed
    // on as it is.
    const int prvni = obdobi && obdobi->PrvniDilci ? obdobi->PrvniDilci->Idi : 0;
    const int posledni = obdobi && obdobi->PosledniDilci ? obdobi->PosledniDilci->Idi : 0;
    const TKDotaz dotaz = DotazStavu(idSkladu, posledniUzavrene, ucet, prvni, posledni);
    TKCteni cteni(*session.QuePomocny(), dotaz.Sql, dotaz.Args);
    TStavSkladu stav;
    // Without a row the default state is returned, with no closing date.
    if (cteni.Data().Eof())
        return stav;
    const auto castka = [&](const char* pole) { return cteni.Data().FieldByName(QLatin1String(pole))->AsCurrency(); };
    TField* konec = cteni.Data().FieldByName(QStringLiteral("KONEC"));
    // The end date is null when the closed period is not found, and becomes the 0 that TStavSkladu
    // uses for "never closed".
    stav.Konec = konec->IsNull() ? 0 : FromQDateTime(konec->AsDateTime());
    stav.Uzaverkovy = castka("UZAVERKOVY");
    stav.Prijmy = castka("PRIJMY");
    stav.Vydeje = castka("VYDEJE");
    // The values are assigned by position and must keep the field order of TOceneniSkladu: opening
    // by cards, opening by ledger, closing by cards, closing by ledger. A swap would make the
    // differences compare the wrong pairs.
    stav.Oceneni = {castka("POC_OPER"), castka("POC_UCET"), castka("KONC_OPER"), castka("KONC_UCET")};
    return stav;
}

TKDotaz TKStavSkladu::PrikazNakupniCeny(const QString& idSkladu)
{
    return {QStringLiteral("call SKLCENA_TO_NAKCENA(:<IdSkladu)"), {ArgSklad(idSkladu)}};
}

// The command is returned as plain text without arguments, so the id is converted to a number
// first and only digits, with a possible minus sign, reach the text; an id that is not a number
// becomes 0. For warehouse 15 with an end date set, the text is "Call Ukonci_Platnost_Zasobniku (
// 15, null );".
QString TKStavSkladu::PrikazUkonceni(const QString& idSkladu, bool maKonec)
{
    return QStringLiteral("Call Ukonci_Platnost_Zasobniku ( %1, %2 );")
        .arg(QString::number(idSkladu.toLongLong()), maKonec ? QStringLiteral("null") : QStringLiteral("Curr_Lumra_Date()"));
}
