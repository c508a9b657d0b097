#include "app/accounting/model/KPlatebniKalendar.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"

namespace {

const char* const KodyRezimu = "ADKZUP";

QString VyrazSlovniku(const TKDatovySlovnik& slovnik, const char* pole)
{
    const TWbField* f = slovnik.DejField(QLatin1String(pole));
    if (!f || f->DefaultValue.trimmed().isEmpty())
        throw ELumraValidValue(QStringLiteral("Pole \"%1\" není v datovém slovníku nebo nemá výraz.")
                                   .arg(QLatin1String(pole)));
    return f->DefaultValue.trimmed();
}

// The day as the dialect's date literal: the filter is a text, but of a
// date the frame made, never of typed input.
QString DatumSql(const QDate& d)
{
    return QStringLiteral("DATE'%1'").arg(d.toString(QStringLiteral("yyyy-MM-dd")));
}

void PridejPodminku(QStringList& podminky, TKStavVolby stav, const char* ano, const char* ne)
{
    if (stav == TKStavVolby::Ano)
        podminky << QLatin1String(ano);
    else if (stav == TKStavVolby::Ne)
        podminky << QLatin1String(ne);
}

TKSQLArgs ArgPlaka(const QString& idPlaka)
{
    return {SQLArgId(QStringLiteral("IdPlaka"), idPlaka)};
}

} // namespace

QString TKPlatebniKalendar::ParametrLeveho(int levyRezim)
{
    switch (levyRezim) {
    case 1: return QStringLiteral("IdParDoklad");
    case 2: return QStringLiteral("IdKontakt");
    case 3: return QStringLiteral("IdZasobnik");
    case 4: return QStringLiteral("IdDoklUhrad");
    default: return {};
    }
}

QString TKPlatebniKalendar::KodCombaRezimu(int levyRezim)
{
    return levyRezim >= 0 && levyRezim <= 5 ? QString(QLatin1Char(KodyRezimu[levyRezim])) : QString();
}

int TKPlatebniKalendar::RezimZKodu(const QString& kod)
{
    const int i = kod.size() == 1 ? int(QByteArray(KodyRezimu).indexOf(kod.at(0).toLatin1())) : -1;
    return i;
}

TKVyrazyKalendare TKPlatebniKalendar::Vyrazy(const TKDatovySlovnik& slovnik)
{
    return {VyrazSlovniku(slovnik, "PV_PLAKA"), VyrazSlovniku(slovnik, "ID_ACTOR_PLAKA"),
            VyrazSlovniku(slovnik, "CASTKA_ABS_PLAKA"), VyrazSlovniku(slovnik, "CISLO_DOKOB_PLAKA")};
}

QString TKPlatebniKalendar::SloupceRadku(const TKVyrazyKalendare& v)
{
    return QStringLiteral("SELECT USER (") + v.Pv + QStringLiteral(") as PV_PLAKA,\r\n(") + v.IdActor
        + QStringLiteral(") as ID_ACTOR_PLAKA,\r\n(") + v.CastkaAbs + QStringLiteral(") as CASTKA_ABS_PLAKA,\r\n")
        + QStringLiteral(
              "(SELECT MENA_DOKLA from TDOKLA where ID_DOKLA = ID_PARDO_PLAKA) as MENA_DOKLA,\r\n"
              "ID_PARDO_PLAKA, DAT_SPLAT_PLAKA,\r\n"
              // Reminders are counted by distinct days, promises one by one.
              "(SELECT Count(DISTINCT CAST(TS_ZAZNAM_PLAKH as date)) from TPLAKH where ID_PLAKA_PLAKH = ID_PLAKA "
              "and TYP_ZM_PLAKH = \"U\") as POCET_UPOMINEK_PLAKA,\r\n"
              "(SELECT Count(*) from TPLAKH where ID_PLAKA_PLAKH = ID_PLAKA and TYP_ZM_PLAKH = \"P\") as "
              "POCET_PRISLIBU_PLAKA,\r\n"
              "VARS_PLAKA, MENA_PRIKAZ_PLAKA, CAST(Abs(CASTKA_PRIKAZ_PLAKA) as Numeric(14,2)) as "
              "CASTKA_PRIKAZ_PLAKA, UHRAZENO_PLAKA,\r\n(")
        + v.CisloDokob
        + QStringLiteral(
              ") as CISLO_DOKOB_PLAKA,\r\n"
              "(SELECT DAT_VZNIK_OBJCT from TDOKOB, TOBJCT where ID_DOKOB = ID_DOKOB_PLAKA and ID_OBJCT = "
              "ID_DOKLA_DOKOB) as DAT_UHRADY_PLAKA,\r\n"
              "ID_PLAPR_PLAKA, ID_POVOLIL_PLAKA, PLAPR_VYSTAVEN_PLAKA, FORMA_UHR_PLAKA, SWIFT_BANUC_PLAKA, "
              "CISLO_BANUC_PLAKA, SPES_PLAKA, ID_ZASOB_PLAKA, STRANA_PLAKA, ID_PLAKA, ID_DOKOB_PLAKA, "
              "CASTKA_OPER_PLAKA, CREATE_ID_AUTOR_PLAKA, CREATE_TS_PLAKA\r\nfrom ");
}

