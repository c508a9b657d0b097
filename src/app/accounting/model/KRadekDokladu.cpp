#include "app/accounting/model/KRadekDokladu.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"

int TKRadekDokladu::DruhSkladu(const QString& kodTridy)
{
    if (kodTridy == QLatin1String("OBDOSKPR"))
        return 2;
    return kodTridy == QLatin1String("OBDOSKVY") ? 1 : 0;
}

QString TKRadekDokladu::PriponaNastaveni(const QString& kodTridy)
{
    return kodTridy.mid(4, 2);
}

QChar TKRadekDokladu::ZakladnaCen(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBDODDNA") || kodTridy == QLatin1String("OBDOSKPR") ? QLatin1Char('C')
                                                                                          : QLatin1Char('J');
}

TKEditaceCen TKRadekDokladu::EditaceCen(QChar zadani, QChar zakladna)
{
    const bool sDph = zadani == QLatin1Char('V');
    const bool celkem = zakladna == QLatin1Char('C');
    TKEditaceCen e;
    e.CkJednBez = !sDph;
    e.CnJednBez = !sDph && !celkem;
    e.CnCelkBez = !sDph && celkem;
    e.CkJednVcet = sDph;
    e.CnJednVcet = sDph && !celkem;
    e.CnCelkVcet = sDph && celkem;
    return e;
}

QString TKRadekDokladu::VynechaneZpusobyZdaneni(QChar typPlneni)
{
    if (typPlneni == QLatin1Char('R'))
        return QStringLiteral("OSZ");
    if (typPlneni == QLatin1Char('P') || typPlneni == QLatin1Char('U') || typPlneni.isNull()
        || typPlneni == QLatin1Char(' '))
        return QStringLiteral("X");
    return QString();
}

bool TKRadekDokladu::VyrovnavaZalohu(const QString& kodFaktury, const QString& kodZalohy)
{
    return kodFaktury.startsWith(QLatin1String("OBDODD")) && kodZalohy.startsWith(QLatin1String("OBDOZL"));
}

bool TKRadekDokladu::OtocitRadekZalohy(const QString& kodFaktury, const QString& kodZalohy)
{
    return (kodFaktury.startsWith(QLatin1String("OBDODDPR")) && kodZalohy.startsWith(QLatin1String("OBDOZLVY")))
        || (kodFaktury.startsWith(QLatin1String("OBDODDNA")) && kodZalohy.startsWith(QLatin1String("OBDOZLPR")));
}

bool TKRadekDokladu::OtocitZustatekZalohy(const QString& kodFaktury, const QString& kodZalohy)
{
    const bool prijata = kodZalohy.startsWith(QLatin1String("OBDOZLPR"));
    const bool obracene =
        (kodFaktury.startsWith(QLatin1String("OBDODDPR")) && prijata)
        || (kodFaktury.startsWith(QLatin1String("OBDODDNA")) && kodZalohy.startsWith(QLatin1String("OBDOZLVY")));
    return prijata != obracene;
}

QString TKRadekDokladu::VarovaniTisku(const QString& tiskovyNazev, const QString& komentar)
{
    if (tiskovyNazev.isEmpty() || tiskovyNazev.endsWith(komentar.trimmed(), Qt::CaseInsensitive))
        return QString();
    return QStringLiteral("!POZOR!\r\nDoplňující \"externí\" text se celý nevytiskne.\r\nTisk bude vypadat "
                          "následovně:\r\n\r\n")
        + tiskovyNazev;
}

QString TKRadekDokladu::TitulekOkna(const QString& nazevTridy, const QString& cislo, bool novy)
{
    QString titulek = nazevTridy + QStringLiteral(": ") + cislo + QStringLiteral(" - prohlížeč řádku");
    if (novy)
        titulek += QStringLiteral(" [nový řadek]");
    return titulek;
}

QString TKRadekDokladu::DotazSmazani(const QString& nazevRadku)
{
    return QStringLiteral("Řádek dokladu: \"") + nazevRadku + QStringLiteral("\"\rOpravdu řádek dokladu smazat ?");
}

TKDotaz TKRadekDokladu::DotazTiskovehoNazvu(const QString& idProdu, const QString& idActor, const QString& jazyk,
                                            const QString& idDokov)
{
    return {QStringLiteral("BEGIN\r\n"
                           "SET PrnString2 = PrnLang;\r\n"
                           "SET PrnKlasifikace = \"NEP\";\r\n"
                           "SET PrnLang = :<Jazyk;\r\n"
                           "SET :Result = Dej_nazev_produktu(:<IdProdu, :<IdActor, "
                           "Dej_Druh_Nazvu_Produktu(:<IdActor, \"N\"), :<IdDokov);\r\n"
                           "SET PrnLang = PrnString2;\r\n"
                           "END"),
            {SQLArgTextNebNull(QStringLiteral("Jazyk"), jazyk), SQLArgIdNebNull(QStringLiteral("IdProdu"), idProdu),
             SQLArgIdNebNull(QStringLiteral("IdActor"), idActor), SQLArgId(QStringLiteral("IdDokov"), idDokov)}};
}

TKDotaz TKRadekDokladu::DotazOdpojeniZakl(const QString& idDokob)
{
    return {QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = null where ID_DOKOB = :<IdDokob"),
            {SQLArgId(QStringLiteral("IdDokob"), idDokob)}};
}

