/*
 * Composes the queries for accounting statements, their rows and their accounts, and does the
 * server work on them: generating, renewing a definition, assigning accounts, comparing the ledger
 * with the chart. The query builders return text for the caller to bind and open, while the
 * functions that take a session run at once. JeOdZacatku tells whether a range starts the period,
 * the flag by which SqlRadku shows start and end or end and movement. Before a print,
 * ZeptatSeNaGenerovani decides whether to ask, Generuj does the work and TextVysledku words the
 * result.
 */
#include "app/accounting/model/KVykazy.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

#include <QStringList>

namespace {

// Closes the bracket that Zaokrouhli opens with "Round(". Division binds tighter than plus and
// minus, so an expression of several terms has to arrive in its own brackets, as in
// Round((KON_BR_UVYOB - POC_BR_UVYOB) / 1000).
const QString Tisic = QStringLiteral(" / 1000)");

QString Zaokrouhli(const QString& vyraz, const QString& jmeno)
{
    return QStringLiteral("Round(") + vyraz + Tisic + QStringLiteral(" AS ") + jmeno;
}

// The columns of a variant before the common ones. A range that does not
// start the period shows the end amount first and the movement over the
// range second; a net column follows its gross column's moment.
QStringList SloupceVarianty(QChar typ, bool odZacatku)
{
    const QString pocBr = QStringLiteral("POC_BR_UVYOB"), pocKor = QStringLiteral("POC_KOR_UVYOB");
    const QString konBr = QStringLiteral("KON_BR_UVYOB"), konKor = QStringLiteral("KON_KOR_UVYOB");
    const QString pocNetto = QStringLiteral("(POC_BR_UVYOB + POC_KOR_UVYOB)");
    const QString konNetto = QStringLiteral("(KON_BR_UVYOB + KON_KOR_UVYOB)");
    QStringList s{QStringLiteral("SKUP_UVYOB"), QStringLiteral("NAZEV_UVYOB")};
    // Types other than R and V get the four stored columns unchanged, and odZacatku has no effect
    // on them.
    if (typ != u'R' && typ != u'V')
        return s << pocBr << pocKor << konBr << konKor;
    // The first pair of columns (the start, or the end for a later start)
    // and the second (the end, or the movement).
    const QString prvniBr = odZacatku ? pocBr : konBr;
    // With 100 at the start and 130 at the end, a range from the start shows 100 and 130, a later
    // one 130 and 30. The aliases below are the same in both cases, so for a later start
    // POC_BR_UVYOB holds the end amount.
    const QString druhyBr = odZacatku ? konBr : QStringLiteral("(KON_BR_UVYOB - POC_BR_UVYOB)");
    if (typ == u'V')
        return s << prvniBr + QStringLiteral(" AS POC_BR_UVYOB") << druhyBr + QStringLiteral(" AS KON_BR_UVYOB")
                 << Zaokrouhli(prvniBr, QStringLiteral("POC_BR_UVYOB_ROUND"))
                 << Zaokrouhli(druhyBr, QStringLiteral("KON_BR_UVYOB_ROUND"));
    const QString prvniNetto = odZacatku ? pocNetto : konNetto;
    const QString druhyKor = odZacatku ? konKor : QStringLiteral("(KON_KOR_UVYOB - POC_KOR_UVYOB)");
    // The difference has no outer brackets here; both uses below add them, or the division by 1000
    // would reach the last term alone.
    const QString druhyNetto = odZacatku ? konNetto : konNetto + QStringLiteral(" - ") + pocNetto;
    return s << prvniBr + QStringLiteral(" AS POC_BR_UVYOB") << prvniNetto + QStringLiteral(" AS POC_NETTO_UVYOB")
             << druhyBr + QStringLiteral(" AS KON_BR_UVYOB") << druhyKor + QStringLiteral(" AS KON_KOR_UVYOB")
             << QStringLiteral("(") + druhyNetto + QStringLiteral(") AS KON_NETTO_UVYOB")
             << Zaokrouhli(prvniBr, QStringLiteral("POC_BR_UVYOB_ROUND"))
             << Zaokrouhli(prvniNetto, QStringLiteral("POC_NETO_UVYOB_ROUND"))
             << Zaokrouhli(druhyBr, QStringLiteral("KON_BR_UVYOB_ROUND"))
             << Zaokrouhli(druhyKor, QStringLiteral("KON_KOR_UVYOB_ROUND"))
             << Zaokrouhli(QStringLiteral("(") + druhyNetto + u')', QStringLiteral("KON_NETO_UVYOB_ROUND"));
}

} // namespace

