/*
 * Runs the mail activities for attachments, sending options and addressees over a freshly opened
 * row. ExecuteCinnost opens the query for the current object and passes it to Proved, which each
 * activity overrides. The query is local to that call, so nothing may keep its address after
 * Proved returns.
 */
#include "app/mail/KCinnostiMailu.h"

#include "app/mail/FrmDialogAdresatiCheck.h"
#include "app/mail/FrmDialogAttachMail.h"
#include "app/mail/FrmDialogOdeslani.h"
#include "app/mail/KDBPrilohy.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QApplication>

TKActCinnostMailu::TKActCinnostMailu(TComponent* owner, const QString& kod, const QString& text) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBKOEM"));
    SetKodCinnosti(kod);
    SetCaption(text);
    SetHint(text);
    SetMenuProCinnost(mpcObjekt);
    SetAkceptovatPrava(false);
}

// Exceptions from opening the row and from Proved both end here and give false, so the overrides
// need no handler of their own.
bool TKActCinnostMailu::ExecuteCinnost()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || !AktObjekt())
        return false;
    try {
        TKWQueryMail mail;
        mail.SetConnection(session);
        mail.SetKodTridy(AktObjekt()->KodTridy());
        mail.SetIdObjektu(AktObjekt()->Id());
        mail.Open();
        return Proved(*session, mail);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// Both conditions must hold, and the refusal has already been shown when false is returned, so
// callers just leave.
bool TKActCinnostMailu::JeOdesilatelnyKoncept(TKWQueryMail& mail, const QString& odmitnuti)
{
    if (mail.JeKoncept() && mail.SmiOdeslat)
        return true;
    ZobrazZpravu(odmitnuti);
    return false;
}

TKActCinnostPrilohyMailu::TKActCinnostPrilohyMailu(TComponent* owner)
    : TKActCinnostMailu(owner, QStringLiteral("PRILOHY_MAILU"), QStringLiteral("Přílohy"))
{
}

bool TKActCinnostPrilohyMailu::Proved(TKSQLConnection& session, TKWQueryMail& mail)
{
    // Other mails open in the dialog too, but their row stays in browse.
    if (mail.JeKoncept() && mail.SmiOdeslat)
        mail.Edit();
    // Declared before the dialog, which gets its address, and so destroyed after it.
    TKMimeMess zprava(&session);
    TFormDialogAttachMail dialog(QApplication::activeWindow(), session);
    dialog.Prilohy()->SetZasilkaSynapse(&zprava);
    dialog.SetMail(&mail);
    dialog.Execute();
    // The state is tested, not the draft condition: a row that stayed in browse, or was already
    // posted while the dialog ran, must not be posted again.
    if (mail.State() != TDataSetState::dsBrowse)
        mail.Post();
    return true;
}

TKActCinnostOdeslaniMailu::TKActCinnostOdeslaniMailu(TComponent* owner)
    : TKActCinnostMailu(owner, QStringLiteral("MOZNOSTI_ODESLANI"), QStringLiteral("Možnosti odeslání"))
{
}

bool TKActCinnostOdeslaniMailu::Proved(TKSQLConnection& session, TKWQueryMail& mail)
{
    if (!JeOdesilatelnyKoncept(mail, QStringLiteral("Možnosti odeslání lze měnit jen u konceptu zásilky, kterou smíte "
                                                    "odeslat.")))
        return false;
    TFormDialogOdeslani dialog(QApplication::activeWindow(), session);
    dialog.SetQueMail(&mail);
    return dialog.Execute();
}

TKActCinnostAdresatiMailu::TKActCinnostAdresatiMailu(TComponent* owner)
    : TKActCinnostMailu(owner, QStringLiteral("ADRESATI_Z_PROHLIZECU"), QStringLiteral("Adresáti z otevřených kontaktů"))
{
}

bool TKActCinnostAdresatiMailu::Proved(TKSQLConnection& session, TKWQueryMail& mail)
{
    if (!JeOdesilatelnyKoncept(mail, QStringLiteral("Adresáty lze doplnit jen do konceptu zásilky, kterou smíte "
                                                    "odeslat.")))
        return false;
    TFormDialogAdresatiCheck dialog(QApplication::activeWindow(), session);
    dialog.InicializujPodleProhlizecu();
    // The row has to be in edit before addressees are added, because the outcome is then posted or
    // cancelled as a whole.
    mail.Edit();
    dialog.Cil = &mail.Adresati();
    // Exactly one candidate is added without asking, and a negative result means it was not added.
    // With none or several the dialog decides.
    const bool pridano =
        dialog.DejPocet() == 1 ? mail.Adresati().AddAdresa(dialog.Kandidat(0)) >= 0 : dialog.Execute();
    if (pridano)
        mail.Post();
    else
        mail.Cancel();
    return pridano;
}
