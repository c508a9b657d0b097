/*
 * Carries out the send, reply, forward and pass-on commands of a mail. ZmenaStavuObjektu must run
 * before a command is executed: it loads the mail's permissions, from the query it is given or
 * else from the database, and both the enabling and the choice between sending and re-sending rest
 * on them. Reply and forward fill a request for a viewer and let it open a new mail, while send
 * posts the row, builds the message and puts it into the queue. Dialogs and requests are created
 * at first use and kept, so each run has to set them up again.
 */
#include "app/mail/KCinnostiZasilky.h"

#include "app/mail/FmeViewMail.h"
#include "app/mail/KDalsiCinnostiZasilky.h"
#include "app/mail/FrmDialogOdeslani.h"
#include "app/mail/FrmSmazatPredchoziZasilky.h"
#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/dialogs/FrmDialogPostoupit.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KPostoupeniZasilky.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <optional>

namespace {

const QString Rutina = QStringLiteral("ExecuteCinnost");

TKSQLConnection& Session()
{
    return TDbZakl::Current().WDbLumravia();
}

bool JeVEditaci(const TKWQueryMail& mail)
{
    return mail.State() == TDataSetState::dsEdit || mail.State() == TDataSetState::dsInsert;
}

// The mail's object as the other activities take it.
TKDatObjekt ObjektZasilky(const QString& id)
{
    TKDatObjekt objekt;
    objekt.SetId(id);
    objekt.SetKodTridy(QStringLiteral("OBKOEM"));
    return objekt;
}

} // namespace

// ---- the shared part ------------------------------------------------------------------

TKActCinnostZasilky::TKActCinnostZasilky(TComponent* owner, const QString& kod, const QString& text, int obrazek,
                                         const QString& napoveda)
    : TKActCinnost(owner), FNapoveda(napoveda)
{
    SetKodTridy(QStringLiteral("OBKOEM"));
    SetKodCinnosti(kod);
    SetCaption(text);
    SetHint(napoveda);
    SetImageIndex(obrazek);
    SetAkceptovatPrava(false);
    SetMenuProCinnost(mpcObjekt);
    SetDisplayModeToolBar(nbdmImageAndText);
    SetStateForEnabled(TDataSetState::dsBrowse);
}

// The base takes the object first, because the hint is built from AktObjekt(). An object without
// an ID gets the plain hint.
void TKActCinnostZasilky::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetHint(NapovedaZasilky(AktObjekt() && !AktObjekt()->Id().isEmpty() ? AktObjekt()->Nazev() : QString()));
}

// With the hint "Odpovědět na zásilku" and the name "Nabídka" the result is: Odpovědět na zásilku
// "Nabídka".
QString TKActCinnostZasilky::NapovedaZasilky(const QString& nazev) const
{
    return nazev.isEmpty() ? FNapoveda : FNapoveda + QStringLiteral(" \"") + nazev + u'"';
}

// A mail still being inserted is allowed without asking the base. The query is the one
// NactiStavZasilky noted last; it is not owned here.
bool TKActCinnostZasilky::GetEnabledPrava()
{
    if (FQueMail && FQueMail->State() == TDataSetState::dsInsert)
        return true;
    return TKActCinnost::GetEnabledPrava();
}

// Loading and deciding are separate: NactiStavZasilky reads what the mail permits, and Povolit
// picks what this activity needs from it. A hidden activity is not evaluated further.
void TKActCinnostZasilky::ZmenaStavuObjektu(TDataSet* dataSet)
{
    if (NactiStavZasilky(dataSet))
        SetPovoleno(Povolit(FPovoleni));
}

