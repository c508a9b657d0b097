#include "app/mail/model/KOdesilatelZasilky.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/queries/KElAdresyKontaktu.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"

#include <algorithm>
#include <tuple>

TOdesilatelZasilky NactiOdesilateleZasilky(TKSQLConnection& session, const QString& idMailu)
{
    TOdesilatelZasilky odesilatel;
    TKCteni cteni(&session, QStringLiteral("SELECT SOURCE_EMAIL, ADR_ODES_EMAIL, POC_ADR_ODES_EMAIL from TEMAIL "
                                           "where ID_EMAIL = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idMailu)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return odesilatel;
    const QString zdroj = data.Fields()[0]->AsString().trimmed().toUpper();
    if (!zdroj.isEmpty())
        odesilatel.Zdroj = zdroj.at(0);
    odesilatel.Adresa = data.Fields()[1]->AsString();
    odesilatel.PocetAdres = data.Fields()[2]->AsString().trimmed();
    return odesilatel;
}

bool JePrvniOtevreniZasilky(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_OBJCT from TOBJCT where ID_OBJCT = :<Id) and (SELECT Count(*) "
                       "from TOBJES where ID_OBJCT_OBJES = :<Id and TYPE_OBJES = \"D\" and SUBSYS_OBJES = \"VIW\" and "
                       "EXCODE_OBJES = \"OPEN\") < 2"),
        false, {SQLArgId(QStringLiteral("Id"), idMailu)});
}

QString JmenoZTextu(const QString& text)
{
    const qsizetype zacatek = text.indexOf(u'<');
    if (zacatek < 0 || text.indexOf(u'>', zacatek) < 0)
        return QString();
    QString jmeno = text.left(zacatek).trimmed();
    while (jmeno.startsWith(u'"') || jmeno.startsWith(u'\''))
        jmeno.remove(0, 1);
    while (jmeno.endsWith(u'"') || jmeno.endsWith(u'\''))
        jmeno.chop(1);
    return jmeno.trimmed();
}

QString SchrankaZTextu(const QString& text)
{
    const qsizetype zacatek = text.lastIndexOf(u'<');
    if (zacatek < 0)
        return text.trimmed();
    return text.mid(zacatek + 1).section(u'>', 0, 0).trimmed();
}

QString DomenaAdresy(const QString& adresa)
{
    const qsizetype zavinac = adresa.indexOf(u'@');
    if (zavinac < 0 || zavinac == adresa.size() - 1)
        return QString();
    return adresa.mid(zavinac);
}

bool JeVlastniDomena(const QString& adresa, const QString& domena)
{
    const QString vlastni = domena.trimmed();
    if (vlastni.isEmpty())
        return false;
    return SchrankaZTextu(adresa).endsWith(u'@' + vlastni, Qt::CaseInsensitive);
}

QString SqlDrziteluAdresy()
{
    return QStringLiteral("SELECT count(*) AS POCET, min(ID_ELADR) AS ID_ELADR from TELADR index "
                          "IDX_ADR_TYP_SUBJC_VAZBA_ELADR where TYP_ELADR = :<Typ and ADR_ELADR = "
                          "Dej_Eladr_Cistou(:<Typ, :<Adresa) and (ID_SUBJC_ELADR = null or ID_SUBJC_ELADR <> "
                          "IdNoNameOsoba)");
}

TDrzitelAdresy NajdiDrziteleAdresy(TKSQLConnection& session, const QString& adresa, QChar typ)
{
    TDrzitelAdresy drzitel;
    QString poznamka;
    const QString schranka = SchrankaZTextu(adresa);
    drzitel.Cista = session.DejEladrCistou(typ, schranka, poznamka);
    TKCteni cteni(&session, SqlDrziteluAdresy(),
                  {SQLArgText(QStringLiteral("Typ"), QString(typ)), SQLArgText(QStringLiteral("Adresa"), schranka)});
    TSQLQuovaDataSet& data = cteni.Data();
    const qint64 pocet = data.Eof() ? 0 : data.Fields()[0]->AsLargeInt();
    if (pocet == 1) {
        drzitel.Druh = TDrzitelAdresy::Jeden;
        drzitel.IdEladr = data.Fields()[1]->AsLargeInt();
    } else if (pocet > 1) {
        drzitel.Druh = TDrzitelAdresy::Vice;
    }
    return drzitel;
}

void UpresniOdesilatele(TKSQLConnection& session, const QString& idMailu, qint64 idEladr)
{
    session.ProvedSQL(QStringLiteral("CALL Upresni_odesilatele(:<IdEmail, :<IdEladr)"),
                      {SQLArgText(QStringLiteral("IdEmail"), idMailu), SQLArgInt(QStringLiteral("IdEladr"), idEladr)});
}

