/*
 * Keeps distribution lists, their members and their electronic addresses in the database, and
 * decides a few things from plain values alone, such as the way of signing in. A member is a
 * relation 181 with the list on the A side and the user on the B side, and its rights and login
 * sit in a TVADLU row whose key is the relation's id. PridejClena makes both, and the setters that
 * follow take the relation's id that NactiCleny returned. Ids and texts are nearly always passed
 * as bound arguments.
 */
#include "app/contacts/model/KClenoveDL.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace KClenoveDL {

namespace {

TKSQLArg Vazba(const QString& idVazby)
{
    return SQLArgId(QStringLiteral("IdVazby"), idVazby);
}

// Turns a column that holds one character into a QChar. A null or empty column gives the fallback,
// so at(0) is never called on an empty text.
QChar PrvniZnak(const QString& text, QChar jinak)
{
    return text.isEmpty() ? jinak : text.at(0);
}

} // namespace

// The order of the tests matters. Without a login the answer is the system certificate, whatever
// the other two values are. With a login but no certificate it is name and password. With both, a
// stored password makes it the personal certificate and a missing one the host's.
TZpusobPrihlaseni DejZpusobPrihlaseni(const QString& login, const QString& identCert, bool maHeslo)
{
    if (login.isEmpty())
        return zpSystemovyCertifikat;
    if (identCert.isEmpty())
        return zpJmenoHeslo;
    return maHeslo ? zpOsobniCertifikat : zpCertifikatHostitele;
}

QString NazevCertifikatu(const QString& identCert)
{
    // The name is what precedes the first bar: "Podpis|123" gives "Podpis". A text without a bar
    // gives an empty name, not the whole text.
    const qsizetype oddel = identCert.indexOf(u'|');
    return oddel < 0 ? QString() : identCert.left(oddel);
}

// A list without a TDLIST row is no error; the result then holds the defaults of TInfoSeznamu.
TInfoSeznamu NactiInfo(TKSQLConnection& session, const QString& idSeznamu)
{
    TInfoSeznamu info;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT AVIZO_VSEM_DLIST, ODESILAT_SMI_DLIST, DAT_SCHRANKA_DLIST FROM TDLIST "
                                 "WHERE ID_DLIST = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idSeznamu)});
    if (TDataSet& data = cteni.Data(); !data.Eof()) {
        info.AvizoVsem = data.Fields()[0]->AsBoolean();
        // Trimming first makes a column of blanks count as empty, and both cases come out as a
        // single space.
        info.OdesilatSmi = PrvniZnak(data.Fields()[1]->AsString().trimmed(), u' ');
        info.DatovaSchranka = data.Fields()[2]->AsBoolean();
    }
    return info;
}

void UlozInfo(TKSQLConnection& session, const QString& idSeznamu, const TInfoSeznamu& info)
{
    const TKSQLArgs args{SQLArgId(QStringLiteral("Id"), idSeznamu),
                         SQLArgBool(QStringLiteral("Avizo"), info.AvizoVsem),
                         SQLArgText(QStringLiteral("Odesilat"), QString(info.OdesilatSmi)),
                         SQLArgBool(QStringLiteral("Schranka"), info.DatovaSchranka)};
    // The insert does something only when the list has no row yet, and the update after it then
    // finds a row in either case. DatovaSchranka is thus stored at the first save alone; later
    // saves leave it unchanged.
    session.ProvedSQL(QStringLiteral("INSERT INTO TDLIST (ID_DLIST, AVIZO_VSEM_DLIST, ODESILAT_SMI_DLIST, "
                                     "DAT_SCHRANKA_DLIST) SELECT :<Id, :<Avizo, :<Odesilat, :<Schranka WHERE NOT "
                                     "Exists(SELECT * FROM TDLIST WHERE ID_DLIST = :<Id)"),
                      args);
    // The kind stays as the list was made.
    session.ProvedSQL(QStringLiteral("UPDATE TDLIST SET AVIZO_VSEM_DLIST = :<Avizo, ODESILAT_SMI_DLIST = :<Odesilat "
                                     "WHERE ID_DLIST = :<Id"),
                      args);
}

