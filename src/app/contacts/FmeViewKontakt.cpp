/*
 * Shows and edits one contact through two queries kept in step: the contact's row and its
 * connections. Opening, inserting, editing or cancelling the contact's row drives the connections
 * by the handlers set in the constructor. SetAktObj() picks the class and the kind, and
 * NastavDruh() then chooses the bound header, the address captions and the visible tabs.
 * NactiDataPoZmeneObjektu() marks the tabs made on demand as stale and refreshes only the current
 * one; the others catch up when the user moves to them. RefrEnabEdit() derives what may be edited
 * from the row's state and the contact.
 */
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/FramPravaUziv.h"
#include "app/contacts/FrmStatyMista.h"
#include "app/contacts/FramKontaktFinance.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/lists/FmeManyViewKategKont.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KDBEditPSC.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/style/KRamyVObrazku.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Kod is plain ASCII and Popis UTF-8, so Registruj() converts them differently: QLatin1String()
// for the code, fromUtf8() for the caption, whose accented letters would come out wrong as
// Latin-1.
struct TDruhKontaktu {
    const char* Kod;
    const char* Popis;
};
// The classes the viewer is registered for, with the registry's captions.
const TDruhKontaktu DruhyKontaktu[] = {{"OBSUOS", "Prohlížeč osoby"},
                                       {"OBSUOSUZ", "Prohlížeč uživatele"},
                                       {"OBSUOR", "Prohlížeč organizace"},
                                       {"OBSUOJ", "Prohlížeč organizační jednotky"}};

// The form layout installs itself on the box here; PridejRadek() casts the box's layout to
// QFormLayout unchecked, so it may only be given boxes made by this function.
QGroupBox* SkupinaKontaktu(QWidget* rodic, const QString& jmeno, const QString& titulek)
{
    auto* box = new QGroupBox(titulek, rodic);
    box->setObjectName(jmeno);
    new QFormLayout(box);
    return box;
}

void PridejRadek(QGroupBox* box, const QString& popisek, QWidget* prvek)
{
    static_cast<QFormLayout*>(box->layout())->addRow(popisek, prvek);
}

// A tab's visibility set lays the bar out anew: only when it changes.
void UkazZalozku(QTabWidget* zalozky, QWidget* stranka, bool zobrazit)
{
    const int index = zalozky->indexOf(stranka);
    if (zalozky->isTabVisible(index) != zobrazit)
        zalozky->setTabVisible(index, zobrazit);
}

} // namespace

TFmViewKontakt::TFmViewKontakt(QWidget* owner) : TFmView(owner, QStringLiteral("OBSU"), true)
{
    setObjectName(QStringLiteral("FmViewKontakt"));
    FQueKontakt = new TKWQueryKontakt(nullptr);
    FQueKontakt->setParent(this);
    FQueKontakt->setObjectName(QStringLiteral("QueKontakt"));
    FQueKontakt->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueKontakt->SetKodTridy(QStringLiteral("OBSU"));
    SetQueObjekt(FQueKontakt);
    // The panel shows the kinds' counts and the default e-mail too.
    FQueSpoje = new TKWQuerySpojeSubjc(nullptr, true);
    FQueSpoje->setParent(this);
    FQueSpoje->setObjectName(QStringLiteral("QueSpojeSubjc"));
    FQueSpoje->SetConnection(&TDbZakl::Current().WDbLumravia());
    FDsSpoje = std::make_unique<TDataSource>();
    FDsSpoje->SetDataSet(FQueSpoje);
    VytvorDetail();
    VytvorZalozky();
    VytvorNovouUpominku();
    VytvorSablonuOdesFakt();
    RamyZObrazku(*this);

    FQueKontakt->AfterOpen = [this](TDataSet*) { OtevriSpoje(); };
    FQueKontakt->AfterInsert = [this](TDataSet*) {
        NastavDruh(FQueKontakt->GetKodTridy());
        FPrijmeniPrazdne = FJmenoPrazdne = true;
        FZamenaVazeb = FBylVatno = false;
        // An open query still belongs to the contact shown before. It has to be closed and its
        // ID_SUBJC cleared before it is reopened, so that the new contact's connections row is not
        // inserted among another contact's.
        if (FQueSpoje->Active()) {
            FQueSpoje->Close();
            FQueSpoje->ParamByName(QStringLiteral("ID_SUBJC"))->Clear();
        }
        FQueSpoje->Open();
        FQueSpoje->Insert();
    };
    FQueKontakt->AfterEdit = [this](TDataSet*) {
        FZamenaVazeb = false;
        // Whether VATNO_ORGAN was filled is noted as the edit begins, since the field can change
        // during it; RefrEnabEdit() locks the DIČ edit by this value.
        FBylVatno = !Hodnota("VATNO_ORGAN").isEmpty();
        if (FDruh == DruhOsoba) {
            FPrijmeniPrazdne = Hodnota("PRIJMENI_OSOBY").isEmpty();
            FJmenoPrazdne = Hodnota("JMENO_OSOBY").isEmpty();
        }
        // Edit() is called only from browsing; connections already being edited or inserted keep
        // their state and what was typed.
        if (FQueSpoje->Active() && FQueSpoje->State() == TDataSetState::dsBrowse)
            FQueSpoje->Edit();
        const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
        // The warning is information only: the edit has already begun and goes on after it.
        if (!glob.IdUserOrgan.isEmpty() && GetAktObj() && GetAktObj()->Id() == glob.IdUserOrgan)
            TDbZakl::Current().ZpravaInfo(QStringLiteral(
                "Pozor jedná se o vlastní organizaci!\r\nZměny mohou zásadně ovlivnit chod aplikace!"));
    };
    FQueKontakt->AfterCancel = [this](TDataSet*) {
        FZamenaVazeb = false;
        if (FQueSpoje->Active() && FQueSpoje->State() != TDataSetState::dsBrowse)
            FQueSpoje->Cancel();
    };
    DsObjekt()->OnDataChange = [this](TDataSource*, TField* field) { DsObjektDataChange(field); };
}