QString TKPlatebniKalendar::SqlLeveho(int levyRezim, const TKVyrazyKalendare& v)
{
    QString sql = SloupceRadku(v);
    switch (levyRezim) {
    case 1:
        sql += QStringLiteral("TPLAKA where ID_PARDO_PLAKA = :<IdParDoklad");
        break;
    case 2:
        sql += QStringLiteral("TDOKLA, TPLAKA where ID_ACTOR_DOKLA = :<IdKontakt and \"MD\" .=. STRANA_PAROV_DOKLA "
                              "and ID_PARDO_PLAKA = ID_DOKLA");
        break;
    case 3:
        sql += QStringLiteral("TPLAKA where (ID_ZASOB_PLAKA = :<IdZasobnik)");
        break;
    case 4:
        sql += QStringLiteral("TDOKOB, TPLAKA where ID_DOKLA_DOKOB = :<IdDoklUhrad and ID_DOKOB_PLAKA = ID_DOKOB");
        break;
    default:
        sql += QStringLiteral("TPLAKA");
    }
    return sql;
}

QString TKPlatebniKalendar::SqlPrikazu(const TKVyrazyKalendare& v)
{
    return QStringLiteral("SELECT (") + v.Pv + QStringLiteral(") as PV_PLAKA,\r\n(") + v.IdActor
        + QStringLiteral(") as ID_ACTOR_PLAKA,\r\n(") + v.CastkaAbs
        + QStringLiteral(") as CASTKA_ABS_PLAKA,\r\nID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, UHRAZENO_PLAKA,\r\n(")
        + v.CisloDokob
        + QStringLiteral(") as CISLO_DOKOB_PLAKA,\r\nID_PLAPR_PLAKA, ID_POVOLIL_PLAKA, PLAPR_VYSTAVEN_PLAKA, "
                         "FORMA_UHR_PLAKA, SWIFT_BANUC_PLAKA, CISLO_BANUC_PLAKA, ID_ZASOB_PLAKA, STRANA_PLAKA, "
                         "ID_PLAKA, ID_DOKOB_PLAKA, SPES_PLAKA, CASTKA_OPER_PLAKA\r\nfrom TPLAKA\r\n"
                         "where ID_PLAPR_PLAKA = :<IdPlatr and ID_PLAPR_PLAKA <> null");
}

TKFiltrKalendare TKPlatebniKalendar::VychoziFiltr(int levyRezim, const QDate& dnes, const QDate& prvniNeuhrazena)
{
    TKFiltrKalendare f;
    switch (levyRezim) {
    case 0:
        f.Uhrazene = TKStavVolby::Ne;
        f.Od = QDate(2000, 1, 1);
        f.Do = dnes.addDays(14);
        break;
    case 2:
    case 3:
        f.Uhrazene = TKStavVolby::Ne;
        f.Od = prvniNeuhrazena;
        f.Do = dnes.addDays(14);
        break;
    case 5:
        f.Zarazene = TKStavVolby::Ano;
        f.DatumPovoleno = false;
        break;
    default: // 1 and 4: every row of the document or the statement
        f.DatumPovoleno = false;
    }
    return f;
}

QString TKPlatebniKalendar::PodminkaRadku(const QString& idPlaka)
{
    return QStringLiteral("ID_PLAKA=") + QString::number(IdNaCislo(idPlaka));
}