namespace KVykazy {

QString SqlSeznamu()
{
    // The cost centre is tested first, so it names the scope if both codes are filled. The part
    // periods' names come from subqueries, so a statement without a range stays in the list with
    // null names.
    return QStringLiteral(
        "SELECT TUVYHL.*, (SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = IDI_DUCOB_OD_UVYHL) AS NAZEV_DUCOB_OD_UVYHL, "
        "(SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = IDI_DUCOB_DO_UVYHL) AS NAZEV_DUCOB_DO_UVYHL, "
        "CASE WHEN IDS_STRED_UVYHL <> \"\" THEN (SELECT NAZEV_STRED FROM TSTRED WHERE IDS_STRED = IDS_STRED_UVYHL) "
        "WHEN IDS_USEKY_UVYHL <> \"\" THEN (SELECT NAZEV_USEKY FROM TUSEKY WHERE IDS_USEKY = IDS_USEKY_UVYHL) "
        "ELSE \"Celá organizace\" END AS ROZSAH "
        "FROM TUVYHL WHERE IDI_UCOBD_UVYHL = :PAR_OBD ORDER BY NAZEV_UVYHL");
}

QString SqlRadku(const QString& typ, bool odZacatku)
{
    // X matches neither R nor V, so a statement without a type gets the plain stored columns. A
    // null :PAR_NAZEV becomes an empty prefix in the query, which sets no limit on the name.
    const QChar t = typ.isEmpty() ? QChar(u'X') : typ.at(0);
    QStringList sloupce = SloupceVarianty(t, odZacatku);
    sloupce << QStringLiteral("VLNA_UVYOB") << QStringLiteral("OTOCIT_UVYOB") << QStringLiteral("RADEK_UVYOB")
            << QStringLiteral("ID_UVYOB");
    return QStringLiteral("SELECT ") + sloupce.join(QStringLiteral(", "))
           + QStringLiteral(" FROM TUVYOB WHERE ID_UVYHL_UVYOB = :PAR_ID_UVYHL and NAZEV_UVYOB .= coalesce(:PAR_NAZEV, \"\") "
                            "ORDER BY RADEK_UVYOB");
}

QString SqlUctuRadku()
{
    // An account is matched by number and accounting period together, since the chart is kept by
    // period. The OR returns an account once even if both its sides point to the row.
    return QStringLiteral("SELECT UCET_UROZA, NAZEV_UROZA, KOREKCE_UROZA, DZPR_UROZA, IDI_UCOBD_UROZA, "
                          "ID_UVYOB_PLUS_UDVYA, ID_UVYOB_MINUS_UDVYA FROM TUROZA, TUDVYA WHERE UCET_UROZA = UCET_UROZA_UDVYA "
                          "and IDI_UCOBD_UROZA = IDI_UCOBD_UDVYA and (ID_UVYOB_PLUS_UDVYA = :ID_UVYOB or "
                          "ID_UVYOB_MINUS_UDVYA = :ID_UVYOB) and NAZEV_UROZA .= coalesce(:PAR_NAZEV, \"\") "
                          "ORDER BY UCET_UROZA");
}

QString SqlRozsahu(TRozsah rozsah)
{
    switch (rozsah) {
    case rzUsek: return QStringLiteral("SELECT IDS_USEKY, NAZEV_USEKY FROM TUSEKY ORDER BY NAZEV_USEKY");
    case rzStredisko: return QStringLiteral("SELECT IDS_STRED, NAZEV_STRED FROM TSTRED ORDER BY NAZEV_STRED");
    default: return {};
    }
}

bool JeOdZacatku(TKSQLConnection& session, int idDucob)
{
    // An id of 0 or less answers false without asking the server. Otherwise the part period is the
    // first one when no other in its accounting period starts earlier.
    if (idDucob <= 0)
        return false;
    return session.DejSQLBool(QStringLiteral("SET :Result = NOT Exists (SELECT * FROM TDUCOB d, TDUCOB p WHERE "
                                             "p.IDI_DUCOB = :<Ducob AND d.IDI_UCOBD_DUCOB = p.IDI_UCOBD_DUCOB AND "
                                             "d.DT_START_DUCOB < p.DT_START_DUCOB)"),
                              false, {SQLArgInt(QStringLiteral("Ducob"), idDucob)});
}

QString FiltrUctu(int typA, int typB, const QString& druh)
{
    // typB matters only when typA is 2. For typA 2, typB 1 and the kind A the result is
    // TYP_RV_UROZS="V" and NOT VYNOSY_UROZS and DRUH_UROZS="A"; with nothing chosen it is empty.
    QString f;
    if (typA == 1)
        f = QStringLiteral("TYP_RV_UROZS=\"R\"");
    else if (typA == 2)
        f = typB == 1   ? QStringLiteral("TYP_RV_UROZS=\"V\" and NOT VYNOSY_UROZS")
            : typB == 2 ? QStringLiteral("TYP_RV_UROZS=\"V\" and VYNOSY_UROZS")
                        : QStringLiteral("TYP_RV_UROZS=\"V\"");
    if (!druh.isEmpty()) {
        QString literal = druh;
        // A quote inside the kind is doubled so that it does not end the literal early: A"B
        // becomes "A""B".
        literal.replace(u'"', QStringLiteral("\"\""));
        if (!f.isEmpty())
            f += QStringLiteral(" and ");
        f += QStringLiteral("DRUH_UROZS=\"") + literal + u'"';
    }
    return f;
}

TVysledek Generuj(TKSQLConnection& session, const TGenerovani& g)
{
    // The name is set before the parameters, which belong to that procedure. ObnovDefinici and
    // PorovnejKnihuSRozvrhem also take their procedure from StProcPomocny(), so the outputs are
    // copied into the result here and not left for later reading.
    TKSQLQuovaStoredProc& proc = *session.StProcPomocny();
    proc.SetProcName(QStringLiteral("UKV_DELEJ_VYKAZ"));
    proc.ParamByName(QStringLiteral("IDVYKAZ"))->SetAsLargeInt(g.IdVykazu);
    proc.ParamByName(QStringLiteral("DUOPOC"))->SetAsInteger(g.DucobOd);
    proc.ParamByName(QStringLiteral("DUOKON"))->SetAsInteger(g.DucobDo);
    // At most one of USEK and STRED carries Hodnota; for the whole organisation both go empty and
    // Hodnota is ignored.
    proc.ParamByName(QStringLiteral("USEK"))->SetAsString(g.Rozsah == rzUsek ? g.Hodnota : QString());
    proc.ParamByName(QStringLiteral("STRED"))->SetAsString(g.Rozsah == rzStredisko ? g.Hodnota : QString());
    proc.Execute();
    return {proc.ParamByName(QStringLiteral("VYSLEDEK"))->AsBoolean(),
            proc.ParamByName(QStringLiteral("CTRERRTEXT"))->AsString()};
}

QString TextVysledku(const TVysledek& v)
{
    return v.Ok ? QStringLiteral("Výkaz byl vygenerován")
                : QStringLiteral("Při generování výkazu došlo k chybě:\r\n\r\n") + v.Chyba;
}

QString TextGenerovani(const QDateTime& posledni)
{
    return posledni.isValid() ? posledni.toString(QStringLiteral("d.M.yyyy hh:mm:ss")) : QStringLiteral("nikdy");
}

bool ZeptatSeNaGenerovani(const QDateTime& posledni, const QDateTime& ted)
{
    // A gap of exactly 3600 seconds does not ask yet, 3601 does. A last generation later than
    // `ted` gives a negative gap and does not ask either.
    return !posledni.isValid() || posledni.secsTo(ted) > 3600;
}

QString DotazGenerovani(const QString& nazev, const QDateTime& posledni)
{
    return QStringLiteral("Tisk výkazu %1\r\nNaposledy generováno: %2\r\nVygenerovat nyní?")
        .arg(nazev, TextGenerovani(posledni));
}

TKDotaz PromenneTisku(qint64 idVykazu, int idUcObd, int ducobOd, int ducobDo, bool vTisicich)
{
    // The block is returned, not run, so the caller has to execute it. All the variables are set
    // by one statement.
    return {QStringLiteral("BEGIN\r\nSET PrnID = :<Id;\r\nSET PrnUcObd = :<UcObd;\r\nSET PrnDucObStart = :<Od;\r\n"
                           "SET PrnDucObEnd = :<Do;\r\nSET PrnAnoNe = :<AnoNe;\r\nEND"),
            {SQLArgInt(QStringLiteral("Id"), idVykazu), SQLArgInt(QStringLiteral("UcObd"), idUcObd),
             SQLArgInt(QStringLiteral("Od"), ducobOd), SQLArgInt(QStringLiteral("Do"), ducobDo),
             SQLArgBool(QStringLiteral("AnoNe"), vTisicich)}};
}

void ZaradUcet(TKSQLConnection& session, const QString& ucet, qint64 idRadku, QChar znamenko, bool zaradit)
{
    session.ProvedSQL(QStringLiteral("Call Zarad_ucet_udvya(:<Ucet, :<Radek, :<Znamenko, :<Zaradit)"),
                      {SQLArgText(QStringLiteral("Ucet"), ucet), SQLArgInt(QStringLiteral("Radek"), idRadku),
                       SQLArgText(QStringLiteral("Znamenko"), QString(znamenko)),
                       SQLArgBool(QStringLiteral("Zaradit"), zaradit)});
}

void ObnovDefinici(TKSQLConnection& session, qint64 idVzoru, qint64 idVykazu)
{
    TKSQLQuovaStoredProc& proc = *session.StProcPomocny();
    proc.SetProcName(QStringLiteral("UKV_Obnov_Definici_Vykazu"));
    proc.ParamByName(QStringLiteral("IdZdrojVykaz"))->SetAsLargeInt(idVzoru);
    proc.ParamByName(QStringLiteral("IdCilVykaz"))->SetAsLargeInt(idVykazu);
    proc.Execute();
}

QString PorovnejKnihuSRozvrhem(TKSQLConnection& session, int idUcObd)
{
    TKSQLQuovaStoredProc& proc = *session.StProcPomocny();
    proc.SetProcName(QStringLiteral("UKV_Porovnej_HLKNI_UROZA"));
    proc.ParamByName(QStringLiteral("nUcObd"))->SetAsInteger(idUcObd);
    proc.ParamByName(QStringLiteral("PrebytkyOdstranit"))->SetAsBoolean(false);
    proc.Execute();
    // The text is read only when VYSLEDEK is false, so the caller tests for agreement with
    // isEmpty().
    return proc.ParamByName(QStringLiteral("VYSLEDEK"))->AsBoolean()
               ? QString()
               : proc.ParamByName(QStringLiteral("ErrTxt"))->AsString();
}

} // namespace KVykazy
