/*
 * Implements four menu actions on the current mail: joining it to its sender's contact, returning
 * it to the drafts, raising its size limit and recording a payment reminder. Three of them work
 * out in ZmenaStavuObjektu whether they are enabled, preferring the open viewer's row and asking
 * the server otherwise. ExecuteCinnost then works from the current object's id and does not rely
 * on that earlier answer. The sender and draft actions hand exceptions to ZpracujVyjimku, so a
 * failure ends as a disabled action or a false result, and a change they carry out disables them.
 */
#include "app/mail/KDalsiCinnostiZasilky.h"

#include "app/mail/FmeViewMail.h"
#include "app/mail/FrmDialogOdesilatel.h"
#include "app/mail/FrmDialogOdesilatelVyber.h"
#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/mail/model/KStavZasilky.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

#include <QApplication>

namespace {

// These two names tell ZpracujVyjimku which routine failed.
const QString RutinaCinnosti = QStringLiteral("ExecuteCinnost");
const QString RutinaStavu = QStringLiteral("ZmenaStavuObjektu");

// Looked up in the current TDbZakl on each call, so no action stores a connection. The sender
// dialogs differ: they are handed it once, when they are created.
TKSQLConnection& SessionCinnosti()
{
    return TDbZakl::Current().WDbLumravia();
}

// An empty string means there is no current object. Callers test for it before using the id in a
// server call.
QString IdCinnosti(const TKActCinnost& cinnost)
{
    return cinnost.AktObjekt() ? cinnost.AktObjekt()->Id() : QString();
}

QString NazevCinnosti(const TKActCinnost& cinnost)
{
    return cinnost.AktObjekt() ? cinnost.AktObjekt()->Nazev() : QString();
}

} // namespace

// ---- Upřesnit odesílatele -------------------------------------------------------------

TKActCinnostUpresniOdes::TKActCinnostUpresniOdes(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("UPRESNIT_ODES_MAIL"), QStringLiteral("Upřesnit odesílatele"), 102,
                          QStringLiteral("Upřesnit odesílatele"))
{
    SetMenuProCinnost(mpcCinnosti);
}

// Defaulted here and not in the header because unique_ptr needs the complete dialog types to
// delete them, and the header only declares them forward.
TKActCinnostUpresniOdes::~TKActCinnostUpresniOdes() = default;

void TKActCinnostUpresniOdes::ZmenaStavuObjektu(TDataSet* dataSet)
{
    NactiStavZasilky(dataSet);
    // Starts as false so that an exception below leaves the action disabled: SetPovoleno runs
    // after the catch as well.
    bool povolit = false;
    try {
        if (TKWQueryMail* mail = QueMail(); mail && mail->Active()) {
            const QChar zdroj = mail->DejZdroj();
            const QChar pocet = mail->DejPocetAdresOdes();
            povolit = (zdroj == u'F' || zdroj == u'I') && pocet != u'1';
        } else if (const QString id = IdCinnosti(*this); !id.isEmpty()) {
            const TOdesilatelZasilky odesilatel = NactiOdesilateleZasilky(SessionCinnosti(), id);
            povolit = odesilatel.JePrijata() && odesilatel.PocetAdres != QLatin1String("1");
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaStavu);
    }
    SetPovoleno(povolit);
}

bool TKActCinnostUpresniOdes::ExecuteCinnost()
{
    const QString id = IdCinnosti(*this);
    if (id.isEmpty())
        return false;
    TDbZakl& db = TDbZakl::Current();
    TKSQLConnection& session = SessionCinnosti();
    try {
        // The sender is read again because the enabled state may come from an older row.
        const TOdesilatelZasilky odesilatel = NactiOdesilateleZasilky(session, id);
        const QChar typ = odesilatel.TypAdresy();
        const QString domena = db.GlobInfo().DomenaOrganizace;
        // Tested before the address count, so a mail from the own domain gets this message and a
        // true result even when its count is already 1.
        if (JeVlastniDomena(odesilatel.Adresa, domena)) {
            db.ZpravaInfo(QStringLiteral("Vlastní doménu @%1 není potřeba upřesňovat").arg(domena), id,
                          NazevCinnosti(*this));
            return true;
        }
        if (odesilatel.PocetAdres == QLatin1String("1")) {
            db.ZpravaInfo(QStringLiteral("Zásilka již má odesílatele upřesněného, nemá smysl tuto činnost provádět."), id,
                          NazevCinnosti(*this));
            return false;
        }
        const TDrzitelAdresy drzitel = NajdiDrziteleAdresy(session, odesilatel.Adresa, typ);
        // No holder leads to the assignment dialog, several to the choice dialog, and exactly one
        // is linked without asking. The three helpers catch nothing themselves; what they throw
        // ends in the handler below.
        switch (drzitel.Druh) {
        case TDrzitelAdresy::Nikdo:
            return PriradNeznamou(id, typ);
        case TDrzitelAdresy::Vice:
            return VyberZVice(id, typ, drzitel.Cista);
        case TDrzitelAdresy::Jeden:
            return PropojJedinou(id, drzitel.IdEladr, drzitel.Cista);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaCinnosti);
    }
    return false;
}

