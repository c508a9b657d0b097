#include "app/accounting/model/KBanUcetFirmy.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"

namespace {

TKSQLArg ArgUctu(const QString& idUctu)
{
    return SQLArgId(QStringLiteral("IdSlbuc"), idUctu);
}

Currency Zustatek(TKSQLConnection& session, const QString& sql, const TKSQLArgs& args)
{
    return session.DejSQLCurrency(sql, Currency(), args);
}

} // namespace

QString TKStavBanUctu::Text(Currency castka)
{
    return FormatCurr(QStringLiteral("#,##0.00"), castka);
}

bool TKStavBanUctu::Souhlasi() const
{
    return Text(ZustatekNm) == Text(ZustatekUcto);
}

QString TKBanUcetFirmy::SqlImportProcedur()
{
    return QStringLiteral("SELECT PROC_NAME_IPDKL, NAZEV_IPDKL from TIPDKL where DRUH_IPDKL = \"BV\" "
                          "ORDER BY NAZEV_IPDKL");
}

QString TKBanUcetFirmy::SqlExportProcedur()
{
    return QStringLiteral("SELECT PROC_NAME_EPDKL, NAZEV_EPDKL from TEPDKL where DRUH_EPDKL = \"BP\" "
                          "ORDER BY NAZEV_EPDKL");
}

QString TKBanUcetFirmy::DomaciMena(TKSQLConnection& session)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = Vlastni_Mena()")).trimmed();
}

TKBanUcet TKBanUcetFirmy::UdajeUctu(TKSQLConnection& session, const QString& swift, const QString& cislo)
{
    TKBanUcet ucet{swift, cislo, QString(), QString()};
    if (swift.isEmpty() || cislo.isEmpty())
        return ucet;
    const TKSQLArgs args{SQLArgText(QStringLiteral("Swift"), swift), SQLArgText(QStringLiteral("Cislo"), cislo)};
    ucet.Mena = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT MENA_BANUC from TBANUC index "
                                                 "IDX_SWIFT_CISLO_BANUC where SWIFT_BANUC = :<Swift and "
                                                 "CISLO_BANUC = :<Cislo)"),
                                  QString(), args);
    ucet.Iban = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT IBAN_BANUC from TBANUC index "
                                                 "IDX_SWIFT_CISLO_BANUC where SWIFT_BANUC = :<Swift and "
                                                 "CISLO_BANUC = :<Cislo)"),
                                  QString(), args);
    return ucet;
}

QString TKBanUcetFirmy::IdKarty(TKSQLConnection& session, const QString& idUctu)
{
    const qint64 id = session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_IDB_TRA_ROLE_VAZBY where "
                       "ID_B_VAZBY = :<IdSlbuc and TRIDA_A_VAZBY = \"OBPDSKPE\" and ID_ROLES_VAZBY = "
                       "TypVaz_ProduktSkladem)"),
        0, {ArgUctu(idUctu)});
    return id > 0 ? QString::number(id) : QString();
}

TKStavBanUctu TKBanUcetFirmy::Stav(TKSQLConnection& session, const QString& idUctu, const QString& idKarty,
                                   const QString& ucetZasob)
{
    TKStavBanUctu stav;
    const QString den = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT USER to_char(Max(DAT_VZNIK_OBJCT), \"YYYY-MM-DD\") from TOBJCT, "
                       "TDOKLA where OTEC_OBJCT = :<IdSlbuc and TRIDA_OBJCT = \"OBDOPEBV\" and ID_DOKLA = ID_OBJCT "
                       "and VYSTAVEN_DOKLA)"),
        QString(), {ArgUctu(idUctu)});
    stav.PosledniVypis = QDate::fromString(den, Qt::ISODate);
    if (!idKarty.isEmpty()) {
        const TKSQLArgs karta{SQLArgId(QStringLiteral("IdKarty"), idKarty)};
        stav.ZustatekMena = Zustatek(session, QStringLiteral("SET :Result = Dej_Zust_Produ_Oper_SlDkl(:<IdKarty)"), karta);
        stav.ZustatekNm = Zustatek(session, QStringLiteral("SET :Result = Dej_Zust_Produ_Nm_SlDkl(:<IdKarty)"), karta);
    }
    stav.ZustatekUcto = Zustatek(session, QStringLiteral("SET :Result = Dej_Zust_Uctu_Ducob(:<Ucet, null, null)"),
                                 {SQLArgText(QStringLiteral("Ucet"), ucetZasob)});
    return stav;
}