TFmViewKontakt::~TFmViewKontakt()
{
    // The handlers capture this object, while the query, as its child, is deleted only by the base
    // class destructors, after the members used by the handlers are gone. Clearing them keeps a
    // late event from reaching freed members.
    DsObjekt()->OnDataChange = nullptr;
    FQueKontakt->AfterOpen = FQueKontakt->AfterInsert = FQueKontakt->AfterEdit = FQueKontakt->AfterCancel = nullptr;
}

void TFmViewKontakt::Registruj()
{
    // One factory and one request check serve all four codes; the kind is decided later from the
    // shown contact's class. Groups and distribution lists have a kind in DruhTridy() but are not
    // registered here.
    for (const TDruhKontaktu& druh : DruhyKontaktu) {
        TKTridaOkna trida;
        trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewKontakt(vlastnik); };
        trida.ZpracujZadost = &TFmViewKontakt::ZpracujZadostKontaktu;
        RegistrujProhlizec(QLatin1String(druh.Kod), QStringLiteral("TFmViewKontakt"), QString::fromUtf8(druh.Popis),
                           trida, true, 0);
    }
}

// The code is upper-cased and compared by prefix, so "obsuosuz" matches OBSUOS and is a person
// (0). The bare OBSU has to be tested last, as it begins the other codes too: "OBSU" alone or with
// an unlisted ending gives DruhJednotka, and "OBKO" gives -1.
int TFmViewKontakt::DruhTridy(const QString& kodTridy)
{
    const QString kod = kodTridy.toUpper();
    if (kod.startsWith(QLatin1String("OBSUOS")))
        return DruhOsoba;
    if (kod.startsWith(QLatin1String("OBSUOR")))
        return DruhOrganizace;
    if (kod.startsWith(QLatin1String("OBSUOJ")))
        return DruhJednotka;
    if (kod.startsWith(QLatin1String("OBSUGR")))
        return DruhSkupina;
    if (kod.startsWith(QLatin1String("OBSUDL")))
        return DruhSeznam;
    return kod.startsWith(QLatin1String("OBSU")) ? DruhJednotka : -1;
}

// The edit gets its column but no data source. ZobrazHlavicku() binds the header edits when their
// header is shown, and VytvorZalozky() those of "Další ..." at its end; until then the edit shows
// no data.
TKDBEdit* TFmViewKontakt::Edit(QWidget* rodic, const char* sloupec, const QString& jmeno)
{
    auto* edit = new TKDBEdit(rodic);
    edit->setObjectName(jmeno);
    edit->SetDataField(QLatin1String(sloupec));
    edit->Loaded();
    return edit;
}

