#pragma once

#include "app/contacts/KWebKontaktu.h"
#include "app/contacts/KZavislostiAdresy.h"
#include "app/viewers/base/FmeView.h"
#include "nonvisual/mail/TAdresatZasilky.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>
#include <optional>

class QAction;
class QActionGroup;
class QColor;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TKBaseZadostOprohlizec;
class TKDBEdit;
class TKDBImage;
class TLumraHTMLEditor;
class TKDBEditPSC;
class TKWQueryKontakt;
class TKWQuerySpojeSubjc;
class TFormStatyMista;
class TKZalozkaProhlizece;
class TKZalozkyAgend;
class TField;

// The viewer of one contact: a person, a system user, an organisation or
// an organisational unit (and, with the unit's header, a group of users or
// a distribution list). The class code of the shown contact chooses the
// header of the "Detail" tab and which tabs show; the tab carries the two
// postal addresses, kept consistent with the registers of states, regions,
// districts and postcodes while they are typed, and the contact's
// connections (two e-mails, phone, mobile, fax, on-line) with their
// secrecy marks. A new contact is checked for duplicates before it is
// saved; a changed one asks since when its identifying data hold.
// FmeViewKontaktAdresy.cpp holds the addresses, FmeViewKontaktUlozeni.cpp
// the checks and the saving, FmeViewKontaktSpoje.cpp the connections.
class TFmViewKontakt : public TFmView {
    Q_OBJECT
public:
    // The kinds by class code.
    enum TDruh { DruhOsoba = 0, DruhOrganizace = 1, DruhJednotka = 2, DruhSkupina = 3, DruhSeznam = 4 };

    explicit TFmViewKontakt(QWidget* owner);
    ~TFmViewKontakt() override;

    // Registers the viewer for persons, users, organisations and units.
    static void Registruj();
    // The kind of a class code; -1 for a code that is no contact's.
    static int DruhTridy(const QString& kodTridy);
    // The columns of one address block (1 the first, 2 the second).
    struct TBlokAdresy;
    static const TBlokAdresy& Blok(int blok);
    static TKSloupceAdresy SloupceBloku(int blok);

    int Druh() const { return FDruh; }
    TKWQueryKontakt* QueKontakt() const { return FQueKontakt; }
    // The header box shown for the kind (person, organisation or unit).
    QGroupBox* Hlavicka() const { return FHlavicka; }
    // Null until their kind was first shown.
    QGroupBox* GbOsoba() const { return FGbOsoba; }
    QGroupBox* GbOrganizace() const { return FGbOrganizace; }
    QGroupBox* GbJednotka() const { return FGbJednotka; }
    QTabWidget* PgCtrAdresy() const { return FPgCtrAdresy; }
    QAction* ActZamena() const { return FActZamena; }
    QAction* ActZobrazPostAdr() const { return FActZobrazPostAdr; }
    QAction* ActZobrazElAdresy() const { return FActZobrazElAdresy; }
    QPushButton* BtnDfltPostAdr() const { return FBtnDfltPostAdr; }
    QPushButton* BtnDalsiAdresy() const { return FBtnDalsiAdresy; }
    QPushButton* BtnOrgJednotky() const { return FBtnOrgJednotky; }
    TKWQuerySpojeSubjc* QueSpoje() const { return FQueSpoje; }
    // The tab "Administrace" (a user's rights), shown to administrators of
    // users and groups.
    QWidget* TabShAdministrace() const { return FTabShAdministrace; }
    QWidget* TabShDalsi() const { return FTabShDalsi; }
    // The lazily made tabs: the recapitulation and a user's rights.
    TKZalozkaProhlizece* Rekapitulace() const { return FRekapitulace.get(); }
    TKZalozkaProhlizece* Finance() const { return FFinance.get(); }
    TKZalozkaProhlizece* Administrace() const { return FAdministrace.get(); }
    // The tabs the agendas registered for contacts ("OBSU"), in that
    // order: accounting's bank accounts (TabShBanUcty), "Bližší určení"
    // (TabShBlizUrcOrg) and payment calendar (TabShPlatKal), the products'
    // "Produkty" (KTabShProdukty).
    const std::vector<std::unique_ptr<TKZalozkaProhlizece>>& ZalozkyAgend() const;
    // The registered tab of the name; null for none.
    TKZalozkaProhlizece* ZalozkaAgendy(const QString& jmeno) const;
    // The recapitulation's order items: the first agenda tab that shows
    // them ("Produkty"), opened on them; nothing without such a tab.
    void UkazPolozkyObjednavek();