// The fields are read by position, so the order of the SELECT's columns and the indexes below must
// be changed together. Of the password only its presence is read, never the text.
std::vector<TClen> NactiCleny(TKSQLConnection& session, const QString& idSeznamu)
{
    std::vector<TClen> cleny;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT v.ID_VAZBY, v.ID_B_VAZBY, o.NAZEV_OBJCT, d.TYP_PRAVA_VADLU, "
                                 "d.SMI_ODESILAT_VADLU, d.DELEGAT_VADLU, d.ID_UZIV_DS_VADLU, d.IDENT_CERT_DS_VADLU, "
                                 "Ma_Heslo_DS(v.ID_VAZBY) FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY "
                                 "LEFT JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY WHERE v.ID_A_VAZBY = :<Id "
                                 "AND v.ID_ROLES_VAZBY = 181 ORDER BY o.NAZEV_OBJCT, v.ID_VAZBY"),
                  {SQLArgId(QStringLiteral("Id"), idSeznamu)});
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TClen clen;
        clen.IdVazby = data.Fields()[0]->AsString();
        clen.IdUzivatele = data.Fields()[1]->AsString();
        clen.Nazev = data.Fields()[2]->AsString();
        // A member without a TVADLU row, or with no right stored in it, is shown with the right
        // "R".
        clen.Pravo = PrvniZnak(data.Fields()[3]->AsString(), u'R');
        clen.SmiOdesilat = data.Fields()[4]->AsBoolean();
        clen.Delegat = data.Fields()[5]->AsInteger();
        clen.Login = data.Fields()[6]->AsString();
        clen.IdentCert = data.Fields()[7]->AsString();
        clen.MaHeslo = data.Fields()[8]->AsBoolean();
        cleny.push_back(clen);
    }
    return cleny;
}

std::vector<std::pair<QString, QString>> NactiNecleny(TKSQLConnection& session, const QString& idSeznamu)
{
    std::vector<std::pair<QString, QString>> necleny;
    // Offers users who are neither templates, nor deleted, nor already members of this list.
    // Object 111, the one MaUzivateleSystemu asks about, is left out even though it could still be
    // added by its id.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT o.ID_OBJCT, o.NAZEV_OBJCT FROM TOBJCT o WHERE o.TRIDA_OBJCT = \"OBSUOSUZ\" "
                                 "AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT AND o.ID_OBJCT <> 111 "
                                 "AND NOT Exists(SELECT * FROM TVAZBY v WHERE v.ID_A_VAZBY = :<Id "
                                 "AND v.ID_B_VAZBY = o.ID_OBJCT AND v.ID_ROLES_VAZBY = 181) "
                                 "ORDER BY o.NAZEV_OBJCT, o.ID_OBJCT"),
                  {SQLArgId(QStringLiteral("Id"), idSeznamu)});
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        necleny.emplace_back(data.Fields()[0]->AsString(), data.Fields()[1]->AsString());
    return necleny;
}

std::vector<TSeznam> NactiSeznamy(TKSQLConnection& session)
{
    std::vector<TSeznam> seznamy;
    // A list without a TDLIST row still appears, and the coalesce gives it false in the third
    // column instead of null.
    TKCteni cteni(&session,
                  QStringLiteral("SELECT o.ID_OBJCT, o.NAZEV_OBJCT, coalesce(d.DAT_SCHRANKA_DLIST, false) FROM TOBJCT o "
                                 "LEFT JOIN TDLIST d ON d.ID_DLIST = o.ID_OBJCT WHERE o.TRIDA_OBJCT = \"OBSUDL\" "
                                 "AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT ORDER BY o.NAZEV_OBJCT, o.ID_OBJCT"));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        seznamy.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString(), data.Fields()[2]->AsBoolean()});
    return seznamy;
}