QGroupBox* TFmViewKontakt::VytvorHlavickuOsoby()
{
    QGroupBox* box = SkupinaKontaktu(TabShDetail(), QStringLiteral("GbOsoba"), QStringLiteral("Osoba"));
    FEdPrijmeni = Edit(box, "PRIJMENI_OSOBY", QStringLiteral("DBEditPrijmeni"));
    FEdJmeno = Edit(box, "JMENO_OSOBY", QStringLiteral("DBEditJmeno"));
    for (TKDBEdit* edit : {FEdPrijmeni, FEdJmeno}) {
        // The filter lets eventFilter() turn the first typed letter into a capital. textEdited is
        // not emitted by setText(), so a value set that way does not recompose the name.
        edit->installEventFilter(this);
        // The name of a person is its surname and first name.
        connect(edit, &QLineEdit::textEdited, this, [this] { SlozNazevOsoby(); });
    }
    PridejRadek(box, QStringLiteral("Příjmení"), FEdPrijmeni);
    PridejRadek(box, QStringLiteral("Jméno"), FEdJmeno);
    PridejRadek(box, QStringLiteral("Titul před"), Edit(box, "TIT_PRED_OSOBY", QStringLiteral("DBEditTitulPred")));
    PridejRadek(box, QStringLiteral("Titul za"), Edit(box, "TIT_ZA_OSOBY", QStringLiteral("DBEditTitulZa")));
    PridejRadek(box, QStringLiteral("Oslovení"), Edit(box, "OSLOVENI_SUBJC", QStringLiteral("DBEditOsloveni")));
    PridejRadek(box, QStringLiteral("Pohlaví"), Edit(box, "POHL_OSOBY", QStringLiteral("DBEditPohlavi")));
    PridejRadek(box, QStringLiteral("Zkratka"), Edit(box, "ZKRATKA_OSOBY", QStringLiteral("DBEditZkratka")));
    return box;
}

QGroupBox* TFmViewKontakt::VytvorHlavickuOrganizace()
{
    QGroupBox* box = SkupinaKontaktu(TabShDetail(), QStringLiteral("GbOrganizace"), QStringLiteral("Organizace"));
    PridejRadek(box, QStringLiteral("Název"), Edit(box, "NAZEV_OBJCT", QStringLiteral("DBEditNazevOrg")));
    PridejRadek(box, QStringLiteral("IČO"), Edit(box, "ICO_ORGAN", QStringLiteral("DBEditIco")));
    PridejRadek(box, QStringLiteral("DIČ"), PanelDic(box));
    PridejRadek(box, QStringLiteral("Právní forma"),
                Edit(box, "PRAVNI_FORMA_ORGAN", QStringLiteral("DBEditPravniForma")));
    return box;
}

QGroupBox* TFmViewKontakt::VytvorHlavickuJednotky()
{
    QGroupBox* box = SkupinaKontaktu(TabShDetail(), QStringLiteral("GbJednotka"), QStringLiteral("Organizační jednotka"));
    PridejRadek(box, QStringLiteral("Název jednotky"), Edit(box, "NAZEV_OBJCT", QStringLiteral("DBEditNazevJednotky")));
    TKDBEdit* matka = Edit(box, "ID_ORGAN_ORJED", QStringLiteral("DBEditMaterskaOrg"));
    matka->SetReadOnly(true);
    PridejRadek(box, QStringLiteral("Mateřská organizace"), matka);
    return box;
}

void TFmViewKontakt::VytvorDetail()
{
    // The kinds' headers are made when their kind is first shown.
    auto* rozvrh = new QGridLayout(TabShDetail());
    FBtnOrgJednotky = new QPushButton(QStringLiteral("Přepnout do karty s organizačními jednotkami"), TabShDetail());
    FBtnOrgJednotky->setObjectName(QStringLiteral("BtnOrgJednotky"));
    FBtnOrgJednotky->hide();
    // The tab is looked up at the click because the tabs are made only after this method; when no
    // agenda registered it, "Další ..." is shown instead.
    connect(FBtnOrgJednotky, &QPushButton::clicked, this, [this] {
        TKZalozkaProhlizece* jednotky = ZalozkaAgendy(QStringLiteral("TabShOrgJednotky"));
        PgCtrViewObjct()->setCurrentWidget(jednotky ? jednotky->Stranka() : FTabShDalsi);
    });
    // Row 0 of column 0 stays free for the header, which HlavickaDruhu() puts there later, and the
    // connections span rows 0 to 2 beside it. HlavickaDruhu() casts this layout to QGridLayout, so
    // its type must not change alone.
    rozvrh->addWidget(FBtnOrgJednotky, 1, 0);
    rozvrh->addWidget(VytvorAdresy(), 2, 0);
    rozvrh->addWidget(VytvorSpoje(), 0, 1, 3, 1);
    VytvorDolniPanel(rozvrh, 3);
}

