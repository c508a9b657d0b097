#include "app/stock/model/KCenikProd.h"

#include "app/stock/model/KCenikNak.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QLocale>
#include <QRegularExpression>

namespace KCenikProd {

const QString KodTridy = QStringLiteral("OBDMSMCP");

namespace {

TKSQLArg Cenik(const QString& id)
{
    return SQLArgId(QStringLiteral("IdCeniku"), id);
}

TKSQLArg Produkt(const QString& id)
{
    return SQLArgId(QStringLiteral("IdProduktu"), id);
}

const QString Pokracovat = QStringLiteral("\r\nChcete přesto pokračovat v přepočtu?");

} // namespace

bool JePlatnaPriorita(int priorita, bool zakladni)
{
    return zakladni || (priorita >= 1 && priorita <= 100) || priorita == PrioritaVsem;
}

std::optional<QString> FormatujParametr(const QString& metoda, const QString& text)
{
    static const QRegularExpression cislo(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!cislo.match(text).hasMatch())
        return std::nullopt;
    const double hodnota = text.trimmed().toDouble();
    return QLocale::c().toString(hodnota, 'f', metoda == QLatin1String("PRO") ? 4 : 2);
}

QString ChybaParametru(const QString& text)
{
    return QStringLiteral("Údaj %1 nelze použít jako číslo.\r\nNutno použít číslice a desetinnou tečku.").arg(text);
}

QString PopisParametru(const QString& metoda)
{
    if (metoda == QLatin1String("PRO"))
        return QStringLiteral("Koeficient");
    if (metoda == QLatin1String("ABS"))
        return QStringLiteral("Částka");
    return QStringLiteral("Parametr přepočtu");
}

QString VychoziParametr(const QString& metoda)
{
    if (metoda == QLatin1String("PRO"))
        return QStringLiteral("1");
    if (metoda == QLatin1String("ABS"))
        return QStringLiteral("0");
    return QString();
}

TKDotaz DotazMaProdukty(const QString& idCeniku)
{
    return {QStringLiteral("SET :RESULT = EXISTS(SELECT * from TCNPOB where ID_CNPRO_CNPOB = :<IdCeniku)"),
            {Cenik(idCeniku)}};
}

TKDotaz DotazProduktyCeniku(const QString& idCeniku)
{
    return {QStringLiteral("SELECT ID_PRODU_CNPOB from TCNPOB where ID_CNPRO_CNPOB = :<IdCeniku group by ID_PRODU_CNPOB order by ID_PRODU_CNPOB"),
            {Cenik(idCeniku)}};
}

QStringList ProduktyCeniku(TKSQLConnection& session, const QString& idCeniku)
{
    const TKDotaz dotaz = DotazProduktyCeniku(idCeniku);
    QStringList produkty;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        produkty << data.Fields()[0]->AsString();
    return produkty;
}

TKDotaz DotazCenaKeDni(const QString& idCeniku, const QString& idProduktu, const QDate& den)
{
    return {QStringLiteral("SET :Result = Exists(SELECT * from TCNPOB, TCNPOC where ID_PRODU_CNPOB = :<IdProduktu and "
                           "ID_CNPRO_CNPOB = :<IdCeniku and ID_CNPOB = ID_CNPOB_CNPOC and DT_START_CNPOC >= :<Den and "
                           "DT_START_CNPOC < :<DalsiDen)"),
            {Produkt(idProduktu), Cenik(idCeniku), SQLArgTimestamp(QStringLiteral("Den"), den.startOfDay()),
             SQLArgTimestamp(QStringLiteral("DalsiDen"), den.addDays(1).startOfDay())}};
}

TKDotaz DotazNazevSkupiny(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = (SELECT coalesce(NAZEV_PROSK, KOD_PROSK) from TPROSK, TPRODU where "
                           "ID_PRODU = :<IdProduktu and KOD_PROSK = KOD_PROSK_PRODU)"),
            {Produkt(idProduktu)}};
}

THlavickaCeniku NactiHlavicku(TKSQLConnection& session, const QString& idCeniku)
{
    THlavickaCeniku hlavicka;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT DAT_START_SMLOU, VICE_STRAN_SMLOU, ID_SML_PARTNER_SMLOU, MENA_SMLOU FROM TSMLOU "
                                 "WHERE ID_SMLOU = :<IdCeniku"),
                  {Cenik(idCeniku)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return hlavicka;
    if (!data.Fields()[0]->IsNull())
        hlavicka.PlatnostOd = data.Fields()[0]->AsDateTime();
    hlavicka.ViceStran = data.Fields()[1]->AsBoolean();
    hlavicka.IdOdberatele = data.Fields()[2]->IsNull() ? QString() : data.Fields()[2]->AsString();
    hlavicka.Mena = data.Fields()[3]->AsString().trimmed();
    return hlavicka;
}

QString JedinyOdberatel(const THlavickaCeniku& hlavicka, const QString& idNoNameOrgan, const QString& idNoNameOsoba)
{
    if (hlavicka.ViceStran || hlavicka.IdOdberatele.isEmpty() || hlavicka.IdOdberatele == idNoNameOrgan ||
        hlavicka.IdOdberatele == idNoNameOsoba)
        return QString();
    return hlavicka.IdOdberatele;
}

