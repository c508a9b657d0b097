// The mail viewer's sender and recipient: the read receipt, the marking of
// an unregistered sender or an unassigned recipient, the spam commands,
// naming a mail's sender more precisely and the removal of the mail's internet image.
#include "app/mail/FmeViewMail.h"

#include "app/mail/FrmDialogAdresati.h"
#include "app/mail/KDalsiCinnostiZasilky.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/mail/model/KOdesilatelZasilky.h"
#include "app/mail/model/KPotvrzeniPrecteni.h"
#include "app/mail/model/KSpamZasilky.h"
#include "app/mail/model/KUchovaniZasilky.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace {

// The sound scheme's "SystemNotification".
constexpr int ZvukOznameni = 7;

TKSQLConnection& SessionProhlizece()
{
    return TDbZakl::Current().WDbLumravia();
}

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

void TFmViewMail::VytvorAkceOdesilatele(QMenu* objekt)
{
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
    FItemSpamAdresa = akce(QStringLiteral("SP-adr"), "TBXItemSpamAdresa", &TFmViewMail::ActSpamAdresaExecute);
    FItemSpamDomena = akce(QStringLiteral("SP-dom"), "TBXItemSpamDomena", &TFmViewMail::ActSpamDomenaExecute);
    FActDeleteDataEmail = akce(QStringLiteral("Odstranit z těla zásilky přílohy"), "ActDeleteDataEmail",
                               &TFmViewMail::ActDeleteDataEmailExecute);
    connect(FActMailOdeslany, &QAction::triggered, this, &TFmViewMail::ActMailOdeslanyExecute);
    FSubMnSpam = new QMenu(QStringLiteral("Odstranit jako SPAM"), this);
    FSubMnSpam->setObjectName(QStringLiteral("SubMnSpam"));
    FSubMnSpam->addAction(FActSpamAdresa);
    FSubMnSpam->addAction(FActSpamDomena);
    if (objekt) {
        objekt->addSeparator();
        objekt->addAction(FActUpresniOdesilatele);
        objekt->addMenu(FSubMnSpam);
        objekt->addAction(FActDeleteDataEmail);
    }
    if (auto* lista = findChild<QToolBar*>(QStringLiteral("TBXToolbarObjekt"))) {
        lista->addAction(FItemSpamAdresa);
        lista->addAction(FItemSpamDomena);
    }
}

QString TFmViewMail::CistaAdresaOdesilatele() const
{
    QString poznamka;
    return SessionProhlizece().DejEladrCistou(u'E', SchrankaZTextu(Pole("ADR_ODES_EMAIL")), poznamka);
}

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
            prirazeny = !JePrijemceNeurceny(session, id);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastavBarvuOdKomu"));
        }
    }
    NastavPopisek(FLbOdesilatel, znamy ? QStringLiteral("Od:") : QStringLiteral("Od: (??)"), !znamy);
    NastavPopisek(FLbKomu, QStringLiteral("Komu:"), !prirazeny);

    const bool spam = zdroj == u'I' && !znamy;
    FSubMnSpam->menuAction()->setVisible(spam);
    bool povolit = false;
    if (spam) {
        try {
            const QString adresa = CistaAdresaOdesilatele();
            const QString domena = DomenaAdresy(adresa);
            povolit = !adresa.isEmpty() && !domena.isEmpty() && !JeEvidovanaAdresa(session, adresa)
                      && !JeZnamaDomena(session, domena.mid(1));
            FActSpamAdresa->setText(QStringLiteral("Za SPAM považuji vše z adresy %1").arg(adresa));
            FActSpamDomena->setText(QStringLiteral("Za SPAM považuji vše z domény %1").arg(domena));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastavBarvuOdKomu"));
        }
    }
    FActSpamAdresa->setEnabled(povolit);
    FActSpamDomena->setEnabled(povolit);
    FItemSpamAdresa->setEnabled(povolit);
    FItemSpamDomena->setEnabled(povolit);
    FItemSpamAdresa->setToolTip(FActSpamAdresa->text());
    FItemSpamDomena->setToolTip(FActSpamDomena->text());
    FSubMnSpam->setEnabled(povolit);
    FActUpresniOdesilatele->setEnabled(!znamy);
    const qint32 flags = FQueMail->Active() ? Flags() : 0;
    FActDeleteDataEmail->setVisible(FQueMail->Active() && !(flags & FlagPrilohyOdstraneny) && !JeKoncept()
                                    && !Pole("STRUKT_EMAIL").trimmed().isEmpty());
}

