/*
 * Gathers the database work and the texts for a firm's bank account. Udaje reads currency, IBAN,
 * stock card and balances in one question, and TKStavBanUctu compares the balances. Zaloz,
 * ZmenIban and ZmenProvoz leave the changes to server procedures. The export file's name comes
 * from MaskaProcedury and JmenoSouboru, the latter checking the user's part first. The methods
 * take the session from the caller and keep no state between calls.
 */
#include "app/accounting/model/KBanUcetFirmy.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "platform/FormatUtils.h"

namespace {

// The name has to match the :<IdSlbuc placeholder of the statements that use it.
TKSQLArg ArgUctu(const QString& idUctu)
{
    return SQLArgId(QStringLiteral("IdSlbuc"), idUctu);
}

// The account's bank row by its key, the home currency, its stock card
// (%1) with both its balances, its balance in the accounting and its last
// issued statement's day.
const QString SqlUdaju =
    QStringLiteral(
        "SELECT (SELECT MENA_BANUC from TBANUC where SWIFT_BANUC = :<Swift and CISLO_BANUC = :<Cislo), "
        "(SELECT IBAN_BANUC from TBANUC where SWIFT_BANUC = :<Swift and CISLO_BANUC = :<Cislo), Vlastni_Mena(), "
        "(SELECT ID_VAZBY %1), (SELECT Dej_Zust_Produ_Oper_SlDkl(ID_VAZBY) %1), "
        "(SELECT Dej_Zust_Produ_Nm_SlDkl(ID_VAZBY) %1), Dej_Zust_Uctu_Ducob(:<Ucet, null, null), "
        "(SELECT to_char(Max(DAT_VZNIK_OBJCT), \"YYYY-MM-DD\") from TOBJCT, TDOKLA where OTEC_OBJCT = :<IdSlbuc "
        "and TRIDA_OBJCT = \"OBDOPEBV\" and ID_DOKLA = ID_OBJCT and VYSTAVEN_DOKLA) "
        "into :>Mena, :>Iban, :>Domaci, :>Karta, :>ZustMena, :>ZustNm, :>ZustUcto, :>Den")
        .arg(QStringLiteral("from TVAZBY where ID_B_VAZBY = :<IdSlbuc and TRIDA_A_VAZBY = \"OBPDSKPE\" and "
                            "ID_ROLES_VAZBY = TypVaz_ProduktSkladem order by ID_VAZBY limit 1"));

} // namespace

QString TKStavBanUctu::Text(Currency castka)
{
    return FormatCurr(QStringLiteral("#,##0.00"), castka);
}

bool TKStavBanUctu::Souhlasi() const
{
    // Compares the balances as they are shown, to two decimals. 100.001 and 100.004 agree, 100.00
    // and 100.01 do not.
    return Text(ZustatekNm) == Text(ZustatekUcto);
}

QString TKBanUcetFirmy::SqlImportProcedur()
{
    // The procedure's name is the first column and its title the second, with the rows sorted by
    // title.
    return QStringLiteral("SELECT PROC_NAME_IPDKL, NAZEV_IPDKL from TIPDKL where DRUH_IPDKL = \"BV\" "
                          "ORDER BY NAZEV_IPDKL");
}

QString TKBanUcetFirmy::SqlExportProcedur()
{
    // Same column order as for the imports. The first column is the name MaskaProcedury looks up.
    return QStringLiteral("SELECT PROC_NAME_EPDKL, NAZEV_EPDKL from TEPDKL where DRUH_EPDKL = \"BP\" "
                          "ORDER BY NAZEV_EPDKL");
}