// The dialog is created on first use and kept for later runs, so the mail has to be set before
// each Execute. Cancelling returns false and leaves the action enabled. Unlike VyberZVice, no
// UpresniOdesilatele call follows an accepted dialog here.
bool TKActCinnostUpresniOdes::PriradNeznamou(const QString& idMailu, QChar typ)
{
    if (!FDialog) {
        FDialog = std::make_unique<TFormDialogOdesilatel>(QApplication::activeWindow(), SessionCinnosti());
        FDialog->SetTypyAdres(QString(typ));
    }
    FDialog->SetZasilka(idMailu);
    if (!FDialog->Execute())
        return false;
    SetPovoleno(false);
    return true;
}

bool TKActCinnostUpresniOdes::VyberZVice(const QString& idMailu, QChar typ, const QString& konsolidovana)
{
    if (!FVyber)
        FVyber = std::make_unique<TFormDialogOdesilatelVyber>(QApplication::activeWindow(), SessionCinnosti());
    FVyber->SetZasilka(idMailu);
    if (typ == u'F')
        FVyber->SetAdresa(konsolidovana);
    if (!FVyber->Execute())
        return false;
    // The link is written only after the dialog was accepted, from the id it reports; cancelling
    // has already returned above.
    UpresniOdesilatele(SessionCinnosti(), idMailu, FVyber->IdZvolene().toLongLong());
    SetPovoleno(false);
    return true;
}

bool TKActCinnostUpresniOdes::PropojJedinou(const QString& idMailu, qint64 idEladr, const QString& konsolidovana)
{
    TKSQLConnection& session = SessionCinnosti();
    UpresniOdesilatele(session, idMailu, idEladr);
    SetPovoleno(false);
    QString jmena;
    // Read after linking, so the list includes the contact just joined. Each name starts a new
    // line.
    for (const QString& jmeno : OdesilateleZasilky(session, idMailu))
        jmena += QStringLiteral("\r\n") + jmeno;
    QString poznamka;
    // The address is filled in before the names are appended, so a name containing something like
    // %1 is not taken for a placeholder.
    TDbZakl::Current().ZpravaInfo(QStringLiteral("V záznamech byl jednoznačně nalezen kontakt s adresou <%1>.\r\n\r\n"
                                                 "Zpráva byla propojena s:")
                                          .arg(session.DejEladrCistou(u'E', konsolidovana, poznamka))
                                      + jmena);
    return true;
}

// ---- Vrátit zásilku do konceptů --------------------------------------------------------

TKActCinnostReturnToKoncept::TKActCinnostReturnToKoncept(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("RETURN_TO_KONCEPT"), QStringLiteral("Vrátit zásilku do konceptů"), 139,
                          QStringLiteral("Vrátit zásilku do rozpracovaného stavu"))
{
    SetMenuProCinnost(mpcCinnosti);
}

// Ignores the name passed in and takes the title from the current object, the same source the
// success message uses.
QString TKActCinnostReturnToKoncept::NapovedaZasilky(const QString&) const
{
    return QStringLiteral("Vrátit zásilku \"%1\" do rozpracovaného stavu").arg(NazevCinnosti(*this));
}

void TKActCinnostReturnToKoncept::ZmenaStavuObjektu(TDataSet* dataSet)
{
    NactiStavZasilky(dataSet);
    const QString id = IdCinnosti(*this);
    bool povolit = false;
    try {
        if (!id.isEmpty()) {
            const int stav = StavZasilkyCinnosti(id);
            // States 1 to 99 enable the action; 0 and 100 both leave it disabled.
            povolit = stav > 0 && stav < 100;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaStavu);
    }
    SetPovoleno(povolit);
}

// The viewer's row just read holds the state; any other object, or a row
// being edited, asks the server. A state the sender changed meanwhile
// leaves the action enabled at worst: the server refuses a mail no longer
// in the queue.
int TKActCinnostReturnToKoncept::StavZasilkyCinnosti(const QString& id) const
{
    const TKWQueryMail* mail = QueMail();
    const bool radek = mail && mail->Active() && mail->State() == TDataSetState::dsBrowse;
    // Each pointer is null when the step before it failed: no browsed row, no ID_OBJCT field, a
    // row of another mail, or no STAV_EMAIL field. Any of these leads to the server query. The id
    // comparison keeps the state of a different row from being used for this object.
    const TField* idMailu = radek ? mail->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    const TField* stav = idMailu && idMailu->AsString() == id ? mail->FindField(QStringLiteral("STAV_EMAIL")) : nullptr;
    return stav ? stav->AsInteger() : StavZasilky(SessionCinnosti(), id);
}