QString TKPlatebniKalendar::PodminkaFiltru(const TKFiltrKalendare& f)
{
    QStringList p;
    PridejPodminku(p, f.Zarazene, "ID_PLAPR_PLAKA<>null", "ID_PLAPR_PLAKA=null");
    PridejPodminku(p, f.Povolene, "ID_POVOLIL_PLAKA<>null", "ID_POVOLIL_PLAKA=null");
    PridejPodminku(p, f.Vystavene, "PLAPR_VYSTAVEN_PLAKA=true", "PLAPR_VYSTAVEN_PLAKA=false");
    PridejPodminku(p, f.Uhrazene, "UHRAZENO_PLAKA=true", "UHRAZENO_PLAKA=false");
    if (f.Prijmy && !f.Vydaje)
        p << QStringLiteral("CASTKA_OPER_PLAKA>0");
    else if (!f.Prijmy && f.Vydaje)
        p << QStringLiteral("CASTKA_OPER_PLAKA<0");
    else if (!f.Prijmy && !f.Vydaje)
        p << QStringLiteral("false");
    PridejPodminku(p, f.ExistUcet, "SWIFT_BANUC_PLAKA<>null and CISLO_BANUC_PLAKA<>null",
             "(SWIFT_BANUC_PLAKA=null or CISLO_BANUC_PLAKA=null)");
    PridejPodminku(p, f.Slib, "(POCET_PRISLIBU_PLAKA>0)", "(POCET_PRISLIBU_PLAKA=0)");
    PridejPodminku(p, f.Upom, "(POCET_UPOMINEK_PLAKA>0 or POCET_PRISLIBU_PLAKA>0)",
             "(POCET_UPOMINEK_PLAKA=0 and POCET_PRISLIBU_PLAKA=0)");
    if (f.DatumPovoleno && f.Od.isValid())
        p << QStringLiteral("DAT_SPLAT_PLAKA>=") + DatumSql(f.Od);
    if (f.DatumPovoleno && f.Do.isValid())
        p << QStringLiteral("DAT_SPLAT_PLAKA<=") + DatumSql(f.Do);
    return p.join(QStringLiteral(" and "));
}

bool TKPlatebniKalendar::LzePridat(const TKRadekDoPrikazu& r, const TKPrikazKalendare& p)
{
    if (r.VPrikazu || p.Id.isEmpty() || p.Odeslan || r.Swift.trimmed().isEmpty() || r.Cislo.trimmed().isEmpty())
        return false;
    const QString forma = r.Forma.trimmed().toUpper();
    if (r.Castka > Currency())
        return p.Typ == QLatin1String("I") && forma == QLatin1String("IN");
    if (r.Castka < Currency() && p.Typ == QLatin1String("U")) {
        if (forma == QLatin1String("BP"))
            return p.KodTridyOtce == QLatin1String("OBSLDKBU");
        // The class is the one the rule names; no holder of it exists yet.
        if (forma == QLatin1String("HO"))
            return p.KodTridyOtce == QLatin1String("OBSLDKPK");
        return forma == QLatin1String("SL") || forma == QLatin1String("DO");
    }
    return false;
}

QString TKPlatebniKalendar::ZacatekNerozdeleni()
{
    return QStringLiteral("Nemůžete oddělit částku z položky platebního kalendáře,\r\n");
}

QString TKPlatebniKalendar::DuvodNerozdeleni(const TKStavRozdeleni& s)
{
    if (!s.Prochazi)
        return QStringLiteral("protože data nejsou v režimu běžného prohlížení.");
    if (s.Prazdny)
        return QStringLiteral("protože v seznamu není ani jedna položka.");
    if (s.Uhrazeno)
        return QStringLiteral("protože položka je již uhrazena.");
    if (s.Povoleno)
        return QStringLiteral("protože položka je již někým povolena.");
    if (s.PrikazVystaven)
        return QStringLiteral("protože již je součástí platebního příkazu, který již byl vystaven.");
    return {};
}

TKBarvaKalendare TKPlatebniKalendar::Barva(bool uhrazeno, const QDateTime& splatnost, int upominek, int prislibu,
                                           const QDateTime& ted, bool* tucne)
{
    if (tucne)
        *tucne = false;
    if (uhrazeno)
        return TKBarvaKalendare::Seda;
    // The due date is a day: due today is overdue already.
    const bool poSplatnosti = splatnost.isValid() && splatnost <= ted;
    if (poSplatnosti) {
        if (upominek == 0 && prislibu == 0)
            return TKBarvaKalendare::Fuchsiova;
        if (tucne)
            *tucne = true;
        return TKBarvaKalendare::Cervena;
    }
    if (prislibu > 0)
        return TKBarvaKalendare::Fuchsiova;
    return upominek > 0 ? TKBarvaKalendare::Modra : TKBarvaKalendare::Normalni;
}

