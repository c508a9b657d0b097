// The contact viewer's web pages: the bottom panel of the detail with the
// register, own-page, insolvency and map lookups, the tab "Web" with the
// contact's page and its URL documents, the picture and the web shop tabs.
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/model/KDotazyKontaktu.h"

#include "app/contacts/FramEshopKontaktu.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBImage.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shows web pages that belong to the contact, in the bottom panel of the detail and on the tab
// "Web", and builds the picture and shop tabs. In the bottom panel a mode picked from the menu or
// by a double click goes to NastavDolniPanel, which has UrlProMod build the address and Naviguj
// load it. The tab "Web" fills a list with the contact's own address and those of its URL
// documents, and its buttons work with the selected item. Both viewers load pages through Naviguj,
// which lets only http and https addresses pass.
const char* const TextyRejstriku[] = {"Webová stránka ARESu", "Webová stránka obchodního rejstříku",
                                      "Webová stránka vlastní"};

// The value "URL" of section "InternetShortcut" of a shortcut file's text.
QString UrlZastupce(const QByteArray& obsah)
{
    // Lines ahead of the first section header belong to no section and are ignored.
    bool sekce = false;
    for (const QByteArray& surovy : obsah.split('\n')) {
        // The text is split at line feeds only, so the trim also removes the carriage return of
        // Windows line ends.
        const QString radek = QString::fromUtf8(surovy).trimmed();
        // Each header switches the section on or off, so a URL key in another section is not
        // taken. The value is everything after the first equals sign: "URL=a?b=c" gives "a?b=c".
        if (radek.startsWith(u'['))
            sekce = radek.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
        else if (sekce && radek.section(u'=', 0, 0).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0)
            return radek.section(u'=', 1).trimmed();
    }
    return {};
}

} // namespace

void TFmViewKontakt::VytvorDolniPanel(QGridLayout* rozvrh, int radek)
{
    FKLbPropojeni = new QLabel(TabShDetail());
    FKLbPropojeni->setObjectName(QStringLiteral("KLbPropojeni"));
    FKLbPropojeni->setContextMenuPolicy(Qt::CustomContextMenu);
    FKLbPropojeni->installEventFilter(this);
    rozvrh->addWidget(FKLbPropojeni, radek, 0, 1, 2);
    FPanelSouvisejiciKont = new QWidget(TabShDetail());
    FPanelSouvisejiciKont->setObjectName(QStringLiteral("PanelSouvisejiciKont"));
    // A layout created with a widget as its parent installs itself there, which is why the next
    // line can already reach it through layout().
    new QVBoxLayout(FPanelSouvisejiciKont);
    FPanelSouvisejiciKont->layout()->setContentsMargins(0, 0, 0, 0);
    // Hidden until a web mode has an address to show. The panel takes the row under the label and
    // all the spare height.
    FPanelSouvisejiciKont->hide();
    rozvrh->addWidget(FPanelSouvisejiciKont, radek + 1, 0, 1, 2);
    rozvrh->setRowStretch(radek + 1, 1);
    VytvorMenuDolnihoPanelu();
    // The map follows the address tab the user switches to.
    connect(FPgCtrAdresy, &QTabWidget::currentChanged, this, [this] {
        if (FModDolnihoPanelu != DpMapa)
            return;
        // The old map is cleared first, so it does not stay under the new address tab when no new
        // page gets loaded.
        if (FWebDolni)
            FWebDolni->clear();
        NastavDolniPanel(DpMapa);
    });
    connect(FKLbPropojeni, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& kde) { FItSubMnDolniPanel->popup(FKLbPropojeni->mapToGlobal(kde)); });
}