    void SetAktObj(const TKDatObjekt* objekt) override;
    void NactiDataPoZmeneObjektu() override;
    void UlozFormProperty() override;
    void RefrEnabEdit() override;
    bool LzeZalozitObjekt(QString& duvod) override;
    void PredvyplnNovyObjekt() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    // A contact is its own actor: its balance is that of its documents,
    // which its save does not write.
    bool UlozeniMeniSaldo() const override { return false; }
    // Only the connections' write changes the contact's addresses.
    bool UlozeniMeniSchranku() const override { return FSpojeZapsany; }

    // Addresses (FmeViewKontaktAdresy.cpp).
    // Block 1 or 2: its tab caption as the kind names it.
    void NastavNazvyAdres();
    // Exchanges the two addresses of the contact being edited; the
    // relations' choices of them follow when the contact is saved.
    void ZamenAdresy();
    // The region (and district) of the block holds in its registers; an
    // unknown one opens the picker and answers false.
    bool ValidujKraj(int blok);
    bool ValidujOkres(int blok);
    // The picker of states, regions, districts and places bound to the
    // block's columns, at the level; true when the user chose.
    bool OtevriStatyMista(int blok, int uroven);
    // The effective default postal address in blue, its tab current.
    void ZvyrazniVychoziAdresu();
    void ActZobrazPostAdrExecute();
    // The relations' address choices are swapped by the save.
    bool ZamenitVazbyPriUlozeni() const { return FZamenaVazeb; }

    // Connections (FmeViewKontaktSpoje.cpp).
    void RefreshSpoju(bool vynutit, bool prekreslit = true);
    // The kinds' counts and the default e-mail of the contact.
    void NactiPoctySpoju(bool otevreno, bool sPocty, const QString& kontakt);
    void ObnovSpoje();
    // The label of a connection ("E-mail" ...) by its column; null for none.
    QLabel* PopisekSpoje(const char* sloupec) const;
    QLabel* ZnackaUtajeni(const char* sloupec) const;
    // Secrecy of the address in the column (a double click on its mark):
    // the contact goes into its edit, the level steps to the code list's
    // next, after the last its first.
    void ZamenUtajeni(const char* sloupecAdresy);
    // The secrecy menu of the mark, its level ticked; null unless the
    // connections row is being edited.
    QMenu* PripravPopMnUtajeni(const char* sloupecAdresy);
    // The item "Vnitřní mailová adresa" of the e-mail edit whose address
    // column is given, ticked by its flag, enabled for an internal user's
    // address; triggering it inverts the flag, saved at once outside the
    // contact's edit, else with the contact.
    QAction* AkceMistniAdresy(const char* sloupecAdresy);
    // The id of the contact's default e-mail address as last drawn.
    QString IdVychozihoEmailu() const { return FIdVychoziEmail; }
    // The default e-mail address, "<neexistuje>" without one, empty for a
    // contact not saved yet.
    QString DejVychoziEmail() const;
    // The addressee of a new mail from the viewer: the e-mail or fax the
    // user stands on, else the contact's default e-mail; none without an
    // address.
    std::optional<TAdresatZasilky> DejAdresata() const;
    // The VAT numbers of the organisation ("··" of the DIČ edit), modal; the
    // contact takes the default number afterwards.
    void DialogDic();
    // The check of the organisation's VAT number, not while it is edited.
    void OverDic();
    std::optional<TAdresatZasilky> DejAdresataMailu() const override;
    // The item "Výchozí elektronická adresa" of the e-mail edit whose id
    // column is given, set up for it; triggering it fixes that address as
    // the default or, when it is the default, cancels the fixing.
    QAction* AkceVychozihoEmailu(const char* sloupecId);
    // The electronic addresses dialog of the contact for the kinds' letters,
    // the address of the id column (none for null) selected; the panel is
    // read again after it. Refused for a contact not saved yet and while the
    // contact is edited.
    void ZobrazDialogElAdres(const QString& typy, const char* sloupecId);
    // The occurrences of the address of the id column, when it has one.
    void ZobrazVyskytElAdr(const char* sloupecId);

