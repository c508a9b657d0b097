/*
 * Builds and runs the SQL behind the activities on orders, and puts together the questions and
 * result texts that go with them. Some changes are lists of statements, built first and then run
 * in one transaction by ProvedVsechny; others are stored procedures whose output parameters are
 * read back after the call. An order's state comes either from the current record of a dataset,
 * through CtiStavObjednavky, or straight from the server in the functions that take a session.
 * Ids, dates and typed texts travel as named parameters, so the SQL text itself is put together
 * from fixed pieces.
 */
#include "app/orders/model/KCinnostiObjednavek.h"

#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QRegularExpression>

namespace {

// A column absent from the query counts the same as a null one: the answer is false and nothing
// fails.
bool Nastaveno(TDataSet& data, const char* pole)
{
    const TField* f = data.FindField(QString::fromLatin1(pole));
    return f && !f->IsNull();
}

// Null and a missing column both read as false, so a caller cannot tell an unset flag from one set
// to false.
bool Pravda(TDataSet& data, const char* pole)
{
    const TField* f = data.FindField(QString::fromLatin1(pole));
    return f && !f->IsNull() && f->AsBoolean();
}

// A date of the confirmation: bound when set, the constant null otherwise.
QString Datum(const QString& jmeno, const QDate& datum, TKSQLArgs& args)
{
    // An invalid date adds nothing to args. The placeholder thus appears in the text exactly when
    // its argument was pushed, and the two stay in step.
    if (!datum.isValid())
        return QStringLiteral("null");
    args.push_back(SQLArgDate(jmeno, datum));
    return QStringLiteral(":<") + jmeno;
}

} // namespace

TStavObjednavky CtiStavObjednavky(TDataSet& objednavka)
{
    TStavObjednavky s;
    // For START_SMLOU and DAT_ZANIK_OBJCT it is the presence of a value that counts, whatever the
    // value is; the three fields between them are read as booleans.
    s.Prijata = Nastaveno(objednavka, "START_SMLOU");
    s.Ukoncena = Pravda(objednavka, "UKONCENA_SMLOU");
    s.Schvalena = Pravda(objednavka, "REALIZACE_SCHVALENA_SMLOU");
    s.Prubezna = Pravda(objednavka, "PRUBEZNA_SMLOU");
    s.Stornovana = Nastaveno(objednavka, "DAT_ZANIK_OBJCT");
    return s;
}

const QString DotazCislaProtistrany =
    QStringLiteral("SET :Result = (SELECT VASE_CISLO_DOKUM from TDOKUM where ID_DOKUM = :<IdObjed)");

// With a valid Potvrzeno and the other choices at their defaults, the first statement sets
// DAT_POTVR_DOD_DOKOV = :<Potvrzeno for the rows of :<IdObjed that have no confirmation yet, with
// the arguments Potvrzeno and IdObjed. With a null date the same text says "= null" and IdObjed is
// the one argument left.
std::vector<TKDotaz> PrikazyPotvrzeni(const QString& idObjednavky, const TPotvrzeniRadku& volby,
                                      const std::optional<QString>& noveCislo)
{
    const TKSQLArg id = SQLArgId(QStringLiteral("IdObjed"), idObjednavky);
    TKSQLArgs args;
    QString radky = QStringLiteral("UPDATE TDOKOV SET DAT_POTVR_DOD_DOKOV = ") +
                    Datum(QStringLiteral("Potvrzeno"), volby.Potvrzeno, args);
    // Both ends of the term are written together, so an unset DodatOd or DodatDo clears its
    // column. Without the flag neither column is touched.
    if (volby.ZmenitTermin) {
        radky += QStringLiteral(", TS_DODAT_OD_DOKOV = ") + Datum(QStringLiteral("DodatOd"), volby.DodatOd, args);
        radky += QStringLiteral(", TS_DODAT_DO_DOKOV = ") + Datum(QStringLiteral("DodatDo"), volby.DodatDo, args);
    }
    radky += QStringLiteral(" WHERE ID_OBJED_DOKOV = :<IdObjed");
    // Without this condition the update takes all rows of the order and overwrites confirmation
    // dates given earlier.
    if (volby.JenNepotvrzene)
        radky += QStringLiteral(" AND DAT_POTVR_DOD_DOKOV = null");
    args.push_back(id);
    std::vector<TKDotaz> prikazy{TKDotaz(radky, args)};
    // An empty optional leaves the number alone and drops this statement, so the list has two or
    // three members. A value that is present is sent even when its text is empty.
    if (noveCislo)
        prikazy.emplace_back(QStringLiteral("UPDATE TDOKUM SET VASE_CISLO_DOKUM = :<Cislo WHERE ID_DOKUM = :<IdObjed"),
                             TKSQLArgs{SQLArgTextNebNull(QStringLiteral("Cislo"), *noveCislo), id});
    prikazy.emplace_back(QStringLiteral("Call InvokeUpdObjct(:<IdObjed)"), TKSQLArgs{id});
    return prikazy;
}