void TFmViewKontakt::VytvorMenuDolnihoPanelu()
{
    QMenu* zobrazeni = nullptr;
    // The menu is found by its visible text, ampersand included. If there is none, a separate menu
    // is made, which the label's context menu still opens.
    for (QAction* polozka : MainMenu()->actions())
        if (polozka->menu() && polozka->text() == QLatin1String("&Zobrazení"))
            zobrazeni = polozka->menu();
    FItSubMnDolniPanel = zobrazeni ? zobrazeni->addMenu(QStringLiteral("Obsah dolního panelu"))
                                   : new QMenu(QStringLiteral("Obsah dolního panelu"), this);
    FItSubMnDolniPanel->setObjectName(QStringLiteral("ItSubMnDolniPanel"));
    auto* mody = new QActionGroup(this);
    // Indexed by mode, so the order must follow the mode constants. The null belongs to
    // DpRejstrik, which is a submenu and never reads its text here.
    const char* const texty[] = {"Související kontakty", nullptr, "Webová stránka tohoto kontaktu",
                                 "Insolvenční rejstřík", "Poloha na mapě"};
    for (int mod = DpKontakty; mod <= DpMapa; ++mod) {
        if (mod == DpRejstrik) {
            FItMnRejstrik = FItSubMnDolniPanel->addMenu(QStringLiteral("Webová stránka"));
            // The submenu is represented by its menu action, so it can be checked in the same
            // exclusive group as the plain modes.
            FActDolni[mod] = FItMnRejstrik->menuAction();
            // A group of its own keeps the choice of register apart from the choice of mode, so
            // one of each can be checked together.
            auto* rejstriky = new QActionGroup(this);
            for (int r = 0; r < 3; ++r) {
                FActRejstrik[r] = FItMnRejstrik->addAction(QString::fromUtf8(TextyRejstriku[r]));
                FActRejstrik[r]->setCheckable(true);
                rejstriky->addAction(FActRejstrik[r]);
                connect(FActRejstrik[r], &QAction::triggered, this, [this, r] {
                    // The register is set first, because UrlProMod picks the template by
                    // FRejstrik.
                    SetRejstrik(KWebKontaktu::TRejstrik(r));
                    NastavDolniPanel(DpRejstrik);
                });
            }
        } else {
            FActDolni[mod] = FItSubMnDolniPanel->addAction(QString::fromUtf8(texty[mod]), this,
                                                           [this, mod] { NastavDolniPanel(mod); });
        }
        FActDolni[mod]->setCheckable(true);
        mody->addAction(FActDolni[mod]);
    }
    connect(FItSubMnDolniPanel, &QMenu::aboutToShow, this, [this] {
        // The mode can also change by a double click on the label, which does not touch the
        // actions, so the check mark is brought up to date on every opening.
        FActDolni[FModDolnihoPanelu]->setChecked(true);
        // A unit is no subject of the insolvency register.
        FActDolni[DpInsolvence]->setVisible(Druh() == DruhOsoba || Druh() == DruhOrganizace);
        FActRejstrik[KWebKontaktu::RejVlastni]->setVisible(!NastaveniWebu().VlastniSablona.trimmed().isEmpty());
    });
    // Possible only now that the actions and the submenu exist. The value holds until
    // NastaveniWebu loads the settings and sets their default.
    SetRejstrik(KWebKontaktu::RejObchodni);
}

const KWebKontaktu::TNastaveni& TFmViewKontakt::NastaveniWebu()
{
    // Read from the database on first use and kept afterwards. If the reading throws, nothing is
    // stored and the next call tries again.
    if (!FNastaveniWebu) {
        FNastaveniWebu = KWebKontaktu::TNastaveni::Nacti(TDbZakl::Current().WDbLumravia());
        SetRejstrik(FNastaveniWebu->VychoziRejstrik());
    }
    return *FNastaveniWebu;
}

void TFmViewKontakt::SetRejstrik(KWebKontaktu::TRejstrik rejstrik)
{
    FRejstrik = rejstrik;
    // Checking an action from code does not emit triggered, so this does not start a navigation
    // through the menu handler.
    FActRejstrik[rejstrik]->setChecked(true);
    FItMnRejstrik->setTitle(FActRejstrik[rejstrik]->text());
}

KWebKontaktu::THledani TFmViewKontakt::DejHledani() const
{
    KWebKontaktu::THledani hledani;
    // A person is searched by birth number and by the name now in the edits, an organization by
    // ICO and stored name, and any other kind by name alone.
    if (FDruh == DruhOsoba) {
        hledani.RodneCislo = KWebKontaktu::BezPrvniMezery(Hodnota("RODNE_CISLO_OSOBY"));
        hledani.Jmeno = (FEdPrijmeni->text() + u' ' + FEdJmeno->text()).trimmed();
    } else {
        if (FDruh == DruhOrganizace)
            hledani.Ico = KWebKontaktu::BezPrvniMezery(Hodnota("ICO_ORGAN"));
        hledani.Jmeno = Hodnota("NAZEV_OBJCT");
    }
    return hledani;
}

