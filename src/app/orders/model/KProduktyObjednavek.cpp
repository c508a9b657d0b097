#include "app/orders/model/KProduktyObjednavek.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"

#include <cmath>

namespace ProduktyObjednavek {

namespace {

// The rows that count, joined to their order's header object.
const QString PodminkaRadku = QStringLiteral(
    "  (STAV_OBJED_DOKOV >= :<StDokovOd and STAV_OBJED_DOKOV <= :<StDokovDo ) and\r\n"
    "%1"
    "  TS_DODAT_DO_DOKOV >= :<TsStart and TS_DODAT_DO_DOKOV <= :<TsEnd and\r\n"
    "  OBJ_HLAVA.ID_OBJCT = ID_OBJED_DOKOV and OBJ_HLAVA.TRIDA_OBJCT .= :<KodTridyObjed");

// What is left of a row: its quantity less what issued documents of the
// class carried out of it.
QString Zbyva(const char* trida, const char* jmeno)
{
    return QStringLiteral("  coalesce(MNOZ_DL_DOKOV, 0) - (SELECT coalesce(Sum(MNOZ_DOKOB), 0) from TDOKOB, TOBJCT as "
                          "DOK_%1, TDOKLA where ID_DOKOV_DOKOB = ID_DOKOV and DOK_%1.ID_OBJCT = ID_DOKLA_DOKOB and "
                          "DOK_%1.TRIDA_OBJCT = \"%2\" and ID_DOKLA = ID_DOKLA_DOKOB and VYSTAVEN_DOKLA) as %3,\r\n")
        .arg(QLatin1String(jmeno).left(1), QLatin1String(trida), QLatin1String(jmeno));
}

const QString Akter = QStringLiteral(
    "CASE WHEN ID_OBJED_DOKOV <> null THEN (SELECT ID_SML_PARTNER_SMLOU from TSMLOU where ID_SMLOU = ID_OBJED_DOKOV) "
    "WHEN ID_DOLIS_DOKOV <> null THEN (SELECT ID_PROTISTRANA_DOLIS from TDOLIS where ID_DOLIS = ID_DOLIS_DOKOV) "
    "ELSE null END");

// The columns of both row lists in the order the grids show them: the
// product (the detailed list only), the dates, the actor, the quantities
// left and blocked, the delivery note, the order and the rest of the row.
QString SloupceRadku(bool produkt, bool prijmy)
{
    return (produkt ? QStringLiteral("  CAST(Dej_Nazev_Objct(ID_PRODU_DOKOV) as varchar(255)) as NAZEV_PRODU_DOKOV,\r\n") : QString()) +
           QStringLiteral("  TS_DODAT_OD_DOKOV, TS_DODAT_DO_DOKOV,\r\n  CAST(Dej_Nazev_Objct(") + Akter +
           QStringLiteral(") as varchar(255)) as NAZEV_AKTER_DOKOV,\r\n  MNOZ_DL_DOKOV, MER_JED_DOKOV,\r\n") +
           Zbyva("OBDOSKVY", "VYDEJE_BUDOU_DOKOV") + (prijmy ? Zbyva("OBDOSKPR", "PRIJMY_BUDOU_DOKOV") : QString()) +
           QStringLiteral(
               "  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, True  ) as MNOZ_BLOKOV_DOKOV,\r\n"
               "  coalesce(MNOZ_DL_DOKOV, 0) - Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, "
               "False ) as MNOZ_NEBLOK_DOKOV,\r\n"
               "  (SELECT VYSTAVEN_DOKLA from TDOKLA where ID_DOKLA = ID_DOLIS_DOKOV) as VYSTAVEN_DOKLA,\r\n"
               "  Dej_Dopor_Dokov ( ID_DOKOV ) as DOPORUCENI_DOKOV,\r\n"
               "  (SELECT CISLO_OBJCT from TOBJCT where ID_OBJCT = ID_DOLIS_DOKOV) as CISLO_DOLIS_DOKOV,\r\n"
               "  OBJ_HLAVA.CISLO_OBJCT as CISLO_OBJED_DOKOV,\r\n"
               "  UCEL_DODAVKY_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, DAT_POTVR_DOD_DOKOV,\r\n"
               "  DODATECNE_DOKOV, NAZEV_DOKOV, ID_PREDM_DOKOV, ID_ZAKAZ_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV,\r\n"
               "  ID_PRODU_DOKOV, ") +
           Akter + QStringLiteral(" as ID_AKTER_DOKOV, ID_DOKOV\r\n");
}

QString Radky(const QString& podminkaUcelu)
{
    return PodminkaRadku.arg(podminkaUcelu);
}

QString DatumText(TDateTime datum)
{
    if (datum <= 0)
        return QStringLiteral("neurčeno");
    if (datum >= Neomezeno)
        return QStringLiteral("neomezeno");
    return DateToStr(datum);
}

} // namespace

TDateTime Zacatek(TDateTime od)
{
    return od <= 0 ? 0 : std::floor(od);
}

TDateTime Konec(TDateTime doDne)
{
    return doDne <= 0 ? 0 : std::floor(doDne) + 0.99930555556;
}

QString StavOd(bool vcetnePredbeznych)
{
    return vcetnePredbeznych ? QStringLiteral("N") : QStringLiteral("O");
}

QString StavDo()
{
    return QStringLiteral("P");
}

QString PodminkaUcelu(const QString& kodTridy)
{
    if (kodTridy == QLatin1String("OBDMSMBV"))
        return QStringLiteral("  UCEL_DODAVKY_DOKOV=\"VS\" and\r\n");
    return QStringLiteral("  UCEL_DODAVKY_DOKOV<>null and UCEL_DODAVKY_DOKOV<>\"XX\" and\r\n");
}

QString SqlProdukty(const QString& podminkaUcelu, bool sAkterem, const QString& planovaneSloupce, bool sPrefixem)
{
    return QStringLiteral("SELECT\r\n  NAZEV_OBJCT,\r\n") + planovaneSloupce +
           QStringLiteral("  KOD_PRODU, CISLO_OBJCT, TRIDA_OBJCT, ID_OBJCT, TYP_OBJCT, DAT_CREATE_OBJCT, OTEC_OBJCT\r\n"
                          "from\r\n  TOBJCT, TPRODU\r\n"
                          "where\r\n  ID_PRODU = ID_OBJCT and TRIDA_OBJCT .= \"OBPD\" and TRIDA_OBJCT <> \"OBPDSKPE\" and\r\n") +
           (sPrefixem ? QStringLiteral("  KOD_PRODU .= :<PrefixKodu and\r\n") : QString()) +
           QStringLiteral("  not SABLONA_OBJCT and not DELETED_OBJCT and ID_OBJCT in (\r\n"
                          "SELECT\r\n  ID_PRODU_DOKOV\r\nfrom\r\n  TDOKOV, TOBJCT as OBJ_HLAVA\r\nwhere\r\n") +
           Radky(podminkaUcelu) +
           (sAkterem ? QStringLiteral(" and OBJ_HLAVA.ID_ACTOR_OBJCT = :<IdAkter") : QString()) +
           QStringLiteral("\r\ngroup by ID_PRODU_DOKOV )\r\norder by NAZEV_OBJCT");
}

QString SqlDetail(const QString& podminkaUcelu)
{
    return QStringLiteral("SELECT\r\n") + SloupceRadku(false, true) +
           QStringLiteral("from\r\n  TDOKOV, TOBJCT as OBJ_HLAVA\r\nwhere\r\n"
                          "  ID_PRODU_DOKOV = :<IdProdu and\r\n") +
           Radky(podminkaUcelu) + QStringLiteral("\r\norder by TS_DODAT_DO_DOKOV");
}

QString SqlRozpis(const QString& podminkaUcelu)
{
    return QStringLiteral("SELECT\r\n") + SloupceRadku(true, false) +
           QStringLiteral("from\r\n  TDOKOV, TOBJCT as OBJ_HLAVA\r\nwhere\r\n") + Radky(podminkaUcelu) +
           QStringLiteral("\r\norder by TS_DODAT_DO_DOKOV");
}

QString Smer(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBDMSMBZ") ? QStringLiteral("V") : QStringLiteral("P");
}

QString SloupecSmeru(const QString& kodTridy)
{
    return Smer(kodTridy) == QLatin1String("V") ? QStringLiteral("VYDEJE_BUDOU_PRODU") : QStringLiteral("PRIJMY_BUDOU_PRODU");
}

namespace {

struct TDefiniceSady {
    const char* Jednotka;
    const char* Predpona;
    int Pocet; // periods from the current one
};

TDefiniceSady Sada(TSadaSloupcu sada)
{
    switch (sada) {
    case TSadaSloupcu::Dny: return {"D", "Mn_d_", 8};
    case TSadaSloupcu::Tydny: return {"T", "Mn_t_", 4};
    case TSadaSloupcu::Mesice: return {"M", "Mn_m_", 3};
    case TSadaSloupcu::Standard: break;
    }
    return {nullptr, nullptr, 0};
}

} // namespace

namespace {

// The set's planned expressions with the state range as given (a quoted
// literal or a parameter); the standard set adds the stock when asked.
QString Planovane(TSadaSloupcu sada, const QString& kodTridy, const QString& rozsah, bool seZustatkem)
{
    const QString smer = Smer(kodTridy);
    const TDefiniceSady d = Sada(sada);
    if (!d.Jednotka)
        return QStringLiteral("  Dej_Predpoklad_PV( ID_OBJCT, \"%1\",:<TsEnd,%2) as %3,\r\n").arg(smer, rozsah, SloupecSmeru(kodTridy)) +
               (seZustatkem ? QStringLiteral("  Dej_zust_produ_oper_sum(ID_OBJCT) as ZUST_SUM_PRSKA,\r\n") : QString());
    const QString zaklad = QStringLiteral("  Dej_Predpoklad_PV( ID_OBJCT, \"%1\",null,%2,\"%3\", null, ")
                               .arg(smer, rozsah, QLatin1String(d.Jednotka));
    QString sql = zaklad + QStringLiteral("-1) as ") + QLatin1String(d.Predpona) + QStringLiteral("X,\r\n");
    for (int k = 0; k < d.Pocet; ++k)
        sql += zaklad + QStringLiteral("%1) as %2%1,\r\n").arg(QString::number(k), QLatin1String(d.Predpona));
    return sql;
}

// The planned columns' names of a set (of the standard one the direction's).
QStringList PolePlanovanych(TSadaSloupcu sada, const QString& kodTridy)
{
    const TDefiniceSady d = Sada(sada);
    if (!d.Jednotka)
        return {SloupecSmeru(kodTridy)};
    QStringList pole{QLatin1String(d.Predpona) + u'X'};
    for (int k = 0; k < d.Pocet; ++k)
        pole << QLatin1String(d.Predpona) + QString::number(k);
    return pole;
}

} // namespace

QString SqlPlanovanych(TSadaSloupcu sada, const QString& kodTridy, bool vcetnePredbeznych)
{
    return Planovane(sada, kodTridy, u'"' + RozsahStavu(vcetnePredbeznych) + u'"', true);
}

QString SqlSkupin(TSadaSloupcu sada, const QString& kodTridy, const QString& podminkaUcelu)
{
    QString soucty;
    for (const QString& pole : PolePlanovanych(sada, kodTridy))
        soucty += QStringLiteral(",\r\n  Sum(%1) as %1").arg(pole);
    QString planovane = Planovane(sada, kodTridy, QStringLiteral(":<RozsahStPol"), false);
    planovane.chop(3); // the last one's ",\r\n"
    return QStringLiteral("SELECT\r\n  SubString(KOD_PRODU from 1 for 5) as PREFIX_KODU,\r\n"
                          "  U_dej_nazev_tvaru_vyrobku(SubString(KOD_PRODU from 1 for 5)) as NAZEV_TVARU") +
           soucty +
           QStringLiteral("\r\nfrom\r\n  (SELECT\r\n  ID_PRODU_DOKOV as ID_FIRST_OBJCT\r\nfrom\r\n  TDOKOV, TOBJCT as "
                          "OBJ_HLAVA\r\nwhere\r\n") +
           Radky(podminkaUcelu) +
           QStringLiteral("\r\ngroup by ID_PRODU_DOKOV ) as RADKY_SKUPIN,\r\n"
                          "  (SELECT\r\n  ID_OBJCT, KOD_PRODU,\r\n") +
           planovane +
           QStringLiteral("\r\nfrom\r\n  TOBJCT, TPRODU\r\nwhere\r\n"
                          "  ID_PRODU = ID_OBJCT and TRIDA_OBJCT .= \"OBPD\" and TRIDA_OBJCT <> \"OBPDSKPE\" and\r\n"
                          "  not SABLONA_OBJCT and not DELETED_OBJCT ) as PRODUKTY_SKUPIN\r\n"
                          "where ID_OBJCT = ID_FIRST_OBJCT\r\n"
                          "group by SubString(KOD_PRODU from 1 for 5)\r\norder by 1");
}

QString RozsahStavu(bool vcetnePredbeznych)
{
    return StavOd(vcetnePredbeznych) + StavDo();
}

std::vector<TPlanovanySloupec> SloupceSkupin(TSadaSloupcu sada, const QString& kodTridy, TDateTime dnes)
{
    std::vector<TPlanovanySloupec> sloupce{{QStringLiteral("PREFIX_KODU"), QStringLiteral("Prefix"), 40},
                                           {QStringLiteral("NAZEV_TVARU"), QStringLiteral("Název tvaru"), 120}};
    for (const TPlanovanySloupec& s : PlanovaneSloupce(sada, kodTridy, dnes))
        if (s.Pole != QLatin1String("ZUST_SUM_PRSKA"))
            sloupce.push_back(s);
    return sloupce;
}

std::vector<TPlanovanySloupec> PlanovaneSloupce(TSadaSloupcu sada, const QString& kodTridy, TDateTime dnes)
{
    const TDefiniceSady d = Sada(sada);
    if (!d.Jednotka)
        return {{SloupecSmeru(kodTridy), Smer(kodTridy) == QLatin1String("V") ? QStringLiteral("Předpokl.výdeje")
                                                                               : QStringLiteral("Předpokl.příjmy"),
                 80},
                {QStringLiteral("ZUST_SUM_PRSKA"), QStringLiteral("Skladem"), 80}};
    const QString predpona = QLatin1String(d.Predpona);
    std::vector<TPlanovanySloupec> sloupce{{predpona + u'X', QStringLiteral("Dříve"), 50}};
    for (int k = 0; k < d.Pocet; ++k) {
        QString titulek;
        int sirka = 50;
        switch (sada) {
        case TSadaSloupcu::Dny:
            if (k < 3) {
                titulek = k == 0 ? QStringLiteral("Dnes") : k == 1 ? QStringLiteral("Zítra") : QStringLiteral("Pozítří");
            } else {
                titulek = DateToStr(std::floor(dnes) + k);
                sirka = 60;
            }
            break;
        case TSadaSloupcu::Tydny:
            titulek = k == 0 ? QStringLiteral("Týden") : QStringLiteral("Týden+%1").arg(k);
            break;
        default:
            titulek = k == 0 ? QStringLiteral("Měsíc") : QStringLiteral("Měsíc+%1").arg(k);
            break;
        }
        sloupce.push_back({predpona + QString::number(k), titulek, sirka});
    }
    return sloupce;
}

TSloupceDetailu SloupceDetailu(const QString& kodTridy)
{
    TSloupceDetailu s;
    if (kodTridy.isEmpty() || kodTridy == QLatin1String("OBDMSM"))
        return s;
    s.Meni = true;
    if (kodTridy == QLatin1String("OBDMSMBZ")) {
        s.Prijmy = false;
        s.TitulekVydeju = QStringLiteral("Předpokl.výdeje");
    } else {
        s.Vydeje = false;
        s.Akter = kodTridy == QLatin1String("OBDMSMBD");
        s.TitulekPrijmu = s.Akter ? QStringLiteral("Předpokl.příjmy") : QStringLiteral("Zbývá vyrobit");
    }
    return s;
}

QString PopisSady(TSadaSloupcu sada)
{
    switch (sada) {
    case TSadaSloupcu::Dny: return QStringLiteral("S rozpisem dle dnů");
    case TSadaSloupcu::Tydny: return QStringLiteral("S rozpisem dle týdnů");
    case TSadaSloupcu::Mesice: return QStringLiteral("S rozpisem dle měsíců");
    case TSadaSloupcu::Standard: break;
    }
    return QString();
}

namespace OdvodVyroby {

const QString UzVystavena =
    QStringLiteral("Aktuální \"odvodní příjemka\" je již vystavena.\r\nNelze jí proto použít.");

const QString FiltrNevystavenych = QStringLiteral("VYSTAVEN_DOKLA = False");

bool JeVystavena(TKSQLConnection& session, const QString& idPrijemky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT VYSTAVEN_DOKLA from TDOKLA where ID_DOKLA = :<Id)"),
                              false, {SQLArgId(QStringLiteral("Id"), idPrijemky)});
}

QString Navrh(double zbyva)
{
    return QString::number(zbyva, 'f', 2).replace(u'.', u',');
}

} // namespace OdvodVyroby

QString Titulek(const QString& nazevTridy)
{
    if (nazevTridy.isEmpty())
        return QStringLiteral("Produkty které se vyskytují v objednávkách");
    return QStringLiteral("Produkty které se vyskytují v objednávkách druhu \"%1\"").arg(nazevTridy);
}

QString PopisFiltru(const TFiltrProduktuObjednavek& filtr, bool rozpis)
{
    QString popis = (rozpis ? QStringLiteral("Požadované datum vykrytí od ")
                            : QStringLiteral("S požadovaným datumem vykrytí od ")) +
                    DatumText(filtr.Od) + QStringLiteral(" do ") + DatumText(filtr.Do);
    if (filtr.VcetnePredbeznych)
        popis += QStringLiteral("\r\nVčetně předběžných objednávek");
    return popis;
}

QString NadpisDetailu(const QString& kodProduktu, const QString& nazevProduktu)
{
    return QStringLiteral("Rozpis objednávek pro produkt ") + kodProduktu + u' ' + nazevProduktu;
}

} // namespace ProduktyObjednavek
