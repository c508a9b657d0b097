#include "app/accounting/model/KBlizUrcOrg.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <QDir>
#include <QFileInfo>

namespace {

TKSQLArgs ArgsOrganizace(const QString& idOrg) { return {SQLArgId(QStringLiteral("IdOrg"), idOrg)}; }

QString TextRadku(TSQLQuovaDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

std::vector<TKProcedura> Procedury(TKSQLConnection& session, const QString& sql, const char* jmeno,
                                   const char* nazev)
{
    std::vector<TKProcedura> procedury;
    TKCteni cteni(&session, sql);
    for (TSQLQuovaDataSet& d = cteni.Data(); !d.Eof(); d.Next())
        procedury.push_back({TextRadku(d, jmeno), TextRadku(d, nazev)});
    return procedury;
}

} // namespace

QString TKBlizUrcOrg::SqlBanky() { return QStringLiteral("SELECT * FROM TBANKY  WHERE ID_BANKY =:IdOrg"); }

QString TKBlizUrcOrg::SqlZdrPoj() { return QStringLiteral("SELECT * FROM TZDRPO WHERE ID_ZDRPO =:IdOrg"); }

QString TKBlizUrcOrg::SqlProcedurImportu(const QString& druh)
{
    return QStringLiteral("select * from TIPDKL where DRUH_IPDKL = \"%1\" order by NAZEV_IPDKL").arg(druh);
}

QString TKBlizUrcOrg::SqlProcedurExportu(const QString& druh)
{
    return QStringLiteral("select * from TEPDKL where DRUH_EPDKL = \"%1\" order by NAZEV_EPDKL").arg(druh);
}

QString TKBlizUrcOrg::SqlKontaktuSBankou()
{
    return QStringLiteral("SELECT USER TYP_OBJCT as IMG_IND_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, TRIDA_OBJCT, "
                          "CISLO_BANUC_SUBUC, SMER_KOD_BANKY, ID_OBJCT\r\nfrom TOBJCT, TSUBUC, TBANKY\r\nwhere "
                          "SWIFT_BANKY = :<Swift and SWIFT_BANUC_SUBUC = SWIFT_BANKY and ID_OBJCT = ID_SUBJC_SUBUC"
                          "\r\norder by NAZEV_OBJCT");
}

QString TKBlizUrcOrg::SqlStatu() { return QStringLiteral("select ZEME_STATY, NAZEV_STATY from TSTATY order by NAZEV_STATY"); }

std::vector<TKProcedura> TKBlizUrcOrg::Staty(TKSQLConnection& session)
{
    return Procedury(session, SqlStatu(), "ZEME_STATY", "NAZEV_STATY");
}

std::vector<TKProcedura> TKBlizUrcOrg::ProceduryImportu(TKSQLConnection& session, const QString& druh)
{
    return Procedury(session, SqlProcedurImportu(druh), "PROC_NAME_IPDKL", "NAZEV_IPDKL");
}

std::vector<TKProcedura> TKBlizUrcOrg::ProceduryExportu(TKSQLConnection& session, const QString& druh)
{
    return Procedury(session, SqlProcedurExportu(druh), "PROC_NAME_EPDKL", "NAZEV_EPDKL");
}

bool TKBlizUrcOrg::NactiBanku(TKSQLConnection& session, const QString& idOrg, TKBankaOrganizace& banka)
{
    banka = {};
    TKCteni cteni(&session, SqlBanky(), ArgsOrganizace(idOrg));
    TSQLQuovaDataSet& d = cteni.Data();
    if (d.Eof())
        return false;
    banka.Swift = TextRadku(d, "SWIFT_BANKY");
    banka.Zeme = TextRadku(d, "ZEME_BANKY");
    banka.SmerKod = TextRadku(d, "SMER_KOD_BANKY");
    banka.ImpProc = TextRadku(d, "IMP_PROC_NAME_BANKY");
    banka.ExpProc = TextRadku(d, "EXP_PROC_NAME_BANKY");
    banka.KurzUrl = TextRadku(d, "KURZ_URL_BANKY");
    banka.KurzPath = TextRadku(d, "KURZ_PATH_BANKY");
    banka.ImpKurz = TextRadku(d, "IMP_PROC_KURZ_LIST_BANKY");
    return true;
}

bool TKBlizUrcOrg::NactiZdrPoj(TKSQLConnection& session, const QString& idOrg, TKZdravPojOrganizace& pojistovna)
{
    pojistovna = {};
    TKCteni cteni(&session, SqlZdrPoj(), ArgsOrganizace(idOrg));
    TSQLQuovaDataSet& d = cteni.Data();
    if (d.Eof())
        return false;
    pojistovna.Kod = TextRadku(d, "KOD_ZDRPO");
    pojistovna.IdOsoby = TextRadku(d, "ID_OSOBY_ZDRPO");
    pojistovna.VarS = TextRadku(d, "VARS_ZDRPO");
    pojistovna.KonS = TextRadku(d, "KS_ZDRPO");
    return true;
}

void TKBlizUrcOrg::UlozBanku(TKSQLConnection& session, const QString& idOrg, const TKBankaOrganizace& banka)
{
    session.ProvedSQL(QStringLiteral("CALL Uloz_Banku_Organizace(:IdOrg, :<Swift, :<Zeme, :<SmerKod, :<ImpProc, "
                                     ":<ExpProc, :<KurzUrl, :<KurzPath, :<ImpKurz)"),
                      {SQLArgId(QStringLiteral("IdOrg"), idOrg), SQLArgText(QStringLiteral("Swift"), banka.Swift),
                       SQLArgText(QStringLiteral("Zeme"), banka.Zeme),
                       SQLArgText(QStringLiteral("SmerKod"), banka.SmerKod),
                       SQLArgText(QStringLiteral("ImpProc"), banka.ImpProc),
                       SQLArgText(QStringLiteral("ExpProc"), banka.ExpProc),
                       SQLArgText(QStringLiteral("KurzUrl"), banka.KurzUrl),
                       SQLArgText(QStringLiteral("KurzPath"), banka.KurzPath),
                       SQLArgText(QStringLiteral("ImpKurz"), banka.ImpKurz)});
}

void TKBlizUrcOrg::UlozZdrPoj(TKSQLConnection& session, const QString& idOrg, const TKZdravPojOrganizace& pojistovna)
{
    session.ProvedSQL(QStringLiteral("CALL Uloz_Zdrpo_Organizace(:IdOrg, :<Kod, :IdOsoby, :<VarS, :<KonS)"),
                      {SQLArgId(QStringLiteral("IdOrg"), idOrg), SQLArgText(QStringLiteral("Kod"), pojistovna.Kod),
                       SQLArgIdNebNull(QStringLiteral("IdOsoby"), pojistovna.IdOsoby),
                       SQLArgText(QStringLiteral("VarS"), pojistovna.VarS),
                       SQLArgText(QStringLiteral("KonS"), pojistovna.KonS)});
}

void TKBlizUrcOrg::ZrusRoli(TKSQLConnection& session, const QString& idOrg, QChar role)
{
    session.ProvedSQL(QStringLiteral("CALL Zrus_Roli_Organizace(:IdOrg, :<Role)"),
                      {SQLArgId(QStringLiteral("IdOrg"), idOrg), SQLArgText(QStringLiteral("Role"), QString(role))});
}

QString TKBlizUrcOrg::SqlMaFirmaUcet()
{
    return QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TSUBUC WHERE ID_SUBJC_SUBUC = IdUserOrgan AND "
                          "SWIFT_BANUC_SUBUC = :<Swift)");
}