    // Web pages (FmeViewKontaktWeb.cpp). The bottom panel of the detail
    // shows nothing more (0) or a web page: a register (1), the contact's
    // own page (2), the insolvency register (3), the map of the shown
    // address (4).
    enum TModDolnihoPanelu { DpKontakty = 0, DpRejstrik = 1, DpWebSubjc = 2, DpInsolvence = 3, DpMapa = 4 };
    void NastavDolniPanel(int mod);
    void NastavPopiskuDolnihoPanelu();
    void KLbPropojeniDblClick();
    int ModDolnihoPanelu() const { return FModDolnihoPanelu; }
    KWebKontaktu::TRejstrik Rejstrik() const { return FRejstrik; }
    void SetRejstrik(KWebKontaktu::TRejstrik rejstrik);
    QLabel* KLbPropojeni() const { return FKLbPropojeni; }
    QMenu* ItSubMnDolniPanel() const { return FItSubMnDolniPanel; }
    // The panel's browser; null before the first page.
    TLumraHTMLEditor* WebDolni() const { return FWebDolni; }
    // The address the panel was last sent to.
    QString UrlDolnihoPanelu() const { return FUrlDolni; }
    // IČO, birth number and name of the shown record.
    KWebKontaktu::THledani DejHledani() const;
    // The tabs "Web" (the contact's page and its linked URL documents),
    // "Obrázek" and "eShop".
    TKZalozkaProhlizece* Web() const { return FWeb.get(); }
    TKZalozkaProhlizece* Obrazek() const { return FObrazek.get(); }
    TKZalozkaProhlizece* Eshop() const { return FEshop.get(); }
    QComboBox* KLoCoWeb() const { return FKLoCoWeb; }
    TLumraHTMLEditor* WebZalozky() const { return FWebZalozky; }
    void NaplnSeznamWebu();
    void BtnWebShowClick();

    // Payment reminders (FmeViewKontaktUpominka.cpp): "Nová platební
    // upomínka" of the "Nový související" menu, shown with the purchase
    // data, enabled for overdue receivables when reminders are not blocked.
    QAction* ActNovaUpominka() const { return FActNovaUpominka; }
    void ObnovNovouUpominku();
    void ActNovaUpominkaExecute();
    void BtnWebCloseClick();
    bool BtnExtViewerClick();