TKUdajeBanUctu TKBanUcetFirmy::Udaje(TKSQLConnection& session, const QString& idUctu, const QString& swift,
                                     const QString& cislo, const QString& ucetZasob)
{
    // The key is copied from the arguments; the rest stays empty until the answers arrive.
    TKUdajeBanUctu udaje{{swift, cislo, QString(), QString()}, QString(), QString(), TKStavBanUctu()};
    TKHostVars vars({SQLArgIdNebNull(QStringLiteral("IdSlbuc"), idUctu), SQLArgText(QStringLiteral("Swift"), swift),
                     SQLArgText(QStringLiteral("Cislo"), cislo), SQLArgText(QStringLiteral("Ucet"), ucetZasob)});
    // The answers are read by position, so these outputs must keep the order of the "into" list in
    // SqlUdaju.
    vars.AddOutput(QStringLiteral("Mena"), KT_STRING, 10);
    vars.AddOutput(QStringLiteral("Iban"), KT_STRING, 64);
    vars.AddOutput(QStringLiteral("Domaci"), KT_STRING, 10);
    vars.AddOutput(QStringLiteral("Karta"), KT_INT64);
    vars.AddOutput(QStringLiteral("ZustMena"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("ZustNm"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("ZustUcto"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("Den"), KT_STRING, 10);
    if (!ProvedHostSQL(&session, SqlUdaju, vars))
        session.RaiseLastError(nullptr);
    // The inputs come first, then the answers in the order of the question.
    constexpr int odpovedi = 4;
    // Four inputs take positions 0 to 3, so answer 0 (Mena) is value 4 and answer 7 (Den) is value
    // 11. Another input added above means raising odpovedi as well.
    const auto text = [&](int i) { return vars.Value(odpovedi + i).toString().trimmed(); };
    const auto castka = [&](int i) { return Currency::FromDouble(vars.Value(odpovedi + i).toDouble()); };
    udaje.Ucet.Mena = text(0);
    udaje.Ucet.Iban = text(1);
    udaje.DomaciMena = text(2);
    const qint64 karta = vars.Value(odpovedi + 3).toLongLong();
    // No card reads as 0 and gives an empty ID. Both card balances then keep their initial values.
    udaje.IdKarty = karta > 0 ? QString::number(karta) : QString();
    if (karta > 0) {
        udaje.Stav.ZustatekMena = castka(4);
        udaje.Stav.ZustatekNm = castka(5);
    }
    // Read with or without a card, since it comes from the accounting.
    udaje.Stav.ZustatekUcto = castka(6);
    // An account with no issued statement gives an empty text and so an invalid date.
    udaje.Stav.PosledniVypis = QDate::fromString(text(7), Qt::ISODate);
    return udaje;
}

int TKBanUcetFirmy::PocetPlatidel(TKSQLConnection& session, const QString& mena)
{
    // The currency is trimmed and put in capitals first, so " czk " is counted as "CZK".
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TPRPEN, TOBJCT where MENA_PRPEN = "
                                            ":<Mena and ID_OBJCT = ID_PRPEN and TRIDA_OBJCT .= \"OBPDSKPE\" and "
                                            "not SABLONA_OBJCT)"),
                             0, {SQLArgText(QStringLiteral("Mena"), mena.trimmed().toUpper())});
}

QString TKBanUcetFirmy::Zaloz(TKSQLConnection& session, const QString& idUctu, const QString& mena,
                              const QString& iban)
{
    // The server function does the whole founding and answers the card's number, returned as text
    // like the other IDs here.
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
    // No procedure chosen means no mask, and the server is not asked.
    if (procedura.isEmpty())
        return {};
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT EXP_FILENAME_MASK_EPDKL from TEPDKL where "
                                            "PROC_NAME_EPDKL = :<Proc)"),
                             QString(), {SQLArgText(QStringLiteral("Proc"), procedura)});
}

QString TKBanUcetFirmy::ChybaRozliseni(const QString& text)
{
    // The answer is the error's text, empty when the part may be used. An empty part passes, and
    // so does one of exactly 10 characters.
    if (text.size() > 10)
        return QStringLiteral("Rozlišení jména souboru smí mít nejvýše 10 znaků.");
    bool ridici = false;
    for (const QChar znak : text)
        ridici = ridici || znak.category() == QChar::Other_Control;
    // The text becomes part of a file name, so it may hold no path separator, ".." or control
    // character. A single dot is allowed: "a.b" passes, "a..b" and "a/b" do not.
    if (ridici || text.contains(u'/') || text.contains(u'\\') || text.contains(QLatin1String("..")))
        return QStringLiteral("Rozlišení jména souboru nesmí obsahovat lomítko, zpětné lomítko, \"..\" ani řídicí "
                              "znaky.");
    return {};
}

QString TKBanUcetFirmy::JmenoSouboru(TKSQLConnection& session, const QString& idUctu, const QString& maska,
                                     const QString& rozliseni)
{
    // Checked here again whatever the caller did before, so a refused part throws and never
    // reaches the server.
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
    // Both values go in with one arg call, so a mask that itself contains "%1" or "%2" is shown
    // unchanged.
    return QStringLiteral("Ukázka názvu exportního souboru podle masky\r\n\r\nMaska: %1\r\nNázev: %2").arg(maska, jmeno);
}

QString TKBanUcetFirmy::TitulekProvozu(bool jeObjekt, bool ukoncen)
{
    // Without an object the state is unknown, so the title names both actions and ukoncen is
    // ignored.
    if (!jeObjekt)
        return QStringLiteral("Ukončení (obnovení) provozu bankovního účtu");
    return ukoncen ? QStringLiteral("Obnovení provozu bankovního účtu") : QStringLiteral("Ukončení provozu bankovního účtu");
}

QString TKBanUcetFirmy::DotazProvozu(bool ukoncen)
{
    // The question offers the opposite of the present state: a closed account is to be reopened, a
    // running one closed.
    return QStringLiteral("Opravdu chcete %1 provoz tohoto bankovního účtu ?")
        .arg(ukoncen ? QStringLiteral("obnovit") : QStringLiteral("ukončit"));
}

void TKBanUcetFirmy::ZmenProvoz(TKSQLConnection& session, const QString& idUctu, bool ukoncen)
{
    // ukoncen is the state before the change, not the wanted one. A closed account gets null as
    // its end and runs again; a running one ends on the server's Curr_Lumra_Date().
    session.ProvedSQL(ukoncen ? QStringLiteral("CALL Ukonci_Platnost_Zasobniku(:<IdSlbuc, null)")
                              : QStringLiteral("CALL Ukonci_Platnost_Zasobniku(:<IdSlbuc, Curr_Lumra_Date())"),
                      {ArgUctu(idUctu)});
}