QGroupBox* TFmViewKontakt::HlavickaDruhu(int druh)
{
    // The reference aliases the member of the kind, so the box made below is remembered and made
    // only once. Kinds 2, 3 and 4 (unit, group, list) all end in FGbJednotka. A new box stays
    // hidden and unbound until ZobrazHlavicku().
    QGroupBox*& box = druh == DruhOsoba ? FGbOsoba : druh == DruhOrganizace ? FGbOrganizace : FGbJednotka;
    if (!box) {
        box = druh == DruhOsoba ? VytvorHlavickuOsoby()
              : druh == DruhOrganizace ? VytvorHlavickuOrganizace()
                                       : VytvorHlavickuJednotky();
        box->hide();
        static_cast<QGridLayout*>(TabShDetail()->layout())->addWidget(box, 0, 0);
    }
    return box;
}

// A tab made on demand takes callbacks: one builds its frame, the others hand that frame a contact
// or refresh it. They cast Ramec() to the type the first one returned, so the two have to be
// changed together. Ramec() can be null while the tab has not been shown, as UlozFormProperty()
// and DoClose() expect.
void TFmViewKontakt::VytvorZalozky()
{
    FTabShDalsi = new QWidget(PgCtrViewObjct());
    FTabShDalsi->setObjectName(QStringLiteral("TabShDalsi"));
    auto* dalsi = new QFormLayout(FTabShDalsi);
    dalsi->addRow(QStringLiteral("Rodné číslo"), Edit(FTabShDalsi, "RODNE_CISLO_OSOBY", QStringLiteral("DBEditRodneCislo")));
    dalsi->addRow(QStringLiteral("Počet zaměstnanců"),
                  Edit(FTabShDalsi, "POC_ZAMEST_ORGAN", QStringLiteral("DBEditPocZamest")));
    dalsi->addRow(QStringLiteral("Doména"), Edit(FTabShDalsi, "DOMENA_SUBJC", QStringLiteral("DBEditDomena")));
    dalsi->addRow(QStringLiteral("Variabil.symbol"),
                  Edit(FTabShDalsi, "VAR_SYMBOL_SUBJC", QStringLiteral("DBEditVarSymbol")));
    PgCtrViewObjct()->insertTab(1, FTabShDalsi, QStringLiteral("Další ..."));

    // The contact's categories with its recapitulation; a figure of the
    // recapitulation shows its objects of the class on the related-objects
    // tab.
    FRekapitulace = std::make_unique<TKZalozkaProhlizece>(
        PgCtrViewObjct(), QStringLiteral("TabShRekapitulace"), QStringLiteral("Rekapitulace"),
        [this](QWidget* stranka) -> QWidget* {
            auto* kategorie = new TFmManyViewKategKont(stranka);
            kategorie->SetTypVazby(TKTypVazby::RoleKategorie);
            kategorie->SetTypVazbyMenitelny(false);
            // The viewer has no contracts tab: contracts too are shown
            // among the linked objects, narrowed to their class. The
            // figure's key (current or urgent) is no urgency of the card's
            // list (high, normal, low), which stays as the user left it.
            kategorie->Rekapitulace()->OnZobrazSeznam = [this](const QString& kodTridy, QChar) {
                PgCtrViewObjct()->setCurrentWidget(TabShSouvisi());
                if (IFrameSouvisi* souvisi = FrameSouvisi())
                    souvisi->VyberTridu(kodTridy);
            };
            kategorie->Rekapitulace()->OnZobrazPolozkyObjednavek = [this] { UkazPolozkyObjednavek(); };
            return kategorie;
        },
        [this](const TKDatObjekt& kontakt) {
            auto* kategorie = static_cast<TFmManyViewKategKont*>(FRekapitulace->Ramec());
            kategorie->SetInfoProdej(FQueKontakt->UkazInfoProdej());
            kategorie->SetInfoNakup(FQueKontakt->UkazInfoNakup());
            kategorie->SetInfoEkonom(FQueKontakt->UkazInfoEkonom());
            kategorie->SetMasterObjekt(&kontakt);
        },
        [this] { static_cast<TFmManyViewKategKont*>(FRekapitulace->Ramec())->RefreshSeznam(); });
    FFinance = std::make_unique<TKZalozkaProhlizece>(
        PgCtrViewObjct(), QStringLiteral("TabShFinance"), QStringLiteral("Finance"),
        [this](QWidget* stranka) -> QWidget* {
            auto* finance = new TFrameKontaktFinance(stranka);
            finance->NactiIni(GetFormProperty());
            return finance;
        },
        [this](const TKDatObjekt& kontakt) { static_cast<TFrameKontaktFinance*>(FFinance->Ramec())->SetKontakt(&kontakt); },
        [this] { static_cast<TFrameKontaktFinance*>(FFinance->Ramec())->Obnov(); });
    FAdministrace = std::make_unique<TKZalozkaProhlizece>(
        PgCtrViewObjct(), QStringLiteral("TabShAdministrace"), QStringLiteral("Administrace"),
        [this](QWidget* stranka) -> QWidget* { return new TFramePravaUziv(stranka, DsObjekt()); },
        [this](const TKDatObjekt& kontakt) { static_cast<TFramePravaUziv*>(FAdministrace->Ramec())->SetUzivatel(kontakt); },
        [this] { static_cast<TFramePravaUziv*>(FAdministrace->Ramec())->Obnov(); });
    FTabShAdministrace = FAdministrace->Stranka();
    FZalozkyAgend = std::make_unique<TKZalozkyAgend>(PgCtrViewObjct(), QStringLiteral("OBSU"),
                                                     [this] { return GetFormProperty(); });
    // Connected only once FZalozkyAgend exists, as the handler uses it unconditionally. The
    // Inicializovan() test keeps tab changes during the set-up from loading data.
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        // Leaving a registered tab with an edit (the bank accounts') saves
        // it, as moving to another contact does.
        FZalozkyAgend->LzeOpustit(PgCtrViewObjct()->currentWidget());
        if (Inicializovan())
            ObnovZalozky();
    });
    VytvorZalozkyWebu();
    // These edits are bound for good, whatever the kind, unlike the header's, which are bound only
    // while shown. The loop must follow the creation of the page's edits.
    for (TKDBEdit* edit : FTabShDalsi->findChildren<TKDBEdit*>())
        edit->SetDataSource(DsObjekt());
}