    // The template issued invoices are sent to the contact by
    // (FmeViewKontaktSablona.cpp): the label of "Další ..." names it and
    // its class, "<šablona neurčena>" without one; a click chooses a mail
    // template (when the contact has an e-mail address) or an
    // outgoing-letter template and stores it with the contact at once.
    QLabel* KLblSablOdesFaktVyd() const { return FKLblSablOdesFaktVyd; }
    const QString& SablonaOdesFakt() const;
    // zRadku: the row was read just now, so a contact without a template
    // of its own that is no unit has none, unasked.
    void NactiSablonuOdesFakt(bool zRadku = true);
    bool KLblSablOdesFaktVydClick();

protected:
    // Another object resets all the viewer shows: a closed one is kept.
    bool LzePonechat() const override { return true; }
    // So are the connections: the next opening reads them by a new cursor.
    bool PonechatQueryOtevrenou() const override { return true; }
    // The opening's row is read without the contact's address facts: they
    // come with the first load's data-box question.
    QString SqlChybejicihoFaktu() const override;
    void PrevezmiFakt(int odpoved) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    void VytvorDolniPanel(QGridLayout* rozvrh, int radek);
    void VytvorMenuDolnihoPanelu();
    void VytvorZalozkyWebu();
    void VytvorNovouUpominku();
    void VytvorSablonuOdesFakt();
    void NastavSablonuOdesFakt(const QString& text, bool odkaz);
    QWidget* VytvorWebZalozky(QWidget* stranka);
    const KWebKontaktu::TNastaveni& NastaveniWebu();
    QString UrlProMod(int mod);
    QString AdresaWebuKontaktu();
    void Naviguj(TLumraHTMLEditor* web, const QString& url);
    QGroupBox* VytvorHlavickuOsoby();
    QGroupBox* VytvorHlavickuOrganizace();
    // The class-level check of a request: a new system user is made by the
    // user-administration activity before any window, then shown.
    static bool ZpracujZadostKontaktu(TKBaseZadostOprohlizec& zadost);
    static bool VytvorUzivatele(TKBaseZadostOprohlizec& zadost);
    // The DIČ edit with its dialog button and the check button.
    QWidget* PanelDic(QWidget* rodic);
    QGroupBox* VytvorHlavickuJednotky();
    QWidget* VytvorAdresy();
    // The edits of an address block on its page (the second's when its
    // tab is first shown).
    void VytvorBlokAdresy(int blok);
    // The block of the default postal address (1 or 2).
    int VychoziBlokAdresy() const;
    // The default address's edits blue, the other's in the window's colour.
    void ObarviBlokAdresy(int blok);
    // The edit's text in the colour.
    static void ObarviText(QWidget* edit, const QColor& barva);
    QGroupBox* VytvorSpoje();
    void VytvorZalozky();
    TKDBEdit* Edit(QWidget* rodic, const char* sloupec, const QString& jmeno);
    // The kind's header, made (hidden) on the first asking.
    QGroupBox* HlavickaDruhu(int druh);
    void ZobrazHlavicku(QGroupBox* box);
    void NastavViditelnostZalozek();
    // The shown lazily made tab follows the contact.
    void ObnovZalozky();
    void NastavDruh(const QString& kodTridy);
    bool Edituje() const;
    QString Hodnota(const char* sloupec) const;
    void NastavHodnotu(const char* sloupec, const QString& hodnota);
    bool JeSystemovyKontakt() const;

    // Addresses.
    void DsObjektDataChange(TField* field);
    void PscZmena(int blok, const QString& text);
    void StatOpusten(int blok);
    void PscOpustena(int blok);
    void BtnDfltPostAdrClick();

    // Saving.
    bool KontrolaSpoju();
    bool UrciCasZmeny();
    bool KontrolaDuplicity();
    bool KontrolaOrganizace(bool dukladne);
    bool KontrolaOsoby(bool dukladne);
    void UkazShodu(const QString& nalez, const QString& kodTridy, const QString& slova);
    void NormalizujTituly();
    void SlozNazevOsoby();
    bool ZmenilyIdentifikacniUdaje() const;

    // Connections.
    void OtevriSpoje();
    void NastavZnackuUtajeni(QLabel* znacka, const QString& uroven, bool viditelna);
    void ZmenVychoziEmail(const char* sloupecId);
    bool EditujeSpoje() const;
    bool JeInterniUzivatel() const;
    void ZmenMistniAdresu(const char* sloupecAdresy);
    void NastavUrovenUtajeni(const char* sloupecAdresy, const QString& uroven);
    bool ZnackaUtajeniUdalost(QObject* znacka, QEvent* event);
    bool DialogElAdresUdalost(QObject* watched, QEvent* event);

    // The connections panel's widgets of one line.
    struct TPrvkySpoje {
        QLabel* Popisek;
        TKDBEdit* Edit;
        QLabel* Znacka;
    };
    // Those of the line of the address column; null for none.
    const TPrvkySpoje* PrvkySpoje(const char* sloupec) const;