QString TKPlatebniKalendar::ZpravaLimitu(Currency limit)
{
    return QStringLiteral("Nemáte právo povolit tuto platbu.\r\nMaximální částka, kterou můžete povolit, je %1.")
        .arg(FormatCurr(QStringLiteral("#,##0.00"), limit));
}

bool TKPlatebniKalendar::VLimitu(Currency limit, Currency castka)
{
    const Currency abs = castka < Currency() ? Currency() - castka : castka;
    return limit == Currency(-1) || !(limit < abs);
}

// ---- server calls

QDate TKPlatebniKalendar::PrvniNeuhrazena(TKSQLConnection& s)
{
    const TDateTime prvni = s.DejSQLDateTime(
        QStringLiteral("SET :Result = (SELECT Min(DAT_SPLAT_PLAKA) from TPLAKA where UHRAZENO_PLAKA = false)"), 0);
    return prvni == 0 ? QDate() : ToQDateTime(prvni).date();
}

TKDotaz TKPlatebniKalendar::DotazNeodeslanychPrikazu()
{
    return {QStringLiteral("SELECT ID_PLAPR, NAZEV_OBJCT from TPLAPR, TOBJCT where ID_OBJCT = ID_PLAPR and "
                           "ODESLAN_PLAPR = false and DELETED_OBJCT = false and SABLONA_OBJCT = false "
                           "ORDER BY CISLO_OBJCT, ID_PLAPR")};
}

QString TKPlatebniKalendar::PrvniNeuhrazenyRadek(TKSQLConnection& s)
{
    return IdText(s.DejSQLVariant(QStringLiteral("SET :Result = (SELECT ID_PLAKA from TPLAKA where UHRAZENO_PLAKA = "
                                                 "false ORDER BY DAT_SPLAT_PLAKA, ID_PLAKA LIMIT 1)")));
}

TKPrikazKalendare TKPlatebniKalendar::NactiPrikaz(TKSQLConnection& s, const QString& idPlapr)
{
    TKPrikazKalendare p;
    if (idPlapr.isEmpty())
        return p;
    p.Id = idPlapr;
    TKCteni cteni(&s, QStringLiteral(
        "SELECT UHR_IN_PLAPR, ODESLAN_PLAPR, CISLO_OBJCT, "
        "(SELECT TRIDA_OBJCT from TOBJCT o where o.ID_OBJCT = TOBJCT.OTEC_OBJCT) as TRIDA_OTCE, "
        "(SELECT MENA_BANUC from TSLBUC, TBANUC where ID_SLBUC = TOBJCT.OTEC_OBJCT and "
        "SWIFT_BANUC = SWIFT_BANUC_SLBUC and CISLO_BANUC = CISLO_BANUC_SLBUC) as MENA_UCTU "
        "from TPLAPR, TOBJCT where ID_PLAPR = :<IdPlapr and ID_OBJCT = ID_PLAPR"),
        {SQLArgId(QStringLiteral("IdPlapr"), idPlapr)});
    TDataSet& d = cteni.Data();
    if (d.IsEmpty())
        return p;
    p.Typ = d.FieldByName(QStringLiteral("UHR_IN_PLAPR"))->AsString().trimmed();
    p.Odeslan = d.FieldByName(QStringLiteral("ODESLAN_PLAPR"))->AsBoolean();
    p.Cislo = d.FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString();
    p.KodTridyOtce = d.FieldByName(QStringLiteral("TRIDA_OTCE"))->AsString().trimmed();
    p.MenaUctu = d.FieldByName(QStringLiteral("MENA_UCTU"))->AsString().trimmed();
    return p;
}

Currency TKPlatebniKalendar::Celkem(TKSQLConnection& s, const QString& idPlapr)
{
    if (idPlapr.isEmpty())
        return {};
    return s.DejSQLCurrency(QStringLiteral("SET :Result = (SELECT coalesce(sum(CASTKA_OPER_PLAKA), 0) from TPLAKA "
                                           "where ID_PLAPR_PLAKA = :<IdPlapr)"),
                            Currency(), {SQLArgId(QStringLiteral("IdPlapr"), idPlapr)});
}