bool TKActCinnostReturnToKoncept::ExecuteCinnost()
{
    const QString id = IdCinnosti(*this);
    if (id.isEmpty())
        return false;
    try {
        // If this throws, the disabling and the success message are skipped, the action stays
        // enabled and the result is false.
        VratDoKonceptu(SessionCinnosti(), id);
        SetPovoleno(false);
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Zásilka \"%1\" byla vrácena do rozpracovaného stavu").arg(NazevCinnosti(*this)), id,
            NazevCinnosti(*this));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaCinnosti);
    }
    return false;
}

// ---- the size limit --------------------------------------------------------------------

TKActCinnostSetLimitSend::TKActCinnostSetLimitSend(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("SET_LIMIT_SEND_KB"), QStringLiteral("Zvětšit limit velikosti zásilky"),
                          -1, QStringLiteral("Zvětšit limit velikosti zásilky"))
{
    SetAkceptovatPrava(true);
    SetMenuProCinnost(mpcCinnosti);
    SetDisplayModeToolBar(nbdmDefault);
}

QString TKActCinnostSetLimitSend::TextLimitu(qint64 kb, bool neomezeny)
{
    // Zero reads differently by the flag: TextLimitu(0, true) gives the unlimited text,
    // TextLimitu(0) gives "0kb".
    return neomezeny && kb == 0 ? QStringLiteral("neomezený limit") : QString::number(kb) + QStringLiteral("kb");
}

void TKActCinnostSetLimitSend::ZmenaStavuObjektu(TDataSet* dataSet)
{
    // On false the method leaves without calling SetPovoleno itself, unlike the two actions above,
    // which set their own answer regardless.
    if (!NactiStavZasilky(dataSet))
        return;
    if (TKWQueryMail* mail = QueMail(); mail && mail->Active()) {
        SetPovoleno(mail->JeKoncept());
        return;
    }
    const QString id = IdCinnosti(*this);
    SetPovoleno(!id.isEmpty() && JeZasilkaKoncept(SessionCinnosti(), id));
}

bool TKActCinnostSetLimitSend::ExecuteCinnost()
{
    const QString id = IdCinnosti(*this);
    if (id.isEmpty())
        return false;
    TDbZakl& db = TDbZakl::Current();
    const QString nazev = NazevCinnosti(*this);
    TKWQueryTrida query;
    query.SetConnection(&SessionCinnosti());
    query.SetKodTridy(QStringLiteral("OBKOEM"));
    query.SetIdObjektu(id);
    query.Open();
    const qint64 limitMailu = query.FieldByName(QStringLiteral("LIMIT_SEND_KB_EMAIL"))->AsLargeInt();
    const qint64 limitUzivatele = db.UserLumra().LimitEmailSend();
    // Zero on the mail means unlimited and must be handled before the comparison below. Otherwise
    // a user limit of 500 would count as larger than 0 and replace the unlimited setting.
    if (limitMailu == 0) {
        db.ZpravaInfo(QStringLiteral("Nelze zvětšit limit velikosti.\r\nZásilka již má nastaven neomezený limit"), id,
                      nazev);
        return false;
    }
    // A user limit of zero or less counts as unlimited and is stored as 0. With 500 on the mail, a
    // user limit of 2000 offers 2000, -1 offers 0, and 500 is refused because it is not larger.
    if (limitUzivatele <= 0 || limitUzivatele > limitMailu) {
        const qint64 novy = std::max<qint64>(limitUzivatele, 0);
        if (db.DotazAnoNe(QStringLiteral("Zvětšit limit velikosti zásilky z %1 na %2 ?")
                              .arg(TextLimitu(limitMailu), TextLimitu(novy, true)),
                          id, nazev)
            != mrYes)
            return false;
        // The new value goes through the query that supplied the old one. Declining the question
        // returns before Edit, so the row stays untouched.
        query.Edit();
        query.FieldByName(QStringLiteral("LIMIT_SEND_KB_EMAIL"))->SetAsLargeInt(novy);
        query.Post();
        return true;
    }
    db.ZpravaInfo(QStringLiteral("Nelze zvětšit limit velikosti.\r\nNemáte větší limit(%1), než je již zásilce "
                                 "přidělen(%2).")
                      .arg(TextLimitu(limitUzivatele), TextLimitu(limitMailu)),
                  id, nazev);
    return false;
}

// ---- Záznam upomínky plateb ------------------------------------------------------------

TKActCinnZaznamUpominkyMail::TKActCinnZaznamUpominkyMail(TComponent* owner)
    : TKActCinnostZasilky(owner, QStringLiteral("ZAZNAM_UPOM_MAIL"), QStringLiteral("Záznam upomínky plateb"), -1,
                          QStringLiteral("Záznam upomínky plateb"))
{
    SetMenuProCinnost(mpcCinnosti);
    SetDisplayModeToolBar(nbdmDefault);
}

bool TKActCinnZaznamUpominkyMail::ExecuteCinnost()
{
    // The service takes the object by reference, so the pointer has to be tested before it is
    // dereferenced.
    if (AktObjekt())
        TSluzbyObjektu::Current().ZaznamUpominky(*AktObjekt());
    return false;
}