    TKWQueryKontakt* FQueKontakt = nullptr;
    TKWQuerySpojeSubjc* FQueSpoje = nullptr;
    // In the order of the panel's lines.
    std::vector<TPrvkySpoje> FPrvkySpoju;
    std::unique_ptr<TDataSource> FDsSpoje;
    QString FIdVychoziEmail;
    QAction* FActVychoziEmail = nullptr;
    QAction* FActMistni = nullptr;
    const char* FSloupecMistni = "ADRESA1_ELADR";
    // The secrecy menu and the mark's column that opened it.
    QMenu* FPopMnUtajeni = nullptr;
    const char* FSloupecUtajeni = nullptr;
    const char* FSloupecVychoziho = "ID1_ELADR";
    std::unique_ptr<TFormStatyMista> FStatyMista;
    int FDruh = DruhOsoba;
    QString FKodHlavicky;
    QGroupBox* FHlavicka = nullptr;
    QGroupBox* FGbOsoba = nullptr;
    QGroupBox* FGbOrganizace = nullptr;
    QGroupBox* FGbJednotka = nullptr;
    TKDBEdit* FEdPrijmeni = nullptr;
    TKDBEdit* FEdJmeno = nullptr;
    TKDBEdit* FEdDic = nullptr;
    QTabWidget* FPgCtrAdresy = nullptr;
    QWidget* FTabShAdresa[2] = {};
    TKDBEditPSC* FEdPsc[2] = {};
    QAction* FActZamena = nullptr;
    QAction* FActZobrazPostAdr = nullptr;
    QAction* FActZobrazElAdresy = nullptr;
    QPushButton* FBtnDfltPostAdr = nullptr;
    QPushButton* FBtnDalsiAdresy = nullptr;
    QPushButton* FBtnOrgJednotky = nullptr;
    QWidget* FTabShDalsi = nullptr;
    QWidget* FTabShAdministrace = nullptr;
    std::unique_ptr<TKZalozkaProhlizece> FRekapitulace;
    std::unique_ptr<TKZalozkaProhlizece> FFinance;
    std::unique_ptr<TKZalozkaProhlizece> FAdministrace;
    std::unique_ptr<TKZalozkaProhlizece> FWeb;
    std::unique_ptr<TKZalozkaProhlizece> FObrazek;
    std::unique_ptr<TKZalozkaProhlizece> FEshop;
    std::unique_ptr<TKZalozkyAgend> FZalozkyAgend;
    QAction* FActNovaUpominka = nullptr;
    QLabel* FKLblSablOdesFaktVyd = nullptr;
    QString FTextSablonyOdesFakt;
    // The contact and its template field the label was last read for.
    QString FKlicSablonyOdesFakt;
    // The reload after the contact's own save runs.
    bool FObnovaPoUlozeni = false;
    // The save wrote the connections or the relations' address choices.
    bool FSpojeZapsany = false;
    // The viewer was kept hidden: its next load reads the connections
    // again, even of the same contact.
    bool FSpojeCistZnovu = false;
    // The contact the kinds' counts below were read for.
    QString FKontaktPoctu;
    QHash<QChar, int> FPoctySpoju;
    // Web pages.
    int FModDolnihoPanelu = DpKontakty;
    KWebKontaktu::TRejstrik FRejstrik = KWebKontaktu::RejObchodni;
    std::optional<KWebKontaktu::TNastaveni> FNastaveniWebu;
    QLabel* FKLbPropojeni = nullptr;
    QWidget* FPanelSouvisejiciKont = nullptr;
    TLumraHTMLEditor* FWebDolni = nullptr;
    QString FUrlDolni;
    QMenu* FItSubMnDolniPanel = nullptr;
    QMenu* FItMnRejstrik = nullptr;
    QAction* FActDolni[5] = {};
    QAction* FActRejstrik[3] = {};
    QComboBox* FKLoCoWeb = nullptr;
    TLumraHTMLEditor* FWebZalozky = nullptr;
    bool FSeznamWebuZastaraly = true;
    QString FIdWebuZalozky;
    // The first letter of an empty surname or first name is a capital.
    bool FPrijmeniPrazdne = true;
    bool FJmenoPrazdne = true;
    // While the dataset fills a new row no dependency runs.
    bool FPlniNovy = false;
    // The addresses were swapped an odd number of times in this edit.
    bool FZamenaVazeb = false;
    // The value-history question of this save.
    bool FZmenaIdentifikace = false;
    bool FJinyCasZmeny = false;
    TDateTime FCasZmeny = 0;
    bool FBylVatno = false;
    // The user's choice of editing by typing, kept off for the contacts
    // nobody edits.
    std::optional<bool> FAutoEditUzivatele;
};