QString TKRadekDokladu::SqlSouvisejicich()
{
    return QStringLiteral("SELECT typ_objct as img_ind_objct, CISLO_OBJCT, NAZEV_OBJCT, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB, "
                          "CASTKA_DPH_DOKOB, DAT_VZNIK_OBJCT, ID_DOKOB, ID_DOKLA_DOKOB, ID_DOKOV\r\n"
                          "from TDOKOV, TDOKOB, TOBJCT\r\n"
                          "where ID_DOKOV = :PAR_ID_DOKOV and ID_DOKOV_DOKOB = :PAR_ID_DOKOV and "
                          "ID_DOKLA_DOKOB <> :PAR_ID_VLASTNI and ID_DOKLA_DOKOB = ID_OBJCT\r\n"
                          "order by CISLO_OBJCT");
}

TKRadekZalohy TKRadekDokladu::NactiZalohu(TKSQLConnection& session, const QString& idZalohy)
{
    TKRadekZalohy z;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT DPH_AGENDA_DOKLA, (SELECT count(*) from TDOKOB where ID_DOKLA_DOKOB = "
                                 "ID_DOKLA) as POCET, (SELECT min(ID_DOKOB) from TDOKOB where ID_DOKLA_DOKOB = "
                                 "ID_DOKLA) as PRVNI from TDOKLA where ID_DOKLA = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idZalohy)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return z;
    z.DphAgenda = data.FieldByName(QStringLiteral("DPH_AGENDA_DOKLA"))->AsBoolean();
    z.PocetRadku = data.FieldByName(QStringLiteral("POCET"))->AsInteger();
    const QString radek = IdText(data.FieldByName(QStringLiteral("PRVNI"))->Value());
    if (z.PocetRadku != 1 || radek.isEmpty())
        return z;
    TKCteni castky(&session,
                   QStringLiteral("SELECT Dej_Zpus_Zdaneni_Radku(ID_DOKOB) as ZPUS, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB "
                                  "from TDOKOB where ID_DOKOB = :<Id"),
                   {SQLArgId(QStringLiteral("Id"), radek)});
    TSQLQuovaDataSet& r = castky.Data();
    if (r.Eof())
        return z;
    z.ZpusZdan = r.FieldByName(QStringLiteral("ZPUS"))->AsString().trimmed();
    z.Zaklad = r.FieldByName(QStringLiteral("CASTKA_ZAKL_DOKOB"))->AsCurrency();
    z.Dph = r.FieldByName(QStringLiteral("CASTKA_DPH_DOKOB"))->AsCurrency();
    return z;
}

QString TKRadekDokladu::PodminkaParovatelnych()
{
    return QStringLiteral("Exists(SELECT * from TDOKLA where ID_DOKLA = ID_OBJCT and STRANA_PAROV_DOKLA <> 'X')");
}

QString TKRadekDokladu::PodminkaCiluUctovani()
{
    return QStringLiteral("Exists(SELECT * from TSLOZK where ID_SLOZK = ID_OBJCT and UCTOVAT_SLOZK)");
}

QString TKRadekDokladu::PrvniDokladSRadky(TKSQLConnection& session, const QString& kodTridy)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_DOKLA_DOKOB) from TDOKOB, TOBJCT "
                                            "where ID_OBJCT = ID_DOKLA_DOKOB and TRIDA_OBJCT = :<Trida))"),
                             QString(), {SQLArgText(QStringLiteral("Trida"), kodTridy)});
}

QString TKRadekDokladu::KodTridyObjektu(TKSQLConnection& session, const QString& id)
{
    if (!JePlatneId(id))
        return QString();
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT TRIDA_OBJCT from TOBJCT where ID_OBJCT = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), id)});
}

Currency TKRadekDokladu::MnozstevniCena(TKSQLConnection& session, const QString& idProdu, const QDate& datum,
                                        const QString& mena, QChar zpVolby, Currency mnozstvi,
                                        const QString& idZakaznika)
{
    Q_UNUSED(zpVolby) // the server's price lists hold no other currency to choose a rate for
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Cen_Dej_Prod_Cenu_Ext"));
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(idProdu));
    if (datum.isValid())
        proc->ParamByName(QStringLiteral("DtUskutecneni"))->SetValue(QDateTime(datum, QTime()));
    else
        proc->ParamByName(QStringLiteral("DtUskutecneni"))->Clear();
    proc->ParamByName(QStringLiteral("Mena"))->SetAsString(mena);
    proc->ParamByName(QStringLiteral("ZpVolby"))->Clear();
    proc->ParamByName(QStringLiteral("Mnozstvi"))->SetAsCurrency(mnozstvi);
    if (JePlatneId(idZakaznika))
        proc->ParamByName(QStringLiteral("IdZakaznika"))->SetValue(IdNaCislo(idZakaznika));
    else
        proc->ParamByName(QStringLiteral("IdZakaznika"))->Clear();
    proc->ParamByName(QStringLiteral("IdPrefCeniku"))->Clear();
    proc->ParamByName(QStringLiteral("CenikCena"))->Clear();
    proc->ParamByName(QStringLiteral("Cena"))->Clear();
    proc->Execute();
    return proc->ParamByName(QStringLiteral("Cena"))->AsCurrency();
}
