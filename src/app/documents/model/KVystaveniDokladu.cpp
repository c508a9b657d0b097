#include "app/documents/model/KVystaveniDokladu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TParams.h"
#include "platform/DateUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <algorithm>
#include <iterator>


namespace KVystaveniDokladu {

namespace {

TKSQLArgs IdDokla(const QString& id)
{
    return {SQLArgId(QStringLiteral("IdDokla"), id)};
}

bool PriznakDokladu(TKSQLConnection& session, const QString& sql, const QString& id)
{
    return session.DejSQLBool(sql, false, IdDokla(id));
}

QDate Den(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsDateTime().date() : QDate();
}

// A day read as the platform's date value; none for 0 (null).
QDate Den(TDateTime hodnota)
{
    return hodnota == 0 ? QDate() : ToQDateTime(hodnota).date();
}

} // namespace

bool Vystaven(TKSQLConnection& session, const QString& idDokla)
{
    return PriznakDokladu(session, QStringLiteral("SELECT VYSTAVEN_DOKLA into :Result from TDOKLA where ID_DOKLA = :<IdDokla"),
                          idDokla);
}

bool Zauctovan(TKSQLConnection& session, const QString& idDokla)
{
    return PriznakDokladu(session, QStringLiteral("select ZAUCTOVAN_DOKLA into :Result from TDOKLA where ID_DOKLA = :<IdDokla"),
                          idDokla);
}

bool Vytisten(TKSQLConnection& session, const QString& idDokla)
{
    return PriznakDokladu(session, QStringLiteral("select VYTISTEN_DOKLA into :Result from TDOKLA where ID_DOKLA = :<IdDokla"),
                          idDokla);
}

void Prepni(TKSQLConnection& session, const QString& priznak, const QString& idDokla, bool hodnota)
{
    // The procedure's name is one of the three known ones, never a caller's text.
    static const QString znamePriznaky[] = {QStringLiteral("VYSTAVEN_DOKLA"), QStringLiteral("ZAUCTOVAN_DOKLA"),
                                            QStringLiteral("VYTISTEN_DOKLA")};
    if (std::find(std::begin(znamePriznaky), std::end(znamePriznaky), priznak) == std::end(znamePriznaky))
        throw ExceptLumravia(QStringLiteral("Příznak \"%1\" doklad nemá.").arg(priznak));
    session.ProvedSQL(QStringLiteral("CALL PAN_") + priznak + QStringLiteral("(:<IdObjct, :<Hodnota, true)"),
                      {SQLArgId(QStringLiteral("IdObjct"), idDokla), SQLArgBool(QStringLiteral("Hodnota"), hodnota)});
}

int PocetObsahu(TKSQLConnection& session, const QString& idDokla, const QString& kodTridy, bool dphAgenda)
{
    QString sql;
    if (kodTridy.startsWith(QLatin1String("OBDODL")))
        sql = QStringLiteral("SET :Result = (SELECT count(*) FROM TDOKOV WHERE ID_DOLIS_DOKOV = :<IdDokla)");
    else if (kodTridy.startsWith(QLatin1String("OBDOZL")) && !dphAgenda)
        sql = QStringLiteral("SET :Result = (SELECT count(*) FROM TZALEX WHERE ID_DOKLA_ZALEX = :<IdDokla "
                             "AND NOT TMP_ZALEX)");
    else
        sql = QStringLiteral("SET :Result = (SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = :<IdDokla)");
    return session.DejSQLInt(sql, 0, IdDokla(idDokla));
}

QString StranaParovani(TKSQLConnection& session, const QString& idDokla)
{
    const QString strana =
        session.DejSQLStr(QStringLiteral("SET :Result = (SELECT STRANA_PAROV_DOKLA FROM TDOKLA WHERE ID_DOKLA = :<IdDokla)"),
                          QString(), IdDokla(idDokla))
            .trimmed();
    return strana.isEmpty() ? QStringLiteral("X") : strana.left(1);
}

bool DphAgenda(TKSQLConnection& session, const QString& idDokla)
{
    return PriznakDokladu(session, QStringLiteral("SET :Result = (SELECT DPH_AGENDA_DOKLA FROM TDOKLA WHERE ID_DOKLA = :<IdDokla)"),
                          idDokla);
}

int PocetBezPredkontaci(TKSQLConnection& session, const QString& idDokla)
{
    return session.DejSQLInt(
        QStringLiteral("SET :Result = (SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = :<IdDokla AND "
                       "((CASTKA_Z_NM_DOKOB <> 0 AND ID_DOKPU_Z_DOKOB IS NULL) OR "
                       "(CASTKA_D_NM_DOKOB <> 0 AND ID_DOKPU_D_DOKOB IS NULL)))"),
        0, IdDokla(idDokla));
}

int PocetBezPredkontaceZakladu(TKSQLConnection& session, const QString& idDokla)
{
    return session.DejSQLInt(QStringLiteral("SET :RESULT = (SELECT COUNT(*) FROM TDOKOB WHERE ID_DOKPU_Z_DOKOB IS NULL "
                                            "AND ID_DOKLA_DOKOB = :<IdDokla)"),
                             0, IdDokla(idDokla));
}

int ZpravyPredkontaci(TKSQLConnection& session, const QString& idDokla, QString& text)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Check_predkont_msg"));
    proc->ParamByName(QStringLiteral("IdDokla"))->SetValue(IdNaCislo(idDokla));
    for (const char* vystup : {"Pocet", "Msg"})
        proc->ParamByName(QString::fromLatin1(vystup))->Clear();
    proc->Execute();
    const int pocet = proc->ParamByName(QStringLiteral("Pocet"))->AsInteger();
    text = pocet > 0 ? proc->ParamByName(QStringLiteral("Msg"))->AsString() : QString();
    return pocet;
}

