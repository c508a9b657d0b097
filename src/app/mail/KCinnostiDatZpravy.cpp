/*
 * Sends a data-box message by storing its content into its record and queueing that record, or
 * opens a copy of an earlier message to be sent anew. Both methods are hooks of the base send
 * activity, which finds the query and calls them according to the mail's permissions. Odeslat
 * works either through the message object of the viewer showing the message or through a temporary
 * one over the query it was given. The base also cancels an edit left open on a query it made
 * itself, so the early returns here need not do so.
 */
#include "app/mail/KCinnostiDatZpravy.h"

#include "app/mail/FmeViewMailDatZprava.h"
#include "app/mail/FrmDialogOdeslani.h"
#include "app/mail/KPravidlaDatZpravy.h"
#include "app/mail/model/KOdeslaniZasilky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>

namespace {

bool JeVEditaciDZ(const TKWQueryMail& mail)
{
    return mail.State() == TDataSetState::dsEdit || mail.State() == TDataSetState::dsInsert;
}

// The dialog centred over the window the send was started from, else on the screen.
void UmistiNad(QWidget& dialog, const QWidget* okno)
{
    // A dialog 400 wide over a window 800 wide at left 100 lands at 100 + (800 - 400) / 2 = 300. A
    // dialog wider than the window sticks out equally on both sides. With neither window nor
    // screen the rectangle is invalid and the dialog is not moved.
    const QRect oblast = okno ? okno->frameGeometry()
                              : (QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                               : QRect());
    if (oblast.isValid())
        dialog.move(oblast.left() + (oblast.width() - dialog.width()) / 2,
                    oblast.top() + (oblast.height() - dialog.height()) / 2);
}

} // namespace

TKActCinnostSendDatZpr::TKActCinnostSendDatZpr(TComponent* owner) : TKActCinnostSendMail(owner) {}