void TKPlatebniKalendar::Zarad(TKSQLConnection& s, const QString& idPlaka, const QString& idPlapr)
{
    s.ProvedSQL(QStringLiteral("CALL Zarad_Radek_Plaka(:<IdPlaka, :<IdPlapr)"),
                {SQLArgId(QStringLiteral("IdPlaka"), idPlaka), SQLArgIdNebNull(QStringLiteral("IdPlapr"), idPlapr)});
}

int TKPlatebniKalendar::ZaradVse(TKSQLConnection& s, const QStringList& idsPlaka, const QString& idPlapr)
{
    int pocet = 0;
    for (const QString& id : idsPlaka) {
        Zarad(s, id, idPlapr);
        ++pocet;
    }
    return pocet;
}

void TKPlatebniKalendar::Povol(TKSQLConnection& s, const QString& idPlaka, bool povolit)
{
    s.ProvedSQL(QStringLiteral("CALL Povol_Platbu_Plaka(:<IdPlaka, :<Povolit)"),
                {SQLArgId(QStringLiteral("IdPlaka"), idPlaka), SQLArgBool(QStringLiteral("Povolit"), povolit)});
}

int TKPlatebniKalendar::PovolVse(TKSQLConnection& s, const QString& idPlapr)
{
    return s.DejSQLInt(QStringLiteral("SET :Result = Povol_Platby_Plapr(:<IdPlapr)"), 0,
                       {SQLArgId(QStringLiteral("IdPlapr"), idPlapr)});
}

QString TKPlatebniKalendar::Rozdel(TKSQLConnection& s, const QString& idPlaka, Currency castka,
                                   const QDate& splatnost)
{
    const QVariant id = s.DejSQLVariant(
        QStringLiteral("SET :Result = Rozdel_radek_plaka(:<IdPlakaOld, CAST(:<Castkaoddelit as Numeric(14,2)), "
                       ":<DatSplat)"),
        {SQLArgId(QStringLiteral("IdPlakaOld"), idPlaka),
         SQLArgText(QStringLiteral("Castkaoddelit"), QString::number(castka.ToDouble(), 'f', 4)),
         SQLArgDate(QStringLiteral("DatSplat"), splatnost)});
    return IdText(id);
}

void TKPlatebniKalendar::PovolZnovuodeslani(TKSQLConnection& s, const QString& idPlaka)
{
    s.ProvedSQL(QStringLiteral("CALL Povol_Znovuodeslani_Plaka(:<IdPlaka)"), ArgPlaka(idPlaka));
}

QString TKPlatebniKalendar::IdDokladuPlaticihoRadku(TKSQLConnection& s, const QString& idDokob)
{
    return IdText(s.DejSQLVariant(QStringLiteral("SET :Result = (SELECT ID_DOKLA_DOKOB from TDOKOB where ID_DOKOB = "
                                                 ":<IdDokob)"),
                                  {SQLArgId(QStringLiteral("IdDokob"), idDokob)}));
}

QString TKPlatebniKalendar::IdDokladuPodleVs(TKSQLConnection& s, const QString& vs)
{
    const TKSQLArgs args = {SQLArgText(QStringLiteral("Vs"), vs)};
    if (s.DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(VARS_PARDO) from TPARDO where VARS_PARDO = :<Vs)"), 0,
                    args)
        != 1)
        return {};
    return IdText(s.DejSQLVariant(
        QStringLiteral("SET :Result = (SELECT ID_PARDO from TPARDO where VARS_PARDO = :<Vs)"), args));
}

QString TKPlatebniKalendar::ZemeBanky(TKSQLConnection& s, const QString& swift)
{
    return s.DejSQLStr(QStringLiteral("SET :Result = (SELECT ZEME_BANKY from TBANKY where SWIFT_BANKY = :<Swift)"),
                       QString(), {SQLArgText(QStringLiteral("Swift"), swift)})
        .trimmed();
}

QStringList TKPlatebniKalendar::NeodeslanePrikazy(TKSQLConnection& s, const QString& idUctu)
{
    QStringList ids;
    TKCteni cteni(&s, QStringLiteral("SELECT ID_PLAPR from TPLAPR, TOBJCT where ID_OBJCT = ID_PLAPR and OTEC_OBJCT = "
                                     ":<IdUctu and ODESLAN_PLAPR = false"),
                  {SQLArgId(QStringLiteral("IdUctu"), idUctu)});
    for (TSQLQuovaDataSet& d = cteni.Data(); !d.Eof(); d.Next())
        ids << d.Fields()[0]->AsString();
    return ids;
}

