/*
 * Permission lookups, send-limit checks and reply-chain queries for outgoing mail, kept as free
 * functions that hold no state and run each statement on the session they are given. Some
 * functions only compute: the build-code warning, the limit refusal and the Sql... builders, which
 * return statement text that a neighbouring function executes. The queries use positional columns
 * or named parameters, so a builder and its reader must be changed together. The chain functions
 * share one relation role, with the reply on side B and the answered mail on side A.
 */
#include "app/mail/model/KOdeslaniZasilky.h"

#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

#include <QSet>

// The procedure object belongs to the session and is only borrowed here. Its name is set before
// any parameter is touched, and the results are copied out of the same object after Execute.
TPovoleniZasilky NactiPovoleniZasilky(TKSQLConnection& session, const QString& idMailu)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Povol_Email_Akce"));
    // These five are read back after the call; IdEmail is the only value sent in.
    for (const char* jmeno : {"SmiPredat", "SmiOdeslat", "SmiOdpovedet", "SmiZnovuOdesl", "IdDistrList"})
        proc->ParamByName(QLatin1String(jmeno))->Clear();
    proc->ParamByName(QStringLiteral("IdEmail"))->SetAsString(idMailu);
    proc->Execute();
    TPovoleniZasilky povoleni;
    povoleni.Odeslat = proc->ParamByName(QStringLiteral("SmiOdeslat"))->AsBoolean();
    povoleni.Odpovedet = proc->ParamByName(QStringLiteral("SmiOdpovedet"))->AsBoolean();
    povoleni.ZnovuOdeslat = proc->ParamByName(QStringLiteral("SmiZnovuOdesl"))->AsBoolean();
    povoleni.Predat = proc->ParamByName(QStringLiteral("SmiPredat"))->AsBoolean();
    const TParam* seznam = proc->ParamByName(QStringLiteral("IdDistrList"));
    // A null list ID becomes 0, the same "no list" value the struct starts with.
    povoleni.IdDistrList = seznam->IsNull() ? 0 : seznam->AsString().toLongLong();
    return povoleni;
}

// Copies what the open mail query already holds, so it makes no server call of its own. The query
// must be positioned on the mail in question.
TPovoleniZasilky PovoleniZDotazu(const TKWQueryMail& mail)
{
    TPovoleniZasilky povoleni;
    // A new mail is the user's own draft before the server knows it.
    povoleni.Odeslat = mail.SmiOdeslat || mail.State() == TDataSetState::dsInsert;
    povoleni.Odpovedet = mail.SmiOdpovedet;
    povoleni.ZnovuOdeslat = mail.SmiZnovuOdeslat;
    povoleni.Predat = mail.SmiPredat;
    povoleni.IdDistrList = mail.IdDistrList;
    return povoleni;
}

QString VarovaniSestaveni(int kod)
{
    // Only the remainder decides, so codes that differ by 128 share one text: 136 % 128 = 8 gives
    // the message about cancelled attachment parameters. A code without a case falls to the empty
    // string, which callers must treat as "no text", not as success.
    switch (kod % 128) {
    case TKWQueryMail::SestaveniBezOdesilatele:
        return QStringLiteral("Zásilka nemá určeného odesílatele - nelze odeslat");
    case TKWQueryMail::SestaveniBezAdresatu:
        return QStringLiteral("Zásilka nemá určeného adresáta - nelze odeslat");
    case TKWQueryMail::SestaveniPrilohaNeexistuje:
        return QStringLiteral("Nepovedlo se zpracovat některou přílohu.\r\n\r\nZásilku nelze odeslat.");
    case TKWQueryMail::SestaveniVlozenaZasilka:
        return QStringLiteral("Nelze připojit přeposlaný mail. Zásilka nebude odeslána.");
    case TKWQueryMail::SestaveniEditace:
        return QStringLiteral("Zásilka ještě nebyla uložena a je zde pokus o odeslání");
    case TKWQueryMail::SestaveniSouborNelzeCist:
        return QStringLiteral("Nepovedlo se zpracovat některou přílohu,\r\npatrně je otevřena v jiném programu.\r\n\r\n"
                              "Zásilku nelze odeslat.");
    case 8:
        return QStringLiteral("Zadávání parametrů přílohy bylo zrušeno, zásilka nebude odeslána.");
    case TKWQueryMail::SestaveniPrazdnyExport:
        return QStringLiteral("Nepodařilo se vytvořit exportní formát přílohy, zásilka nebude odeslána.");
    case TKWQueryMail::SestaveniPrilisDlouha:
        return QStringLiteral("Celkový objem zásilky (především příloh) překračuje fyzický reálný limit 40MB.");
    case TKWQueryMail::SestaveniPodpisSelhal:
        return QStringLiteral("Zásilku se nepodařilo digitálně podepsat, což je u ní požadováno.");
    case TKWQueryMail::SestaveniPodpisNedostupny:
        return QStringLiteral("Zásilku se nepodařilo digitálně podepsat, což je u ní požadováno.\r\n"
                              "Zřejmě není regulerně nainstalovaná knihovna capicom.dll");
    default:
        return {};
    }
}