const std::vector<std::unique_ptr<TKZalozkaProhlizece>>& TFmViewKontakt::ZalozkyAgend() const
{
    return FZalozkyAgend->Zalozky();
}

TKZalozkaProhlizece* TFmViewKontakt::ZalozkaAgendy(const QString& jmeno) const
{
    return FZalozkyAgend->Zalozka(jmeno);
}

void TFmViewKontakt::UkazPolozkyObjednavek()
{
    FZalozkyAgend->UkazPolozkyObjednavek();
}

void TFmViewKontakt::UlozFormProperty()
{
    if (auto* finance = static_cast<TFrameKontaktFinance*>(FFinance->Ramec()))
        finance->UlozIni(GetFormProperty());
    FZalozkyAgend->Uloz(GetFormProperty());
    TFmView::UlozFormProperty();
}

bool TFmViewKontakt::Edituje() const
{
    return FQueKontakt->State() == TDataSetState::dsEdit || FQueKontakt->State() == TDataSetState::dsInsert;
}

QString TFmViewKontakt::Hodnota(const char* sloupec) const
{
    // A closed query, a column missing from this kind's row and a null value all give an empty
    // string, so callers may ask for another kind's column: VATNO_ORGAN of a person reads as
    // empty.
    const TField* pole = FQueKontakt->Active() ? FQueKontakt->FindField(QLatin1String(sloupec)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

void TFmViewKontakt::NastavHodnotu(const char* sloupec, const QString& hodnota)
{
    NastavSloupec(*FQueKontakt, sloupec, hodnota);
}

void TFmViewKontakt::ZobrazHlavicku(QGroupBox* box)
{
    if (FHlavicka == box)
        return;
    // Only the shown header is bound: the other kinds' columns are not in
    // the row.
    for (QGroupBox* jiny : {FGbOsoba, FGbOrganizace, FGbJednotka}) {
        if (!jiny)
            continue;
        const bool zobrazen = jiny == box;
        for (TKDBEdit* edit : jiny->findChildren<TKDBEdit*>())
            edit->SetDataSource(zobrazen ? DsObjekt() : nullptr);
        jiny->setVisible(zobrazen);
    }
    FHlavicka = box;
    SetPrvniEdit(box == FGbOsoba ? static_cast<QWidget*>(FEdPrijmeni) : box->findChild<TKDBEdit*>());
    // The viewers' common least size would squeeze the header and the
    // address block under it: the window keeps what its layout needs.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    resize(size().expandedTo(minimumSizeHint()));
}

void TFmViewKontakt::NastavDruh(const QString& kodTridy)
{
    const int druh = DruhTridy(kodTridy);
    if (druh < 0)
        return;
    FDruh = druh;
    ZobrazHlavicku(HlavickaDruhu(druh));
    NastavNazvyAdres();
    NastavViditelnostZalozek();
}

void TFmViewKontakt::SetAktObj(const TKDatObjekt* objekt)
{
    // An unsaved account that cannot be saved keeps the contact.
    if (FZalozkyAgend && !FZalozkyAgend->LzeOpustit())
        return;
    const QString kod = objekt ? objekt->KodTridy() : QString();
    if (!kod.isEmpty() && DruhTridy(kod) < 0) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("TFmViewKontakt.SetAktObj - třída \"") + kod +
                                      QStringLiteral("\" je zcela špatně"));
        return;
    }
    // Another kind's columns: the row is read again for the new class.
    if (!kod.isEmpty() && kod.left(6) != FQueKontakt->GetKodTridy().left(6)) {
        // The first six characters decide: OBSUOS to OBSUOSUZ keeps the query, OBSUOS to OBSUOR
        // closes it and sets the new class. The constructor's bare OBSU differs from both, so the
        // first person or organisation goes through here too. The query is closed before its class
        // is changed.
        FQueKontakt->Close();
        FQueKontakt->SetKodTridy(kod);
    }
    // The opening reads the row before its data-box question, which asks
    // the facts too: one round trip fewer.
    if (!Inicializovan() && objekt && !objekt->Id().isEmpty())
        FQueKontakt->OdlozVlastnosti();
    TFmView::SetAktObj(objekt);
    // Comes after the base call because the tab visibility is judged by GetAktObj(), which must
    // already be the new contact.
    if (!kod.isEmpty())
        NastavDruh(kod);
    NastavDolniPanel(DpKontakty);
}

