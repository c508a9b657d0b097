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
#include <memory>

namespace {

// The mail row of the activity's object, opened on the session.
std::unique_ptr<TKWQueryMail> OtevriMail(TKSQLConnection& session, const TKDatObjekt& objekt)
{
    auto mail = std::make_unique<TKWQueryMail>();
    mail->SetConnection(&session);
    mail->SetKodTridy(objekt.KodTridy());
    mail->SetIdObjektu(objekt.Id());
    mail->Open();
    return mail;
}

void NastavCinnost(TKActCinnost& cinnost, const QString& kod, const QString& text)
{
    cinnost.SetKodTridy(QStringLiteral("OBKOEM"));
    cinnost.SetKodCinnosti(kod);
    cinnost.SetCaption(text);
    cinnost.SetHint(text);
    cinnost.SetMenuProCinnost(mpcObjekt);
    // Whoever may read the mail may see its attachments; the row's own
    // rules decide what may be changed.
    cinnost.SetAkceptovatPrava(false);
}

} // namespace

TKActCinnostPrilohyMailu::TKActCinnostPrilohyMailu(TComponent* owner) : TKActCinnost(owner)
{
    NastavCinnost(*this, QStringLiteral("PRILOHY_MAILU"), QStringLiteral("Přílohy"));
}

TKActCinnost* TKActCinnostPrilohyMailu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostPrilohyMailu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostPrilohyMailu::ExecuteCinnost()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || !AktObjekt())
        return false;
    try {
        std::unique_ptr<TKWQueryMail> mail = OtevriMail(*session, *AktObjekt());
        if (mail->JeKoncept() && mail->SmiOdeslat)
            mail->Edit();
        TKMimeMess zprava(session);
        TFormDialogAttachMail dialog(QApplication::activeWindow(), *session);
        dialog.Prilohy()->SetZasilkaSynapse(&zprava);
        dialog.SetMail(mail.get());
        dialog.Execute();
        if (mail->State() != TDataSetState::dsBrowse)
            mail->Post();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostOdeslaniMailu::TKActCinnostOdeslaniMailu(TComponent* owner) : TKActCinnost(owner)
{
    NastavCinnost(*this, QStringLiteral("MOZNOSTI_ODESLANI"), QStringLiteral("Možnosti odeslání"));
}

TKActCinnost* TKActCinnostOdeslaniMailu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostOdeslaniMailu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostOdeslaniMailu::ExecuteCinnost()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || !AktObjekt())
        return false;
    try {
        std::unique_ptr<TKWQueryMail> mail = OtevriMail(*session, *AktObjekt());
        if (!mail->JeKoncept() || !mail->SmiOdeslat) {
            ZobrazZpravu(QStringLiteral("Možnosti odeslání lze měnit jen u konceptu zásilky, kterou smíte odeslat."));
            return false;
        }
        TFormDialogOdeslani dialog(QApplication::activeWindow(), *session);
        dialog.SetQueMail(mail.get());
        return dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostAdresatiMailu::TKActCinnostAdresatiMailu(TComponent* owner) : TKActCinnost(owner)
{
    NastavCinnost(*this, QStringLiteral("ADRESATI_Z_PROHLIZECU"), QStringLiteral("Adresáti z otevřených kontaktů"));
}

TKActCinnost* TKActCinnostAdresatiMailu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostAdresatiMailu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostAdresatiMailu::ExecuteCinnost()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || !AktObjekt())
        return false;
    try {
        std::unique_ptr<TKWQueryMail> mail = OtevriMail(*session, *AktObjekt());
        if (!mail->JeKoncept() || !mail->SmiOdeslat) {
            ZobrazZpravu(QStringLiteral("Adresáty lze doplnit jen do konceptu zásilky, kterou smíte odeslat."));
            return false;
        }
        TFormDialogAdresatiCheck dialog(QApplication::activeWindow(), *session);
        dialog.InicializujPodleProhlizecu();
        mail->Edit();
        dialog.Cil = &mail->Adresati();
        bool pridano = false;
        if (dialog.DejPocet() == 1)
            pridano = mail->Adresati().AddAdresa(dialog.Kandidat(0)) >= 0;
        else
            pridano = dialog.Execute();
        if (pridano)
            mail->Post();
        else
            mail->Cancel();
        return pridano;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}