void ProvedVsechny(TKSQLConnection& session, const std::vector<TKDotaz>& prikazy)
{
    // The start stands outside the try, so a failed start is not followed by a Rollback. A failure
    // in a statement or in Commit rolls back and is thrown on, so the caller must expect the
    // exception. An empty list still opens and commits a transaction.
    session.StartTransaction();
    try {
        for (const TKDotaz& p : prikazy)
            session.ProvedSQL(p.Sql, p.Args);
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

// Each word ends so that the fixed "stornovat?" completes it. A live customer order gives "nabídku
// stornovat?", a cancelled one "stornovanou nabídku OD-stornovat?", which asks for the reversal.
// That is why "OD-" has no space after it and the other words do.
QString DotazStorna(TDruhObjednavky druh, bool stornovana)
{
    QString slovo;
    switch (druh) {
    case TDruhObjednavky::Zakaznik:
        slovo = stornovana ? QStringLiteral("stornovanou nabídku OD-") : QStringLiteral("nabídku ");
        break;
    case TDruhObjednavky::Dodavatel:
        slovo = stornovana ? QStringLiteral("stornovanou poptávku OD-") : QStringLiteral("poptávku ");
        break;
    case TDruhObjednavky::Vyroba:
        slovo = stornovana ? QStringLiteral("stornovanou objednávku OD-") : QStringLiteral("nezávaznou objednávku ");
        break;
    }
    return QStringLiteral("Opravdu chcete tuto ") + slovo + QStringLiteral("stornovat?");
}

// The argument is the present state and the statement sends its opposite: a live order (false)
// sends Storno true, a cancelled one (true) sends false. A stale state would therefore ask for the
// wrong direction.
TKDotaz PrikazStorna(const QString& idObjednavky, bool stornovana)
{
    return TKDotaz(QStringLiteral("Call Storno_Objednavky(:<IdObjed, :<Storno, null)"),
                   {SQLArgId(QStringLiteral("IdObjed"), idObjednavky), SQLArgBool(QStringLiteral("Storno"), !stornovana)});
}

// Uses the same condition as Prijata in CtiStavObjednavky. CenikoveCeny repeats it in its own SQL,
// so a change of what counts as accepted has to reach all these places.
bool JePrijata(TKSQLConnection& session, const QString& idObjednavky)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT START_SMLOU <> null from TSMLOU where ID_SMLOU = :<IdObjed)"), false,
        {SQLArgId(QStringLiteral("IdObjed"), idObjednavky)});
}

bool JeStornovana(TKSQLConnection& session, const QString& idObjednavky)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT DAT_ZANIK_OBJCT <> null from TOBJCT where ID_OBJCT = :<IdObjed)"), false,
        {SQLArgId(QStringLiteral("IdObjed"), idObjednavky)});
}

const QString InfoProvedeno = QStringLiteral("OK - provedeno.");

const QString DotazLikvidace = QStringLiteral("Opravdu chcete v této objednávce zlikvidovat všechny nevykryté položky?");

TLikvidacePolozek LikvidujNevykryte(TKSQLConnection& session, const QString& idObjednavky)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Likv_Nevykr_Pol_Objednavky"));
    proc->ParamByName(QStringLiteral("IdObjct"))->SetValue(IdNaCislo(idObjednavky));
    const char* vystupy[] = {"PocCelkem", "PocProjitych", "PocUkoncenych", "PocRozdelenych", "PocCelkemNew"};
    // The outputs are cleared before the call, so no earlier value stands in them when the
    // procedure runs.
    for (const char* vystup : vystupy)
        proc->ParamByName(QString::fromLatin1(vystup))->Clear();
    proc->Execute();
    auto cti = [proc](const char* jmeno) { return proc->ParamByName(QString::fromLatin1(jmeno))->AsInteger(); };
    // The counts fill TLikvidacePolozek by position, so their order must follow its fields. They
    // are all int, and a swapped pair would still compile.
    return {cti("PocCelkem"), cti("PocProjitych"), cti("PocUkoncenych"), cti("PocRozdelenych"), cti("PocCelkemNew")};
}