bool TKBlizUrcOrg::MaFirmaUcetUBanky(TKSQLConnection& session, const QString& swift)
{
    if (swift.trimmed().isEmpty())
        return false;
    return session.DejSQLBool(SqlMaFirmaUcet(), false, {SQLArgText(QStringLiteral("Swift"), swift.trimmed())});
}

QString TKBlizUrcOrg::BezpecnaCesta(const QString& ulozena, const QString& slozkaUzivatele)
{
    if (ulozena.trimmed().isEmpty() || slozkaUzivatele.isEmpty() || QDir::isRelativePath(ulozena.trimmed()))
        return QString();
    const QString cesta = QDir::cleanPath(ulozena.trimmed());
    const QString slozka = QDir::cleanPath(slozkaUzivatele) + QLatin1Char('/');
    const QFileInfo info(cesta);
    // A link inside the folder may point outside it: the real folder counts.
    const QString skutecna = QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/');
    const QString skutecnaSlozka = QFileInfo(slozkaUzivatele).canonicalFilePath() + QLatin1Char('/');
    if (!cesta.startsWith(slozka) || skutecna.size() < 2 || !skutecna.startsWith(skutecnaSlozka)
        || (info.exists() && !info.isFile()))
        return QString();
    return cesta;
}

void TKBlizUrcOrg::ImportujKurzovniListek(TKSQLConnection& session, const QString& idBanky, const QString& procedura,
                                          const QString& obsah)
{
    const QString overena =
        procedura.trimmed().isEmpty()
            ? QString()
            : session.DejSQLStr(QStringLiteral("SET :Result = Dej_Proceduru_IPDKL(:<Jmeno, \"KL\")"), QString(),
                                {SQLArgText(QStringLiteral("Jmeno"), procedura)});
    if (overena.isEmpty())
        throw ExceptLumravia(
            QStringLiteral("Procedura \"%1\" není mezi procedurami importu kurzovního lístku.").arg(procedura));
    session.ProvedSQL(QStringLiteral("Call ") + QuotedSQLIdent(overena) + QStringLiteral("(:IdBanky, :<Obsah)"),
                      {SQLArgId(QStringLiteral("IdBanky"), idBanky), SQLArgText(QStringLiteral("Obsah"), obsah)});
}

QString TKBlizUrcOrg::KontrolaBanky(const TKBankaOrganizace& banka)
{
    if (banka.Swift.trimmed().isEmpty() || banka.Zeme.trimmed().isEmpty())
        return QStringLiteral("Banka musí mít vyplněný swift kód a zemi.");
    return QString();
}

QString TKBlizUrcOrg::InfoNovaBanka(const QString& nazev)
{
    return QStringLiteral("Měníte organizaci \"%1\" na banku.\r\nPokud tuto změnu provedete, bude \"%1\" nadále\r\n"
                          "figurovat v seznamu číselníku bank při zadávání bankovních účtů apod.\r\n\r\nPokud jde o "
                          "omyl a chcete k organizaci \"%1\"\r\npouze zadat její bankovní účet, proveďte to na "
                          "vedlejší kartě.")
        .arg(nazev);
}

QString TKBlizUrcOrg::InfoNovaZdrPoj(const QString& nazev)
{
    return QStringLiteral("Měníte organizaci \"%1\" na zdravotní pojišťovnu.").arg(nazev);
}

QString TKBlizUrcOrg::DotazZrusitRoli(QChar role, const QString& nazev)
{
    return role == u'B' ? QStringLiteral("Organizace \"%1\" už nebude bankou a její údaje banky se smažou.\r\n"
                                         "Chcete pokračovat?").arg(nazev)
                        : QStringLiteral("Organizace \"%1\" už nebude zdravotní pojišťovnou a její údaje "
                                         "pojišťovny se smažou.\r\nChcete pokračovat?").arg(nazev);
}