void TFmViewMail::PotvrzeniProPrijemce()
{
    const QString id = Pole("ID_OBJCT");
    TDbZakl& db = TDbZakl::Current();
    TKSQLConnection& session = SessionProhlizece();
    try {
        if (id.isEmpty() || !JePotvrzeniNaRade(session, id))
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
            dialog.SetItems({QStringLiteral("Odeslat jménem %1|DF").arg(vychozi),
                             QStringLiteral("Odeslat jménem %1|OS").arg(osobni), QStringLiteral("Neodesílat|NE")});
            dialog.SetSelectedItem(QStringLiteral("DF"));
            dialog.SetPovinnyVyber(true);
            if (dialog.Execute() && dialog.SelectedItem() != QLatin1String("NE"))
                odpovedniAdresa = dialog.SelectedItem() == QLatin1String("OS") ? osobni : vychozi;
        } else if (db.DotazAnoNe(text, id, nazev) == mrYes) {
            odpovedniAdresa = vychozi;
        }
        if (!odpovedniAdresa.isEmpty()) {
            const QString potvrzeni = TextPotvrzeni(odpovedniAdresa, QDateTime::currentDateTime());
            if (Zdroj() == u'K') {
                if (!AvizujPotvrzeni(session, id, potvrzeni))
                    db.ZpravaInfo(QStringLiteral("Zpětné avízo nebude vytvořeno - nepodařilo se určit ID subjektu "
                                                 "podle el.adresy ") + Pole("ADR_ODES_EMAIL"),
                                  id, nazev);
            } else {
                OdesliPotvrzeni(session, id, odpovedniAdresa, Pole("ADR_ODES_EMAIL"), PredmetPotvrzeni(nazev),
                                potvrzeni);
            }
        }
        OznacPotvrzeniVyrizene(session, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PotvrzeniProPrijemce"));
    }
}

void TFmViewMail::ActUpresniOdesilateleExecute()
{
    TKActCinnostUpresniOdes upresnit;
    upresnit.SetAktObjekt(GetAktObj());
    upresnit.ZmenaStavuObjektu(FQueMail);
    if (upresnit.ExecuteCinnost())
        NastavBarvuOdKomu();
}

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
            close();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

void TFmViewMail::ActSpamAdresaExecute()
{
    const QString adresa = CistaAdresaOdesilatele();
    OznacJakoSpam(QStringLiteral("OR"), adresa, QStringLiteral("Odmítnout, když Adresa odesílatele je ") + adresa,
                  QStringLiteral("ActSpamAdresaExecute"));
}

void TFmViewMail::ActSpamDomenaExecute()
{
    const QString domena = DomenaAdresy(CistaAdresaOdesilatele());
    OznacJakoSpam(QStringLiteral("OK"), domena, QStringLiteral("Odmítnout, když Adresa odesílatele končí ") + domena,
                  QStringLiteral("ActSpamDomenaExecute"));
}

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
    if (DejFormatTextu() == u'H')
        otazka += QStringLiteral(" a\r\n  při zobrazení ve formátu html nebudou vidět vložené obrázky");
    otazka += QStringLiteral(".\r\n\r\nSamotná zásilka se svým textovým obsahem a všemi propojeními v databázi\r\n"
                             "zůstane a touto operací nebude jinak dotčena.\r\n\r\nChcete tuto nevratnou operaci "
                             "provést?");
    if (db.DotazAnoNe(otazka, id, nazev) != mrYes)
        return;
    try {
        OdstranDataZasilky(SessionProhlizece(), id);
        FQueMail->Refresh();
        db.ZpravaInfo(QStringLiteral("OK, provedeno"), id, nazev);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDeleteDataEmailExecute"));
    }
}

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
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActMailOdeslanyExecute"));
    }
}

void TFmViewMail::BtnAdresatiClick(int druh)
{
    if (!FDialogAdresati)
        FDialogAdresati = std::make_unique<TFormDialogAdresati>(this, SessionProhlizece());
    FDialogAdresati->SetVychoziSeznam(druh);
    FDialogAdresati->SetTypyAdres(QStringLiteral("E"));
    FDialogAdresati->Execute(FQueMail->Adresati());
}

void TFmViewMail::ObnovExpiraci()
{
    FLblExpirace->setText(QStringLiteral("<???>"));
    FLblExpirace->setToolTip(QString());
    const QString id = Pole("ID_OBJCT");
    if (id.isEmpty() || !FQueMail->Active())
        return;
    try {
        const TUchovaniZasilky uchovani = NactiUchovani(SessionProhlizece(), id);
        const QString text = TextUchovani(uchovani, QDateTime::currentDateTime());
        if (uchovani.Fixovano) {
            FLblExpirace->setText(QStringLiteral("<a href=\"fixovano\">%1</a>").arg(text));
            FLblExpirace->setToolTip(QStringLiteral("Kliknutím zjistíte seznam objektů,\r\nkteré brání automatickému "
                                                    "smazání při nočním úklidu"));
        } else {
            FLblExpirace->setText(text.toHtmlEscaped());
            if (!uchovani.Drzitel.isEmpty())
                FLblExpirace->setToolTip(uchovani.Drzitel + QStringLiteral(" - zajišťuje nejdelší expiraci."));
        }
    } catch (std::exception&) {
        // The label is a hint only: it keeps what it showed so far.
    }
}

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