bool SouhlasiKontrolniSoucty(TKSQLConnection& session, const QString& idDokla)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT abs(coalesce((SELECT sum(b.MNOZ_DOKOB) FROM TDOKOB b, TBANOB o "
                       "WHERE b.ID_DOKLA_DOKOB = :<IdDokla AND o.ID_BANOB = b.ID_DOKOB AND o.PV_BANOB = 'P'), 0) "
                       "- v.CAST_CELK_MD_OPER_BANVY) <= 0.001 AND abs(coalesce((SELECT sum(b.MNOZ_DOKOB) FROM TDOKOB b, "
                       "TBANOB o WHERE b.ID_DOKLA_DOKOB = :<IdDokla AND o.ID_BANOB = b.ID_DOKOB AND o.PV_BANOB = 'V'), 0) "
                       "- v.CAST_CELK_DAL_OPER_BANVY) <= 0.001 FROM TBANVY v WHERE v.ID_BANVY = :<IdDokla)"),
        true, IdDokla(idDokla));
}

std::optional<QString> MarzePodMinimem(TKSQLConnection& session, const QString& idDokla)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Je_Marze_Dokladu_OK"));
    proc->ParamByName(QStringLiteral("IdDokla"))->SetValue(IdNaCislo(idDokla));
    proc->ParamByName(QStringLiteral("JeOK"))->Clear();
    proc->ParamByName(QStringLiteral("InfoText"))->Clear();
    proc->Execute();
    if (proc->ParamByName(QStringLiteral("JeOK"))->AsBoolean())
        return std::nullopt;
    return proc->ParamByName(QStringLiteral("InfoText"))->AsString();
}

