// The mail viewer's sender and recipient: the read receipt, the marking of
// an unregistered sender or an unassigned recipient, the spam commands,
// naming a mail's sender more precisely and the removal of the mail's internet image.
#include "app/mail/FmeViewMail.h"

#include "app/mail/FrmDialogAdresati.h"
#include "app/mail/KCinnostiZasilky.h"
#include "app/mail/KDBPrilohy.h"
#include "app/mail/KDalsiCinnostiZasilky.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/mail/model/KPotvrzeniPrecteni.h"
#include "app/mail/model/KSpamZasilky.h"
#include "app/mail/model/KUchovaniZasilky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>

namespace {

// The sound scheme's "SystemNotification".
constexpr int ZvukOznameni = 7;
// The user's folders of a mail: the Inbox notice, my sent, my received.
constexpr int RoleInboxu = 171;
constexpr int RoleOdeslanych = 4;
constexpr int RolePrijatych = 5;
// A contact made from a mail is linked with it by this role.
constexpr int RoleNovehoKontaktu = 106;

// Runs its handler on a double click of the widgets it watches.
class TDvojklik : public QObject {
public:
    // The owner becomes the Qt parent and deletes the filter along with itself, so callers keep no
    // pointer for cleanup. The handler is stored for that whole time, and whatever it captures has
    // to live as long as the filter.
    TDvojklik(QObject* vlastnik, std::function<void()> obsluha) : QObject(vlastnik), FObsluha(std::move(obsluha)) {}

protected:
    // Returning true swallows the double click, so the watched widget's own reaction, such as
    // selecting a word in an edit field, does not happen. Other events take the base path and
    // behave as usual.
    bool eventFilter(QObject* cil, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::MouseButtonDblClick) {
            FObsluha();
            return true;
        }
        return QObject::eventFilter(cil, udalost);
    }

private:
    std::function<void()> FObsluha;
};

// The connection is fetched from the current database module at the time of use. Callers here hold
// the reference just for the length of one method.
TKSQLConnection& SessionProhlizece()
{
    return TDbZakl::Current().WDbLumravia();
}

// Sets text, weight and colour for both states, so the same call also takes an earlier mark back.
// The plain colour comes from the application palette because the label's own palette may still
// hold the red of a previous call.
void NastavPopisek(QLabel* popisek, const QString& text, bool zvyraznit)
{
    popisek->setText(text);
    QFont pismo = popisek->font();
    pismo.setBold(zvyraznit);
    popisek->setFont(pismo);
    QPalette paleta = popisek->palette();
    paleta.setColor(QPalette::WindowText, zvyraznit ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    popisek->setPalette(paleta);
}

} // namespace