// The mail serves as both object and template, opened in the copy mode. The request object is kept
// between runs, so it is emptied before it is filled.
bool TKActCinnostSendDatZpr::ZnovuOdeslat()
{
    try {
        TKZadostOprohlizec& zadost = Zadost();
        zadost.Vycistit();
        zadost.SetKodTridy(QStringLiteral("OBKOEM"));
        zadost.SetObjekt(AktObjekt());
        zadost.SetSablona(AktObjekt());
        zadost.SetRezim(kzp_Kopie);
        zadost.SetSablonaUrcena(1);
        // Exactly these two: nothing of an earlier re-send stays.
        TParams* parametry = zadost.DejParams();
        parametry->Clear();
        parametry->CreateParam(TFieldType::ftString, QStringLiteral("DruhInsAkce"), TParamType::ptInput)
            ->SetAsString(QStringLiteral("ZNOVU_MAIL"));
        parametry->CreateParam(TFieldType::ftLargeint, QStringLiteral("IdOrigMail"), TParamType::ptInput)
            ->SetAsString(AktObjekt()->Id());
        TGlobAkce::Current().OtevriProhlizec(zadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteZnovu"));
    }
    return true;
}

// The order matters: check, confirmation, Post, attachment test, storing of the content, limit,
// queue. A refusal after the Post leaves the user's edits saved, although nothing was queued.
bool TKActCinnostSendDatZpr::Odeslat(TKWQueryMail& mail, bool zVlastnihoProhlizece)
{
    TDbZakl& db = TDbZakl::Current();
    // Read at each use, so that texts and calls after a Post get the ID the row has then.
    const auto id = [&mail] { return mail.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(); };
    const QString nazev = mail.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    const auto varuj = [&](const QString& text) { db.UserLumra().MsgWarning(text, id(), 0, kve_0, nazev); };
    try {
        QWidget* aktivni = QApplication::activeWindow();
        if (!mail.KontrolaOdeslani(true))
            return false;
        // The message object of the viewer that shows this message, or of
        // a new one it composes.
        auto* prohlizec = qobject_cast<TFmViewMailDatZprava*>(Prohlizec() ? Prohlizec() : aktivni);
        // A viewer on another message must not lend its message object: when message 15 is sent
        // while the viewer shows 12, the viewer is dropped. One with no active query or an empty
        // ID is kept, as it may be composing a new message.
        const QString idProhlizece =
            prohlizec && prohlizec->QueMail()->Active() ? prohlizec->QueMail()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString()
                                                        : QString();
        if (prohlizec && !idProhlizece.isEmpty() && idProhlizece != id())
            prohlizec = nullptr;
        // Finding a viewer is not enough; the send must come from it, or it must work over this
        // very query.
        const bool zProhlizece = prohlizec && (zVlastnihoProhlizece || prohlizec->QueMail() == &mail);
        // Moving the focus to the menu bar takes it from the edited control, which can then write
        // its pending value before the row is posted.
        if (zProhlizece && JeVEditaciDZ(mail))
            if (QMenuBar* menu = prohlizec->MainMenu())
                menu->setFocus();

        // Confirmation is the default: it is skipped only when the preferences exist and hold the
        // setting as false.
        const TKMemIniData* preference = db.UserLumra().Preference();
        const bool potvrdit =
            !preference || preference->ReadBool(QStringLiteral("PROB"), QStringLiteral("SEND_MAIL_CONFIRM"), true);
        TFormDialogOdeslani* dialog = nullptr;
        if (potvrdit) {
            dialog = &DialogPro(mail);
            UmistiNad(*dialog, aktivni);
        } else if (mail.PocetPriloh() == 0
                   && TKWQueryMail::BitJeNastaven(mail.DejFlags(), TKWQueryMail::BitSmazatPrilohyPoOdeslani)) {
            // Without attachments the flag has nothing to act on and is cleared. A row in browse
            // is opened and posted just for this; a row already in edit stays so until the Post
            // further down.
            const bool editoval = JeVEditaciDZ(mail);
            if (!editoval)
                mail.Edit();
            mail.SetFlags(TKWQueryMail::NastavBit(mail.DejFlags(), TKWQueryMail::BitSmazatPrilohyPoOdeslani, false));
            if (!editoval)
                mail.Post();
        }
        // Going back in the dialog leaves the row in edit, so the user can continue in the viewer.
        if (dialog && !dialog->Execute())
            return false;

        const TWaitCursor cekani(TAppContext::Current().UserInteraction());
        if (JeVEditaciDZ(mail))
            mail.Post();
        // There is no question whether to send anyway, unlike with an ordinary mail: without
        // attachments the send ends here.
        if (mail.PocetPriloh() == 0) {
            db.ZpravaInfo(QStringLiteral("Zásilka má prázdný obsah. Datovou zprávu bez příloh nelze odeslat!"), id(),
                          nazev);
            return false;
        }
        // A message sent from a list gets a message object of its own over
        // the action's query.
        std::unique_ptr<TKDBDatovaZprava> vlastni;
        // The pointer is borrowed, either from the viewer or from vlastni, which must therefore
        // live until the content is stored.
        TKDBDatovaZprava* zprava = zProhlizece ? &prohlizec->GetDatovaZprava() : nullptr;
        if (!zprava) {
            vlastni = std::make_unique<TKDBDatovaZprava>(&db.WDbLumravia());
            vlastni->SetQueMail(&mail);
            vlastni->NactiHlavickuZDatabaze();
            zprava = vlastni.get();
        }
        // Only the remainder by 128 is judged, so 130 counts as 2.
        const int kod = zprava->VlozTeloDoDatabaze(true) % 128;
        if (const QString varovani = VarovaniUlozeniDatZpravy(kod); !varovani.isEmpty())
            varuj(varovani);
        const TField* limit = mail.FindField(QStringLiteral("LIMIT_SEND_KB_EMAIL"));
        const TField* velikost = mail.FindField(QStringLiteral("SIZE_OBJCT"));
        const QString odmitnuti =
            PrekroceniLimitu(limit ? limit->AsLargeInt() : 0, velikost ? velikost->AsLargeInt() : 0);
        if (!odmitnuti.isEmpty())
            varuj(odmitnuti);
        // Both the storing and the size limit have to pass. Their warnings were shown before this
        // test, so the user learns of both reasons at once.
        if (kod != TKDBDatovaZprava::UlozenoOk || !odmitnuti.isEmpty())
            return false;
        // The ID is copied before the viewer closes, so the steps after that need not read its
        // row.
        TKDatObjekt objekt;
        objekt.SetId(id());
        objekt.SetKodTridy(QStringLiteral("OBKOEM"));
        ZaradDoFronty(db.WDbLumravia(), objekt.Id());
        if (zProhlizece)
            prohlizec->close();
        // Needs a dialog that was shown, its choice, and a hook that someone has set; calling an
        // empty std::function would throw.
        if (dialog && dialog->VlozitDoUkolu() && VlozitDoUkolu())
            VlozitDoUkolu()(objekt);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteSend"));
        return false;
    }
}

TKActCinnostReDatZprava::TKActCinnostReDatZprava(TComponent* owner) : TKActCinnostReMail(owner) {}