int TKBanUcetFirmy::PocetPlatidel(TKSQLConnection& session, const QString& mena)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TPRPEN, TOBJCT where MENA_PRPEN = "
                                            ":<Mena and ID_OBJCT = ID_PRPEN and TRIDA_OBJCT .= \"OBPDSKPE\" and "
                                            "not SABLONA_OBJCT)"),
                             0, {SQLArgText(QStringLiteral("Mena"), mena.trimmed().toUpper())});
}

QString TKBanUcetFirmy::Zaloz(TKSQLConnection& session, const QString& idUctu, const QString& mena,
                              const QString& iban)
{
    const qint64 karta = session.DejSQLInt64(
        QStringLiteral("SET :Result = Zaloz_Bankovni_Ucet(:<IdSlbuc, :<Mena, :<Iban)"), 0,
        {ArgUctu(idUctu), SQLArgText(QStringLiteral("Mena"), mena), SQLArgText(QStringLiteral("Iban"), iban)});
    return QString::number(karta);
}

void TKBanUcetFirmy::ZmenIban(TKSQLConnection& session, const QString& idUctu, const QString& iban)
{
    session.ProvedSQL(QStringLiteral("CALL Zmen_Iban_Bankovniho_Uctu(:<IdSlbuc, :<Iban)"),
                      {ArgUctu(idUctu), SQLArgText(QStringLiteral("Iban"), iban)});
}

QString TKBanUcetFirmy::MaskaProcedury(TKSQLConnection& session, const QString& procedura)
{
    if (procedura.isEmpty())
        return {};
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT EXP_FILENAME_MASK_EPDKL from TEPDKL where "
                                            "PROC_NAME_EPDKL = :<Proc)"),
                             QString(), {SQLArgText(QStringLiteral("Proc"), procedura)});
}

QString TKBanUcetFirmy::ChybaRozliseni(const QString& text)
{
    if (text.size() > 10)
        return QStringLiteral("Rozlišení jména souboru smí mít nejvýše 10 znaků.");
    bool ridici = false;
    for (const QChar znak : text)
        ridici = ridici || znak.category() == QChar::Other_Control;
    if (ridici || text.contains(u'/') || text.contains(u'\\') || text.contains(QLatin1String("..")))
        return QStringLiteral("Rozlišení jména souboru nesmí obsahovat lomítko, zpětné lomítko, \"..\" ani řídicí "
                              "znaky.");
    return {};
}

QString TKBanUcetFirmy::JmenoSouboru(TKSQLConnection& session, const QString& idUctu, const QString& maska,
                                     const QString& rozliseni)
{
    const QString chyba = ChybaRozliseni(rozliseni);
    if (!chyba.isEmpty())
        throw ELumraValidValue(chyba);
    return session.DejSQLStr(QStringLiteral("SET :Result = Generuj_Exp_FileName(:<IdSlbuc, :<Maska, :<UsrPart)"),
                             QString(),
                             {ArgUctu(idUctu), SQLArgText(QStringLiteral("Maska"), maska),
                              SQLArgText(QStringLiteral("UsrPart"), rozliseni)});
}

QString TKBanUcetFirmy::TextUkazky(const QString& maska, const QString& jmeno)
{
    return QStringLiteral("Ukázka názvu exportního souboru podle masky\r\n\r\nMaska: %1\r\nNázev: %2").arg(maska, jmeno);
}

QString TKBanUcetFirmy::TitulekProvozu(bool jeObjekt, bool ukoncen)
{
    if (!jeObjekt)
        return QStringLiteral("Ukončení (obnovení) provozu bankovního účtu");
    return ukoncen ? QStringLiteral("Obnovení provozu bankovního účtu") : QStringLiteral("Ukončení provozu bankovního účtu");
}

QString TKBanUcetFirmy::DotazProvozu(bool ukoncen)
{
    return QStringLiteral("Opravdu chcete %1 provoz tohoto bankovního účtu ?")
        .arg(ukoncen ? QStringLiteral("obnovit") : QStringLiteral("ukončit"));
}

void TKBanUcetFirmy::ZmenProvoz(TKSQLConnection& session, const QString& idUctu, bool ukoncen)
{
    session.ProvedSQL(ukoncen ? QStringLiteral("CALL Ukonci_Platnost_Zasobniku(:<IdSlbuc, null)")
                              : QStringLiteral("CALL Ukonci_Platnost_Zasobniku(:<IdSlbuc, Curr_Lumra_Date())"),
                      {ArgUctu(idUctu)});
}