// Builds the commands once the viewer's own widgets exist: the labels, the sender's edit field and
// FActMailOdeslany are used without a null check. The menu argument may be null, and the submenus
// and toolbar are looked up by object name and skipped when not found. Until this has run,
// NastavBarvuOdKomu returns at once.
void TFmViewMail::VytvorAkceOdesilatele(QMenu* objekt)
{
    // Creates an action owned by the viewer and binds it to a member function. The member pointer
    // is captured by value, since the parameter is gone by the time the action is triggered.
    const auto akce = [this](const QString& text, const char* jmeno, void (TFmViewMail::*metoda)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(jmeno));
        connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
        return a;
    };
    FActUpresniOdesilatele = akce(QStringLiteral("Upřesnit odesílatele"), "ActUpresniOdesilatele",
                                  &TFmViewMail::ActUpresniOdesilateleExecute);
    FActSpamAdresa = akce(QStringLiteral("Za SPAM považuji vše z adresy"), "ActSpamAdresa",
                          &TFmViewMail::ActSpamAdresaExecute);
    FActSpamDomena = akce(QStringLiteral("Za SPAM považuji vše z domény"), "ActSpamDomena",
                          &TFmViewMail::ActSpamDomenaExecute);
    // The toolbar gets its own short-labelled actions with the same handlers as the menu commands.
    // Their state and tooltips are kept in step by NastavBarvuOdKomu, so a change to one pair
    // needs the other as well.
    FItemSpamAdresa = akce(QStringLiteral("SP-adr"), "TBXItemSpamAdresa", &TFmViewMail::ActSpamAdresaExecute);
    FItemSpamDomena = akce(QStringLiteral("SP-dom"), "TBXItemSpamDomena", &TFmViewMail::ActSpamDomenaExecute);
    FActDeleteDataEmail = akce(QStringLiteral("Odstranit z těla zásilky přílohy"), "ActDeleteDataEmail",
                               &TFmViewMail::ActDeleteDataEmailExecute);
    FActVyskytyAdrOdes = akce(QStringLiteral("Výskyty adresy odesílatele"), "ActVyskytyAdrOdes",
                              &TFmViewMail::ActVyskytyAdrOdesExecute);
    FActVyskytyAdrOdes->setToolTip(QStringLiteral("Dialog \"Výskyty adresy\" ukáže, kde všude je adresa odesílatele "
                                                  "použita"));
    FActDeleteFromInbox = akce(QStringLiteral("Odstranit z mého Inboxu"), "ActDeleteFromInbox",
                               &TFmViewMail::ActDeleteFromInboxExecute);
    FActDeleteFromMySend = akce(QStringLiteral("Odstranit z mých odeslaných zásilek"), "ActDeleteFromMySend",
                                &TFmViewMail::ActDeleteFromMySendExecute);
    FActDeleteFromMySend->setToolTip(QStringLiteral("Odstranit propojení do složky mých odeslaných zásilek"));
    FActDeleteFromMyReceive = akce(QStringLiteral("Odstranit z mých přijatých zásilek"), "ActDeleteFromMyReceive",
                                   &TFmViewMail::ActDeleteFromMyReceiveExecute);
    FActDeleteFromMyReceive->setToolTip(QStringLiteral("Odstranit propojení do složky mých přijatých zásilek"));
    // The folder commands start hidden, as their state depends on the mail shown.
    // SubMnOdstranitMailPopup works it out each time the submenu opens.
    for (QAction* a : {FActDeleteFromInbox, FActDeleteFromMySend, FActDeleteFromMyReceive})
        a->setVisible(false);
    connect(FActMailOdeslany, &QAction::triggered, this, &TFmViewMail::ActMailOdeslanyExecute);
    FSubMnSpam = new QMenu(QStringLiteral("Odstranit jako SPAM"), this);
    FSubMnSpam->setObjectName(QStringLiteral("SubMnSpam"));
    FSubMnSpam->addAction(FActSpamAdresa);
    FSubMnSpam->addAction(FActSpamDomena);
    // "Upřesnit odesílatele" is the menu's activity already; the action
    // serves the sender's own popup.
    if (objekt)
        objekt->addAction(FActVyskytyAdrOdes);
    if (auto* odstranit = findChild<QMenu*>(QStringLiteral("SubMnOdstranit"))) {
        // After the base's own handling of the submenu.
        connect(odstranit, &QMenu::aboutToShow, this, &TFmViewMail::SubMnOdstranitMailPopup);
        odstranit->addAction(FActDeleteFromInbox);
        odstranit->addSeparator();
        odstranit->addActions({FActDeleteFromMySend, FActDeleteFromMyReceive});
        odstranit->addSeparator();
        odstranit->addMenu(FSubMnSpam);
        odstranit->addAction(FActDeleteDataEmail);
    }
    if (auto* souvisi = findChild<QMenu*>(QStringLiteral("SubMnNovySouvisi"))) {
        Akce().KActQueInsZprava->setVisible(false);
        souvisi->addSeparator();
        // The class code is copied into the handler because the argument is a temporary string. On
        // a click it goes to KActQueInsKontaktExecute, which adds the link role.
        const auto novy = [this, souvisi](const QString& text, const QString& napoveda, const char* jmeno,
                                          const QString& kodTridy) {
            QAction* a = souvisi->addAction(text);
            a->setObjectName(QString::fromLatin1(jmeno));
            a->setToolTip(napoveda);
            connect(a, &QAction::triggered, this, [this, kodTridy] { KActQueInsKontaktExecute(kodTridy); });
        };
        novy(QStringLiteral("Nová osoba"), QStringLiteral("Zadat novou osobu s vazbou na aktuální zásilku"),
             "KActQueInsOsoba", QStringLiteral("OBSUOS"));
        novy(QStringLiteral("Nová organizace"), QStringLiteral("Zadat novou organizaci s vazbou na aktuální zásilku"),
             "KActQueInsOrgan", QStringLiteral("OBSUOR"));
    }
    FLbKomu->installEventFilter(new TDvojklik(this, [this] { UpresniPrijemceClick(); }));
    // One filter serves both the sender's label and the edit field, so a double click on either
    // runs UpresniOdesClick.
    auto* dvojklik = new TDvojklik(this, [this] { UpresniOdesClick(); });
    FLbOdesilatel->installEventFilter(dvojklik);
    FEditOdesilatel->installEventFilter(dvojklik);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. With ActionsContextMenu Qt builds the popup from the widget's actions, which also
    // replaces the edit field's standard context menu.
    for (QWidget* w : {static_cast<QWidget*>(FLbOdesilatel), static_cast<QWidget*>(FEditOdesilatel)}) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addActions({FActUpresniOdesilatele, FActVyskytyAdrOdes});
    }
    if (auto* lista = findChild<QToolBar*>(QStringLiteral("TBXToolbarObjekt"))) {
        lista->addAction(FItemSpamAdresa);
        lista->addAction(FItemSpamDomena);
    }
}

// Cuts the mailbox out of the sender's text and lets the connection normalise it as an address of
// type E. The note argument is required by the call, but its content is not read here. Both spam
// commands take their value from this result, so the question, the label and the stored rule use
// the same form.
QString TFmViewMail::CistaAdresaOdesilatele() const
{
    QString poznamka;
    return SessionProhlizece().DejEladrCistou(u'E', SchrankaZTextu(Pole("ADR_ODES_EMAIL")), poznamka);
}

