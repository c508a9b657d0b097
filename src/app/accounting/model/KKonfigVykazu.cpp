/*
 * Builds the queries that list statements, their rows and accounts, and writes the changes to
 * TUVYHL and TUVYOB. The query functions just return text whose named parameters the caller has to
 * bind, while the writing functions run at once on the given session. In both save functions an id
 * of 0 means an insert under an id fetched first from the session, any other id means an update,
 * and the id is returned either way.
 */
#include "app/accounting/model/KKonfigVykazu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace KKonfigVykazu {

QString SqlHlavicek()
{
    return QStringLiteral("SELECT * FROM TUVYHL WHERE IDI_UCOBD_UVYHL = :PAR_OBD ORDER BY NAZEV_UVYHL");
}

QString SqlRadku()
{
    // The order number that ProhodPoradi swaps decides only among rows of equal RADEK_UVYOB.
    return QStringLiteral("SELECT * FROM TUVYOB WHERE ID_UVYHL_UVYOB = :ID_UVYHL ORDER BY RADEK_UVYOB, PORADI_UVYOB");
}

QString SqlUctuRadku()
{
    // A record whose plus and minus sides both point at the row shows "+" and "-" on one line. The
    // join takes the period as well as the number, which keeps out the same account number of
    // another period.
    return QStringLiteral(
        "SELECT CASE WHEN ID_UVYOB_PLUS_UDVYA = :ID_UVYOB THEN \"+\" ELSE \" \" END AS ZN_PLUS, "
        "CASE WHEN ID_UVYOB_MINUS_UDVYA = :ID_UVYOB THEN \"-\" ELSE \" \" END AS ZN_MINUS, "
        "UCET_UROZA_UDVYA, IDI_UCOBD_UDVYA, ID_UVYOB_PLUS_UDVYA, ID_UVYOB_MINUS_UDVYA, NAZEV_UROZA, KOREKCE_UROZA, "
        "DZPR_UROZA FROM TUDVYA, TUROZA "
        "WHERE UCET_UROZA = UCET_UROZA_UDVYA AND IDI_UCOBD_UROZA = IDI_UCOBD_UDVYA "
        "AND (ID_UVYOB_PLUS_UDVYA = :ID_UVYOB OR ID_UVYOB_MINUS_UDVYA = :ID_UVYOB) ORDER BY UCET_UROZA");
}

QString SqlNezarazenych(bool veVykaze, bool hledat)
{
    // With veVykaze an account is left out once its plus side points at any row of the statement;
    // a minus side alone does not count. Otherwise both sides must point at :PAR_RADEK, so an
    // account with just "+" there is still offered for "-".
    const QString vyjimka =
        veVykaze ? QStringLiteral("SELECT a.UCET_UROZA_UDVYA FROM TUDVYA a, TUVYOB o WHERE "
                                  "TUROZA.IDI_UCOBD_UROZA = a.IDI_UCOBD_UDVYA AND TUROZA.UCET_UROZA = a.UCET_UROZA_UDVYA "
                                  "AND o.ID_UVYOB = a.ID_UVYOB_PLUS_UDVYA AND o.ID_UVYHL_UVYOB = :PAR_VYKAZ")
                 : QStringLiteral("SELECT UCET_UROZA_UDVYA FROM TUDVYA WHERE IDI_UCOBD_UROZA = IDI_UCOBD_UDVYA "
                                  "AND UCET_UROZA = UCET_UROZA_UDVYA AND (ID_UVYOB_PLUS_UDVYA = :PAR_RADEK "
                                  "AND ID_UVYOB_MINUS_UDVYA = :PAR_RADEK)");
    // :PAR_VYKAZ is needed in either mode because of the type test at the end, :PAR_RADEK only
    // without veVykaze and :PAR_VYHLEDAT only with hledat.
    return QStringLiteral("SELECT UCET_UROZA, NAZEV_UROZA, IDI_UCOBD_UROZA FROM TUROZA WHERE IDI_UCOBD_UROZA = :PAR_OBD "
                          "AND NOT Exists (")
           + vyjimka
           + (hledat ? QStringLiteral(") AND UCET_UROZA .= :PAR_VYHLEDAT") : QStringLiteral(")"))
           + QStringLiteral(" AND (SELECT TYP_UVYHL FROM TUVYHL WHERE "
                            "ID_UVYHL = :PAR_VYKAZ) = (SELECT TYP_RV_UROZS FROM TUROZS WHERE UCET_UROZS = "
                            "UCET_UROZS_UROZA AND IDI_UCOBD_UROZS = IDI_UCOBD_UROZA) ORDER BY UCET_UROZA");
}