// The size starts from SIZE_OBJCT, with a missing field counted as 0. DATA_EMAIL is added only
// when the flag for deleting attachments after sending is set.
qint64 VelikostProLimit(TKWQueryMail& mail)
{
    const TField* velikost = mail.FindField(QStringLiteral("SIZE_OBJCT"));
    qint64 kb = velikost ? velikost->AsLargeInt() : 0;
    if (TKWQueryMail::BitJeNastaven(mail.DejFlags(), TKWQueryMail::BitSmazatPrilohyPoOdeslani))
        if (const TField* data = mail.FindField(QStringLiteral("DATA_EMAIL")))
            kb += (data->AsString().toUtf8().size() + 999) / 1000;
    return kb;
}

QString PrekroceniLimitu(qint64 limitKb, qint64 velikostKb)
{
    // A size equal to the limit still passes: with a limit of 10000, a size of 10000 gives an
    // empty result and 10001 gives the refusal. A zero or negative limit switches the check off.
    if (limitKb <= 0 || limitKb >= velikostKb)
        return {};
    return QStringLiteral("Nelze odeslat, velikost mailu (%1kb) přesahuje povolený limit (%2kb).\r\n"
                          "Požádejte někoho s vyšším povoleným limitem o nastavení.")
        .arg(velikostKb)
        .arg(limitKb);
}

QString DruhSablonyZasilky(TKSQLConnection& session, const QString& idSablony)
{
    // A mail made without a template is answered without asking the server.
    if (idSablony.isEmpty())
        return {};
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT DRUH_SABLO from TSABLO where ID_SABLO = :<Id)"), {},
                             {SQLArgId(QStringLiteral("Id"), idSablony)});
}

QString SqlZarazeniDoFronty(const QString& idMailu)
{
    // The ID is converted to a number before it enters the statement text, so nothing else of the
    // string can get there; text that is no number becomes 0.
    return QStringLiteral("Call Email_Send_Finish(%1)").arg(idMailu.toLongLong());
}

void ZaradDoFronty(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(SqlZarazeniDoFronty(idMailu));
}

int PocetOdpovedi(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Dej_pocet_odpovedi_email ( :<Id )"), 0,
                             {SQLArgId(QStringLiteral("Id"), idMailu)});
}

QString SqlOhlaseniZmeny()
{
    return QStringLiteral("CALL Invoke_event( :<Nazev, :<Text )");
}

void OhlasZmenuZasilky(TKSQLConnection& session, const QString& kodTridy, const QString& idMailu)
{
    // The event text joins the class code and the mail ID with a colon, so code X and mail 15 send
    // "X:15". A listener has to split it the same way.
    session.ProvedSQL(SqlOhlaseniZmeny(), {SQLArgText(QStringLiteral("Nazev"), QStringLiteral("@UK_UPD_OBJCT")),
                                           SQLArgText(QStringLiteral("Text"), kodTridy + u':' + idMailu)});
}

// Works in two steps: the server function picks the ID of the default address, then its text is
// read from TELADR by that ID.
TAdresaOdesilatele VychoziAdresaSeznamu(TKSQLConnection& session, const QString& idSeznamu, const QString& typ)
{
    TAdresaOdesilatele adresa;
    const qint64 id = session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, :<Id, :<Typ)"), 0,
                                          {SQLArgId(QStringLiteral("Id"), idSeznamu), SQLArgText(QStringLiteral("Typ"), typ)});
    // Without a default address both members stay empty and the second query is skipped, so
    // callers can test Id alone.
    if (id <= 0)
        return adresa;
    adresa.Id = QString::number(id);
    adresa.Adresa = session.DejSQLStr(QStringLiteral("SELECT ADR_ELADR into :Result from TELADR where ID_ELADR = :<Id"),
                                      {}, {SQLArgInt(QStringLiteral("Id"), id)});
    return adresa;
}

QString SqlKontaktuSlozky()
{
    // OBSUDL itself starts with OBSU, hence the second condition that takes distribution lists out
    // again. Ordering by ID_VAZBY after the name keeps contacts of the same name in a fixed order.
    return QStringLiteral("select v.ID_B_VAZBY, v.ID_VAZBY from TVAZBY v join TOBJCT o on o.ID_OBJCT = v.ID_B_VAZBY "
                          "where v.ID_A_VAZBY = :<IdSlozky and o.TRIDA_OBJCT .= \"OBSU\" and not o.TRIDA_OBJCT .= "
                          "\"OBSUDL\" order by o.NAZEV_OBJCT, v.ID_VAZBY");
}

// Columns are read by position, contact first and relation second, as SqlKontaktuSlozky selects
// them. A contact linked to the folder twice comes back twice, each time with its own relation.
std::vector<TKontaktSlozky> KontaktySlozky(TKSQLConnection& session, const QString& idSlozky)
{
    std::vector<TKontaktSlozky> kontakty;
    TKCteni cteni(&session, SqlKontaktuSlozky(), {SQLArgId(QStringLiteral("IdSlozky"), idSlozky)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        kontakty.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString()});
    return kontakty;
}