// Settles visibility, then loads the permissions; false means the activity is hidden and nothing
// was loaded. When the data set is not a mail query, dynamic_cast gives null and the permissions
// come from the database by the object's ID.
bool TKActCinnostZasilky::NactiStavZasilky(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    auto* mail = dynamic_cast<TKWQueryMail*>(dataSet);
    const TKDatObjekt* objekt = AktObjekt();
    // ProDatoveZpravy() shows the activity without a look at the mail's kind. Otherwise an object
    // is required and its kind must match: 1 is passed when JenDatoveZpravy() holds, 0 when not.
    SetVisible(ProDatoveZpravy() || (objekt && JeDatovaZprava(mail, *objekt, JenDatoveZpravy() ? 1 : 0)));
    if (!Visible())
        return false;
    FQueMail = mail;
    if (mail) {
        FPovoleni = PovoleniZDotazu(*mail);
    } else {
        // Everything is reset before the read, so a failed query or an object without an ID leaves
        // empty permissions instead of those of the previous mail.
        SetPovoleno(false);
        FPovoleni = {};
        try {
            if (objekt && !objekt->Id().isEmpty())
                FPovoleni = NactiPovoleniZasilky(Session(), objekt->Id());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
        }
    }
    return true;
}

// ---- Odeslat --------------------------------------------------------------------------

TKActCinnostSendMail::TKActCinnostSendMail(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("SEND_MAIL"), QStringLiteral("Odeslat"), 34,
                          QStringLiteral("Odeslat zásilku"))
{
    // A draft is sent while it is edited: the send saves it first.
    SetStateForEnabled(TDataSetState::dsInsert);
    SetPozadujeObjekt(false);
}

TKActCinnostSendMail::~TKActCinnostSendMail() = default;

// One hook shared by all send activities, the data-box one included. It is returned by reference
// so that other code can set it, and it is empty until then, so callers test it first.
std::function<void(const TKDatObjekt& mail)>& TKActCinnostSendMail::VlozitDoUkolu()
{
    static std::function<void(const TKDatObjekt&)> vlozit;
    return vlozit;
}

// The base must run first, since caption and hint are chosen by the permissions it loads.
void TKActCinnostSendMail::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostZasilky::ZmenaStavuObjektu(dataSet);
    const bool znovu = PovoleniZasilky().ZnovuOdeslat;
    SetCaption(znovu ? QStringLiteral("Znovu odeslat") : QStringLiteral("Odeslat"));
    SetHint(NapovedaOdeslani());
}

QString TKActCinnostSendMail::NapovedaOdeslani() const
{
    return PovoleniZasilky().ZnovuOdeslat ? QStringLiteral("Znovu odeslat zásilku") : QStringLiteral("Odeslat zásilku");
}

// A viewer's own send follows each mail with its state, which names the
// command: naming the mail first would only change the hint twice a load.
QString TKActCinnostSendMail::NapovedaZasilky(const QString& nazev) const
{
    return Prohlizec() ? NapovedaOdeslani() : TKActCinnostZasilky::NapovedaZasilky(nazev);
}

// Re-sending has precedence when both are permitted. With neither permission nothing happens and
// the result is false.
bool TKActCinnostSendMail::ExecuteCinnost()
{
    if (PovoleniZasilky().ZnovuOdeslat)
        return ZnovuOdeslat();
    if (PovoleniZasilky().Odeslat)
        return Odeslat();
    return false;
}

// The same request is handed out each time, so the caller has to empty it before filling it.
TKZadostOprohlizec& TKActCinnostSendMail::Zadost()
{
    if (!FZadost)
        FZadost = std::make_unique<TKZadostOprohlizec>();
    return *FZadost;
}

// The dialog is created once, but the query is set on every call. That query may be local to
// Odeslat(), so the dialog must not be run again without coming through here.
TFormDialogOdeslani& TKActCinnostSendMail::DialogPro(TKWQueryMail& mail)
{
    if (!FDialog)
        FDialog = std::make_unique<TFormDialogOdeslani>(QApplication::activeWindow(), Session());
    FDialog->SetQueMail(&mail);
    return *FDialog;
}