TVatNoDokladu VatNo(TKSQLConnection& session, const QString& idDokla)
{
    TVatNoDokladu vysledek;
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral("SELECT d.VATNO_ACTOR_DOKLA, d.DPH_TYPPLN_DOKLA, d.OBLAST_URC_DOKLA, o.DAT_VZNIK_OBJCT, "
                       "v.DT_START_VATNO, v.DT_END_VATNO, v.DT_LAST_VALID_VATNO "
                       "FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA "
                       "LEFT JOIN TVATNO v ON v.VATNO_VATNO = d.VATNO_ACTOR_DOKLA WHERE d.ID_DOKLA = :Id"));
    q.ParamByName(QStringLiteral("Id"))->SetAsLargeInt(IdNaCislo(idDokla));
    q.Open();
    if (q.IsEmpty())
        return vysledek;
    TDataSet* data = &q;
    vysledek.VatNo = data->FieldByName(QStringLiteral("VATNO_ACTOR_DOKLA"))->AsString().trimmed();
    vysledek.TypPlneni = data->FieldByName(QStringLiteral("DPH_TYPPLN_DOKLA"))->AsString().trimmed();
    vysledek.OblastUrceni = data->FieldByName(QStringLiteral("OBLAST_URC_DOKLA"))->AsString().trimmed();
    vysledek.DatumDokladu = Den(data->FieldByName(QStringLiteral("DAT_VZNIK_OBJCT")));
    vysledek.Zacatek = Den(data->FieldByName(QStringLiteral("DT_START_VATNO")));
    vysledek.Konec = Den(data->FieldByName(QStringLiteral("DT_END_VATNO")));
    const QDate overeno = Den(data->FieldByName(QStringLiteral("DT_LAST_VALID_VATNO")));
    if (overeno.isValid())
        vysledek.StariOvereni = int(overeno.daysTo(QDate::currentDate()));
    return vysledek;
}

QStringList VatNoAktera(TKSQLConnection& session, const QString& idAktera)
{
    const TKSQLArgs akter{SQLArgId(QStringLiteral("IdActor"), idAktera)};
    const QString vlastni =
        session.DejSQLStr(QStringLiteral("SET :Result = (SELECT VATNO_ORGAN FROM TORGAN WHERE ID_ORGAN = :<IdActor)"),
                          QString(), akter)
            .trimmed();
    QStringList cisla;
    if (!vlastni.isEmpty())
        cisla << vlastni;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT n.VATNO_VATNO FROM TVATOR r JOIN TVATNO n ON n.VATNO_VATNO = r.VATNO_VATOR "
                                 "WHERE r.ID_ORGAN_VATOR = :<IdActor AND r.VATNO_VATOR <> :<VatNo"),
                  {SQLArgId(QStringLiteral("IdActor"), idAktera), SQLArgText(QStringLiteral("VatNo"), vlastni)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        cisla << data.Fields()[0]->AsString().trimmed();
    return cisla;
}

QString FormaUhrady(TKSQLConnection& session, const QString& idDokla)
{
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT FORMA_UHR_PARDO FROM TPARDO WHERE ID_PARDO = :<IdDokla)"),
                   QString(), IdDokla(idDokla))
        .trimmed();
}

TLimityPohledavek LimityPohledavek(TKSQLConnection& session, const QString& idDokla)
{
    TLimityPohledavek limity;
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral("SELECT p.FORMA_UHR_PARDO, d.ID_ACTOR_DOKLA, s.LIMIT_POHL_PO_SUBJC, s.LIMIT_POHL_SUBJC "
                                    "FROM TDOKLA d LEFT JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA "
                                    "LEFT JOIN TSUBJC s ON s.ID_SUBJC = d.ID_ACTOR_DOKLA WHERE d.ID_DOKLA = :Id"));
    q.ParamByName(QStringLiteral("Id"))->SetAsLargeInt(IdNaCislo(idDokla));
    q.Open();
    if (q.IsEmpty())
        return limity;
    const auto castka = [&q](const char* pole) {
        const TField* f = q.FieldByName(QLatin1String(pole));
        return f->IsNull() ? std::optional<double>() : std::optional<double>(f->AsFloat());
    };
    limity.FormaUhrady = q.FieldByName(QStringLiteral("FORMA_UHR_PARDO"))->AsString().trimmed();
    const TField* kontakt = q.FieldByName(QStringLiteral("ID_ACTOR_DOKLA"));
    limity.IdKontakt = kontakt->IsNull() ? QString() : kontakt->AsString();
    limity.PoSplatnosti = castka("LIMIT_POHL_PO_SUBJC");
    limity.Celkem = castka("LIMIT_POHL_SUBJC");
    return limity;
}