// Recomputes the marks on both labels and, from the same result, the state of the spam commands,
// the sender command and the attachment removal. It has to run again after anything that may
// change the sender's registration, as the two sender commands do when their activity succeeds.
void TFmViewMail::NastavBarvuOdKomu()
{
    if (!FActSpamAdresa)
        return;
    const QChar zdroj = Zdroj();
    bool znamy = true;
    bool prirazeny = true;
    TKSQLConnection& session = SessionProhlizece();
    const QString id = Pole("ID_OBJCT");
    if (FQueMail->Active() && !id.isEmpty() && (zdroj == u'F' || zdroj == u'I')) {
        try {
            znamy = Pole("POC_ADR_ODES_EMAIL") == QLatin1String("1")
                    || JeVlastniDomena(Pole("ADR_ODES_EMAIL"),
                                       TDbZakl::Current().GlobInfo().DomenaOrganizace);
            // Without loaded labels the recipient counts as assigned, so a missing FStitky does
            // not raise a mark.
            prirazeny = !(FStitky && FStitky->PrijemceNeurceny);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastavBarvuOdKomu"));
        }
    }
    // The escaped question mark keeps the text from forming a trigraph, which a compiler with
    // trigraphs enabled would turn into a square bracket.
    NastavPopisek(FLbOdesilatel, znamy ? QStringLiteral("Od:") : QStringLiteral("Od: (?\?)"), !znamy);
    NastavPopisek(FLbKomu, QStringLiteral("Komu:"), !prirazeny);
    // Kept for UpresniPrijemceClick, which decides by it whether a double click hands the mail
    // over or opens a contact.
    FPrijemceUrcen = prirazeny;

    // A mail from source F can have its sender marked as unknown too, but it gets no spam
    // commands; those need source I.
    const bool spam = zdroj == u'I' && !znamy;
    FSubMnSpam->menuAction()->setVisible(spam);
    // Stays false when the check below is skipped or throws, so a failed query leaves the commands
    // disabled.
    bool povolit = false;
    if (spam) {
        try {
            const QString adresa = CistaAdresaOdesilatele();
            const QString domena = DomenaAdresy(adresa);
            // The empty checks come first, so the database is not asked about a missing address.
            // The query takes the domain without its first character, while the command text keeps
            // it: a domain returned as "@example.com" would be tested as "example.com".
            povolit = !adresa.isEmpty() && !domena.isEmpty() && JeOdesilatelNeznamy(session, adresa, domena.mid(1));
            FActSpamAdresa->setText(QStringLiteral("Za SPAM považuji vše z adresy %1").arg(adresa));
            FActSpamDomena->setText(QStringLiteral("Za SPAM považuji vše z domény %1").arg(domena));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastavBarvuOdKomu"));
        }
    }
    // Set outside the branch above, so that a move from a spam candidate to another mail also
    // switches the commands off.
    FActSpamAdresa->setEnabled(povolit);
    FActSpamDomena->setEnabled(povolit);
    FItemSpamAdresa->setEnabled(povolit);
    FItemSpamDomena->setEnabled(povolit);
    FItemSpamAdresa->setToolTip(FActSpamAdresa->text());
    FItemSpamDomena->setToolTip(FActSpamDomena->text());
    FSubMnSpam->setEnabled(povolit);
    FActUpresniOdesilatele->setEnabled(!znamy);
    const qint32 flags = FQueMail->Active() ? Flags() : 0;
    // The draft and flag conditions are the ones ActDeleteDataEmailExecute tests again before it
    // acts. The attachment frame must also report a structure, otherwise there is nothing to
    // offer.
    FActDeleteDataEmail->setVisible(FQueMail->Active() && !(flags & FlagPrilohyOdstraneny) && !JeKoncept()
                                    && FPrilohy->MaStrukturu());
}