// The current mail is both the object and the template of the copy. Nothing is queued here; the
// user sends the new mail from its viewer.
bool TKActCinnostSendMail::ZnovuOdeslat()
{
    try {
        Zadost();
        FZadost->Vycistit();
        FZadost->SetKodTridy(QStringLiteral("OBKOEM"));
        FZadost->SetObjekt(AktObjekt());
        FZadost->SetSablona(AktObjekt());
        FZadost->SetRezim(kzp_Kopie);
        FZadost->SetSablonaUrcena(1);
        TGlobAkce::Current().OtevriProhlizec(*FZadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
    }
    return true;
}

// Finds the row to send and passes it on: the query noted with the mail's state or, without one, a
// query of its own opened by the object's ID.
bool TKActCinnostSendMail::Odeslat()
{
    TDbZakl& db = TDbZakl::Current();
    std::unique_ptr<TKWQueryMail> vlastni;
    bool predano = false;
    try {
        TKWQueryMail* mail = QueMail();
        // True only when the query is the viewer's own; a query that came from a list does not
        // count.
        const bool zVlastnihoProhlizece = mail && Prohlizec() && Prohlizec()->QueMail() == mail;
        if (!mail) {
            const QString id = AktObjekt()->Id();
            QWidget* okno = nullptr;
            // A mail open in another viewer is not sent from here whatever the answer: the user is
            // either taken to that viewer or told that nothing was sent.
            if (TGlobAkce::Current().NajdiOtevrenyProhlizec(id, okno)) {
                if (db.DotazAnoNe(QStringLiteral("Tento objekt již je editován v jiném prohlížeči vaší aplikace.\r\n"
                                                 "Chcete přepnout do tohoto prohlížeče?"),
                                  id, AktObjekt()->Nazev())
                    == 6) {
                    okno->show();
                    okno->activateWindow();
                } else {
                    db.UserLumra().MsgError(QStringLiteral("Zásilka se neodeslala"), id, 0, kve_0, AktObjekt()->Nazev());
                }
                return false;
            }
            vlastni = std::make_unique<TKWQueryMail>();
            vlastni->SetConnection(&Session());
            vlastni->SetKodTridy(QStringLiteral("OBKOEM"));
            vlastni->SetIdObjektu(id);
            vlastni->Open();
            mail = vlastni.get();
        }
        // When this throws, predano keeps its false and the clean-up below still runs.
        predano = Odeslat(*mail, zVlastnihoProhlizece);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
    }
    // Only the query made here is cancelled if a refused send left it in edit. A viewer's query
    // stays as it is, so the user can go on editing.
    if (vlastni && JeVEditaci(*vlastni))
        vlastni->Cancel();
    return predano;
}

// The sender and spam questions come before the row is posted; building the message and the size
// limit come after. A late refusal therefore returns false with the edits already saved. True
// means that the mail is in the queue.
bool TKActCinnostSendMail::Odeslat(TKWQueryMail& mail, bool zVlastnihoProhlizece)
{
    TDbZakl& db = TDbZakl::Current();
    TKSQLConnection& session = Session();
    const auto id = [&mail] { return mail.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(); };
    const QString nazev = mail.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    const auto varuj = [&](const QString& text) { db.ZpravaVarovani(text, id(), nazev); };
    const auto zeptej = [&](const QString& text) { return db.DotazAnoNe(text, id(), nazev) == 6; };

    // Done before KontrolaOdeslani so that the check sees the row with this applied. A row in
    // browse is left alone.
    if (JeVEditaci(mail))
        mail.NastavIdEladrOdes();
    if (!mail.KontrolaOdeslani(true))
        return false;
    // The control being edited writes its pending value before the send reads the row.
    if (zVlastnihoProhlizece && JeVEditaci(mail))
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();

    // Without preferences, or without this entry in them, the user is asked to confirm.
    const TKMemIniData* preference = db.UserLumra().Preference();
    const bool potvrdit =
        !preference || preference->ReadBool(QStringLiteral("PROB"), QStringLiteral("SEND_MAIL_CONFIRM"), true);
    if (potvrdit) {
        // The dialog is only prepared here. It runs after the question about many addressees, so a
        // "no" there spares the user the dialog.
        DialogPro(mail);
    } else if (mail.PocetPriloh() == 0
               && TKWQueryMail::BitJeNastaven(mail.DejFlags(), TKWQueryMail::BitSmazatPrilohyPoOdeslani)) {
        // The flag is cleared when there are no attachments for it. The row is opened and posted
        // only if it was not in edit; otherwise the change waits for the common Post below.
        const bool editoval = JeVEditaci(mail);
        if (!editoval)
            mail.Edit();
        mail.SetFlags(TKWQueryMail::NastavBit(mail.DejFlags(), TKWQueryMail::BitSmazatPrilohyPoOdeslani, false));
        if (!editoval)
            mail.Post();
    }
    // Asks only above MaxAdresatuBezDotazu; a count equal to it passes silently. A missing column
    // counts as the option being off.
    const TField* neobtezovat = mail.FindField(QStringLiteral("RESP_NO_SPAM_EMAIL"));
    if (mail.Adresati().Count() > MaxAdresatuBezDotazu && !(neobtezovat && neobtezovat->AsBoolean())
        && !zeptej(QStringLiteral("\"Respektovat přání neobtěžovat\" je vypnuto,\r\nchcete přesto e-mail odeslat?")))
        return false;
    // potvrdit also guards the pointer: FDialog may be null when DialogPro was not called.
    if (potvrdit && !FDialog->Execute())
        return false;

    const TWaitCursor cekani(TAppContext::Current().UserInteraction());
    // From here on the stored row is what counts, so pending edits are written first.
    if (JeVEditaci(mail))
        mail.Post();
    // A mail with attachments is not regarded as empty, so its text is not looked at.
    if (mail.PocetPriloh() == 0) {
        const TField* format = mail.FindField(QStringLiteral("TEXT_FORM_OBJCT"));
        // For format "R" the plain-text column is tested, because RTF source is not blank even
        // when it shows no text. Text made of spaces and line ends alone counts as empty.
        const bool rtf = format && format->AsString() == QLatin1String("R");
        const TField* telo = mail.FindField(rtf ? QStringLiteral("PLAIN_TXT_EMAIL") : QStringLiteral("TEXT_OBJCT"));
        if ((!telo || telo->AsString().trimmed().isEmpty())
            && !zeptej(QStringLiteral("Zásilka má prázdný obsah. Přesto odeslat?")))
            return false;
    }

    TKMimeMess zprava(&session);
    // Only the remainder by 128 is judged, so 129 counts as 1.
    const int kod = mail.NaplnMsgSynapse(zprava, true, false) % 128;
    if (const QString varovani = VarovaniSestaveni(kod); !varovani.isEmpty())
        varuj(varovani);
    const TField* limit = mail.FindField(QStringLiteral("LIMIT_SEND_KB_EMAIL"));
    const QString odmitnuti = PrekroceniLimitu(limit ? limit->AsLargeInt() : 0, VelikostProLimit(mail));
    const TField* sablona = mail.FindField(QStringLiteral("ID_SABLO_OBJCT"));
    // Looked up while the row is still at hand; the answer is needed only after queueing.
    const QString druhSablony = DruhSablonyZasilky(session, sablona ? sablona->AsString() : QString());
    if (!odmitnuti.isEmpty())
        varuj(odmitnuti);
    // A copy of the ID, so that the steps after the viewer closes do not read its row.
    const TKDatObjekt objekt = ObjektZasilky(id());
    if (potvrdit && FDialog->DejOdstranitPredchozi()) {
        TKActCinnostOdstranitPredchoziZasilky predchozi(this);
        SpustNaZasilce(predchozi, objekt);
    }
    // Both the building and the size limit must have passed; the user has already seen the warning
    // for each.
    if (kod != TKWQueryMail::SestaveniHotovo || !odmitnuti.isEmpty())
        return false;

    // The mail is handed over here. What follows only accompanies a mail already queued.
    ZaradDoFronty(session, objekt.Id());
    // The reminder record is made only for a template of kind "U", and only after queueing, so a
    // refused mail leaves none.
    if (druhSablony == QLatin1String("U")) {
        TKActCinnZaznamUpominkyMail upominka(this);
        SpustNaZasilce(upominka, objekt);
    }
    if (zVlastnihoProhlizece && Prohlizec())
        Prohlizec()->close();
    if (potvrdit && FDialog->VlozitDoUkolu() && VlozitDoUkolu())
        VlozitDoUkolu()(objekt);
    return true;
}

// The order is fixed: the object first, then its state, then the run. With no data set the state
// is read by the object's ID, and without it the activity would run on permissions it never
// loaded.
void TKActCinnostSendMail::SpustNaZasilce(TKActCinnost& cinnost, const TKDatObjekt& mail)
{
    cinnost.SetAktObjekt(&mail);
    cinnost.ZmenaStavuObjektu(nullptr);
    cinnost.Execute();
}

// ---- Odpovědět ------------------------------------------------------------------------

void NaplnZadostNovehoMailu(TKZadostOprohlizec& zadost, const QString& druh, const QString& idPuvodni)
{
    // The new mail's object has a class but no ID; the original is named only by IdOrigMail, and
    // druh tells the viewer what kind of new mail to prepare. All earlier parameters are cleared,
    // so callers must add their own after this call, as the reply does.
    zadost.Vycistit();
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBKOEM"));
    zadost.SetObjekt(&novy);
    zadost.SetKodTridy(QStringLiteral("OBKOEM"));
    zadost.SetRezim(kzp_Novy);
    zadost.SetSablonaUrcena(1);
    TParams* parametry = zadost.DejParams();
    parametry->Clear();
    parametry->CreateParam(TFieldType::ftString, QStringLiteral("DruhInsAkce"), TParamType::ptInput)->SetAsString(druh);
    parametry->CreateParam(TFieldType::ftLargeint, QStringLiteral("IdOrigMail"), TParamType::ptInput)
        ->SetAsString(idPuvodni);
}

TKActCinnostReMail::TKActCinnostReMail(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("ODPOVED_MAIL"), QStringLiteral("Odpovědět"), 36,
                          QStringLiteral("Odpovědět na zásilku"))
{
}

TKActCinnostReMail::~TKActCinnostReMail() = default;

// One dialog serves both questions of the reply, so each of them sets every text and item anew, or
// those of the other question would remain.
TKRadioButtonDialog& TKActCinnostReMail::Dialog()
{
    if (!FDialog)
        FDialog = std::make_unique<TKRadioButtonDialog>(this);
    return *FDialog;
}

// Offered only when the setting is on, and for a received mail whose sender is outside the
// organisation's own domain. The setting is tested first, so the sender is not read from the
// database when it is off.
void TKActCinnostReMail::NabidniUpresneniOdesilatele()
{
    TDbZakl& db = TDbZakl::Current();
    if (!db.GlobInfo().DejPromennouBool(QStringLiteral("OBKOEM"), QStringLiteral("NUTIT_UPRESNENI"), false))
        return;
    const QString id = AktObjekt()->Id();
    // PocetAdres is compared as text: exactly "1" ends the offer, while "0" or "2" lets it
    // continue.
    const TOdesilatelZasilky odesilatel = NactiOdesilateleZasilky(db.WDbLumravia(), id);
    if (!odesilatel.JePrijata() || odesilatel.PocetAdres == QLatin1String("1")
        || JeVlastniDomena(odesilatel.Adresa, db.GlobInfo().DomenaOrganizace))
        return;
    if (db.DotazAnoNe(QStringLiteral("Když odpovídáte na zásilku, je zřejmé, že NEJDE O SPAM.\r\nOdesílatel takové "
                                     "zásilky má být v Lumravii zaregistrován, ale není tomu tak.\r\n\r\nProveďte "
                                     "prosím upřesnění odesílatele nyní."),
                      id, AktObjekt()->Nazev())
        != mrYes)
        return;
    // Whatever comes of it, the reply goes on.
    TKActCinnostUpresniOdes upresnit;
    upresnit.SetAktObjekt(AktObjekt());
    upresnit.ZmenaStavuObjektu(nullptr);
    upresnit.ExecuteCinnost();
}

// Returns the distribution list's ID to reply in its name, 0 to reply in the user's own name, and
// -1 when the user went back. The question is skipped, with 0, when the mail belongs to no list.
qint64 TKActCinnostReMail::VolbaOdesilatele()
{
    const qint64 seznam = PovoleniZasilky().IdDistrList;
    if (seznam <= 0)
        return 0;
    TKSQLConnection& session = Session();
    const QString idSeznamu = QString::number(seznam);
    const QString adresaSeznamu = session.DejDfltElAdr(QString(), idSeznamu, TypAdresySeznamu());
    // When the list's address is the user's own sending address, upper and lower case aside, both
    // choices would mean the same.
    if (adresaSeznamu.compare(TDbZakl::Current().UserLumra().DejOdesilaciAdresu(), Qt::CaseInsensitive) == 0)
        return 0;
    TKRadioButtonDialog& dialog = Dialog();
    dialog.SetTitle(QStringLiteral("Volba odesílatele"));
    dialog.SetRadioGroupTitle(QStringLiteral("Možnosti"));
    dialog.SetInfoText(QString());
    // The part after the bar is the item's value, which SelectedItem returns: for list 512 the
    // first item gives 512, the second 0. Both values go into one arg call, so a "%2" inside the
    // list's name is not replaced.
    dialog.SetItems({QStringLiteral("Odpovědět jménem \"%1\"|%2").arg(session.DejNazevObjektu(idSeznamu), idSeznamu),
                     QStringLiteral("Odpovědět vlastním jménem|0")});
    dialog.SetSelectedItem(idSeznamu);
    dialog.SetPovinnyVyber(false);
    dialog.PozicujNadForm(QApplication::activeWindow());
    if (!dialog.Execute())
        return -1;
    return dialog.SelectedItem().toLongLong();
}

// Returns "1" for the sender alone, "2" for everyone, and an empty text when the user went back.
QString TKActCinnostReMail::VolbaRozsahu()
{
    const int odpovedi = PocetOdpovedi(Session(), AktObjekt()->Id());
    TKRadioButtonDialog& dialog = Dialog();
    dialog.SetTitle(QStringLiteral("Odpovědět"));
    // The dialog is reused, so with no replies both the text and the colour must be set back;
    // otherwise the red count of an earlier mail would stay.
    if (odpovedi < 1) {
        dialog.SetInfoText(QString());
        dialog.SetBarvaInfoTextu(QApplication::palette().color(QPalette::Button));
    } else {
        dialog.SetInfoText(QStringLiteral("Počet dosavadních odpovědí je ") + QString::number(odpovedi));
        dialog.SetBarvaInfoTextu(Qt::red);
    }
    dialog.SetRadioGroupTitle(QStringLiteral("Možnosti"));
    dialog.SetItems({QStringLiteral("Odesílateli|1"), QStringLiteral("Všem (odesílateli i příjemcům)|2")});
    dialog.SetSelectedItem(QStringLiteral("1"));
    dialog.SetPovinnyVyber(false);
    dialog.PozicujNadForm(QApplication::activeWindow());
    return dialog.Execute() ? dialog.SelectedItem() : QString();
}

// Both questions are asked before the request is touched, so going back in either leaves no
// half-filled request and opens no viewer.
bool TKActCinnostReMail::ExecuteCinnost()
{
    try {
        if (!FZadost)
            FZadost = std::make_unique<TKZadostOprohlizec>();
        NabidniUpresneniOdesilatele();
        const qint64 odesilatel = VolbaOdesilatele();
        if (odesilatel < 0)
            return false;
        const QString rozsah = VolbaRozsahu();
        if (rozsah.isEmpty())
            return false;
        NaplnZadostNovehoMailu(*FZadost, KodCinnosti(), AktObjekt()->Id());
        // Added only now, because NaplnZadostNovehoMailu clears the parameters.
        TParams* parametry = FZadost->DejParams();
        parametry->CreateParam(TFieldType::ftString, QStringLiteral("DruhPrijemce"), TParamType::ptInput)
            ->SetAsString(rozsah);
        // A 0 stands for the user's own name, and the parameter is then left out altogether.
        if (odesilatel > 0)
            parametry->CreateParam(TFieldType::ftLargeint, QStringLiteral("Odesilatel"), TParamType::ptInput)
                ->SetAsString(QString::number(odesilatel));
        // Read after the dialogs have closed, when the viewer can be the active window again.
        // Format 'P' is passed as "T", others unchanged, such as 'R' as "R". Without such a viewer
        // the parameter is missing.
        if (auto* prohlizec = qobject_cast<TFmViewMail*>(QApplication::activeWindow())) {
            const QChar format = prohlizec->DejFormatTextu();
            parametry->CreateParam(TFieldType::ftString, QStringLiteral("FormatOdpovedi"), TParamType::ptInput)
                ->SetAsString(format == u'P' ? QStringLiteral("T") : QString(format));
        }
        // An activity that names no viewer leaves the request's name empty; the data-box reply
        // names its own.
        if (const QString prohlizec = ProhlizecOdpovedi(); !prohlizec.isEmpty())
            FZadost->SetNazev(prohlizec);
        TGlobAkce::Current().OtevriProhlizec(*FZadost, nullptr);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
        return false;
    }
}

// ---- Přeposlat ------------------------------------------------------------------------

TKActCinnostFwMail::TKActCinnostFwMail(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("SEND_FW_MAIL"), QStringLiteral("Přeposlat"), 35,
                          QStringLiteral("Přeposlat zásilku"))
{
}

TKActCinnostFwMail::~TKActCinnostFwMail() = default;

// The activity's code, SEND_FW_MAIL, goes into the request as the kind of the new mail, which is
// how the viewer can tell a forward from a reply.
bool TKActCinnostFwMail::ExecuteCinnost()
{
    try {
        if (!FZadost)
            FZadost = std::make_unique<TKZadostOprohlizec>();
        NaplnZadostNovehoMailu(*FZadost, KodCinnosti(), AktObjekt()->Id());
        TGlobAkce::Current().OtevriProhlizec(*FZadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
    }
    return true;
}

// ---- Postoupit ------------------------------------------------------------------------

TKActCinnostPostoupitMail::TKActCinnostPostoupitMail(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("POSTOUPIT_MAIL"), QStringLiteral("Postoupit"), 35,
                          QStringLiteral("Postoupit zásilku dalšímu příjemci"))
{
}

TKActCinnostPostoupitMail::~TKActCinnostPostoupitMail() = default;

TFormDialogPostoupit& TKActCinnostPostoupitMail::Dialog()
{
    if (!FDialog)
        FDialog = std::make_unique<TFormDialogPostoupit>(QApplication::activeWindow());
    return *FDialog;
}

// Going back, or confirming without an addressee, changes nothing and still returns true.
bool TKActCinnostPostoupitMail::ExecuteCinnost()
{
    TFormDialogPostoupit& dialog = Dialog();
    if (!dialog.SpustProZasilku(AktObjekt()) || dialog.Adresati().Count() == 0)
        return true;
    try {
        const TPostoupeniZasilky postoupeni = dialog.DejPostoupeni();
        const TVysledekPostoupeni vysledek = PostupZasilku(Session(), postoupeni, dialog.Adresati());
        // The change is announced only when a link was to be removed and at least one addressee
        // was really served.
        if (!postoupeni.IdVazbySmazat.isEmpty() && !vysledek.Postoupeno.isEmpty())
            OhlasZmenuZasilky(Session(), AktObjekt()->KodTridy(), postoupeni.IdEmail);
        // Outside the condition above, so the user is told the outcome even when nobody was
        // served.
        TFormDialogPostoupit::OznamVysledek(vysledek, *AktObjekt());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, Rutina);
    }
    return true;
}