qint64 UlozHlavicku(TKSQLConnection& session, const THlavicka& h)
{
    // Id has to stay the first argument, because the insert below replaces it by position.
    // Changing the type from "R" to another and saving drops RadekHv.
    const TKSQLArgs args{SQLArgInt(QStringLiteral("Id"), h.Id), SQLArgInt(QStringLiteral("Obd"), h.Obdobi),
                         SQLArgText(QStringLiteral("Nazev"), h.Nazev), SQLArgTextNebNull(QStringLiteral("Typ"), h.Typ),
                         SQLArgTextNebNull(QStringLiteral("Sestava"), h.Sestava.trimmed()),
                         SQLArgTextNebNull(QStringLiteral("RadekHv"),
                                           h.Typ == QLatin1String("R") ? h.RadekHv : QString()),
                         SQLArgTextNebNull(QStringLiteral("Prikaz"), h.KontrolniPrikaz)};
    if (h.Id == 0) {
        const qint64 id = session.DejIdRadku();
        TKSQLArgs nove = args;
        nove[0] = SQLArgInt(QStringLiteral("Id"), id);
        session.ProvedSQL(
            QStringLiteral("INSERT INTO TUVYHL (ID_UVYHL, IDI_UCOBD_UVYHL, NAZEV_UVYHL, TYP_UVYHL, SESTAVA_UVYHL, "
                           "RADEK_HV_UVYHL, CTR_COMMAND_UVYHL) VALUES (:<Id, :<Obd, :<Nazev, :<Typ, :<Sestava, "
                           ":<RadekHv, :<Prikaz)"),
            nove);
        return id;
    }
    session.ProvedSQL(QStringLiteral("UPDATE TUVYHL SET NAZEV_UVYHL = :<Nazev, TYP_UVYHL = :<Typ, SESTAVA_UVYHL = "
                                     ":<Sestava, RADEK_HV_UVYHL = :<RadekHv, CTR_COMMAND_UVYHL = :<Prikaz "
                                     "WHERE ID_UVYHL = :<Id"),
                      args);
    return h.Id;
}

void SmazHlavicku(TKSQLConnection& session, qint64 id)
{
    session.ProvedSQL(QStringLiteral("DELETE FROM TUVYHL WHERE ID_UVYHL = :<Id"), {SQLArgInt(QStringLiteral("Id"), id)});
}