// Adding a present member changes nothing, so its rights and login are kept. Otherwise the
// relation has to be created first, because the TVADLU row takes its key from it.
void PridejClena(TKSQLConnection& session, const QString& idSeznamu, const QString& idUzivatele)
{
    const qint64 idVazby =
        session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Vazby_AB(:<IdA, :<IdB, 181)"), 0,
                            {SQLArgId(QStringLiteral("IdA"), idSeznamu), SQLArgId(QStringLiteral("IdB"), idUzivatele)});
    if (idVazby != 0)
        return;
    session.ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, 181)"),
                      {SQLArgId(QStringLiteral("IdA"), idSeznamu), SQLArgId(QStringLiteral("IdB"), idUzivatele)});
    // The row is found through the two ends of the relation, since the CALL returns no id here.
    // NOT Exists allows for a row that is already there. Without this row the setters of right,
    // sending and delegate would update nothing, as they never insert.
    session.ProvedSQL(QStringLiteral("INSERT INTO TVADLU (ID_VADLU) SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = "
                                     ":<IdA AND ID_B_VAZBY = :<IdB AND ID_ROLES_VAZBY = 181 AND NOT Exists(SELECT * "
                                     "FROM TVADLU WHERE ID_VADLU = ID_VAZBY)"),
                      {SQLArgId(QStringLiteral("IdA"), idSeznamu), SQLArgId(QStringLiteral("IdB"), idUzivatele)});
}

bool MaUzivateleSystemu(TKSQLConnection& session)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * FROM TOBJCT WHERE ID_OBJCT = 111)"), false);
}

void OdeberClena(TKSQLConnection& session, const QString& idVazby)
{
    session.ProvedSQL(QStringLiteral("CALL Delete_Vazba(:<IdVazby, True)"), {Vazba(idVazby)});
}

void NastavPravo(TKSQLConnection& session, const QString& idVazby, QChar pravo)
{
    session.ProvedSQL(QStringLiteral("UPDATE TVADLU SET TYP_PRAVA_VADLU = :<Pravo WHERE ID_VADLU = :<IdVazby"),
                      {SQLArgText(QStringLiteral("Pravo"), QString(pravo)), Vazba(idVazby)});
}

void NastavSmiOdesilat(TKSQLConnection& session, const QString& idVazby, bool smi)
{
    session.ProvedSQL(QStringLiteral("UPDATE TVADLU SET SMI_ODESILAT_VADLU = :<Smi WHERE ID_VADLU = :<IdVazby"),
                      {SQLArgBool(QStringLiteral("Smi"), smi), Vazba(idVazby)});
}

void NastavTrvalehoDelegata(TKSQLConnection& session, const QString& idVazby, bool trvaly)
{
    // Both directions overwrite the stored number: -1 marks a permanent delegate, and 0 removes
    // any earlier value.
    session.ProvedSQL(QStringLiteral("UPDATE TVADLU SET DELEGAT_VADLU = :<Delegat WHERE ID_VADLU = :<IdVazby"),
                      {SQLArgInt(QStringLiteral("Delegat"), trvaly ? -1 : 0), Vazba(idVazby)});
}

void UlozPrihlaseni(TKSQLConnection& session, const QString& idVazby, const QString& login,
                    const std::optional<QString>& heslo, const QString& identCert)
{
    // The flag ZmenitHeslo separates two cases that both send an empty text. With no value in
    // heslo the flag is false; with an empty string given on purpose it is true. A caller that did
    // not touch the password must therefore pass nullopt, not an empty string.
    session.ProvedSQL(QStringLiteral("CALL Nastav_Prihlaseni_DS(:<IdVazby, :<Login, :<Cert, :<ZmenitHeslo, :<Heslo)"),
                      {Vazba(idVazby), SQLArgText(QStringLiteral("Login"), login),
                       SQLArgText(QStringLiteral("Cert"), identCert), SQLArgBool(QStringLiteral("ZmenitHeslo"), heslo.has_value()),
                       SQLArgText(QStringLiteral("Heslo"), heslo.value_or(QString()))});
}