QString TextSablonyPodpory(TKSQLConnection& session, const QString& idSablony)
{
    return PrvniText(&session, QStringLiteral("SELECT TEXT_OBJCT from TOBJCT where ID_OBJCT = :<Id"),
                     {SQLArgId(QStringLiteral("Id"), idSablony)});
}

// Tests the same role and side as PredchoziZasilka; if one condition changes, the other must
// follow, or the two would disagree about whether a mail is a reply.
bool MaPredchoziZasilku(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLBool(QStringLiteral("SET :RESULT = Exists(SELECT ID_VAZBY from TVAZBY where ID_ROLES_VAZBY = "
                                             "174 AND ID_B_VAZBY = :<Id)"),
                              false, {SQLArgId(QStringLiteral("Id"), idMailu)});
}

QString PredchoziZasilka(TKSQLConnection& session, const QString& idMailu)
{
    // The oldest relation when a mail was linked to more than one.
    const QVariant id = session.DejSQLVariant(
        QStringLiteral("SET :Result = (SELECT ID_A_VAZBY from TVAZBY WHERE ID_ROLES_VAZBY = 174 AND ID_B_VAZBY = :<Id "
                       "ORDER BY ID_VAZBY LIMIT 1)"),
        {SQLArgId(QStringLiteral("Id"), idMailu)});
    // A null result, meaning no relation was found, becomes the empty string that ends the loop in
    // RetezPredchozich.
    return id.isNull() ? QString() : id.toString();
}

// Walks back one relation at a time, with one query per step. If mail 30 answers 20, 20 answers 10
// and 10 answers 20 again, the result is 20, 10 and the walk stops at the second 20.
QStringList RetezPredchozich(TKSQLConnection& session, const QString& idOdpovedi)
{
    QStringList retez;
    // The starting mail counts as seen from the beginning, so a chain leading back to it ends
    // there and never lists it.
    QSet<QString> videne{idOdpovedi};
    for (QString id = PredchoziZasilka(session, idOdpovedi); !id.isEmpty() && !videne.contains(id);
         id = PredchoziZasilka(session, id)) {
        videne.insert(id);
        retez << id;
    }
    return retez;
}

// The column order is a contract with NactiRadekPredchozi. Both counts take distinct objects, so
// two relations to the same one count once. The last count leaves out relations whose actual end
// lies before the date in the condition.
QString SqlRadkuPredchozi()
{
    return QStringLiteral(
        "select Dej_Nazev_Objct(ID_EMAIL) as sPosNazev, ADR_ODES_EMAIL as sPosOdesilatel, "
        "Dej_Adresaty_AsString(ID_EMAIL) as sPosAdresat, Dej_pocet_odpovedi_email(ID_EMAIL) as sPosOdpovedi, "
        "STRUKT_EMAIL is not null as sPosPrilohy, "
        "(select count(distinct ID_B_VAZBY) from TVAZBY where ID_ROLES_VAZBY = 171 and ID_A_VAZBY = ID_EMAIL) "
        "as sPosInboxy, "
        "(select count(distinct ID_A_VAZBY) from TVAZBY where ID_ROLES_VAZBY = 172 and ID_B_VAZBY = ID_EMAIL "
        "and (DT_ACTUAL_END_VAZBY is null or DT_ACTUAL_END_VAZBY >= 1.1.2033)) as sPosUkoly "
        "from TEMAIL where ID_EMAIL = :<IdObjct");
}

TRadekPredchozi NactiRadekPredchozi(TKSQLConnection& session, const QString& idMailu)
{
    TRadekPredchozi radek;
    TKCteni cteni(&session, SqlRadkuPredchozi(), {SQLArgId(QStringLiteral("IdObjct"), idMailu)});
    TSQLQuovaDataSet& data = cteni.Data();
    // When no mail has this ID, the row keeps its defaults: empty texts, zero counts and no
    // attachments.
    if (data.Eof())
        return radek;
    radek.Nazev = data.Fields()[0]->AsString();
    radek.Odesilatel = data.Fields()[1]->AsString();
    radek.Adresati = data.Fields()[2]->AsString();
    radek.Odpovedi = data.Fields()[3]->AsInteger();
    radek.Prilohy = data.Fields()[4]->AsBoolean();
    radek.Inboxy = data.Fields()[5]->AsInteger();
    radek.Ukoly = data.Fields()[6]->AsInteger();
    return radek;
}

// A refusal arrives as an exception and is turned into false with its message in chyba. On success
// chyba is left as the caller passed it. Exceptions not derived from std::exception still pass
// through.
bool SmazZasilku(TKSQLConnection& session, const QString& idMailu, QString& chyba)
{
    try {
        session.ProvedSQL(QStringLiteral("Call Delete_objct (%1)").arg(idMailu.toLongLong()));
        return true;
    } catch (std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return false;
    }
}