qint64 UlozRadek(TKSQLConnection& session, const TRadek& r)
{
    const bool sumacni = JeSumacniRadek(r.Vlna);
    // Wave "01" keeps the expressions and stores Otocit as false; wave "00" or an empty one keeps
    // Otocit and drops both expressions. Changing the wave and saving therefore loses the other
    // sort's values. Id must again come first.
    const TKSQLArgs args{SQLArgInt(QStringLiteral("Id"), r.Id), SQLArgInt(QStringLiteral("Vykaz"), r.IdVykazu),
                         SQLArgTextNebNull(QStringLiteral("Skup"), r.Skupina), SQLArgText(QStringLiteral("Nazev"), r.Nazev),
                         SQLArgTextNebNull(QStringLiteral("Radek"), r.Radek),
                         SQLArgText(QStringLiteral("Vlna"), r.Vlna.isEmpty() ? QStringLiteral("00") : r.Vlna),
                         SQLArgBool(QStringLiteral("Otocit"), r.Otocit && !sumacni),
                         SQLArgTextNebNull(QStringLiteral("Plus"), sumacni ? r.VyrazPlus : QString()),
                         SQLArgTextNebNull(QStringLiteral("Minus"), sumacni ? r.VyrazMinus : QString())};
    if (r.Id == 0) {
        const qint64 id = session.DejIdRadku();
        TKSQLArgs nove = args;
        nove[0] = SQLArgInt(QStringLiteral("Id"), id);
        // The order number is the highest in the statement plus one, worked out inside the insert:
        // 1 for the first row, 8 after a highest of 7.
        session.ProvedSQL(
            QStringLiteral("INSERT INTO TUVYOB (ID_UVYOB, ID_UVYHL_UVYOB, SKUP_UVYOB, NAZEV_UVYOB, RADEK_UVYOB, "
                           "VLNA_UVYOB, OTOCIT_UVYOB, SQL_PLUS_UVYOB, SQL_MINUS_UVYOB, PORADI_UVYOB) VALUES (:<Id, "
                           ":<Vykaz, :<Skup, :<Nazev, :<Radek, :<Vlna, :<Otocit, :<Plus, :<Minus, (SELECT "
                           "coalesce(max(PORADI_UVYOB), 0) + 1 FROM TUVYOB WHERE ID_UVYHL_UVYOB = :<Vykaz))"),
            nove);
        return id;
    }
    // The order number and the owning statement are left as they are; moving a row is up to
    // ProhodPoradi.
    session.ProvedSQL(QStringLiteral("UPDATE TUVYOB SET SKUP_UVYOB = :<Skup, NAZEV_UVYOB = :<Nazev, RADEK_UVYOB = "
                                     ":<Radek, VLNA_UVYOB = :<Vlna, OTOCIT_UVYOB = :<Otocit, SQL_PLUS_UVYOB = :<Plus, "
                                     "SQL_MINUS_UVYOB = :<Minus WHERE ID_UVYOB = :<Id"),
                      args);
    return r.Id;
}

void SmazRadek(TKSQLConnection& session, qint64 id)
{
    session.ProvedSQL(QStringLiteral("DELETE FROM TUVYOB WHERE ID_UVYOB = :<Id"), {SQLArgInt(QStringLiteral("Id"), id)});
}

// With a at 3 and b at 5, a gets 5 and b gets 3. With both at 3 a plain swap would change nothing,
// so PoradiB is sent as 4: a ends at 4 and b stays at 3. The numbers come from the caller and are
// not read again here, so they must be current.
void ProhodPoradi(TKSQLConnection& session, const TPoradi& a, const TPoradi& b)
{
    // One statement: no one sees the pair half swapped.
    session.ProvedSQL(QStringLiteral("UPDATE TUVYOB SET PORADI_UVYOB = CASE WHEN ID_UVYOB = :<A THEN :<PoradiB "
                                     "ELSE :<PoradiA END WHERE ID_UVYOB IN (:<A, :<B)"),
                      {SQLArgInt(QStringLiteral("A"), a.Id), SQLArgInt(QStringLiteral("B"), b.Id),
                       SQLArgInt(QStringLiteral("PoradiA"), a.Poradi),
                       SQLArgInt(QStringLiteral("PoradiB"), a.Poradi == b.Poradi ? b.Poradi + 1 : b.Poradi)});
}

bool JeSumacniRadek(const QString& vlna)
{
    // An empty wave counts as the first one, in line with UlozRadek, which stores it as "00".
    return !vlna.isEmpty() && vlna != QLatin1String("00");
}

QString TitulekZnamenka(const QString& typ)
{
    if (typ == QLatin1String("R"))
        return QStringLiteral("Pasiva");
    if (typ == QLatin1String("V"))
        return QStringLiteral("Výnosy");
    return QStringLiteral("Otočit znaménko");
}

QString TextSestavy(const QString& sestava, const QString& nazev)
{
    return sestava + QStringLiteral(" (") + nazev + u')';
}

} // namespace KKonfigVykazu