const QString DotazSpotreby = QStringLiteral("Skutečně se mají generovat do obsahu objednávky\r\n"
                                             "záznamy o výrobní spotřebě podle kusovníků jednotlivých výrobků?");

TSpotrebaVyroby GenerujSpotrebu(TKSQLConnection& session, const QString& idObjednavky)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Delej_Dokov_Spotrebu_Obj_vyr"));
    proc->ParamByName(QStringLiteral("IdObjVyr"))->SetValue(IdNaCislo(idObjednavky));
    // No row: every open row made for stock.
    proc->ParamByName(QStringLiteral("IdDokov"))->Clear();
    for (const char* vystup : {"NumOfIns", "NumOfDel", "NumOfUpd"})
        proc->ParamByName(QString::fromLatin1(vystup))->Clear();
    proc->Execute();
    auto cti = [proc](const char* jmeno) { return proc->ParamByName(QString::fromLatin1(jmeno))->AsInteger(); };
    // Filled by position again: inserted, deleted and updated rows go to Doplnene, Smazane and
    // Upravene.
    return {cti("NumOfIns"), cti("NumOfDel"), cti("NumOfUpd")};
}

// The spaces before the colons bring all three labels to the same length, so a longer label needs
// the others padded again.
QString TextSpotreby(const TSpotrebaVyroby& v)
{
    return QStringLiteral("OK, generování provedeno.\r\n"
                          "Doplněných řádků     : %1\r\n"
                          "Smazaných řádků      : %2\r\n"
                          "Modifikovaných řádků : %3")
        .arg(v.Doplnene)
        .arg(v.Smazane)
        .arg(v.Upravene);
}

QString TextLikvidace(const TLikvidacePolozek& v)
{
    return QStringLiteral("Celkový počet položek     : %1\r\n"
                          "Počet zpracovaných položek: %2\r\n"
                          "Počet ukončených položek  : %3\r\n"
                          "Počet rozdělených položek : %4\r\n"
                          "Nový celkový počet položek: %5")
        .arg(v.Celkem)
        .arg(v.Projite)
        .arg(v.Ukoncene)
        .arg(v.Rozdelene)
        .arg(v.CelkemNove);
}

namespace VyrobaZObjednavky {

const QStringList VolbyExportu = {QStringLiteral("Vytvořit novou objednávku výroby a do ní naplnit řádky|N"),
                                  QStringLiteral("Zvolit existující objednávku výroby a do ní naplnit řádky|E"),
                                  QStringLiteral("Zpět - nedělat nic|Z")};
// The two filters split the unfinished orders by START_SMLOU, so no order passes both.
const QString FiltrRozpracovanych = QStringLiteral("not START_SMLOU and not UKONCENA_SMLOU");
const QString FiltrZavaznych = QStringLiteral("START_SMLOU and not UKONCENA_SMLOU");

std::vector<TKDotaz> Prikazy(TKSQLConnection& session, const QString& idZakaznika, const QString& idVyroby)
{
    const TKSQLArgs args{SQLArgId(QStringLiteral("IdZak"), idZakaznika), SQLArgId(QStringLiteral("IdVyr"), idVyroby)};
    std::vector<TKDotaz> prikazy{TKDotaz(QStringLiteral("Call Cp_Obj_zak_2_Obj_vyr(:<IdZak, :<IdVyr)"), args)};
    // The relation is looked up while the list is being built, before the copy runs. For a pair
    // not yet joined the count is 0 and the list has two statements; when the same pair is filled
    // again the count is above 0 and the copy goes alone.
    const bool propojeny = session.DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(*) from TVAZBY where "
                                                            "ID_A_VAZBY = :<IdZak and ID_B_VAZBY = :<IdVyr and "
                                                            "ID_ROLES_VAZBY = 239)"),
                                             0, args) > 0;
    if (!propojeny)
        prikazy.emplace_back(QStringLiteral("Call Create_Vazba(:<IdZak, :<IdVyr, 239)"), args);
    return prikazy;
}

