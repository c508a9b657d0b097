// The data-box viewer: a new message filled from its master and its open
// request (a reply with the two sides swapped, a forward, a re-send, the
// addresses handed over), and its first focus.
#include "app/mail/FmeViewMailDatZprava.h"

#include "app/mail/model/KOdeslaniZasilky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKDBEdit.h"

#include <QComboBox>

namespace {

TKSQLConnection& SessionDatZpravy()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

// The addressee waits in FCekajiciAdresati, created at the first call, and reaches the record's
// own list when InitNovyObjekt assigns the waiting list there. One added after that would stay
// waiting and not get into the message from here.
void TFmViewMailDatZprava::AddAdresat(const TAdresatZasilky& adresat)
{
    if (!FCekajiciAdresati)
        FCekajiciAdresati = std::make_unique<TSeznamAdresatu>(&SessionDatZpravy());
    FCekajiciAdresati->AddAdresa(adresat);
}

void TFmViewMailDatZprava::PridejAdresu(const QString& adresa, const QString& typ, bool lokalni,
                                        TDruhKopieZasilky druh)
{
    TAdresatZasilky adresat;
    adresat.NactiZAdresy(&SessionDatZpravy(), adresa.trimmed(), typ);
    // Set after the load, so the caller's values stand whatever NactiZAdresy put into these
    // fields.
    adresat.Local = lokalni;
    adresat.DruhKopie = druh;
    AddAdresat(adresat);
}

// The pieces go to the waiting list, not straight into the record. "a; ;b" gives two addressees:
// SkipEmptyParts drops an empty piece, but the blank one needs the trim test as well.
void TFmViewMailDatZprava::PridejAdresySeznamem(const QString& adresy, TDruhKopieZasilky druh)
{
    // A message goes to data boxes only: every address handed over is a box ID.
    for (const QString& kus : adresy.split(u';', Qt::SkipEmptyParts))
        if (!kus.trimmed().isEmpty())
            PridejAdresu(kus, QStringLiteral("D"), false, druh);
}

// Calls TFmView's version and passes over TFmViewMail's, which would read the same request
// parameters as e-mail addresses and could offer the support template. The order counts: sender
// and envelope are set up first, the request may then rewrite them, and the addressees are counted
// once both the request and the waiting list have been taken in.
void TFmViewMailDatZprava::InitNovyObjekt()
{
    TFmView::InitNovyObjekt();
    GetDatovaZprava();
    // The sender is one of the user's boxes; without any the message has
    // none and cannot be sent until the user gets one.
    const QString odesilatel = Pole("ADR_ODES_EMAIL");
    // A negative index means that the record's sender is not among the boxes offered. The first
    // box then replaces it, or an empty text when the combo has none, and the address row ID is
    // cleared so that it cannot point to a different address.
    if (FLoCoOdesilatel->findData(odesilatel) < 0) {
        NastavPole("ADR_ODES_EMAIL", FLoCoOdesilatel->count() > 0 ? FLoCoOdesilatel->itemData(0).toString() : QString());
        NastavPole("ID_ELADR_ODES_EMAIL", QString());
    }
    TKZadostOprohlizec* zadost = Zadost();
    if (zadost && zadost->MaParams()) {
        const TParams* parametry = zadost->DejParams();
        for (int i = 0; i < parametry->Count(); ++i) {
            const TParam* parametr = parametry->Items(i);
            if (parametr->IsNull())
                continue;
            const QString jmeno = parametr->Name();
            if (jmeno == QLatin1String("DruhInsAkce")) {
                const QString druh = parametr->AsString();
                if (druh == QLatin1String("ODPOVED_MAIL"))
                    PripravOdpoved();
                else if (druh == QLatin1String("SEND_FW_MAIL"))
                    PripravPreposlani();
                else if (druh == QLatin1String("ZNOVU_MAIL"))
                    PripravZnovu();
            } else if (jmeno.startsWith(QLatin1String("Adresa_Komu"))) {
                PridejAdresySeznamem(parametr->AsString(), k_dkOrig);
            }
        }
    }
    TSeznamAdresatu& adresati = FQueMail->Adresati();
    // Assigned as a whole after the loop, so it makes no difference whether an Adresa_Komu
    // parameter stands before or after DruhInsAkce.
    if (FCekajiciAdresati && FCekajiciAdresati->Count() > 0)
        adresati.Assign(*FCekajiciAdresati);
    // No addressee and two addressees are refused alike. The exception leaves before the sender is
    // refreshed and the focus set.
    if (adresati.Count() != 1)
        throw ExceptLumravia(QStringLiteral("Datová zpráva musí mít právě jednoho příjemce!"), {}, kve_Velka, nullptr,
                             QStringLiteral("TFmViewMailDatZprava.InsertExecute"));
    ObnovOdesilatele();
    FokusNaPrvniEdit();
}

void TFmViewMailDatZprava::FokusNaPrvniEdit()
{
    // isVisibleTo(this) also holds while the viewer itself is not on screen yet, where isVisible()
    // would be false and the subject would be passed over.
    if (FEditSubject->isEnabled() && FEditSubject->isVisibleTo(this))
        FEditSubject->setFocus();
    else
        TFmView::FokusNaPrvniEdit();
}

// The caller owns both objects. The message is handed a pointer to the query, so the query has to
// outlive it: both callers declare the query first, which makes it the last to be destroyed. The
// flags are read from the opened record, and a record without the data-box bit is refused before
// its envelope is loaded.
void TFmViewMailDatZprava::OtevriPuvodni(TKWQueryMail& puvodni, TKDBDatovaZprava& zprava, const QString& id,
                                         const QString& chyba, const QString& rutina, kve_Vaznost vaznost)
{
    puvodni.SetConnection(&SessionDatZpravy());
    puvodni.SetKodTridy(QStringLiteral("OBKOEM"));
    puvodni.SetIdObjektu(id);
    puvodni.Open();
    if (!TKWQueryMail::BitJeNastaven(puvodni.DejFlags(), TKWQueryMail::BitDatovaZprava))
        throw ExceptLumravia(chyba, {}, vaznost, nullptr, rutina);
    zprava.SetQueMail(&puvodni);
    zprava.NactiHlavickuZDatabaze();
}

void TFmViewMailDatZprava::PripravOdpoved()
{
    // Without the original's ID the new message stays as it was; PripravZnovu throws in the same
    // case.
    const QString idPuvodni = ParametrZadosti("IdOrigMail");
    if (idPuvodni.isEmpty())
        return;
    TKWQueryMail puvodni;
    TKDBDatovaZprava originalni(&SessionDatZpravy());
    OtevriPuvodni(puvodni, originalni, idPuvodni,
                  QStringLiteral("Nelze odpovídat Datovou zprávou na zásilku, která není sama Datová zpráva!"),
                  QStringLiteral("PripravOdpoved"), kve_Velka);
    const auto pole = [&puvodni](const char* jmeno) {
        const TField* f = puvodni.FindField(QLatin1String(jmeno));
        return f ? f->AsString() : QString();
    };
    NastavPole("NAZEV_OBJCT", pole("NAZEV_OBJCT"));
    // The reply's own side is the original's recipient.
    const isds::tdmDm& o = *originalni.dmDm;
    // The two sides are crossed: for an original from box A to box B the reply gets dbIDSender B
    // and dbIDRecipient A, and the RefNumber and Ident pairs cross in the same way.
    isds::tdmDm& dm = *GetDatovaZprava().dmDm;
    dm.dmSenderRefNumber = o.dmRecipientRefNumber;
    dm.dmSenderIdent = o.dmRecipientIdent;
    dm.dmRecipientRefNumber = o.dmSenderRefNumber;
    dm.dmRecipientIdent = o.dmSenderIdent;
    dm.dbIDRecipient = o.dbIDSender;
    dm.dbIDSender = o.dbIDRecipient;
    if (const QString seznam = ParametrZadosti("Odesilatel"); !seznam.isEmpty())
        NastavOdesilateleSeznamu(seznam);
    PridejOdesilatelePuvodni(puvodni);
    if (TField* vec = FQueMail->FindField(QStringLiteral("ID_VEC_KOMUN")))
        vec->SetAsString(pole("ID_VEC_KOMUN"));
    // The panel shows the swapped references, so the first save keeps them.
    NactiAtributyZpravy();
}

// Asks for the list's address of type "D". When there is none the sender stays; otherwise address
// and row ID change together, so that both name the same row.
void TFmViewMailDatZprava::NastavOdesilateleSeznamu(const QString& idSeznamu)
{
    const TAdresaOdesilatele odesilatel = VychoziAdresaSeznamu(SessionDatZpravy(), idSeznamu, QStringLiteral("D"));
    if (odesilatel.Id.isEmpty())
        return;
    NastavPole("ADR_ODES_EMAIL", odesilatel.Adresa);
    NastavPole("ID_ELADR_ODES_EMAIL", odesilatel.Id);
    ObnovOdesilatele();
}

void TFmViewMailDatZprava::PridejOdesilatelePuvodni(TKWQueryMail& puvodni)
{
    TKSQLConnection& session = SessionDatZpravy();
    // The ID "0" counts as no row, like an empty one. NactiElAdr is tried just for a usable ID,
    // and the plain address is the fallback when it fails.
    const TField* idPole = puvodni.FindField(QStringLiteral("ID_ELADR_ODES_EMAIL"));
    const QString id = idPole ? idPole->AsString() : QString();
    TAdresatZasilky adresat;
    // By the sender's address row, else the box ID the system holds, else the bare ID.
    if (id.isEmpty() || id == QLatin1String("0") || !adresat.NactiElAdr(&session, id))
        adresat.NactiZAdresy(&session, puvodni.FieldByName(QStringLiteral("ADR_ODES_EMAIL"))->AsString(),
                             QStringLiteral("D"));
    adresat.DruhKopie = k_dkOrig;
    FQueMail->Adresati().AddAdresa(adresat);
}

void TFmViewMailDatZprava::PripravZnovu()
{
    const QString text = ParametrZadosti("IdOrigMail");
    bool cislo = false;
    // An empty text and one like "12a" do not convert; "-5" converts but fails the second test.
    // Passing on the number, not the text, turns "0042" into "42".
    const qint64 id = text.toLongLong(&cislo);
    if (!cislo || id <= 0)
        throw ExceptLumravia(QStringLiteral("Nemohu zjistit ID e-mailu který se znovu odesílá!"), {}, kve_Stredni, nullptr,
                             QStringLiteral("PripravZnovu"));
    TKWQueryMail puvodni;
    TKDBDatovaZprava originalni(&SessionDatZpravy());
    OtevriPuvodni(puvodni, originalni, QString::number(id),
                  QStringLiteral("Prohlížeč datové zprávy nelze použít pro znovuodeslání zásilky která není Datovou "
                                 "zprávou!"),
                  QStringLiteral("PripravZnovu"), kve_Velka);
    TKDBDatovaZprava& zprava = GetDatovaZprava();
    // Emptied first, so that what is not copied below stays blank. The box IDs are not copied and
    // no addressee is added here: one has to come from elsewhere, such as an Adresa_Komu
    // parameter, or InitNovyObjekt refuses the message.
    zprava.Vynuluj();
    NastavPole("NAZEV_OBJCT", puvodni.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
    // The original's outgoing envelope, shown as this message's own.
    const isds::tdmDm& o = *originalni.dmDm;
    isds::tdmDm& dm = *zprava.dmDm;
    // Copied side to side, not crossed as in a reply: the sender of the original is the sender
    // again.
    dm.dmToHands = o.dmToHands;
    dm.dmSenderRefNumber = o.dmSenderRefNumber;
    dm.dmSenderIdent = o.dmSenderIdent;
    dm.dmRecipientRefNumber = o.dmRecipientRefNumber;
    dm.dmRecipientIdent = o.dmRecipientIdent;
    dm.dmLegalTitleLaw = o.dmLegalTitleLaw;
    dm.dmLegalTitleYear = o.dmLegalTitleYear;
    dm.dmLegalTitleSect = o.dmLegalTitleSect;
    dm.dmLegalTitlePar = o.dmLegalTitlePar;
    dm.dmLegalTitlePoint = o.dmLegalTitlePoint;
    dm.dmSenderOrgUnit = o.dmSenderOrgUnit;
    dm.dmRecipientOrgUnit = o.dmRecipientOrgUnit;
    dm.dmPublishOwnID = o.dmPublishOwnID;
    dm.dmPersonalDelivery = o.dmPersonalDelivery;
    // Without this the panel would keep its former values, and UlozAtributyZpravy would carry
    // those into the envelope.
    NactiAtributyZpravy();
}