QString TFmViewKontakt::AdresaWebuKontaktu()
{
    const QString adresa = Hodnota("WWW_ADRESA_SUBJC");
    // The bare prefix is what the prompt below offers, so a stored value equal to it counts as no
    // address.
    if (!adresa.isEmpty() && adresa != QLatin1String("http://www."))
        return adresa;
    QString zadana = QStringLiteral("http://www.");
    if (!TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("WWW adresa"),
                                                QStringLiteral("Zadejte adresu stránek tohoto kontaktu: "), zadana))
        return {};
    // During an edit the address goes into the open record and is saved or dropped with it.
    // Otherwise it is written to the database directly.
    if (Edituje())
        NastavHodnotu("WWW_ADRESA_SUBJC", zadana);
    else
        TDbZakl::Current().WDbLumravia().ProvedSQL(
            KDotazyKontaktu::SqlZapisWebu(),
            {SQLArgText(QStringLiteral("Adresa"), zadana), SQLArgId(QStringLiteral("Id"), Hodnota("ID_OBJCT"))});
    return zadana;
}

QString TFmViewKontakt::UrlProMod(int mod)
{
    // Must come before FRejstrik is read below, since the first load of the settings replaces the
    // chosen register with the default one.
    const KWebKontaktu::TNastaveni& nastaveni = NastaveniWebu();
    const KWebKontaktu::THledani hledani = DejHledani();
    // Only a warning: the address is built even so. The contact's own page needs no search
    // attribute and is exempt.
    if (mod != DpWebSubjc && !hledani.PodleCehoHledat())
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není žádný atribut, podle kterého by se dalo hledat.\r\n"
                                                         "Výsledek zřejmě nebude příliš dobrý :-)"));
    switch (mod) {
    case DpRejstrik:
        return KWebKontaktu::UrlRejstriku(nastaveni.SablonaRejstriku(FRejstrik), hledani);
    case DpWebSubjc:
        return AdresaWebuKontaktu();
    case DpInsolvence:
        return KWebKontaktu::UrlInsolvence(nastaveni.SablonaInsolvence(), hledani);
    case DpMapa: {
        // The second address tab, index 1, uses the second address. Any other tab, index 2 for
        // example, falls back to the default one.
        const int blok = FPgCtrAdresy->currentIndex() == 1 ? 2 : 1;
        return KWebKontaktu::UrlMapy(nastaveni.SablonaMapy(), Hodnota(blok == 1 ? "DFLT_ULICE_SUBJC" : "ULICE_2_SUBJC"),
                                     Hodnota(blok == 1 ? "DFLT_MISTO_SUBJC" : "MISTO_2_SUBJC"));
    }
    default:
        return {};
    }
}

void TFmViewKontakt::Naviguj(TLumraHTMLEditor* web, const QString& url)
{
    // Strict parsing makes a malformed address invalid instead of letting Qt repair it, so the
    // check below sees what was really entered.
    const QUrl adresa(url.trimmed(), QUrl::StrictMode);
    if (!KWebKontaktu::JeWebovaStranka(adresa)) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Adresa \"%1\" není webová stránka (http nebo https), nelze ji zobrazit.").arg(url));
        return;
    }
    // Passed on percent-encoded, so spaces and accented letters from names or streets travel as
    // plain ASCII.
    web->Navigate(adresa.toString(QUrl::FullyEncoded));
}