bool LimitPohledavekDodrzen(TKSQLConnection& session, const QString& idKontakt, const QString& idDokla,
                            bool poSplatnosti)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = Kontrola_limitu_pohl(:<IdKontakt, :<IdDokla, :<PoSplatnosti)"), true,
        {SQLArgId(QStringLiteral("IdKontakt"), idKontakt), SQLArgId(QStringLiteral("IdDokla"), idDokla),
         SQLArgBool(QStringLiteral("PoSplatnosti"), poSplatnosti)});
}

void ZapisSouhlas(TKSQLConnection& session, const QString& idDokla, const QString& text)
{
    TKSQLQuovaStoredProc* proc = session.StProcLogEvent();
    proc->ClearParams();
    proc->ParamByName(QStringLiteral("IdObjct"))->SetValue(IdNaCislo(idDokla));
    proc->ParamByName(QStringLiteral("Type"))->SetValue(QStringLiteral("D"));
    proc->ParamByName(QStringLiteral("SubSys"))->SetValue(QStringLiteral("DLG"));
    proc->ParamByName(QStringLiteral("Resp"))->SetValue(1);
    proc->ParamByName(QStringLiteral("Message"))->SetValue(text);
    proc->Execute();
}

bool MaVazbuNaDoklad(TKSQLConnection& session, int role, const QString& idDokla)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = :<Role "
                                             "AND ID_B_VAZBY = :<IdDokla)"),
                              false, {SQLArgInt(QStringLiteral("Role"), role), SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

QString SablonaOdeslaniFaktury(TKSQLConnection& session, const QString& idAktera)
{
    if (idAktera.isEmpty())
        return QString();
    return session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(Dej_Id_Sabl_Odes_Fakt_Kontaktu(:<IdActor))"),
                             QString(), {SQLArgId(QStringLiteral("IdActor"), idAktera)})
        .trimmed();
}

QString SpecializaceInterni(TKSQLConnection& session, const QString& idDokla)
{
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT SPECIALIZACE_DOKLI from TDOKLI where ID_DOKLI = :<IdDokla )"),
                   QString(), IdDokla(idDokla))
        .trimmed();
}

QDate PosledniDenDodacichListu(TKSQLConnection& session, const QString& idDokla)
{
    return Den(session.DejSQLDateTime(
        QStringLiteral("SET :Result = (SELECT max(o.DAT_VZNIK_OBJCT) FROM TDOKOB b, TDOKOV v, TOBJCT o "
                       "WHERE b.ID_DOKLA_DOKOB = :<IdDokla AND v.ID_DOKOV = b.ID_DOKOV_DOKOB AND o.ID_OBJCT = v.ID_DOLIS_DOKOV)"),
        0, IdDokla(idDokla)));
}

QDate DenPlneni(TKSQLConnection& session, const QString& idDokla)
{
    return Den(session.DejSQLDateTime(
        QStringLiteral("SET :Result = (SELECT DAT_PLNENI_DOKLA FROM TDOKLA WHERE ID_DOKLA = :<IdDokla)"), 0, IdDokla(idDokla)));
}

void NastavDenPlneni(TKSQLConnection& session, const QString& idDokla, const QDate& den)
{
    session.ProvedSQL(QStringLiteral("Call Nastav_Dat_Plneni_Dokla(:<IdDokla, :<DatPlneni)"),
                      {SQLArgId(QStringLiteral("IdDokla"), idDokla), SQLArgDate(QStringLiteral("DatPlneni"), den)});
}

bool ZustatekUctuVypisu(TKSQLConnection& session, const QString& idVypisu, double& zustatek)
{
    // The relation of a product kept in a book (its stock card).
    constexpr int RoleProduktSkladem = 178;
    const qint64 karta = session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT min(v.ID_VAZBY) FROM TVAZBY v, TOBJCT d, TOBJCT a WHERE d.ID_OBJCT = :<IdDokla "
                       "AND v.ID_ROLES_VAZBY = :<Role AND v.ID_B_VAZBY = d.OTEC_OBJCT AND a.ID_OBJCT = v.ID_A_VAZBY "
                       "AND a.TRIDA_OBJCT = \"OBPDSKPE\")"),
        0, {SQLArgId(QStringLiteral("IdDokla"), idVypisu), SQLArgInt(QStringLiteral("Role"), RoleProduktSkladem)});
    if (karta == 0)
        return false;
    zustatek = session.DejSQLFloat(QStringLiteral("SET :Result = Dej_Zust_Produ_Oper_SlDkl(:<IdKarty)"), 0,
                                   {SQLArgInt(QStringLiteral("IdKarty"), karta)});
    return true;
}