// An Id of 0 in the result means that the list has no address of this type and order; UlozAdresu
// relies on it to choose between update and insert.
TAdresa NactiAdresu(TKSQLConnection& session, const QString& idSeznamu, QChar typ, int poradi)
{
    TAdresa adresa;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT ID_ELADR, ADR_ELADR FROM TELADR WHERE ID_SUBJC_ELADR = :<Id AND "
                                 "ID_VAZBY_ELADR = null AND TYP_ELADR = :<Typ AND PORADI_ELADR = :<Poradi"),
                  {SQLArgId(QStringLiteral("Id"), idSeznamu), SQLArgText(QStringLiteral("Typ"), QString(typ)),
                   SQLArgInt(QStringLiteral("Poradi"), poradi)});
    if (TDataSet& data = cteni.Data(); !data.Eof()) {
        adresa.Id = data.Fields()[0]->AsLargeInt();
        adresa.Text = data.Fields()[1]->AsString();
    }
    return adresa;
}

void UlozAdresu(TKSQLConnection& session, const QString& idSeznamu, QChar typ, int poradi, const QString& text)
{
    const TAdresa stavajici = NactiAdresu(session, idSeznamu, typ, poradi);
    if (stavajici.Id != 0) {
        // An unchanged text causes no write. An emptied one is written into the existing row, so
        // clearing an address does not delete it.
        if (stavajici.Text != text)
            session.ProvedSQL(QStringLiteral("UPDATE TELADR SET ADR_ELADR = :<Adresa WHERE ID_ELADR = :<IdEladr"),
                              {SQLArgText(QStringLiteral("Adresa"), text),
                               SQLArgInt(QStringLiteral("IdEladr"), stavajici.Id)});
        return;
    }
    // A blank text for an address that does not exist yet creates no row.
    if (text.trimmed().isEmpty())
        return;
    session.DejSQLInt64(QStringLiteral("SET :Result = Create_el_adr(:<Id, null, :<Typ, :<Adresa)"), 0,
                        {SQLArgId(QStringLiteral("Id"), idSeznamu), SQLArgText(QStringLiteral("Typ"), QString(typ)),
                         SQLArgText(QStringLiteral("Adresa"), text.trimmed())});
}

qint64 VychoziAdresa(TKSQLConnection& session, const QString& idKontaktu)
{
    // An empty contact stands for the user's own organization, which the database knows as
    // IdUserOrgan. NastavVychoziAdresu follows the same convention.
    if (idKontaktu.isEmpty())
        return session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, IdUserOrgan, \"E\")"), 0);
    return session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(null, :<Id, \"E\")"), 0,
                               {SQLArgId(QStringLiteral("Id"), idKontaktu)});
}

void NastavVychoziAdresu(TKSQLConnection& session, const QString& idKontaktu, qint64 idAdresy)
{
    // The contact is either a name the database resolves or a bound argument, and the argument is
    // added only when its placeholder is in the text. For a contact and address 12 the call reads
    // "CALL Nastav_Id_Dflt_El_Adr(null, 12, :<IdKontakt)". An idAdresy of 0 is sent as null.
    const QString kontakt = idKontaktu.isEmpty() ? QStringLiteral("IdUserOrgan") : QStringLiteral(":<IdKontakt");
    const QString adresa = idAdresy == 0 ? QStringLiteral("null") : QString::number(idAdresy);
    TKSQLArgs args;
    if (!idKontaktu.isEmpty())
        args.push_back(SQLArgId(QStringLiteral("IdKontakt"), idKontaktu));
    session.ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(null, %1, %2)").arg(adresa, kontakt), args);
    // The order of the contact's addresses is adjusted only after the new default has been set, so
    // the two calls should stay in this sequence.
    session.ProvedSQL(QStringLiteral("CALL Uprav_Poradi_Eladr(%1, null, \"E\")").arg(kontakt), args);
}

std::optional<TDoplneni> DoplnDomenu(const QString& text, int kurzor, const QString& domena)
{
    // Completes only while the user types at the end of the text and has not written an at sign
    // yet; otherwise the text is left as it is.
    if (kurzor != text.size() || text.contains(u'@'))
        return std::nullopt;
    // The number is the position just behind the at sign, where the added domain begins. For
    // "novak" with the cursor at 5 it is 6; for an empty text it is 1.
    return TDoplneni{text + u'@' + domena, static_cast<int>(text.size()) + 1};
}

} // namespace KClenoveDL