void TFmViewKontakt::NastavDolniPanel(int mod)
{
    // Choosing the current mode again does nothing, except for the register and the map: there
    // another register or address tab can mean a different page in the same mode.
    if (mod != DpRejstrik && mod != DpMapa && mod == FModDolnihoPanelu)
        return;
    try {
        FModDolnihoPanelu = mod;
        if (mod == DpKontakty) {
            // The viewer is created on the first web page, so it may not exist yet.
            if (FWebDolni)
                FWebDolni->clear();
            FPanelSouvisejiciKont->hide();
            FUrlDolni.clear();
        } else if (const QString url = UrlProMod(mod); !url.isEmpty()) {
            // Created once and reused by all the web modes. An empty address never gets here, so a
            // cancelled address prompt creates no viewer.
            if (!FWebDolni) {
                FWebDolni = new TLumraHTMLEditor(FPanelSouvisejiciKont);
                FWebDolni->setObjectName(QStringLiteral("WebDolniPanel"));
                FWebDolni->setReadOnly(true);
                FWebDolni->setMinimumHeight(200);
                FPanelSouvisejiciKont->layout()->addWidget(FWebDolni);
            }
            FPanelSouvisejiciKont->show();
            FUrlDolni = url;
            Naviguj(FWebDolni, url);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavDolniPanel"));
    }
    // Stands after the try block, so the label names the current mode even when loading the page
    // threw.
    NastavPopiskuDolnihoPanelu();
}

void TFmViewKontakt::NastavPopiskuDolnihoPanelu()
{
    switch (FModDolnihoPanelu) {
    case DpRejstrik:
        // The text comes from the chosen action, so the label and the menu name the register
        // alike.
        FKLbPropojeni->setText(FActRejstrik[FRejstrik]->text());
        break;
    case DpWebSubjc:
        FKLbPropojeni->setText(QStringLiteral("Webová stránka tohoto kontaktu"));
        break;
    case DpInsolvence:
        FKLbPropojeni->setText(QStringLiteral("Insolvenční rejstřík"));
        break;
    case DpMapa:
        FKLbPropojeni->setText(QStringLiteral("Poloha na mapě"));
        break;
    default:
        // In the contacts mode the caption depends on the kind of contact shown.
        FKLbPropojeni->setText(FDruh == DruhOrganizace ? QStringLiteral("Související osoby")
                               : FDruh == DruhSeznam  ? QStringLiteral("Související uživatelé")
                                                      : QStringLiteral("Související kontakty"));
    }
}

void TFmViewKontakt::KLbPropojeniDblClick()
{
    // For an organization, double clicks go from contacts to the register, then to its own page
    // and back. Other kinds skip the register. From insolvency or the map a double click returns
    // to contacts.
    if (FModDolnihoPanelu == DpKontakty)
        NastavDolniPanel(FDruh == DruhOrganizace ? DpRejstrik : DpWebSubjc);
    else if (FModDolnihoPanelu == DpRejstrik)
        NastavDolniPanel(DpWebSubjc);
    else
        NastavDolniPanel(DpKontakty);
}

// ---- Tabs ------------------------------------------------------------------------

void TFmViewKontakt::VytvorZalozkyWebu()
{
    FWeb = std::make_unique<TKZalozkaProhlizece>(
        PgCtrViewObjct(), QStringLiteral("TabShWeb"), QStringLiteral("Web"),
        [this](QWidget* stranka) { return VytvorWebZalozky(stranka); },
        [this](const TKDatObjekt& kontakt) {
            // The list must be filled before BtnWebShowClick reads its selected item. The page is
            // loaded only when the contact's id differs from the last one, so coming back to the
            // same contact keeps the page being read.
            if (FSeznamWebuZastaraly)
                NaplnSeznamWebu();
            if (FIdWebuZalozky != kontakt.Id()) {
                FIdWebuZalozky = kontakt.Id();
                BtnWebShowClick();
            }
        },
        [this] { NaplnSeznamWebu(); });
    FObrazek = std::make_unique<TKZalozkaProhlizece>(
        PgCtrViewObjct(), QStringLiteral("TabShPrezentObrazek"), QStringLiteral("Obrázek"),
        [this](QWidget* stranka) -> QWidget* {
            auto* obrazek = new TKDBImage(stranka);
            obrazek->setObjectName(QStringLiteral("KDBImageSubjc"));
            obrazek->SetDataField(QStringLiteral("IMAGE_SUBJC"));
            obrazek->setAlignment(Qt::AlignCenter);
            return obrazek;
        },
        [this](const TKDatObjekt&) { static_cast<TKDBImage*>(FObrazek->Ramec())->SetDataSource(DsObjekt()); },
        [this] { static_cast<TKDBImage*>(FObrazek->Ramec())->NactiObrazek(); });
    FEshop = std::make_unique<TKZalozkaProhlizece>(
        PgCtrViewObjct(), QStringLiteral("TabShSuweb"), QStringLiteral("eShop"),
        [](QWidget* stranka) -> QWidget* {
            return new TFrameEshopKontaktu(stranka, TDbZakl::Current().WDbLumravia());
        },
        [this](const TKDatObjekt& kontakt) {
            // The shop frame gets the contact's id and class again each time this function is
            // called with a contact.
            static_cast<TFrameEshopKontaktu*>(FEshop->Ramec())->SetKontakt(kontakt.Id(), kontakt.KodTridy());
        },
        [this] { static_cast<TFrameEshopKontaktu*>(FEshop->Ramec())->Obnov(); });
}

QWidget* TFmViewKontakt::VytvorWebZalozky(QWidget* stranka)
{
    auto* ramec = new QWidget(stranka);
    auto* rozvrh = new QVBoxLayout(ramec);
    auto* radek = new QHBoxLayout;
    FKLoCoWeb = new QComboBox(ramec);
    FKLoCoWeb->setObjectName(QStringLiteral("KLoCoWeb"));
    radek->addWidget(FKLoCoWeb, 1);
    auto* ukazat = new QPushButton(QStringLiteral("Ukázat"), ramec);
    auto* odpojit = new QPushButton(QStringLiteral("Odpojit"), ramec);
    auto* venku = new QPushButton(QStringLiteral("Otevřít WebBrowser"), ramec);
    radek->addWidget(ukazat);
    radek->addWidget(odpojit);
    radek->addWidget(venku);
    rozvrh->addLayout(radek);
    FWebZalozky = new TLumraHTMLEditor(ramec);
    FWebZalozky->setObjectName(QStringLiteral("WebZalozky"));
    FWebZalozky->setReadOnly(true);
    rozvrh->addWidget(FWebZalozky, 1);
    connect(ukazat, &QPushButton::clicked, this, &TFmViewKontakt::BtnWebShowClick);
    connect(odpojit, &QPushButton::clicked, this, &TFmViewKontakt::BtnWebCloseClick);
    connect(venku, &QPushButton::clicked, this, &TFmViewKontakt::BtnExtViewerClick);
    // The activated signal comes only from the user's choice. Filling the list from code therefore
    // loads no page.
    connect(FKLoCoWeb, &QComboBox::activated, this, &TFmViewKontakt::BtnWebShowClick);
    return ramec;
}

void TFmViewKontakt::NaplnSeznamWebu()
{
    const QString id = Hodnota("ID_OBJCT");
    // The list does not exist until VytvorWebZalozky has run, and a contact without an id has no
    // documents to read.
    if (!FKLoCoWeb || id.isEmpty())
        return;
    FKLoCoWeb->clear();
    const QString vlastni = Hodnota("WWW_ADRESA_SUBJC");
    // The contact's own address comes first and is selected, even when it is empty. The selected
    // item then has no address and BtnWebShowClick loads nothing.
    FKLoCoWeb->addItem(vlastni, vlastni);
    FKLoCoWeb->setCurrentIndex(0);
    try {
        TKCteni cteni(&TDbZakl::Current().WDbLumravia(),
                      KDotazyKontaktu::SqlUrlDokumentu(),
                      {SQLArgId(QStringLiteral("Id"), id)});
        TDataSet& data = cteni.Data();
        // The second column is the visible text and the first the content of the shortcut file,
        // from which UrlZastupce takes the address. A file without one still gets an item, with
        // empty data.
        for (data.First(); !data.Eof(); data.Next())
            FKLoCoWeb->addItem(data.Fields()[1]->AsString(), UrlZastupce(data.Fields()[0]->AsBytes()));
        // Cleared only after all rows were read. If the query fails, the list stays marked as
        // stale and is filled again the next time the tab is shown.
        FSeznamWebuZastaraly = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShWebRefreshObsahu"));
    }
}

void TFmViewKontakt::BtnWebShowClick()
{
    // The address is in the item's data, because the visible text of a document is not its
    // address.
    const QString url = FKLoCoWeb ? FKLoCoWeb->currentData().toString() : QString();
    if (!url.isEmpty())
        Naviguj(FWebZalozky, url);
}

void TFmViewKontakt::BtnWebCloseClick()
{
    // Empties the page only; the list and its selection stay, so the page can be shown again.
    if (FWebZalozky)
        FWebZalozky->clear();
}

bool TFmViewKontakt::BtnExtViewerClick()
{
    const QString url = FKLoCoWeb ? FKLoCoWeb->currentData().toString() : QString();
    // With nothing selected or no address the result is false without a message. The warning below
    // is kept for an address that was refused.
    if (url.isEmpty())
        return false;
    if (KWebKontaktu::OtevriVProhlizeci(url))
        return true;
    TDbZakl::Current().ZpravaVarovani(
        QStringLiteral("Adresa \"%1\" není webová stránka (http nebo https), nelze ji otevřít.").arg(url));
    return false;
}