void VlozDoCeniku(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu,
                  const std::optional<Currency>& cena, const QDateTime& od, const std::function<void()>& spolu)
{
    const TKSQLArgs args{Produkt(idProduktu), Cenik(idCeniku), KCenikNak::CenaArg(QStringLiteral("Cena"), cena),
                         SQLArgTimestamp(QStringLiteral("Od"), od)};
    session.StartTransaction();
    try {
        session.ProvedSQL(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(:<IdProduktu, :<IdCeniku, CAST(:<Cena AS numeric), :<Od)"), args);
        if (spolu)
            spolu();
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

TRezimProdeje RezimProdeje(TKSQLConnection& session, const QString& idProduktu, const QString& idNoNameOrgan)
{
    if (idProduktu.isEmpty())
        return {};
    const QString odberatel = session.DejSQLStr(
        QStringLiteral("SET :RESULT = BigInt2Str((SELECT ID_EXCL_ODBERATEL_PRODU from TPRODU WHERE ID_PRODU = :<IdProduktu))"),
        QString(), {Produkt(idProduktu)});
    if (odberatel.isEmpty())
        return {QLatin1Char('N'), QString()};
    if (odberatel == idNoNameOrgan)
        return {};
    return {QLatin1Char('E'), odberatel};
}

QString FiltrCeniku(const TRezimProdeje& rezim)
{
    if (rezim.Rezim == QLatin1Char('N'))
        return QStringLiteral("false");
    if (rezim.Rezim == QLatin1Char('E'))
        return QStringLiteral("(SELECT ID_SML_PARTNER_SMLOU from TSMLOU where ID_SMLOU = ID_OBJCT) = ") +
               QString::number(IdNaCislo(rezim.IdOdberatele));
    return QString();
}

QString PopisFiltruCeniku(const TRezimProdeje& rezim)
{
    if (rezim.Rezim == QLatin1Char('N'))
        return QStringLiteral("! neprodejný !");
    if (rezim.Rezim == QLatin1Char('E'))
        return QStringLiteral("Pouze ceníky exkluzivního odběratele");
    return QString();
}

TKDotaz DotazJeVCeniku(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TCNPOB WHERE ID_CNPRO_CNPOB = :<IdCeniku AND "
                           "ID_PRODU_CNPOB = :<IdProduktu)"),
            {Cenik(idCeniku), Produkt(idProduktu)}};
}

const QString SqlPredpisy = QStringLiteral(
    "SELECT KOD_PROSK_PPPCC,\r\n"
    "  ( SELECT NAZEV_PROSK from TPROSK where KOD_PROSK = KOD_PROSK_PPPCC ) as NAZEV_PROSK,\r\n"
    "  ZAKLADNA_PPPCC, METODA_PPPCC, PARAM_PPPCC, AUTOMAT_PPPCC, ID_CNPRO_PPPCC\r\n"
    "from TPPPCC index IDX_ID_CNPRO_PPPCC\r\n"
    "where ID_CNPRO_PPPCC = :IdCeniku\r\n"
    "order by NAZEV_PROSK");

void PrepoctiProdukt(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu, const QDate& den,
                     bool zapsatNezmenenou, bool naostro, bool report)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Cen_prepocti_CnPro_cenu"));
    for (int i = 0; i < proc->Params()->Count(); ++i)
        (*proc->Params())[i]->Clear();
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(idProduktu));
    proc->ParamByName(QStringLiteral("IdProdCeniku"))->SetValue(IdNaCislo(idCeniku));
    proc->ParamByName(QStringLiteral("DatumPlatnosti"))->SetAsDateTime(den.startOfDay());
    proc->ParamByName(QStringLiteral("Naostro"))->SetAsBoolean(naostro);
    proc->ParamByName(QStringLiteral("ForceWrite"))->SetAsBoolean(zapsatNezmenenou);
    proc->ParamByName(QStringLiteral("DelatReport"))->SetAsBoolean(report);
    proc->Execute();
}

bool PrepoctiCeny(TKSQLConnection& session, const QString& idCeniku, const QString& nazevCeniku,
                  const QStringList& produkty, const QDate& den, bool zapsatNezmenenou,
                  const TUdalostiPrepoctu& udalosti)
{
    bool dal = true;
    for (qsizetype i = 0; i < produkty.size() && dal; ++i) {
        const QString& produkt = produkty[i];
        try {
            const QString nazev = session.DejNazevObjektu(produkt);
            const TKDotaz cena = DotazCenaKeDni(idCeniku, produkt, den);
            if (session.DejSQLBool(cena.Sql, false, cena.Args)) {
                udalosti.Informuj(QStringLiteral("K datu %1 již cena produktu existuje")
                                      .arg(QLocale(QLocale::Czech).toString(den, QStringLiteral("d.M.yyyy"))),
                                  produkt, nazev);
                continue;
            }
            try {
                PrepoctiProdukt(session, idCeniku, produkt, den, zapsatNezmenenou);
            } catch (ELumraSQLException& e) {
                dal = false;
                const QString kod = e.SubSys() == QLatin1String("KSQ") ? e.ExCode() : QString();
                if (kod == QLatin1String("3001"))
                    dal = udalosti.Pokracovat(QStringLiteral("K tomuto produktu neexistuje nákupní ceník.") + Pokracovat,
                                              produkt, nazev);
                else if (kod == QLatin1String("3002")) {
                    const TKDotaz skupina = DotazNazevSkupiny(produkt);
                    dal = udalosti.Pokracovat(QStringLiteral("V tomto ceníku není pro cenovou skupinu \"") +
                                                  session.DejSQLStr(skupina.Sql, QString(), skupina.Args) +
                                                  QStringLiteral("\" definovaný předpis.") + Pokracovat,
                                              idCeniku, nazevCeniku);
                } else if (kod == QLatin1String("3003"))
                    dal = udalosti.Pokracovat(QStringLiteral("Použitý předpis nenalezl základnu pro přepočet.") + Pokracovat,
                                              QString(), QString());
                else
                    throw;
            }
        } catch (std::exception& e) {
            dal = false;
            udalosti.Chyba(e);
        }
    }
    return dal;
}

} // namespace KCenikProd