bool TFmViewKontakt::JeSystemovyKontakt() const
{
    const QString id = const_cast<TFmViewKontakt*>(this)->GetAktObj() ? const_cast<TFmViewKontakt*>(this)->GetAktObj()->Id()
                                                                        : QString();
    // An unsaved contact has no id and is never a system one; otherwise the id "1" and the
    // IdUserSystem of GlobInfo() both count. RefrEnabEdit() bars editing and deleting for them.
    return !id.isEmpty() && (id == QLatin1String("1") || id == TDbZakl::Current().GlobInfo().IdUserSystem);
}

void TFmViewKontakt::NastavViditelnostZalozek()
{
    const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    // Without an id, or with the id in IdNoNameOrgan or IdNoNameOsoba, the related-objects and
    // finance tabs are hidden. NactiDataPoZmeneObjektu() comes here again, so a new contact gets
    // them once it is loaded with an id.
    const bool zastupny = id.isEmpty() || id == glob.IdNoNameOrgan || id == glob.IdNoNameOsoba;
    QTabWidget* zalozky = PgCtrViewObjct();
    UkazZalozku(zalozky, TabShSouvisi(), !zastupny);
    UkazZalozku(zalozky, FFinance->Stranka(), !zastupny);
    FZalozkyAgend->NastavViditelnost(GetAktObj(), FQueKontakt);
    // The rights tab needs both a shown user (OBSUOSUZ exactly, in any letter case) and a
    // logged-in user who may administer.
    const bool uzivatel = FQueKontakt->GetKodTridy().compare(QLatin1String("OBSUOSUZ"), Qt::CaseInsensitive) == 0;
    UkazZalozku(zalozky, FTabShAdministrace, uzivatel && TDbZakl::Current().UserLumra().GetGrpUsrAdmin());
}