void PrepoctiCastky(TKSQLConnection& session, const QString& idDokla)
{
    session.ProvedSQL(QStringLiteral("Call Refr_castky_dokla(:<IdDokla, True)"), IdDokla(idDokla));
}

void Stornuj(TKSQLConnection& session, const QString& idDokla)
{
    session.ProvedSQL(QStringLiteral("Call Stornuj_Dokla(:<IdDokla)"), IdDokla(idDokla));
}

int MesicuPlatnostiOvereniVatNo(TKSQLConnection& session)
{
    return session.DejSQLInt(
        QStringLiteral("SET :Result = Str2Int(GLINF_GetString(\"OBDO\", \"VATNO_VALID_POCMES\", \"0\"))"), 0);
}

QString SpecializaceInterniho(TKSQLConnection& session, const QString& idDokla)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT SPECIALIZACE_DOKLI FROM TDOKLI WHERE ID_DOKLI = :<IdDokla)"), QString(),
        IdDokla(idDokla));
}

QString MenaDokladu(TKSQLConnection& session, const QString& idDokla)
{
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT MENA_DOKLA FROM TDOKLA WHERE ID_DOKLA = :<IdDokla)"), QString(),
                   IdDokla(idDokla))
        .trimmed();
}

void NaplnOdpisy(TKSQLConnection& session, const QString& idDokla)
{
    session.ProvedSQL(QStringLiteral("Call Majet_Napln_Doklad_Odpisy(:<IdDokla)"), IdDokla(idDokla));
}

int ZuctujKursoveRozdily(TKSQLConnection& session, const QString& idDokla, const QString& rozsah, const QString& idPardo)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Zuctuj_Kurs_Rozdily_Pardo(:<IdDokla, :<Volba, :<IdPardo)"), 0,
                             {SQLArgId(QStringLiteral("IdDokla"), idDokla), SQLArgText(QStringLiteral("Volba"), rozsah),
                              SQLArgIdNebNull(QStringLiteral("IdPardo"), idPardo)});
}

TZdrojNovehoDokladu ZdrojNovehoDokladu(TKSQLConnection& session, const QString& idDokla)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT o.DAT_VZNIK_OBJCT, d.VASE_CISLO_DOKLA FROM TOBJCT o, TDOKLA d "
                                 "WHERE o.ID_OBJCT = :<IdDokla AND d.ID_DOKLA = o.ID_OBJCT"),
                  IdDokla(idDokla));
    TSQLQuovaDataSet& data = cteni.Data();
    TZdrojNovehoDokladu zdroj;
    if (data.Eof())
        return zdroj;
    const TField* vznik = data.FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"));
    if (!vznik->IsNull())
        zdroj.Vznik = vznik->AsDateTime().date();
    zdroj.VaseCislo = data.FieldByName(QStringLiteral("VASE_CISLO_DOKLA"))->AsString();
    return zdroj;
}

QString SpecializaceMzdova(TKSQLConnection& session, const QString& idDokla)
{
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT coalesce(SPECIALIZACE_DOKLI, '') || coalesce(MZD_SPEC_DOKLI, '') "
                                  "FROM TDOKLI WHERE ID_DOKLI = :<IdDokla)"),
                   QString(), IdDokla(idDokla))
        .trimmed();
}

std::vector<std::pair<QString, QString>> PokladnyHotovychVyplat(TKSQLConnection& session, const QString& idDokla)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT DISTINCT p.ID_ZASOB_PLAKA, o.NAZEV_OBJCT FROM TPLAKA p, TOBJCT o "
                                 "WHERE p.ID_PARDO_PLAKA = :<IdDokla AND p.FORMA_UHR_PLAKA = 'HO' AND NOT p.UHRAZENO_PLAKA "
                                 "AND o.ID_OBJCT = p.ID_ZASOB_PLAKA AND o.TRIDA_OBJCT = 'OBSLDKPO' "
                                 "ORDER BY o.NAZEV_OBJCT, p.ID_ZASOB_PLAKA"),
                  IdDokla(idDokla));
    std::vector<std::pair<QString, QString>> pokladny;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        pokladny.emplace_back(data.FieldByName(QStringLiteral("ID_ZASOB_PLAKA"))->AsString(),
                              data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
    return pokladny;
}