std::pair<QString, QString> TKPlatebniKalendar::CisloASwiftUctu(TKSQLConnection& s, const QString& idSlbuc)
{
    TKCteni cteni(&s, QStringLiteral("SELECT USER SWIFT_BANUC_SLBUC, CISLO_BANUC_SLBUC from TSLBUC, TBANKY "
                                     "where ID_SLBUC = :<IdSlbuc and SWIFT_BANKY = SWIFT_BANUC_SLBUC"),
                  {SQLArgId(QStringLiteral("IdSlbuc"), idSlbuc)});
    TDataSet& d = cteni.Data();
    if (d.IsEmpty())
        return {};
    return {d.FieldByName(QStringLiteral("CISLO_BANUC_SLBUC"))->AsString().trimmed(),
            d.FieldByName(QStringLiteral("SWIFT_BANUC_SLBUC"))->AsString().trimmed()};
}

TKUpominkyKontaktu TKPlatebniKalendar::NactiUpominky(TKSQLConnection& s, const QString& idSubjc)
{
    TKUpominkyKontaktu u;
    TKCteni cteni(&s, QStringLiteral(
        "SELECT DT_POSL_ODES_UPOM_SUBJC, DT_NEXT_ODES_UPOM_SUBJC, DT_BLOK_ODES_UPOM_SUBJC, "
        "Dej_Id_Sabl_Plat_Upom_Kontaktu(ID_SUBJC) as ID_SABLO_NEXT, "
        "(SELECT NAZEV_SABLO from TSABLO where ID_SABLO = Dej_Id_Sabl_Plat_Upom_Kontaktu(ID_SUBJC)) as NAZEV_SABLO "
        "from TSUBJC where ID_SUBJC = :<IdSubjc"),
        {SQLArgId(QStringLiteral("IdSubjc"), idSubjc)});
    TDataSet& d = cteni.Data();
    if (d.IsEmpty())
        return u;
    auto den = [&d](const char* pole) {
        const TField* f = d.FieldByName(QLatin1String(pole));
        return f->IsNull() ? QDate() : f->AsDateTime().date();
    };
    u.Posledni = den("DT_POSL_ODES_UPOM_SUBJC");
    u.Pristi = den("DT_NEXT_ODES_UPOM_SUBJC");
    u.Blokovano = den("DT_BLOK_ODES_UPOM_SUBJC");
    u.IdSablony = IdText(d.FieldByName(QStringLiteral("ID_SABLO_NEXT"))->AsVariant());
    u.NazevSablony = d.FieldByName(QStringLiteral("NAZEV_SABLO"))->AsString();
    return u;
}

void TKPlatebniKalendar::NastavBlokUpominek(TKSQLConnection& s, const QString& idSubjc, const QDate& datum)
{
    s.ProvedSQL(QStringLiteral("UPDATE TSUBJC SET DT_BLOK_ODES_UPOM_SUBJC = :<Datum where ID_SUBJC = :<IdSubjc"),
                {SQLArgDate(QStringLiteral("Datum"), datum), SQLArgId(QStringLiteral("IdSubjc"), idSubjc)});
}

TKDotaz TKPlatebniKalendar::DotazSablonUpominek(bool sEmailem)
{
    return {QStringLiteral("SELECT ID_SABLO, NAZEV_SABLO from TSABLO, TOBJCT where ID_OBJCT = ID_SABLO and ")
            + (sEmailem ? QStringLiteral("(TRIDA_OBJCT .= \"OBKOEM\" or TRIDA_OBJCT .= \"OBKOBP\")")
                        : QStringLiteral("TRIDA_OBJCT .= \"OBKOBP\""))
            + QStringLiteral(" and DRUH_SABLO = \"U\" and DELETED_OBJCT = false ORDER BY PORADI_SABLO, NAZEV_SABLO")};
}

void TKPlatebniKalendar::NastavSablonuUpominek(TKSQLConnection& s, const QString& idSubjc, const QString& idSablo)
{
    s.ProvedSQL(QStringLiteral("UPDATE TSUBJC SET ID_SABLO_NEXT_UPOM_SUBJC = :<IdSablo where ID_SUBJC = :<IdSubjc"),
                {SQLArgIdNebNull(QStringLiteral("IdSablo"), idSablo), SQLArgId(QStringLiteral("IdSubjc"), idSubjc)});
}