void TFmViewKontakt::ObnovZalozky()
{
    const TKDatObjekt* kontakt = GetAktObj();
    if (!kontakt)
        return;
    // Only the frame of the current tab is given the contact, so hidden tabs are not loaded;
    // currentChanged brings the method back when another is opened. An exception is reported and
    // swallowed, leaving the rest of the load to go on.
    try {
        for (TKZalozkaProhlizece* zalozka :
             {FRekapitulace.get(), FFinance.get(), FAdministrace.get(), FWeb.get(), FObrazek.get(), FEshop.get()})
            if (PgCtrViewObjct()->currentWidget() == zalozka->Stranka())
                zalozka->Zobraz(*kontakt);
        FZalozkyAgend->ZobrazAktualni(*kontakt);
        // A frame made now, in the contact's edit, joins it; outside an
        // edit every frame left its own with the row's state.
        if (Edituje())
            ObnovRamceEditace();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovZalozky"));
    }
}

QString TFmViewKontakt::SqlChybejicihoFaktu() const
{
    // Part of a postponed read: SetAktObj() puts the facts off, this text adds their question to
    // the load's, PrevezmiFakt() stores the answer, and DoctiVlastnosti() reads them alone if they
    // are still missing. An empty string means there is nothing to ask.
    return FQueKontakt->VlastnostiChybi() ? TKWQueryKontakt::SqlVlastnosti(QStringLiteral("Id")) : QString();
}

void TFmViewKontakt::PrevezmiFakt(int odpoved)
{
    FQueKontakt->NastavVlastnosti(odpoved);
}

void TFmViewKontakt::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // Not asked by the load's question (it failed, or asked nothing for
    // this object): read alone.
    FQueKontakt->DoctiVlastnosti();
    if (!FQueKontakt->Active())
        return;
    FRekapitulace->OznacKObnove();
    FFinance->OznacKObnove();
    FAdministrace->OznacKObnove();
    FWeb->OznacKObnove();
    FObrazek->OznacKObnove();
    FEshop->OznacKObnove();
    FZalozkyAgend->OznacKObnove();
    ObnovZalozky();
    NastavPopiskuDolnihoPanelu();
    ObnovNovouUpominku();
    NactiSablonuOdesFakt();
    NastavViditelnostZalozek();
    RefreshSpoju(false);
    NastavNazvyAdres();
    ZvyrazniVychoziAdresu();
    FBtnDfltPostAdr->setVisible(FQueKontakt->LzeMenitDfltPostAdr());
    try {
        if (QWidget* panel = findChild<QWidget*>(QStringLiteral("PanelSpoje")))
            panel->setToolTip(QStringLiteral("Výchozí e-mailová adresa:\r\n\r\n") + DejVychoziEmail());
        FBtnDalsiAdresy->setVisible(FQueKontakt->MaDalsiAdresy());
        FBtnOrgJednotky->setVisible(FDruh == DruhOrganizace && !Hodnota("ID_OBJCT").isEmpty() &&
                                    FQueKontakt->MaJednotky());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
}

void TFmViewKontakt::RefrEnabEdit()
{
    // Typing would edit the contact without the command: not these.
    if (!FAutoEditUzivatele)
        FAutoEditUzivatele = DsObjekt()->AutoEdit();
    // The user's setting is kept from the first call and the result derived from it afresh each
    // time: with typing allowed, a system contact switches it off and the next ordinary contact
    // switches it on again.
    DsObjekt()->SetAutoEdit(*FAutoEditUzivatele && !JeSystemovyKontakt());
    TFmView::RefrEnabEdit();
    if (FActZobrazElAdresy)
        FActZobrazElAdresy->setEnabled(!Edituje());
    const TAkceProhlizece& akce = Akce();
    // Done after the base has set its actions, so that these end up disabled for a system contact
    // whatever the row's state.
    if (JeSystemovyKontakt()) {
        for (QAction* a : {akce.KActQueEditObjekt, akce.KActQueDeleteObjekt, akce.ActDeleteDialog})
            if (a)
                a->setEnabled(false);
    }
    // FEdDic is null until an organisation's header is made. The lock holds only in an edit of an
    // existing organisation whose VATNO_ORGAN was filled when the edit began; in a new one the
    // number can be typed.
    if (FEdDic)
        FEdDic->SetReadOnly(FDruh == DruhOrganizace && FQueKontakt->State() == TDataSetState::dsEdit && FBylVatno);
    FActZamena->setEnabled(FQueKontakt->State() == TDataSetState::dsEdit);
    FActZobrazPostAdr->setEnabled(FQueKontakt->State() == TDataSetState::dsBrowse && !Hodnota("ID_OBJCT").isEmpty());
}