void Napln(TKSQLConnection& session, const QString& idZakaznika, const QString& idVyroby)
{
    // Prikazy finishes, its read included, before the transaction opens. The copy and a new
    // relation are then kept or undone together.
    ProvedVsechny(session, Prikazy(session, idZakaznika, idVyroby));
}

} // namespace VyrobaZObjednavky

namespace CenikoveCeny {

const QString Zavazna = QStringLiteral("Objednávka je závazná, nelze modifikovat");
const QString VychoziKoeficient = QStringLiteral("1,00");
const QString PevnaNapoveda = QStringLiteral("Nastavit aktuální ceníkové ceny v \"rozpracovaných\" řádcích této objednávky");

bool Povoleno(TKSQLConnection& session, const QString& idObjednavky)
{
    const TKSQLArgs arg{SQLArgId(QStringLiteral("IdObjed"), idObjednavky)};
    const bool prijata = session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT START_SMLOU <> null from TSMLOU where ID_SMLOU = :<IdObjed)"), false, arg);
    const bool prubezna = session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT PRUBEZNA_SMLOU from TSMLOU where ID_SMLOU = :<IdObjed )"), false, arg);
    const bool pravo = session.DejSQLBool(QStringLiteral("SET :Result = Pravo_Objct_Uziv(:<IdObjed, \"W\")"), false, arg);
    // An accepted order that is not continuous is refused whatever the right; an accepted
    // continuous one (true, true) is decided by the write right alone, as is one not yet accepted.
    return PravidlaCinnosti::CenikoveCeny(prijata, prubezna, pravo);
}

// The exact opposite of the state part of PravidlaCinnosti::CenikoveCeny, without the user's
// right. An order may therefore be not binding here and still be refused by Povoleno.
bool JeZavazna(TKSQLConnection& session, const QString& idObjednavky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT START_SMLOU <> null and not PRUBEZNA_SMLOU from "
                                             "TSMLOU where ID_SMLOU = :<IdObjed)"),
                              false, {SQLArgId(QStringLiteral("IdObjed"), idObjednavky)});
}

bool JeKoeficient(const QString& text)
{
    // The same rule as the server's Koeficient_Z_Textu.
    static const QRegularExpression cislo(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    // Spaces inside the number are dropped for the test alone; the caller's text keeps them. "1
    // 250,5" is tested as "1250,5" and passes, as do "5," and ",5". "1.250,5" fails on its second
    // separator, and a lone "," or an empty text fails for want of a digit.
    QString bezMezer = text.trimmed();
    bezMezer.remove(QLatin1Char(' '));
    return cislo.match(bezMezer).hasMatch();
}

QString NeniCislo(const QString& text)
{
    return QStringLiteral("Údaj \"%1\" není platným zápisem čísla.").arg(text);
}

QString Dotaz(const QString& koeficient)
{
    return QStringLiteral("Nastavit v \"rozpracovaných\" řádcích této objednávky\r\n"
                          "aktuální ceníkové ceny pronásobené koeficientem %1.\r\n\r\n"
                          "Opravdu tuto činnost provést?")
        .arg(koeficient);
}

QString Info(const QString& vysledek)
{
    return QStringLiteral("Byl proveden přepis cen v objednávce \r\n\r\n") + vysledek;
}

QString KontextChyby(const QString& koeficient)
{
    return QStringLiteral("Spouštění SQL Proc Nastav_Cenik_Ceny_Dokov, Koeficient(číslo)=\"%1\"").arg(koeficient);
}

QString Nastav(TKSQLConnection& session, const QString& idObjednavky, const QString& koeficient)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Nastav_Cenik_Ceny_Dokov"));
    proc->ParamByName(QStringLiteral("IdHlava"))->SetValue(IdNaCislo(idObjednavky));
    proc->ParamByName(QStringLiteral("ZapisHist"))->SetAsBoolean(false);
    // The coefficient goes as the typed text and is not converted here, so JeKoeficient has to
    // accept what the server can read.
    proc->ParamByName(QStringLiteral("Koeficient"))->SetAsString(koeficient);
    proc->ParamByName(QStringLiteral("Vysledek"))->Clear();
    proc->Execute();
    // The answer can be read only after Execute; it is the text that Info puts behind its opening
    // sentence.
    return proc->ParamByName(QStringLiteral("Vysledek"))->AsString();
}

} // namespace CenikoveCeny
