/*
 * Leads the user through the check of a VAT number and records the outcome. OverPlatnostVatNo
 * looks the number up, opens the check page, asks for the answer in a dialog and passes it to
 * ZapisHistoriiVatNo, which composes the history line and writes it. UkazOrganizaceVatNo goes from
 * a number to an organisation's viewer. All of them use the shared connection, and messages go
 * through its user.
 */
#include "app/accounting/OverPlatnostVatNo.h"

#include "app/accounting/FrmDialogPlatnostVatno.h"
#include "app/accounting/model/KObdobiDph.h"
#include "app/accounting/model/KVatNo.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"
#include "visual/forms/KModalRunner.h"

#include <QDesktopServices>

namespace {

// May be null, so each caller tests it before use.
TKBaseUser* UzivatelVatNo()
{
    return DejKSQLConnection()->UserLumra();
}

QString JmenoUzivateleVatNo()
{
    // The full name if there is one, else the login name; empty without a user.
    TKBaseUser* u = UzivatelVatNo();
    return u ? (u->CeleJmeno().isEmpty() ? u->LoginJmeno() : u->CeleJmeno()) : QString();
}

void VarujVatNo(const QString& text)
{
    // Without a user there is nobody to tell and the message is dropped.
    if (TKBaseUser* u = UzivatelVatNo())
        u->MsgWarning(text, QString(), 0, kve_Mala, QString());
}

void InformujVatNo(const QString& text)
{
    if (TKBaseUser* u = UzivatelVatNo())
        u->MsgInfo(text, QString(), 0, 0, kve_Mala, QString());
}

} // namespace

QDate DnesVatNo()
{
    TKBaseUser* u = UzivatelVatNo();
    const QDate d = u ? ToQDate(u->CurrLumraDate()) : QDate();
    return d.isValid() ? d : QDate::currentDate();
}

TOtevriStrankuVatNo& OtevriStrankuVatNo()
{
    // Built on the first call and handed out by reference, so a function assigned to it serves the
    // later checks too.
    static TOtevriStrankuVatNo otevri = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return otevri;
}

bool OverPlatnostVatNo(const QString& cislo)
{
    TKSQLConnection& session = *DejKSQLConnection();
    TKVatNo vatNo(session);
    const TKVatNo::TUdaje udaje = vatNo.Udaje(cislo);
    // An empty number ends the check silently, an unknown one with a warning. Neither reaches the
    // browser or the history.
    if (!udaje.Existuje) {
        if (!cislo.isEmpty())
            VarujVatNo(QStringLiteral("DIČ (VatNo) ") + cislo + QStringLiteral(" neexistuje v tabulce TVATNO!"));
        return false;
    }
    const auto organizace = vatNo.Organizace(cislo);
    const QString popis =
        TKVatNo::PopisOrganizaci(organizace.size(), organizace.isEmpty() ? QString() : organizace.first().second);
    const TKVatNo::TDotazStranky dotaz = TKVatNo::DotazStranky(cislo, udaje.Prefix);
    // The number cannot be turned into a query for the page; the reason is shown and no dialog
    // follows.
    if (!dotaz.Chyba.isEmpty()) {
        VarujVatNo(dotaz.Chyba);
        return false;
    }
    QString adresa = TKObdobiDph::CtiNastaveni(session).Adresa;
    // An address of blanks alone counts as not set and gives way to the default one.
    if (adresa.trimmed().isEmpty())
        adresa = TKObdobiDph::VychoziAdresa();
    const QUrl url = TKVatNo::AdresaOvereni(adresa, dotaz.Prefix, dotaz.Cislo);
    // An invalid address is not even tried. A failure here only warns: the dialog still opens, so
    // the user can record an answer found another way.
    if (!url.isValid() || !OtevriStrankuVatNo()(url))
        VarujVatNo(QStringLiteral("Nelze zobrazit internetovou adresu %1").arg(adresa));
    TFormDialogPlatnostVatno dialog(TDbZakl::Current().HlavniOkno());
    dialog.Nastav(popis, JmenoUzivateleVatNo(), cislo, DnesVatNo());
    // Leaving the dialog without OK writes no history.
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return false;
    // A valid number is recorded without a column, so no date is changed. Otherwise the end of
    // validity travels as text, in the same "d.M.yyyy" form that ZapisHistoriiVatNo parses.
    if (dialog.JePlatne())
        ZapisHistoriiVatNo(cislo, QString(), QStringLiteral("DIČ JE platné"));
    else
        ZapisHistoriiVatNo(cislo, QStringLiteral("DT_END_VATNO"),
                           dialog.KonecPlatnosti().toString(QStringLiteral("d.M.yyyy")));
    return true;
}

void ZapisHistoriiVatNo(const QString& cislo, const QString& sloupec, const QString& hodnota)
{
    TKVatNo vatNo(*DejKSQLConnection());
    if (!vatNo.Udaje(cislo).Existuje) {
        InformujVatNo(QStringLiteral("Zápis do historie: VatNo ") + cislo + QStringLiteral(" nenalezeno v tabulce TVATNO"));
        return;
    }
    // The date of a changed validity goes to the server as a date; the line
    // keeps the text the user saw.
    const QDate datum = sloupec.isEmpty() ? QDate() : QDate::fromString(hodnota, QStringLiteral("d.M.yyyy"));
    // Thrown before the write, so a bad date leaves neither a line nor a changed validity. Without
    // a column the value is free text and is not parsed.
    if (!sloupec.isEmpty() && !datum.isValid())
        throw ELumraValidValue(QStringLiteral("Datum \"%1\" není platné datum.").arg(hodnota));
    const QString radek = TKVatNo::RadekHistorie(QDateTime::currentDateTime(), JmenoUzivateleVatNo(), sloupec, hodnota);
    vatNo.ZapisHistorii(cislo, radek, sloupec, datum);
}

QString UkazOrganizaceVatNo(const QString& cislo)
{
    const auto organizace = TKVatNo(*DejKSQLConnection()).Organizace(cislo);
    if (organizace.isEmpty()) {
        InformujVatNo(QStringLiteral("Není nalezena žádná organizace, používající toto DIČ (VatNo)"));
        return QString();
    }
    // A single organisation is taken without asking. The offered items keep the order of the
    // organisations, so the chosen index serves both lists.
    int volba = 0;
    if (organizace.size() > 1) {
        QStringList polozky;
        for (const auto& [id, nazev] : organizace)
            polozky << nazev + QStringLiteral("|") + id;
        TKBaseUser* u = UzivatelVatNo();
        volba = u ? u->DlgListChoice(polozky, QStringLiteral("Výběr organizace"), false,
                                     QStringLiteral("DIČ ") + cislo
                                         + QStringLiteral(" používají následující organizace, vyberte jednu z nich"))
                  : -1;
        // Covers a cancelled choice as well as a missing user, which gives -1.
        if (volba < 0)
            return QString();
    }
    const QString id = organizace.at(volba).first;
    TGlobAkce::Current().OtevriProhlizecId(id, TDbZakl::Current().HlavniOkno(), false);
    return id;
}