bool TFmViewKontakt::LzeZalozitObjekt(QString& duvod)
{
    if (!TFmView::LzeZalozitObjekt(duvod))
        return false;
    if (FQueKontakt->GetKodTridy() != QLatin1String("OBSUOJ"))
        return true;
    const TKDatObjekt* master = GetMasterObj();
    if (master && !master->Id().isEmpty())
        return true;
    if (!duvod.isEmpty())
        duvod += QStringLiteral("\r\n");
    duvod += QStringLiteral("Organizační jednotka není zakládána z organizace");
    return false;
}

void TFmViewKontakt::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    // Only a master of class OBSUOR exactly fills the parent; with another master ID_ORGAN_ORJED
    // stays as the base left it.
    if (master && FQueKontakt->GetKodTridy() == QLatin1String("OBSUOJ") &&
        master->KodTridy() == QLatin1String("OBSUOR"))
        NastavHodnotu("ID_ORGAN_ORJED", master->Id());
}

void TFmViewKontakt::QueObjektNewRecord(TDataSet* dataSet)
{
    // The flag is restored on leaving the scope, also when the base throws, so the dependencies
    // cannot stay switched off.
    const QScopedValueRollback<bool> plni(FPlniNovy, true);
    TFmView::QueObjektNewRecord(dataSet);
}

bool TFmViewKontakt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->property("SloupecAdresy").isValid() && ZnackaUtajeniUdalost(watched, event))
        return true;
    if (DialogElAdresUdalost(watched, event))
        return true;
    if (watched == FKLbPropojeni && event->type() == QEvent::MouseButtonDblClick) {
        KLbPropojeniDblClick();
        return true;
    }
    if (event->type() != QEvent::KeyPress || !Edituje())
        return TFmView::eventFilter(watched, event);
    auto* klavesa = static_cast<QKeyEvent*>(event);
    const QString znak = klavesa->text();
    bool* prazdne = watched == FEdPrijmeni ? &FPrijmeniPrazdne : watched == FEdJmeno ? &FJmenoPrazdne : nullptr;
    auto* edit = qobject_cast<TKDBEdit*>(watched);
    // A capital is forced only for the first printable character in an empty, editable name edit;
    // codes below 32, such as Backspace (8) or Enter (13), are left to the base.
    if (!prazdne || !*prazdne || !edit || znak.isEmpty() || znak.at(0).unicode() < 32 || !edit->text().isEmpty() ||
        !edit->JeEditovatelny())
        return TFmView::eventFilter(watched, event);
    *prazdne = false;
    // For a typed "n" the edit gets "N", and returning true swallows the key, so "n" is not added
    // after it. The flag is already used up: clearing the name and typing again within the same
    // edit of the contact keeps small letters.
    edit->insert(znak.toUpper());
    Q_EMIT edit->textEdited(edit->text());
    return true;
}

// The frame is null when the recapitulation was never opened. JePonechan() is asked after the
// base's DoClose(); a viewer not kept closes its connections, a kept one only marks them for
// reading again.
void TFmViewKontakt::DoClose(TCloseAction& action)
{
    // The lists close with the window: the session may end before it is freed.
    if (auto* kategorie = static_cast<TFmManyViewKategKont*>(FRekapitulace->Ramec()))
        kategorie->SetMasterObjekt(nullptr);
    TFmView::DoClose(action);
    // Kept hidden, the connections stay open with the class query (the
    // session's end frees the kept viewers first); the next opening reads
    // them again even for the same contact.
    if (JePonechan())
        FSpojeCistZnovu = true;
    else if (FQueSpoje->Active())
        FQueSpoje->Close();
}
