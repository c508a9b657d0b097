/*
 * Lists, checks and settles the commissions a person earns on delivery notes as realiser, seller
 * or both. ZuctujDoDokladu and ZuctujDoMezd differ in the row they write: each passes it as a
 * callback to Zuctuj, which runs all chosen notes in one transaction. For each note ZuctujDolis
 * reads the amounts, has the row written, marks the note's lines with the id of what pays them,
 * and then closes the note if nothing remains. The amounts must be read before the marks are
 * written, because both work with the same columns.
 */
#include "app/contacts/model/KProvizeKontaktu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TField.h"

#include <cmath>
#include <functional>

namespace KProvizeKontaktu {

namespace {

// The realiser's, the seller's and the whole list's condition by filter.
struct TPodminkyFiltru {
    // Each text is appended behind the last condition of a query, so it must be empty or begin
    // with AND. This one and the next go inside the part of their role.
    const char* Realizator;
    const char* Prodejce;
    // Goes to the outer query, since it tests a flag of the whole note and not of a line.
    const char* Seznam;
};

// Indexed by the filter's number, in the same order as PolozkyFiltru; a new filter needs a row
// here and a text there. Filters 2 and 3 both want notes with the commission set, and differ in
// whether the role's line already carries the id of what paid it.
constexpr TPodminkyFiltru PodminkyFiltru[] = {
    {"", "", ""},
    {"", "", "AND NOT PROVIZE_STANOVENA_DOLIS"},
    {"AND ID_ODMENA_REAL_DOKOW IS NULL", "AND ID_ODMENA_PROD_DOKOW IS NULL", "AND PROVIZE_STANOVENA_DOLIS"},
    {"AND ID_ODMENA_REAL_DOKOW IS NOT NULL", "AND ID_ODMENA_PROD_DOKOW IS NOT NULL", "AND PROVIZE_STANOVENA_DOLIS"}};

// One role's rows of the person with the commission the issued invoice of
// the row makes at the role's rate.
QString CastRole(const QString& osoba, const QString& castka, const QString& sazba, const QString& podminka,
                 bool realizator)
{
    // Fills the amount column of the other role, so that both parts of the union have the same
    // columns and the outer sums keep the roles apart.
    const QString nula = QStringLiteral("CAST(0 as Numeric(18,4))");
    // The inner select takes the invoice amounts of the line and applies the role's rate as a
    // percentage: 2000 at a rate of 5 gives 2000 / 100 * 5 = 100. Lines on which the role has no
    // commission are dropped by the test for zero.
    return QStringLiteral("SELECT ID_DOLIS_DOKOV, %1 AS CAST_PROVIZ_REAL_NM_DOKOW, %2 AS CAST_PROVIZ_PRODE_NM_DOKOW, "
                          "(SELECT Sum(CASTKA_Z_NM_DOKOB / 100 * %3) from TDOKOB, TOBJCT FAKT where ID_DOKOV_DOKOB = "
                          "ID_DOKOV and FAKT.ID_OBJCT = ID_DOKLA_DOKOB and FAKT.TRIDA_OBJCT = \"OBDODDPR\") AS "
                          "CAST_PROVIZ_NMX_DOKOW from TDOKOW, TDOKOV where ID_DOKOV = ID_DOKOW and %4=:<IdOsoby and "
                          "%5<>0 %6")
        .arg(realizator ? castka : nula, realizator ? nula : castka, sazba, osoba, castka, podminka);
}

} // namespace

TMetodaProvizi MetodaProvizi(const QString& nastaveni)
{
    // Only the first letter after the leading blanks counts, in either case: " dodací" gives D. An
    // empty setting has no first letter and ends as Zadna.
    const QString prvni = nastaveni.trimmed().left(1).toUpper();
    if (prvni == QLatin1String("D"))
        return TMetodaProvizi::DodaciListy;
    if (prvni == QLatin1String("F"))
        return TMetodaProvizi::Faktury;
    return TMetodaProvizi::Zadna;
}

QStringList PolozkyFiltru()
{
    // The position of a text is the filter number that SqlDodacichListu takes, so the order must
    // not change on its own.
    return {QStringLiteral("Všechny provize"), QStringLiteral("Předpoklad (není ještě stanovena)"),
            QStringLiteral("K zúčtování (stanoveno, ale nezúčtováno)"), QStringLiteral("Zúčtováno")};
}

QString SqlDodacichListu(int filtr)
{
    // A number outside the table, such as -1 for no choice, reads as the filter for all
    // commissions instead of indexing past the table.
    const TPodminkyFiltru& p = PodminkyFiltru[filtr >= 0 && filtr <= fpZuctovano ? filtr : fpVsechny];
    const QString realizator =
        CastRole(QStringLiteral("ID_REALIZATOR_DOKOW"), QStringLiteral("CAST_PROVIZ_REAL_NM_DOKOW"),
                 QStringLiteral("SAZ_PROVIZ_REAL_DOKOW"), QLatin1String(p.Realizator), true);
    const QString prodejce =
        CastRole(QStringLiteral("ID_PRODEJCE_DOKOW"), QStringLiteral("CAST_PROVIZ_PRODE_NM_DOKOW"),
                 QStringLiteral("SAZ_PROVIZ_PRODE_DOKOW"), QLatin1String(p.Prodejce), false);
    // UNION ALL is needed because equal rows are legitimate: two lines of one note with 50 each
    // must sum to 100, while UNION would merge them into one 50. A person who is both realiser and
    // seller gets one row per note with both sums. The expected commission is cut to two decimals
    // only after summing. Both parts use the same :<IdOsoby, so it is bound once.
    return QStringLiteral("SELECT CISLO_OBJCT, Sum(CAST_PROVIZ_REAL_NM_DOKOW) AS CAST_PROVIZ_REAL_NM_DOKOW, "
                          "Sum(CAST_PROVIZ_PRODE_NM_DOKOW) AS CAST_PROVIZ_PRODE_NM_DOKOW, DUCOB_OBJCT, ID_ACTOR_OBJCT, "
                          "VYPORADAN_DOLIS, UHRAZEN_DOLIS, PROVIZE_STANOVENA_DOLIS, PROVIZE_ZUCTOVANA_DOLIS, "
                          "CAST(Sum(CAST_PROVIZ_NMX_DOKOW) as Numeric(14,2)) AS CAST_PROVIZ_NMX_DOKOW, ID_OBJCT "
                          "from (%1 UNION ALL %2) PROVIZE, TDOLIS, TOBJCT where ID_DOLIS = ID_DOLIS_DOKOV and "
                          "ID_OBJCT = ID_DOLIS_DOKOV and DUCOB_OBJCT BETWEEN :<IdiDucobOd and :<IdiDucobDo %3 "
                          "group by CISLO_OBJCT, DUCOB_OBJCT, ID_ACTOR_OBJCT, ID_OBJCT, VYPORADAN_DOLIS, "
                          "UHRAZEN_DOLIS, PROVIZE_STANOVENA_DOLIS, PROVIZE_ZUCTOVANA_DOLIS order by CISLO_OBJCT")
        .arg(realizator, prodejce, QLatin1String(p.Seznam));
}

QString SqlFaktur(const QString& idOsoby, QChar role, bool operativniMena, bool vynosyAZisk)
{
    const QString klic = QString(role);
    // Composes the call of a server function that gets the person, the role and both roles'
    // persons and values. The person's id is spliced into the text here, so it must be a decimal
    // number, unlike in SqlDodacichListu, where it is bound.
    const auto volani = [&](const char* funkce, const char* real, const char* prod) {
        return QStringLiteral("%1(%2, \"%3\", ID_REALIZATOR_DOKOW, %4, ID_PRODEJCE_DOKOW, %5)")
            .arg(QLatin1String(funkce), idOsoby, klic, QLatin1String(real), QLatin1String(prod));
    };
    const QString sazbaVolani = volani("Dej_Provizi_Uzivatele_Sazbu", "SAZ_PROVIZ_REAL_DOKOW", "SAZ_PROVIZ_PRODE_DOKOW");
    const QString castkaVolani =
        volani("Dej_Provizi_Uzivatele_Castku", "CAST_PROVIZ_REAL_NM_DOKOW", "CAST_PROVIZ_PRODE_NM_DOKOW");
    // With role R or P the rate is simply that role's column; any other role leaves the rate to
    // the server function. The amount below follows the same choice.
    const QString sazba = role == u'R'   ? QStringLiteral("SAZ_PROVIZ_REAL_DOKOW")
                          : role == u'P' ? QStringLiteral("SAZ_PROVIZ_PRODE_DOKOW")
                                         : sazbaVolani;
    const QString castka = role == u'R'   ? QStringLiteral("CAST_PROVIZ_REAL_NM_DOKOW")
                           : role == u'P' ? QStringLiteral("CAST_PROVIZ_PRODE_NM_DOKOW")
                                          : castkaVolani;
    // A function call has no column name of its own, so it gets an alias. The names of the rate
    // and amount fields therefore depend on the role: SAZ_PROVIZ_REAL_DOKOW for R,
    // SAZ_PROVIZ_DOKOW for both roles.
    const bool obe = role != u'R' && role != u'P';
    // The commission the invoice amount yields at the rate, to two decimals: 1000 at 3.5 gives
    // 1000 / 100 * 3.5 = 35.00. It is kept as text because the share of profit below uses it
    // again.
    const QString ocekavana = QStringLiteral("CAST ( (CASTKA_Z_NM_DOKOB / 100) * %1 as Numeric(14,2) )").arg(sazba);
    QStringList sloupce{QStringLiteral("ID_PRODU_DOKOV"), QStringLiteral("NAZEV_DOKOV"),     QStringLiteral("ID_DOKLA"),
                        QStringLiteral("ID_DOLIS_DOKOV"), QStringLiteral("MNOZ_DOKOB"),      QStringLiteral("JEDN_ZAKL_DOKOB"),
                        QStringLiteral("CASTKA_ZAKL_DOKOB"), QStringLiteral("MENA_DOKLA"),
                        obe ? sazba + QStringLiteral(" AS SAZ_PROVIZ_DOKOW") : sazba};
    // The same sum over CASTKA_ZAKL_DOKOB, the amount shown beside the document's currency,
    // instead of CASTKA_Z_NM_DOKOB.
    if (operativniMena)
        sloupce << QStringLiteral("CAST ( (CASTKA_ZAKL_DOKOB / 100) * %1 as Numeric(14,2) ) as CAST_PROVIZ_OMX_DOKOW")
                       .arg(sazba);
    sloupce << ocekavana + QStringLiteral(" as CAST_PROVIZ_NMX_DOKOW")
            << (obe ? castka + QStringLiteral(" AS CAST_PROVIZ_NM_DOKOW") : castka);
    // The profit is divided by 100 before it goes in as the divisor, so the quotient is a
    // percentage: a commission of 30 from a profit of 200 gives 30 / 2 = 15.
    if (vynosyAZisk) {
        const QString zisk = QStringLiteral("Dej_NV_Dokov ( ID_DOKOV, \"Z\", \"S\", UCEL_DODAVKY_DOKOV )");
        sloupce << QStringLiteral("Dej_NV_Dokov ( ID_DOKOV, \"V\", \"S\", UCEL_DODAVKY_DOKOV ) AS SKUT_VYNOS_CELK_DOKOV")
                << zisk + QStringLiteral(" AS SKUT_ZISK_CELK_DOKOV")
                << QStringLiteral("Dej_Vysledek_Deleni ( %1, %2 / 100 ) AS PROC_BERE_ZE_ZISKU").arg(ocekavana, zisk);
    }
    // The condition uses the server functions whatever the role, even where the columns are read
    // directly, because they tie the rows to the person. A line stays when either its rate or its
    // amount is not zero, so a rate without an amount is still shown. Only issued invoices count.
    return QStringLiteral("SELECT %1 from TOBJCT, TDOKOB, TDOKOW, TDOKOV, TDOKLA where DUCOB_OBJCT between "
                          ":<IdiDucobOd and :<IdiDucobDo and TRIDA_OBJCT = \"OBDODDPR\" and ID_DOKLA_DOKOB = ID_OBJCT "
                          "and ID_DOKOW = ID_DOKOV_DOKOB and ID_DOKOV = ID_DOKOV_DOKOB and ID_DOKLA = ID_OBJCT and "
                          "VYSTAVEN_DOKLA and (%2 <> 0.00 or %3 <> 0.00) order by CISLO_OBJCT")
        .arg(sloupce.join(QStringLiteral(", ")), volani("Dej_Provizi_Uzivatele_Sazbu", "SAZ_PROVIZ_REAL_DOKOW",
                                                         "SAZ_PROVIZ_PRODE_DOKOW"),
             castkaVolani);
}

bool RozdilDodacihoListu(bool vyporadan, double ocekavana, double realizator, double prodejce)
{
    // One hundredth of difference is tolerated. The tiny addition absorbs binary error: 100.00 -
    // 99.99 comes out slightly above 0.01 and would be reported without it, while a difference of
    // 0.02 still is. A note not yet vyporadan is never reported.
    return vyporadan && std::abs(ocekavana - (realizator + prodejce)) > 0.01 + 1e-9;
}

bool RozdilRadkuFaktury(double castka, double ocekavana)
{
    // Compared as Currency, in ten-thousandths, and not as raw doubles. There is no tolerance as
    // for a whole note: 10.00 against 10.01 differs.
    return Currency::FromDouble(castka) != Currency::FromDouble(ocekavana);
}

TVolbaDokladu VolbaZuctovacihoDokladu(const QString& druh, const QString& idAktera, const QString& nazevAktera)
{
    const bool interni = druh == QLatin1String("I");
    // The kind picks the class: "I" gives OBDOIN, "V" gives OBDODDPR and anything else OBDODDNA.
    // The actor's id is converted to a number and back, so the condition holds digits whatever
    // text came in.
    TVolbaDokladu volba{interni                         ? QStringLiteral("OBDOIN")
                        : druh == QLatin1String("V") ? QStringLiteral("OBDODDPR")
                                                     : QStringLiteral("OBDODDNA"),
                        QStringLiteral("VYSTAVEN_DOKLA = False and ID_ACTOR_OBJCT = ") +
                            QString::number(IdNaCislo(idAktera)),
                        QStringLiteral("Nevystavené doklady aktéra ") + nazevAktera};
    // The condition and its description are extended together, so that the user reads exactly what
    // restricts the choice; change them as a pair.
    if (interni) {
        volba.Vyraz += QStringLiteral(" and SPECIALIZACE_DOKLI = \"P\" ");
        volba.Popis += QStringLiteral(" a specializace je \"Zúčt.prov.\"");
    }
    return volba;
}

QString NadpisTisku(const QString& nazevKontaktu)
{
    return QStringLiteral("Výpis provizí kontaktu ") + nazevKontaktu;
}

QString PopisFiltruTisku(const TKSeznamObdobi* obdobi, int idiOd, int idiDo, const QString& stav)
{
    // The period list may be null: it is then not touched, and GetNazev is given nullptr in place
    // of a period.
    const auto nazev = [obdobi](int idi) {
        return TKDilciUcObdobi::GetNazev(obdobi ? obdobi->DejDilciObdobiIdi(idi) : nullptr);
    };
    QString popis = QStringLiteral("Dílčí účetní období od ") + nazev(idiOd) + QStringLiteral(" do ") + nazev(idiDo);
    // Without a state the second line of the description is left out altogether.
    if (!stav.isEmpty())
        popis += QStringLiteral("\r\nStav provize \"") + stav + u'"';
    return popis;
}

// The wording follows the amounts and not the person's roles: 50 as seller and 0 as realiser reads
// "Provize prodejce za " and the note's number, and two zeros give the neutral "Provize za ".
QString NazevRadku(Currency prodejce, Currency realizator, const QString& cisloDolis)
{
    const bool prod = prodejce != Currency();
    const bool real = realizator != Currency();
    const QString predpona = prod && real ? QStringLiteral("Provize prod+real za ")
                             : prod       ? QStringLiteral("Provize prodejce za ")
                             : real       ? QStringLiteral("Provize realizátora za ")
                                          : QStringLiteral("Provize za ");
    return predpona + cisloDolis;
}

QString SqlCastekDolis()
{
    return QStringLiteral("SELECT (SELECT coalesce(Sum(CAST_PROVIZ_PRODE_NM_DOKOW), 0) from TDOKOV, TDOKOW where "
                          "ID_DOLIS_DOKOV = :<IdDolis and ID_DOKOW = ID_DOKOV and ID_PRODEJCE_DOKOW = :<IdOsoby and "
                          "ID_ODMENA_PROD_DOKOW = NULL) AS CastProd, (SELECT coalesce(Sum(CAST_PROVIZ_REAL_NM_DOKOW), "
                          "0) from TDOKOV, TDOKOW where ID_DOLIS_DOKOV = :<IdDolis and ID_DOKOW = ID_DOKOV and "
                          "ID_REALIZATOR_DOKOW = :<IdOsoby and ID_ODMENA_REAL_DOKOW = NULL) AS CastReal");
}

// The test on the lines must stay the same as in SqlCastekDolis: what gets marked has to be
// exactly what was summed and paid.
QString SqlOznaceni(bool prodejce)
{
    const QString odmena = prodejce ? QStringLiteral("ID_ODMENA_PROD_DOKOW") : QStringLiteral("ID_ODMENA_REAL_DOKOW");
    const QString osoba = prodejce ? QStringLiteral("ID_PRODEJCE_DOKOW") : QStringLiteral("ID_REALIZATOR_DOKOW");
    return QStringLiteral("UPDATE TDOKOW SET %1 = :<IdOdmena where ID_DOKOW IN (SELECT ID_DOKOV from TDOKOV where "
                          "ID_DOLIS_DOKOV = :<IdDolis) and %2 = :<IdOsoby and %1 = NULL")
        .arg(odmena, osoba);
}

// Deliberately has no person in it: a note shared by two people is not finished when only one of
// them has been paid. Lines with a zero commission do not hold it open.
QString SqlZbyvaNezuctovano()
{
    return QStringLiteral("SET :Result = Exists(SELECT * from TDOKOV, TDOKOW where ID_DOLIS_DOKOV = :<IdDolis and "
                          "ID_DOKOW = ID_DOKOV and ((CAST_PROVIZ_REAL_NM_DOKOW <> 0 and ID_ODMENA_REAL_DOKOW = NULL) "
                          "or (CAST_PROVIZ_PRODE_NM_DOKOW <> 0 and ID_ODMENA_PROD_DOKOW = NULL)))");
}

// The sort key is 1 for the user's own organisation and 0 for others, so the own one comes last.
// Relations whose validity has ended are skipped.
QString SqlOrganizaciOsoby()
{
    return QStringLiteral("SELECT Dej_Nazev_Objct(ID_B_VAZBY), ID_B_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY "
                          "where ID_A_VAZBY = :<Id and ID_ROLES_VAZBY = TypVaz_OrgZamesOsobu and DT_VALID_VAZBY > "
                          "Current_Timestamp ORDER BY (CASE ID_B_VAZBY WHEN IdUserOrgan THEN 1 ELSE 0 END)");
}

QString SqlJeZamestnanec()
{
    return QStringLiteral("SET :Result = Exists(SELECT * from TZAMES where ID_ZAMES = :<Id)");
}

bool JeZamestnanec(TKSQLConnection& session, const QString& idOsoby)
{
    return session.DejSQLBool(SqlJeZamestnanec(), false, {SQLArgId(QStringLiteral("Id"), idOsoby)});
}

// PracovniPomery reads the columns by position, so their order is part of the contract. Only the
// wage period now open is searched.
QString SqlPracovniPomery()
{
    return QStringLiteral("SELECT USER ID_PPMES, ID_OSMES, KOD_PRPOM from   TOSMES index IDX_ZAMES_MZOBD,   TPPMES index "
                          "IDX_ID_OSMES_PPMES,   TPRPOM index IDX_ID_PRPOM where   ID_ZAMES_OSMES = :<Id and "
                          "NRM_MZOBD_OSMES = NrmMzObdOtevrene and   ID_OSMES_PPMES = ID_OSMES and   ID_PRPOM = "
                          "ID_PRPOM_PPMES");
}

std::vector<TPracovniPomer> PracovniPomery(TKSQLConnection& session, const QString& idOsoby)
{
    std::vector<TPracovniPomer> pomery;
    TKCteni cteni(&session, SqlPracovniPomery(), {SQLArgId(QStringLiteral("Id"), idOsoby)});
    // The three fields fill TPracovniPomer in the order of the select. A person with no employment
    // in the open period gives an empty vector.
    for (TDataSet& d = cteni.Data(); !d.Eof(); d.Next())
        pomery.push_back({d.Fields()[0]->AsString(), d.Fields()[1]->AsString(), d.Fields()[2]->AsString()});
    return pomery;
}

// Asks for the document of the same open wage period that SqlPracovniPomery searches, and returns
// its id as text.
QString SqlIdMzdovehoDokladu()
{
    return QStringLiteral("SET :Result = BigInt2Str ( Mz_Dej_Id_Dokladu(NrmMzObdOtevrene, \"FUZ\", False) );");
}

// The rate arrives as whole ten-thousandths and is divided back: 125 is sent as 1250000. The
// quantity is 1, so the rate is the whole amount paid, and the delivery note is recorded as the
// source of the item.
QString SqlPolozkyMezd()
{
    return QStringLiteral("INSERT into TSLMES ( ID_PPMES_SLMES, ID_OSMES_SLMES, KOD_CISDM_SLMES, SAZBA_SLMES, "
                          "MNOZSTVI_SLMES, ID_ZDROJE_SLMES, TYP_ZDROJE_SLMES ) VALUES ( :<IdPpmes, :<IdOsmes, "
                          "\"PRP-SL\", CAST(:<Sazba as Numeric(18,4)) / 10000, 1, :<IdDolis, \"D\" )");
}

Currency SazbaPolozkyMezd(Currency prodejce, Currency realizator)
{
    // The sum is rounded once to whole units, not each part: 10.40 + 10.40 = 20.80 gives 21, while
    // rounding the parts would give 20. Halves go to the even number, so 12.50 becomes 12 and
    // 13.50 becomes 14.
    return (prodejce + realizator).RoundTo(0, TRoundingMode::HalfEven);
}

namespace {

// Writes what pays the note's unsettled commissions of the person.
using TZapisZuctovani = std::function<void(const TDodaciList& list, Currency prodejce, Currency realizator)>;

// Must run inside the transaction opened by Zuctuj: it makes several separate writes that are only
// valid together.
void ZuctujDolis(TKSQLConnection& session, const QString& idOsoby, const TDodaciList& list, const QString& idOdmena,
                 const TZapisZuctovani& zapis)
{
    const TKSQLArgs dolis{SQLArgId(QStringLiteral("IdDolis"), list.Id), SQLArgId(QStringLiteral("IdOsoby"), idOsoby)};
    Currency prodejce;
    Currency realizator;
    {
        // The block ends the reader's life before the first write on the same connection.
        TKCteni castky(&session, SqlCastekDolis(), dolis);
        prodejce = castky.Data().Fields()[0]->AsCurrency();
        realizator = castky.Data().Fields()[1]->AsCurrency();
    }
    zapis(list, prodejce, realizator);
    // The marks need the same note and person as the reading, and in addition the id of what pays
    // them.
    TKSQLArgs oznaceni = dolis;
    oznaceni.push_back(SQLArgId(QStringLiteral("IdOdmena"), idOdmena));
    // A role is marked only when it had an amount to pay.
    if (prodejce != Currency())
        session.ProvedSQL(SqlOznaceni(true), oznaceni);
    if (realizator != Currency())
        session.ProvedSQL(SqlOznaceni(false), oznaceni);
    // Asked after both marks, because they decide the answer; asked earlier, the lines just paid
    // would still count as open.
    if (!session.DejSQLBool(SqlZbyvaNezuctovano(), true, {SQLArgId(QStringLiteral("IdDolis"), list.Id)}))
        session.ProvedSQL(QStringLiteral("Call PAN_PROVIZE_ZUCTOVANA_DOLIS(:<IdDolis, True, True)"),
                          {SQLArgId(QStringLiteral("IdDolis"), list.Id)});
}

// All notes or none: a failure rolls back every row and mark and names the
// note it stopped at.
int Zuctuj(TKSQLConnection& session, const QString& idOsoby, const std::vector<TDodaciList>& listy,
           const QString& idOdmena, const TZapisZuctovani& zapis)
{
    // Stands before the try, so a transaction that failed to start is not rolled back.
    session.StartTransaction();
    // Points into the caller's vector, which outlives the catch below. It stays null when there
    // are no notes, and the message then has an empty number.
    const TDodaciList* zpracovavany = nullptr;
    try {
        for (const TDodaciList& list : listy) {
            zpracovavany = &list;
            ZuctujDolis(session, idOsoby, list, idOdmena, zapis);
        }
        // Inside the try, so a failing commit is also rolled back and reported, under the number
        // of the last note.
        session.Commit();
    } catch (std::exception& e) {
        // The rollback comes first, so the message that nothing was settled is already true when
        // the exception leaves.
        session.Rollback();
        throw ExceptLumravia(QStringLiteral("Provizi dodacího listu %1 se nepodařilo zúčtovat, nic nebylo zúčtováno.\r\n%2")
                                 .arg(zpracovavany ? zpracovavany->Cislo : QString(), QString::fromUtf8(e.what())));
    }
    return int(listy.size());
}

} // namespace

// The document's id serves twice: the commission rows are written into it, and the lines are
// marked with it as settled.
int ZuctujDoDokladu(TKSQLConnection& session, const QString& idOsoby, const std::vector<TDodaciList>& listy,
                    const QString& idDokladu)
{
    return Zuctuj(session, idOsoby, listy, idDokladu, [&](const TDodaciList& list, Currency prodejce, Currency realizator) {
        // The amount goes as whole ten-thousandths: exact whatever the locale.
        session.ProvedSQL(QStringLiteral("Call Zapis_Radek_Provize(:<IdDokladu, :<Nazev, CAST(:<Castka as "
                                         "Numeric(18,4)) / 10000)"),
                          {SQLArgId(QStringLiteral("IdDokladu"), idDokladu),
                           SQLArgText(QStringLiteral("Nazev"), NazevRadku(prodejce, realizator, list.Cislo)),
                           SQLArgInt(QStringLiteral("Castka"), (prodejce + realizator).Raw())});
    });
}

// Here the document's id is only the mark on the settled lines; the wage item itself is tied to
// the employment and to the delivery note.
int ZuctujDoMezd(TKSQLConnection& session, const QString& idOsoby, const std::vector<TDodaciList>& listy,
                 const TPracovniPomer& pomer, const QString& idDokladu)
{
    return Zuctuj(session, idOsoby, listy, idDokladu, [&](const TDodaciList& list, Currency prodejce, Currency realizator) {
        // The wage item takes the amount rounded by SazbaPolozkyMezd, whereas a document's row
        // takes it to four decimals: 12.50 is written as 12 here and as 12.50 there.
        session.ProvedSQL(SqlPolozkyMezd(), {SQLArgId(QStringLiteral("IdPpmes"), pomer.IdPpmes),
                                             SQLArgId(QStringLiteral("IdOsmes"), pomer.IdOsmes),
                                             SQLArgInt(QStringLiteral("Sazba"),
                                                       SazbaPolozkyMezd(prodejce, realizator).Raw()),
                                             SQLArgId(QStringLiteral("IdDolis"), list.Id)});
    });
}

} // namespace KProvizeKontaktu