int PocetNeurcenychZasilek(TKSQLConnection& session, const QString& adresa)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TEMAIL index IDX_ID_ELADR_ODES_EMAIL "
                                            "where POC_ADR_ODES_EMAIL = \"0\" and ID_ELADR_ODES_EMAIL in (SELECT "
                                            "ID_ELADR from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where "
                                            "ADR_ELADR = :<Adresa))"),
                             0, {SQLArgText(QStringLiteral("Adresa"), adresa)});
}

int UpresniDalsiZasilky(TKSQLConnection& session, qint64 idEladr)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Upresni_odesilatele_dalsich(:<IdEladr)"), 0,
                             {SQLArgInt(QStringLiteral("IdEladr"), idEladr)});
}

QStringList OdesilateleZasilky(TKSQLConnection& session, const QString& idMailu)
{
    QStringList jmena;
    TKCteni cteni(&session, QStringLiteral("SELECT CAST(Dej_Nazev_Objct(ID_B_VAZBY) AS VARCHAR(255)) from TVAZBY index "
                                           "IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY = 4 and ID_A_VAZBY = :<Id "
                                           "order by ID_VAZBY"),
                  {SQLArgId(QStringLiteral("Id"), idMailu)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        jmena << data.Fields()[0]->AsString();
    return jmena;
}

TKontaktyOdesilatele KontaktyOdesilatele(TKSQLConnection& session, const QString& idMailu)
{
    TKontaktyOdesilatele kontakty;
    TKCteni cteni(&session, QStringLiteral("SELECT ID_B_VAZBY, TRIDA_B_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY "
                                           "where ID_ROLES_VAZBY=4 and ID_A_VAZBY=:<Id order by ID_VAZBY"),
                  {SQLArgId(QStringLiteral("Id"), idMailu)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const QString trida = data.Fields()[1]->AsString();
        if (trida.startsWith(QLatin1String("OBSUOS")))
            kontakty.Osoba = data.Fields()[0]->AsString();
        else if (trida == QLatin1String("OBSUOR"))
            kontakty.Organizace = data.Fields()[0]->AsString();
    }
    return kontakty;
}

qint64 PriradAdresuKontaktu(TKSQLConnection& session, const QString& adresa, QChar typ, const QString& idKontaktu,
                            const QString& idVazby)
{
    const QString zadana = adresa.trimmed().isEmpty() ? QStringLiteral("nezname cislo") : SchrankaZTextu(adresa);
    QString poznamka;
    const QString cista = session.DejEladrCistou(typ, zadana, poznamka);
    const TKSQLArgs adresaArgs{SQLArgText(QStringLiteral("Adresa"), cista)};
    const int bezejmennych = session.DejSQLInt(
        QStringLiteral("SET :Result = (SELECT count(*) from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where "
                       "ADR_ELADR = :<Adresa and TYP_ELADR = \"E\" and ID_SUBJC_ELADR = IdNoNameOsoba)"),
        0, adresaArgs);
    if (bezejmennych == 1) {
        const qint64 id = session.DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT ID_ELADR from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where "
                           "ADR_ELADR = :<Adresa and TYP_ELADR = \"E\" and ID_SUBJC_ELADR = IdNoNameOsoba)"),
            0, adresaArgs);
        session.ProvedSQL(QStringLiteral("CALL Prevezmi_ElAdr_NoName(:<IdEladr, :<IdSubjc, :<IdVazby, :<Poznamka)"),
                          {SQLArgInt(QStringLiteral("IdEladr"), id),
                           SQLArgIdNebNull(QStringLiteral("IdSubjc"), idVazby.isEmpty() ? idKontaktu : QString()),
                           SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby), SQLArgText(QStringLiteral("Poznamka"), poznamka)});
        return id;
    }
    TAdresatZasilky nova;
    nova.TypEladr = QString(typ);
    nova.Adresa = zadana;
    return VytvorElAdr(session, nova, idVazby.isEmpty() ? idKontaktu : QString(), idVazby);
}

int PocetElAdresKontaktu(TKSQLConnection& session, const QString& idKontaktu, const QString& typy)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Dej_Pocet_ElAdr(:<IdKontakt, :<Typy)"), 0,
                             {SQLArgId(QStringLiteral("IdKontakt"), idKontaktu),
                              SQLArgText(QStringLiteral("Typy"), typy)});
}