TKDotaz PodminkaSablonyVyplat(const QString& idPokladny)
{
    return {QStringLiteral("o.OTEC_OBJCT = :<Pokladna and exists (select 1 from TPODOK k where k.ID_PODOK = s.ID_SABLO "
                           "and k.PV_PODOK = 'V' and not k.JEDNORADKOVY_PODOK) and lower(o.NAZEV_OBJCT) .=. 'mzd'"),
            {SQLArgId(QStringLiteral("Pokladna"), idPokladny)}};
}

QString FiltrPenezniKontejner()
{
    return QStringLiteral("((TRIDA_OBJCT = 'OBSLDKBU') or (TRIDA_OBJCT = 'OBSLDKPO'))");
}

int PromitniHotoveVyplaty(TKSQLConnection& session, const QString& idDokla, const QString& idPokl)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Mz_Plaka_To_PoklDokl(:<IdDokla, :<IdPokl)"), 0,
                             {SQLArgId(QStringLiteral("IdDokla"), idDokla), SQLArgId(QStringLiteral("IdPokl"), idPokl)});
}

QString VlastniMena(TKSQLConnection& session)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = Vlastni_Mena()"), QStringLiteral("CZK")).trimmed();
}

QString SqlRekapitulaceDph(bool vlastniMena)
{
    const QString z = vlastniMena ? QStringLiteral("CASTKA_Z_NM_DOKOB") : QStringLiteral("CASTKA_ZAKL_DOKOB");
    const QString d = vlastniMena ? QStringLiteral("CASTKA_D_NM_DOKOB") : QStringLiteral("CASTKA_DPH_DOKOB");
    const QString soucet = vlastniMena ? QStringLiteral("CASTKA_SOUCET_NM_DOKOB") : QStringLiteral("CASTKA_SOUCET_DOKOB");
    const QString sumy = QStringLiteral("sum(b.%1) as %1, sum(b.%2) as %2, sum(b.%1 + b.%2) as %3").arg(z, d, soucet);
    return QStringLiteral("SELECT * FROM (\r\n"
                          "SELECT CAST(h.C_RADKU_DPHDR as Char(5)) as C_RADKU_DPHDR, CAST(h.NAZEV_DPHDR as Char(70)) as "
                          "NAZEV_DPHDR, ") + sumy
           + QStringLiteral(" FROM TDOKOB b, TDOKPU p, TDPHDR h WHERE b.ID_DOKLA_DOKOB = :ParIdDokla AND "
                            "p.ID_DOKPU = b.ID_DOKPU_D_DOKOB AND p.DRUH_DOKPU = \"D\" AND h.IDI_DPHDR = p.IDI_DPHDR_DOKPU "
                            "GROUP BY h.C_RADKU_DPHDR, h.NAZEV_DPHDR\r\nUNION ALL\r\n"
                            "SELECT CAST(\"998\" as Char(5)), CAST(\"Nezdaněno (neprom. se do DPH)\" as Char(70)), ") + sumy
           + QStringLiteral(" FROM TDOKOB b WHERE b.ID_DOKLA_DOKOB = :ParIdDokla AND b.ID_DOKPU_D_DOKOB IS NULL\r\n"
                            "UNION ALL\r\nSELECT CAST(\"999\" as Char(5)), CAST(\"CELKEM\" as Char(70)), ") + sumy
           + QStringLiteral(" FROM TDOKOB b WHERE b.ID_DOKLA_DOKOB = :ParIdDokla) r WHERE r.") + soucet
           + QStringLiteral(" IS NOT NULL ORDER BY C_RADKU_DPHDR");
}

} // namespace KVystaveniDokladu