// Asks the user whether to confirm reading, sends the answer along the route of the mail's source
// and then marks the request as settled. It does nothing unless FStitky says that a confirmation
// is due.
void TFmViewMail::PotvrzeniProPrijemce()
{
    const QString id = Pole("ID_OBJCT");
    TDbZakl& db = TDbZakl::Current();
    TKSQLConnection& session = SessionProhlizece();
    try {
        if (id.isEmpty() || !FStitky || !FStitky->PotvrzeniNaRade)
            return;
        const QString nazev = Pole("NAZEV_OBJCT");
        const QString text = QStringLiteral("Odesílatel zásilky žádá potvrzení o přečtení jeho zásilky. Chtete "
                                            "potvrzení odeslat?");
        TKUserLumra& uzivatel = db.UserLumra();
        const QString vychozi = uzivatel.DejVychoziAdresu();
        const QString osobni = uzivatel.DejOdesilaciAdresu();
        QString odpovedniAdresa;
        if (vychozi.compare(osobni, Qt::CaseInsensitive) != 0) {
            TKRadioButtonDialog dialog(nullptr);
            dialog.PozicujNadForm(this);
            dialog.SetTitle(QStringLiteral("Potvrdit přečtení"));
            dialog.SetInfoText(text);
            // The part after the bar is the key that SelectedItem returns. DF, OS and NE must
            // therefore match the comparisons below, while the visible text may change freely.
            dialog.SetItems({QStringLiteral("Odeslat jménem %1|DF").arg(vychozi),
                             QStringLiteral("Odeslat jménem %1|OS").arg(osobni), QStringLiteral("Neodesílat|NE")});
            dialog.SetSelectedItem(QStringLiteral("DF"));
            dialog.SetPovinnyVyber(true);
            // A cancelled dialog and the choice NE both leave the reply address empty, and an
            // empty address means that nothing is sent.
            if (dialog.Execute() && dialog.SelectedItem() != QLatin1String("NE"))
                odpovedniAdresa = dialog.SelectedItem() == QLatin1String("OS") ? osobni : vychozi;
        } else if (db.DotazAnoNe(text, id, nazev) == mrYes) {
            odpovedniAdresa = vychozi;
        }
        if (!odpovedniAdresa.isEmpty()) {
            const QString potvrzeni = TextPotvrzeni(odpovedniAdresa, QDateTime::currentDateTime());
            // For source K the confirmation becomes a notice to the sender's subject, which can
            // fail when the address leads to no subject; the user is then told. Other sources get
            // a mail to the sender's address.
            if (Zdroj() == u'K') {
                if (!AvizujPotvrzeni(session, id, potvrzeni))
                    db.ZpravaInfo(QStringLiteral("Zpětné avízo nebude vytvořeno - nepodařilo se určit ID subjektu "
                                                 "podle el.adresy ") + Pole("ADR_ODES_EMAIL"),
                                  id, nazev);
            } else {
                OdesliPotvrzeni(session, id, odpovedniAdresa, Pole("ADR_ODES_EMAIL"), PredmetPotvrzeni(nazev),
                                potvrzeni);
            }
            ZaznamenejPrecteni(session, id);
        }
        // Runs after a refusal as well as after sending, since a refusal settles the request too.
        // An exception while sending skips it, so the request is not marked as settled.
        OznacPotvrzeniVyrizene(session, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PotvrzeniProPrijemce"));
    }
}

// The base decides first, so a refused close brings no offer. The answer to the offer does not
// hold the window open: the result is true either way.
bool TFmViewMail::CloseQuery()
{
    if (!TFmView::CloseQuery())
        return false;
    NabidniUpresneniOdesilatele();
    return true;
}

// For closing after the mail was deleted or taken out of the folder it was opened from. The flag
// has to be cleared before close(), because the close query reads it.
void TFmViewMail::ZavriBezNabidky()
{
    FNabidnoutUpresneni = false;
    close();
}

void TFmViewMail::NabidniUpresneniOdesilatele()
{
    const bool nabidnout = FNabidnoutUpresneni;
    // Off while the offer runs, so that a close meanwhile does not ask again.
    FNabidnoutUpresneni = false;
    // Restores the value found on entry on every way out, including the early returns and an
    // exception. After ZavriBezNabidky that value is false, so the offer stays off.
    const auto naKonci = qScopeGuard([this, nabidnout] { FNabidnoutUpresneni = nabidnout; });
    const QString id = FQueMail->Active() ? Pole("ID_OBJCT") : QString();
    // The conditions that need no query are tested first. The organisation's own domain is not
    // considered here, unlike in NastavBarvuOdKomu; the registration count alone decides.
    if (!nabidnout || id.isEmpty() || Zdroj() != u'I' || Pole("POC_ADR_ODES_EMAIL") == QLatin1String("1"))
        return;
    try {
        // Limits the offer to the first opening of the mail, so a user who declined is not asked
        // at each later close.
        if (!JePrvniOtevreniZasilky(SessionProhlizece(), id))
            return;
        TKRadioButtonDialog dialog(nullptr);
        dialog.PozicujNadForm(this);
        dialog.SetTitle(QStringLiteral("Upřesnění odesílatele"));
        dialog.SetInfoText(QStringLiteral("Adresa odesílatele není v Lumravii registrována.\r\n"
                                          "Je doporučeno provést upřesnění odesílatele."));
        dialog.SetItems({QStringLiteral("Provést upřesnění|U"),
                         QStringLiteral("Neprovádět - zásilka zůstane nepropojena|N")});
        dialog.SetSelectedItem(QStringLiteral("U"));
        if (dialog.Execute() && dialog.SelectedItem() == QLatin1String("U"))
            UpresniOdesClick();
    } catch (std::exception& e) {
        // The error is handled here, so a failed query or dialog does not stop the viewer from
        // closing.
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormCloseQuery"));
    }
}

// The activity needs its object and the state of the mail before it is executed. The labels are
// recomputed when it reports success, because the sender may be known from then on.
void TFmViewMail::ActUpresniOdesilateleExecute()
{
    TKActCinnostUpresniOdes upresnit;
    upresnit.SetAktObjekt(GetAktObj());
    upresnit.ZmenaStavuObjektu(FQueMail);
    if (upresnit.ExecuteCinnost())
        NastavBarvuOdKomu();
}

void TFmViewMail::UpresniOdesClick()
{
    const QChar zdroj = Zdroj();
    const QString id = Pole("ID_OBJCT");
    if (id.isEmpty() || (zdroj != u'F' && zdroj != u'I'))
        return;
    try {
        if (Pole("POC_ADR_ODES_EMAIL") != QLatin1String("1")) {
            // The activity is found by its code, and if there is none the double click does
            // nothing. The return below stands outside this block, so an unregistered sender does
            // not reach the search for contacts in any case.
            if (TKActCinnostZasilky* upresnit = CinnostZasilky(QStringLiteral("UPRESNIT_ODES_MAIL"))) {
                upresnit->SetAktObjekt(GetAktObj());
                upresnit->ZmenaStavuObjektu(FQueMail);
                if (upresnit->ExecuteCinnost())
                    NastavBarvuOdKomu();
            }
            return;
        }
        TKSQLConnection& session = SessionProhlizece();
        const TKontaktyOdesilatele kontakty = KontaktyOdesilatele(session, id);
        // With one contact found, that one is opened without asking: an empty person and an
        // organisation "A" give "A". Both empty leads to the warning, and both filled to the
        // choice below.
        QString kontakt = kontakty.Osoba.isEmpty() ? kontakty.Organizace : kontakty.Osoba;
        if (kontakt.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Kontakt s elektronickou adresou <%1> nebyl nalezen.")
                                                  .arg(CistaAdresaOdesilatele()),
                                              id, Pole("NAZEV_OBJCT"));
            return;
        }
        if (!kontakty.Osoba.isEmpty() && !kontakty.Organizace.isEmpty()) {
            // Builds an entry as name, class in brackets, a bar and the id. As the dialog returns
            // the part after the bar, the selected item can be passed straight on as the id of the
            // object to open.
            const auto polozka = [&session](const QString& idKontaktu) {
                return session.DejNazevObjektu(idKontaktu) + QStringLiteral(" (")
                       + session.DejNazevTridy(session.DejTriduObjektu(idKontaktu), 1) + QStringLiteral(")|")
                       + idKontaktu;
            };
            TKRadioButtonDialog dialog(nullptr);
            dialog.PozicujNadForm(this);
            dialog.SetTitle(QStringLiteral("Volba kontaktu pro zobrazení"));
            dialog.SetItems(QStringList{polozka(kontakty.Osoba), polozka(kontakty.Organizace)});
            dialog.SetSelectedItem(kontakty.Osoba);
            dialog.SetPovinnyVyber(true);
            if (!dialog.Execute())
                return;
            kontakt = dialog.SelectedItem();
        }
        TGlobAkce::Current().OtevriProhlizecId(kontakt, nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UpresniOdesClick"));
    }
}

void TFmViewMail::ActVyskytyAdrOdesExecute()
{
    const QString idEladr = Pole("ID_ELADR_ODES_EMAIL");
    // The dialog works with the id of the recorded address, not with its text, so a sender without
    // such an id ends with a message.
    if (idEladr.isEmpty()) {
        TDbZakl::Current().UserLumra().MsgError(
            QStringLiteral("Adresa odesílatele není řádně zaznamenaná v TELADR, dialog nelze otevřít"), Pole("ID_OBJCT"),
            0, kve_0, Pole("NAZEV_OBJCT"));
        return;
    }
    // The window service is a hook that may be unset; then the command does nothing.
    if (TOknaSluzeb::Current().VyskytElAdr)
        TOknaSluzeb::Current().VyskytElAdr(this, idEladr);
}

// Hands an undelivered mail to a recipient, or, when the recipient is already set, opens the
// contact of the single outside addressee. The activity is given its object and state first,
// because the rights are then asked of it.
void TFmViewMail::UpresniPrijemceClick()
{
    TKActCinnostZasilky* predat = CinnostZasilky(QStringLiteral("POSTOUPIT_MAIL"));
    if (!predat)
        return;
    try {
        predat->SetAktObjekt(GetAktObj());
        predat->ZmenaStavuObjektu(FQueMail);
        // The right is tested before the recipient's state, so a user without it gets this message
        // and reaches neither the handover nor the contact.
        if (!predat->GetEnabledPrava()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Nemáte právo určit příjemce nedoručitelného mailu."),
                                          Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
            return;
        }
        if (predat->Povoleno() && !FPrijemceUrcen) {
            predat->ExecuteCinnost();
            return;
        }
        // The anonymous holders of unassigned addresses are nobody to open.
        const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
        const TSeznamAdresatu& adresati = FQueMail->Adresati();
        QString kontakt;
        int venku = 0;
        // Counts addressees who are not local and stops at the second, since a contact is opened
        // for exactly one. A local addressee and one outside open the outside one; two outside
        // open nothing.
        for (int i = 0; i < adresati.Count() && venku < 2; ++i) {
            const TAdresatZasilky& a = adresati.Item(i);
            if (a.Local)
                continue;
            ++venku;
            // The organisation takes precedence over the person. If the organisation is missing or
            // anonymous, the person is used, and an anonymous person gives an empty contact, so
            // nothing opens.
            kontakt = !a.IdOrganizace.isEmpty() && a.IdOrganizace != glob.IdNoNameOrgan ? a.IdOrganizace
                      : a.IdOsoby != glob.IdNoNameOsoba                                   ? a.IdOsoby
                                                                                          : QString();
        }
        if (venku == 1 && !kontakt.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(kontakt, this, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UpresniPrijemceClick"));
    }
}

// Sets up the folder commands for the mail shown just before the submenu appears. It asks the
// database about each folder, so the state is fresh at every opening.
void TFmViewMail::SubMnOdstranitMailPopup()
{
    // The mail's own folder commands take the user's folder links.
    const TKVazba* vazba = GetVazba();
    // A viewer opened without a link gets role 0, which matches none of the folder roles and
    // leaves the general unlink command as it was.
    const int role = vazba ? vazba->IdTypu() : 0;
    if (role == RoleInboxu || role == RoleOdeslanych || role == RolePrijatych)
        Akce().ActDeletePropojeni->setVisible(false);
    const QString id = Pole("ID_OBJCT");
    const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
    const std::pair<QAction*, int> prikazy[] = {
        {FActDeleteFromInbox, RoleInboxu}, {FActDeleteFromMySend, RoleOdeslanych}, {FActDeleteFromMyReceive, RolePrijatych}};
    for (const auto& [akce, r] : prikazy) {
        // Declared inside the loop so that one folder's answer does not carry over to the next.
        // The try block is inside as well, so an error in one query still lets the remaining
        // commands be set.
        TSlozkaUzivatele slozka;
        try {
            if (!id.isEmpty())
                slozka = SlozkaZasilkyUzivatele(SessionProhlizece(), id, uzivatel, r);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SubMnOdstranitPopup"));
        }
        // Ma decides whether the command is shown and Plati whether it can be used. A sent folder
        // link that exists but has expired is therefore visible and greyed out.
        akce->setVisible(slozka.Ma);
        // The Inbox notice is deleted outright; a folder's link may have expired already.
        akce->setEnabled(r == RoleInboxu ? slozka.Ma : slozka.Plati);
    }
}

// Removes the mail from one of the user's folders and reports its own failures. The callers
// refresh the list and close the viewer on a true result, so false must mean that nothing further
// should follow.
bool TFmViewMail::OdeberZeSlozky(int role, QAction* akce)
{
    const QString id = Pole("ID_OBJCT");
    try {
        if (!OdeberZeSlozkyUzivatele(SessionProhlizece(), id, TDbZakl::Current().UserLumra().IdUzivatele(), role)) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nepodařilo se zjistit propojení - nelze jej odstranit"), id,
                                              Pole("NAZEV_OBJCT"));
            return false;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OdeberZeSlozky"));
        return false;
    }
    // Prevents a second removal from the same command; the next opening of the submenu sets the
    // state again.
    akce->setEnabled(false);
    return true;
}

namespace {

// Accepts a missing source, a source without a dataset and a closed dataset, and leaves all of
// them alone. The refresh lets the list the viewer came from show the change.
void ObnovSeznamProhlizece(TDataSource* seznam)
{
    if (TDataSet* data = seznam ? seznam->DataSet() : nullptr; data && data->Active())
        data->Refresh();
}

} // namespace

void TFmViewMail::ActDeleteFromInboxExecute()
{
    if (!OdeberZeSlozky(RoleInboxu, FActDeleteFromInbox))
        return;
    ObnovSeznamProhlizece(GetSeznam());
    // The viewer closes if it was opened through the Inbox link that has just been removed. Opened
    // from elsewhere, it stays on the mail.
    if (GetVazba() && GetVazba()->IdTypu() == RoleInboxu)
        ZavriBezNabidky();
}

void TFmViewMail::ActDeleteFromMySendExecute()
{
    if (!OdeberZeSlozky(RoleOdeslanych, FActDeleteFromMySend))
        return;
    ObnovSeznamProhlizece(GetSeznam());
    if (GetVazba() && GetVazba()->IdTypu() == RoleOdeslanych)
        ZavriBezNabidky();
}

// Also takes the mail out of the Inbox if that command was visible and enabled when the submenu
// was last set up. The result of this second removal is not tested: the list is refreshed and the
// viewer closed on the strength of the first.
void TFmViewMail::ActDeleteFromMyReceiveExecute()
{
    if (!OdeberZeSlozky(RolePrijatych, FActDeleteFromMyReceive))
        return;
    // A received mail leaves the Inbox with its folder.
    if (FActDeleteFromInbox->isEnabled() && FActDeleteFromInbox->isVisible())
        OdeberZeSlozky(RoleInboxu, FActDeleteFromInbox);
    ObnovSeznamProhlizece(GetSeznam());
    const int role = GetVazba() ? GetVazba()->IdTypu() : 0;
    // Either role counts here, since the mail may have been opened from the Inbox as well as from
    // the received folder.
    if (role == RolePrijatych || role == RoleInboxu)
        ZavriBezNabidky();
}

void TFmViewMail::KActQueInsKontaktExecute(const QString& kodTridy)
{
    NovySouvisejici(kodTridy, RoleNovehoKontaktu);
}

// Shared by both spam commands: asks, stores the rule and deletes the mail. The kind says how the
// value is to be matched, the question is the readable form of the same condition, and the routine
// name goes into the error report.
void TFmViewMail::OznacJakoSpam(const QString& druh, const QString& hodnota, const QString& otazka,
                                const QString& rutina)
{
    TDbZakl& db = TDbZakl::Current();
    const QString id = Pole("ID_OBJCT");
    const QString nazev = Pole("NAZEV_OBJCT");
    try {
        if (db.DotazAnoNe(QStringLiteral("Opravdu založit antispamovou podmínku?\r\n\r\n\"%1\"").arg(otazka), id, nazev)
            != mrYes)
            return;
        TKSQLConnection& session = SessionProhlizece();
        // The rule comes before the deletion, so a refused rule leaves the mail untouched. Once
        // accepted, it stays in place even if the deletion then reports false; in that case the
        // viewer remains open.
        const int vysledek = ZalozAntispamovouPodminku(session, druh, hodnota);
        if (!JePodminkaPrijata(vysledek)) {
            // Without the rule the mail stays: the user may try again or delete it by hand.
            db.ZpravaVarovani(QStringLiteral("Založení antispamové podmínky selhalo.\r\nAdresu nebo doménu "
                                             "registrovaného kontaktu či vlastní firmy nelze označit za SPAM. "
                                             "Zásilka nebyla smazána."),
                              id, nazev);
            return;
        }
        PrehrajZvukUdalosti(ZvukOznameni);
        if (SmazJakoSpam(session, id))
            ZavriBezNabidky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

// The kind OR goes with the question that the sender's address equals the value, while
// ActSpamDomenaExecute uses OK for an address that ends with it. Kind and wording have to be
// changed together.
void TFmViewMail::ActSpamAdresaExecute()
{
    const QString adresa = CistaAdresaOdesilatele();
    OznacJakoSpam(QStringLiteral("OR"), adresa, QStringLiteral("Odmítnout, když Adresa odesílatele je ") + adresa,
                  QStringLiteral("ActSpamAdresaExecute"));
}

// The domain is passed exactly as DomenaAdresy returns it, including the first character that
// NastavBarvuOdKomu cuts off for its query.
void TFmViewMail::ActSpamDomenaExecute()
{
    const QString domena = DomenaAdresy(CistaAdresaOdesilatele());
    OznacJakoSpam(QStringLiteral("OK"), domena, QStringLiteral("Odmítnout, když Adresa odesílatele končí ") + domena,
                  QStringLiteral("ActSpamDomenaExecute"));
}

// Tests the draft state and the flag again, although the command is hidden in both cases, and
// explains each refusal. The removal cannot be undone, so it runs after an explicit yes.
void TFmViewMail::ActDeleteDataEmailExecute()
{
    TDbZakl& db = TDbZakl::Current();
    const QString id = Pole("ID_OBJCT");
    const QString nazev = Pole("NAZEV_OBJCT");
    if (JeKoncept()) {
        db.UserLumra().MsgError(QStringLiteral("U konceptu nelze tuto volbu použít.\r\nPokud chcete dát pokyn k odstranění po "
                                      "odeslání,\r\nudělejte to v kartě \"Možnosti\"."),
                                id, 0, kve_0, nazev);
        return;
    }
    if (Flags() & FlagPrilohyOdstraneny) {
        db.UserLumra().MsgError(QStringLiteral("U tohoto mailu již byly přílohy odstraněny dříve - nic se nyní neprovede."),
                                id, 0, kve_0, nazev);
        return;
    }
    QString otazka = QStringLiteral("Použití této volby odstraní z databáze \"internetový obraz\" zásilky.\r\n- výhodou "
                                    "je úspora objemu databáze\r\n- nevýhoda je v tom, že přílohy nadále nebudou k "
                                    "dispozici");
    // The first part of the question ends without a full stop so that this clause on embedded
    // images can follow it for html mails. The next part begins with the full stop for both cases.
    if (DejFormatTextu() == u'H')
        otazka += QStringLiteral(" a\r\n  při zobrazení ve formátu html nebudou vidět vložené obrázky");
    otazka += QStringLiteral(".\r\n\r\nSamotná zásilka se svým textovým obsahem a všemi propojeními v databázi\r\n"
                             "zůstane a touto operací nebude jinak dotčena.\r\n\r\nChcete tuto nevratnou operaci "
                             "provést?");
    if (db.DotazAnoNe(otazka, id, nazev) != mrYes)
        return;
    try {
        OdstranDataZasilky(SessionProhlizece(), id);
        // The mail is read again before the success message, so the viewer already works with the
        // new state while the user reads it.
        FQueMail->Refresh();
        db.ZpravaInfo(QStringLiteral("OK, provedeno"), id, nazev);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDeleteDataEmailExecute"));
    }
}

// Declares the mail as sent without sending it, after a confirmation. The commands are then
// recomputed explicitly, as the refresh alone does not do it.
void TFmViewMail::ActMailOdeslanyExecute()
{
    TDbZakl& db = TDbZakl::Current();
    const QString id = Pole("ID_OBJCT");
    const QString nazev = Pole("NAZEV_OBJCT");
    try {
        if (db.DotazAnoNe(QStringLiteral("Opravdu sdělit Lumravii, že tato zásilka je již odeslaná?\r\nZásilka se "
                                         "nebude znovu odesílat, bude za odeslanou pouze prohlášena."),
                          id, nazev)
            != mrYes)
            return;
        ProhlasZaOdeslanou(SessionProhlizece(), id);
        db.ZpravaInfo(QStringLiteral("Zásilka byla nastavena jako odeslaná"), id, nazev);
        FQueMail->Refresh();
        // A refresh in browse state leaves the commands as they were: out of
        // the queue, the mail no longer offers the declaration.
        RefrEnabEdit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActMailOdeslanyExecute"));
    }
}

void TFmViewMail::BtnAdresatiClick(int druh)
{
    try {
        // The dialog is created on first use and kept, so the list to start with and the address
        // types are set again before each run. It works on the addressee list of the open mail,
        // not on a separate one.
        if (!FDialogAdresati)
            FDialogAdresati = std::make_unique<TFormDialogAdresati>(this, SessionProhlizece());
        FDialogAdresati->SetVychoziSeznam(druh);
        FDialogAdresati->SetTypyAdres(QStringLiteral("E"));
        FDialogAdresati->Execute(FQueMail->Adresati());
        // After the main addressees the subject is what the user writes next.
        if (druh == k_dkOrig && FEditSubject->isVisible() && FEditSubject->isEnabled())
            FEditSubject->setFocus();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnAdresatiClick"));
    }
    // The body's controls are set again by the format, also after a failed dialog.
    ObnovZobrazeniTela();
}

// Shows how long the mail will be kept. The placeholder and the empty tooltip are set first, so
// that an empty id, a closed query or missing labels do not leave the previous mail's text behind.
void TFmViewMail::ObnovExpiraci()
{
    FLblExpirace->setText(QStringLiteral("<?\?\?>"));
    FLblExpirace->setToolTip(QString());
    if (Pole("ID_OBJCT").isEmpty() || !FQueMail->Active() || !FStitky)
        return;
    const TUchovaniZasilky& uchovani = FStitky->Uchovani;
    const QString text = TextUchovani(uchovani, QDateTime::currentDateTime());
    // A mail held by its links gets a clickable text, for which KLblExpiraceClick can list the
    // holders. Otherwise the text is plain, and the tooltip names the holder with the longest
    // expiry if there is one.
    if (uchovani.Fixovano) {
        FLblExpirace->setText(QStringLiteral("<a href=\"fixovano\">%1</a>").arg(text));
        FLblExpirace->setToolTip(QStringLiteral("Kliknutím zjistíte seznam objektů,\r\nkteré brání automatickému "
                                                "smazání při nočním úklidu"));
    } else {
        // Escaped because a label may treat text that looks like markup as html.
        FLblExpirace->setText(text.toHtmlEscaped());
        if (!uchovani.Drzitel.isEmpty())
            FLblExpirace->setToolTip(uchovani.Drzitel + QStringLiteral(" - zajišťuje nejdelší expiraci."));
    }
}

// The list of holders is read at the moment of the click. If nothing holds the mail any more, no
// message appears.
void TFmViewMail::KLblExpiraceClick()
{
    try {
        const QStringList objekty = ObjektyUchovani(SessionProhlizece(), Pole("ID_OBJCT"));
        if (objekty.isEmpty())
            return;
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Přehled objektů, které svým propojením brání automatickému "
                                                     "odstranění\r\ntéto zásilky při nočním úklidu\r\n")
                                          + QStringLiteral("\r\n") + objekty.join(QStringLiteral("\r\n")),
                                      Pole("ID_OBJCT"), Pole("NAZEV_OBJCT"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KLblExpiraceClick"));
    }
}

// Switches to the tab of related objects and narrows its list to one class and the given type of
// link. Without the tab nothing happens, and without a frame the tab is shown as it is.
void TFmViewMail::ZobrazSouvisejici(int typVazby)
{
    if (!TabShSouvisi())
        return;
    PgCtrViewObjct()->setCurrentWidget(TabShSouvisi());
    if (IFrameSouvisi* ramec = FrameSouvisi()) {
        ramec->RefreshSeznam();
        ramec->VyberTridu(QStringLiteral("OBSUOSUZ"));
        ramec->SetTypVazby(typVazby);
        ramec->SetNalehavost(QStringLiteral("3"));
        // The second refresh applies the class, link type and level set since the first one;
        // without it the list would still show the earlier selection.
        ramec->RefreshSeznam();
    }
}