QString SqlKandidatuOdesilatele()
{
    return QStringLiteral(
        "SELECT BigInt2Str(e.ID_ELADR), BigInt2Str(CASE WHEN e.ID_SUBJC_ELADR <> null THEN e.ID_SUBJC_ELADR WHEN "
        "v.TRIDA_A_VAZBY .= \"OBSUOS\" THEN v.ID_A_VAZBY ELSE v.ID_B_VAZBY END) AS FLD_KONTAKT, BigInt2Str(CASE WHEN "
        "e.ID_SUBJC_ELADR <> null THEN null WHEN v.TRIDA_A_VAZBY .= \"OBSUOR\" THEN v.ID_A_VAZBY ELSE v.ID_B_VAZBY "
        "END) AS FLD_VESPOJENI from TELADR e index IDX_ADR_TYP_SUBJC_VAZBA_ELADR left join TVAZBY v on v.ID_VAZBY = "
        "e.ID_VAZBY_ELADR where e.ADR_ELADR = :<EAdresa and (e.ID_SUBJC_ELADR = null or e.ID_SUBJC_ELADR <> "
        "IdNoNameOsoba)");
}

std::vector<TKandidatOdesilatele> KandidatiOdesilatele(TKSQLConnection& session, const QString& adresa)
{
    std::vector<TKandidatOdesilatele> kandidati;
    TKCteni cteni(&session, SqlKandidatuOdesilatele(), {SQLArgText(QStringLiteral("EAdresa"), adresa)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TKandidatOdesilatele k;
        k.IdEladr = data.Fields()[0]->AsString();
        k.IdKontaktu = data.Fields()[1]->AsString();
        k.IdVeSpojeni = data.Fields()[2]->AsString();
        kandidati.push_back(k);
    }
    for (TKandidatOdesilatele& k : kandidati) {
        k.Kontakt = k.IdKontaktu.isEmpty() ? QString() : session.DejNazevObjektu(k.IdKontaktu);
        k.VeSpojeni = k.IdVeSpojeni.isEmpty() ? QString() : session.DejNazevObjektu(k.IdVeSpojeni);
    }
    std::sort(kandidati.begin(), kandidati.end(), [](const TKandidatOdesilatele& a, const TKandidatOdesilatele& b) {
        return std::tie(a.Kontakt, a.VeSpojeni) < std::tie(b.Kontakt, b.VeSpojeni);
    });
    return kandidati;
}

bool JeAsistenceUzivatele()
{
    const TKUserLumra* uzivatel = DejUzivateleLumry();
    return !uzivatel || !uzivatel->Preference()
           || uzivatel->Preference()->ReadBool(QStringLiteral("UNIV"), QStringLiteral("USER_ASSISTANCE"), true);
}

void UpozorniUzivatele(TKSQLConnection& session, const QString& text)
{
    if (TKBaseUser* uzivatel = session.UserLumra())
        uzivatel->MsgWarning(text, QString(), 0, kve_0, QString());
}

void InformujUzivatele(TKSQLConnection& session, const QString& text)
{
    if (TKBaseUser* uzivatel = session.UserLumra())
        uzivatel->MsgInfo(text, QString(), 0, 0, kve_0, QString());
}

bool PotvrdiUzivatel(TKSQLConnection& session, const QString& text)
{
    TKBaseUser* uzivatel = session.UserLumra();
    return uzivatel && uzivatel->MsgConfirm(text, QString(), 0, 0, kve_0, QString()) == mrYes;
}

QString NazevTridyVPadu(const QString& idObjektu, int pad)
{
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(idObjektu, QString(), false) || !objekt.DatovaTrida())
        return QString();
    return objekt.DatovaTrida()->DejNazevVPadu(pad).toLower();
}

bool JeVyhledavaciSlozka(TKSQLConnection& session, const QString& idSlozky)
{
    return session.DejSQLBool(QStringLiteral("set :Result = (select VYHLEDAVACI_SLOZK from TSLOZK where ID_SLOZK=:<Id)"),
                              false, {SQLArgId(QStringLiteral("Id"), idSlozky)});
}

QString FiltrKontaktuOdesilatele(const QString& idKontaktu)
{
    const bool zvolen = !idKontaktu.isEmpty() && idKontaktu != QLatin1String("0");
    const QString kontakt = zvolen ? QStringLiteral("(ID_OBJCT=%1)").arg(idKontaktu.toLongLong()) : QStringLiteral("(false)");
    return kontakt + QStringLiteral(" and ") + FiltrBezKontaktuNoName();
}

QString FiltrBezKontaktuNoName()
{
    return QStringLiteral("(ID_OBJCT <> IdNoNameOsoba and ID_OBJCT <> IdNoNameOrgan)");
}
