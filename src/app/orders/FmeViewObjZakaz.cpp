/*
 * Shows and edits an order of three kinds, customer, supplier or production, with one class whose
 * FDruh picks the fields, pages and checks. The constructor makes the query, then the detail page
 * and the tabs; the larger frames are created when ObnovZalozku first shows their page.
 * NactiDataPoZmeneObjektu refills the viewer when the order changes and marks the cached sums as
 * stale. A save passes through QueObjektBeforePost, which checks and asks, DoPostDependent, which
 * writes the dependent data, and QueObjektAfterPost, which reloads and offers the next step;
 * member flags carry the decisions between them.
 */
#include "app/orders/FmeViewObjZakaz.h"

#include "app/contacts/FramUkolyStrom.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/orders/CinnostiObjednavek.h"
#include "app/orders/FramObjDlRekapitulace.h"
#include "app/orders/FramObsahDokov.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramUpresTxt.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Also compared as a prefix with a master's class code in NabidniPostup, so a class whose code
// merely starts with it counts as a customer order there.
const QString KodObjZakaznika = QStringLiteral("OBDMSMBZ");
const QString SkupinyTextuObjednavky = QStringLiteral("TXT;TXD;TXP");
// The relation of an object with its advance invoices.
constexpr int RoleZalohovychListu = 234;

// Gives null when the global info is missing or of another type. Callers test the result before
// they read a parameter or a VAT rate, and fall back to a default or skip the step.
TKGlobInfo* GlobInfoObjZakaz()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

// The program's services of objects (absent where no program runs them).
TSluzbyObjektu* SluzbyObjednavky()
{
    return TAppContext::Current().Find<TSluzbyObjektu>();
}

// May give null as well; then the seller is limited to users and the person edits take two fixed
// colours.
TKUserLumra* UzivatelObjZakaz()
{
    return dynamic_cast<TKUserLumra*>(DejUzivatele());
}

// The order's query, the small reading statements and the writing commands go through this one
// connection. The commands run from DoPostDependent depend on that to belong to the same
// transaction as the order's own save.
TKSQLConnection& SpojeniObjednavky()
{
    return TDbZakl::Current().WDbLumravia();
}

// The pattern groups thousands and keeps two decimals, so a zero amount still shows digits.
QString CastkaObjednavky(Currency c)
{
    return FormatCurr(QStringLiteral("#,##0.00"), c);
}

// The vertical layout made here is part of the contract: several callers cast layout() back to
// QVBoxLayout to nest a grid, a form or a stretch in it, so its type can't change without them.
QWidget* ZalozkaObjednavky(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(stranky);
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(zalozka, titulek);
    return zalozka;
}

// Makes a control T bound to one field of the order. T must offer SetDataSource and SetDataField;
// the source is set before the field. The parent widget owns the control, so the returned pointer
// must not be deleted by the caller.
template <typename T>
T* PoleObjednavky(QWidget* rodic, TDataSource* zdroj, const char* jmenoPrvku, const char* pole)
{
    auto* prvek = new T(rodic);
    prvek->setObjectName(QLatin1String(jmenoPrvku));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

TKDBComboCiselnik* CiselnikObjednavky(QWidget* rodic, TDataSource* zdroj, const char* jmenoPrvku, const char* pole,
                             const char* ciselnik)
{
    auto* combo = PoleObjednavky<TKDBComboCiselnik>(rodic, zdroj, jmenoPrvku, pole);
    combo->SetJmenoCiselniku(QLatin1String(ciselnik));
    // Called by hand after the source, the field and the code list's name are set, so that it
    // finds them all in place.
    combo->Loaded();
    return combo;
}

TKDBEditObjekt* EditObjektuObjednavky(QWidget* rodic, TDataSource* zdroj, const char* jmenoPrvku, const char* pole,
                            const QString& kodTridy)
{
    auto* edit = PoleObjednavky<TKDBEditObjekt>(rodic, zdroj, jmenoPrvku, pole);
    edit->SetKodTridy(kodTridy);
    return edit;
}

// A party's address box over the order's field: the contact with its main
// address.
TKBoxAdresa* BoxAdresyObjednavky(QWidget* rodic, TDataSource* zdroj, const char* jmenoPrvku, const char* pole,
                                 const QString& titulek)
{
    auto* box = new TKBoxAdresa(rodic);
    box->setObjectName(QLatin1String(jmenoPrvku));
    box->setTitle(titulek);
    box->SetKodTridy(QStringLiteral("OBSU"));
    box->SetDruhAdresy(k_daHlavni);
    box->SetRezim(k_raKomplet);
    box->SetDataSource(zdroj);
    box->SetDataFieldSubjc(QLatin1String(pole));
    // Keeps the layout from squeezing the box below the height it reports for its complete mode.
    box->setMinimumHeight(box->VyskaKomplet());
    return box;
}

QLabel* HodnotaObjednavky(QWidget* rodic, const char* jmeno)
{
    auto* label = new QLabel(rodic);
    label->setObjectName(QLatin1String(jmeno));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A date field as the system's number of days, 0 when empty.
TDateTime Datum(const TField* pole)
{
    // A missing field gives 0 just as an empty one does. QueObjektAfterPost relies on this when it
    // takes 0 as "no end date".
    return pole && !pole->IsNull() ? FromQDateTime(pole->AsDateTime()) : 0;
}

// The sums of a statement's one row.
std::vector<Currency> SouctyObjednavky(const TKDotaz& dotaz, int pocet)
{
    // The vector has its full size from the start, so a statement without a row leaves default
    // amounts in it and the callers can index the result without a check. The statement must
    // return at least as many columns as pocet asks for.
    std::vector<Currency> soucty;
    soucty.resize(size_t(pocet));
    TKCteni cteni(*SpojeniObjednavky().QuePomocny(), dotaz.Sql, dotaz.Args);
    if (!cteni.Data().Eof())
        for (int i = 0; i < pocet; ++i)
            soucty[size_t(i)] = cteni.Data().Fields()[i]->AsCurrency();
    return soucty;
}

// Fills and runs the dialog, and returns the picked code in Predvolba of a fresh TVolbaDialogu
// whose Polozky stay unfilled. A cancelled dialog gives an empty Predvolba, which the callers take
// as "do nothing". The dialog is passed in, so a caller can set further texts first, as ResetMarze
// does.
TVolbaDialogu ZvolVObjednavce(TKRadioButtonDialog& dialog, const QString& titulek, const QString& skupina,
                   const TVolbaDialogu& volba)
{
    dialog.SetTitle(titulek);
    dialog.SetRadioGroupTitle(skupina);
    dialog.SetItems(volba.Polozky);
    dialog.SetSelectedItem(volba.Predvolba);
    TVolbaDialogu vysledek;
    if (dialog.Execute())
        vysledek.Predvolba = dialog.SelectedItem();
    return vysledek;
}

} // namespace

TFmViewObjZakaz::TFmViewObjZakaz(QWidget* owner) : TFmViewObjZakaz(owner, KodObjZakaznika, TDruhObjednavky::Zakaznik) {}

// The order of the steps matters. The query must exist and be handed to SetQueObjekt before the
// pages are built, because their controls bind to DsObjekt(). The advances' menu comes after
// VytvorDetail, since it hangs on the page made there; a production order has no such page and
// gets no menu.
TFmViewObjZakaz::TFmViewObjZakaz(QWidget* owner, const QString& kodTridy, TDruhObjednavky druh)
    : TFmView(owner, kodTridy, false), FDruh(druh)
{
    // ResetMarze builds its settings section from this name: FmViewObjZakaz gives the section
    // TFmViewObjZakaz. Another name here would lose the method remembered there.
    setObjectName(druh == TDruhObjednavky::Zakaznik    ? QStringLiteral("FmViewObjZakaz")
                  : druh == TDruhObjednavky::Dodavatel ? QStringLiteral("FmViewObjDodav")
                                                       : QStringLiteral("FmViewObjVyrob"));
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(kodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    FQuery = new TKWQueryTridaDodavka(nullptr);
    FQuery->setParent(this);
    FQuery->setObjectName(druh == TDruhObjednavky::Zakaznik    ? QStringLiteral("QueObjZakaz")
                          : druh == TDruhObjednavky::Dodavatel ? QStringLiteral("QueObjDodav")
                                                               : QStringLiteral("QueObjVyrob"));
    FQuery->SetConnection(&SpojeniObjednavky());
    FQuery->SetKodTridy(kodTridy);
    // The free text follows the order's edit.
    FQuery->AfterEdit = [this](TDataSet*) {
        if (FTexty)
            FTexty->ZacniEditaciTextu();
    };
    FQuery->AfterCancel = [this](TDataSet*) {
        if (FTexty)
            FTexty->ZrusEditaciTextu();
        // A cancelled edit also takes back the switch between own and template text, so the rich
        // edit must be bound again to the source the restored flag asks for. The exchange clears
        // the mark, so this happens once per switch.
        if (std::exchange(FZmenaRezimuObsahu, false))
            TabShTextSmlouvyRefreshObsahu();
    };
    SetQueObjekt(FQuery);
    VytvorDetail();
    VytvorZalozky();
    if (FTabZalohy)
        VytvorAkceZaloh();
    // Raises each dimension separately and leaves a larger one alone: 1200 by 500 becomes 1200 by
    // 640.
    resize(size().expandedTo(QSize(980, 640)));
}

// The query and the tabs are children of the window, and Qt destroys children after this body has
// run, when the members of this class are already gone. The tab signal and both callbacks reach
// into those members, so they are cut here first.
TFmViewObjZakaz::~TFmViewObjZakaz()
{
    disconnect(FZmenaZalozky);
    if (FQuery) {
        FQuery->AfterEdit = nullptr;
        FQuery->AfterCancel = nullptr;
    }
}

void TFmViewObjZakaz::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewObjZakaz(vlastnik); };
    RegistrujProhlizec(KodObjZakaznika, QStringLiteral("TFmViewObjZakaz"), QStringLiteral("Prohlížeč objednávky od zákazníka"),
                       trida, false, 0);
}

// ---- Building ---------------------------------------------------------------------------

void TFmViewObjZakaz::VytvorDetail()
{
    // The header group is built first but placed last in the left column, under the state and the
    // items, where it takes the spare height. VytvorStrany and VytvorDalsi must run before their
    // tab widgets are added, because they set the pointers. Row 0 of the grid is used up here; the
    // production order's viewer puts its property box in row 1 and casts this layout to
    // QGridLayout.
    QWidget* detail = TabShDetail();
    auto* rozvrh = new QGridLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    hlavicka->setObjectName(QStringLiteral("GrpHlavicka"));
    auto* formular = new QFormLayout(hlavicka);
    VytvorHlavicku(hlavicka, formular);
    auto* vpravo = new QVBoxLayout();
    VytvorStrany(detail);
    vpravo->addWidget(FPgCtrlStrany);
    VytvorDalsi(detail);
    vpravo->addWidget(FPgCtrlDalsi, 1);
    auto* vlevo = new QVBoxLayout();
    if (FDruh != TDruhObjednavky::Vyroba)
        vlevo->addWidget(VytvorStav(detail));
    vlevo->addWidget(VytvorPolozky(detail));
    vlevo->addWidget(hlavicka, 1);
    rozvrh->addLayout(vlevo, 0, 0);
    rozvrh->addLayout(vpravo, 0, 1);
}

void TFmViewObjZakaz::VytvorHlavicku(QWidget* rodic, QFormLayout* formular)
{
    TDataSource* zdroj = DsObjekt();
    auto* cislo = PoleObjednavky<TKDBEdit>(rodic, zdroj, "DBEditCisObj", "CISLO_OBJCT");
    cislo->setReadOnly(true);
    auto* nazev = PoleObjednavky<TKDBEdit>(rodic, zdroj, "DbEdNazev", "NAZEV_OBJCT");
    formular->addRow(QStringLiteral("Naše číslo"), cislo);
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(FDruh == TDruhObjednavky::Vyroba ? QStringLiteral("Zadavatel") : QStringLiteral("Zodpovídá"),
                     EditObjektuObjednavky(rodic, zdroj, "DBEdObjZodpovida", "ID_OWNUSR_OBJCT", QStringLiteral("OBSUOSUZ")));
    formular->addRow(QStringLiteral("Vých.sklad"),
                     EditObjektuObjednavky(rodic, zdroj, "ComboObjSklad", "ID_SKLAD_SMLOU", QStringLiteral("OBSLDKSK")));
    formular->addRow(QStringLiteral("Účel dodávky"),
                     PoleObjednavky<TKDBEdit>(rodic, zdroj, "KDBCoCisUcelDodav", "UCEL_DODAV_SMLOU"));
    formular->addRow(QStringLiteral("Měna"), PoleObjednavky<TKDBEdit>(rodic, zdroj, "KDBEditMenaObjed", "MENA_SMLOU"));
    // The field has the SMLBZ suffix of the customer order's class, so the row is made for that
    // kind alone.
    if (FDruh == TDruhObjednavky::Zakaznik)
        formular->addRow(QStringLiteral("Druh objedn."),
                         CiselnikObjednavky(rodic, zdroj, "KDBCoCisDruhObjedn", "DRUH_SMLBZ", "DRUH_OBJ_ZAK"));
    if (FDruh != TDruhObjednavky::Vyroba) {
        formular->addRow(FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("Číslo u odběr.")
                                                            : QStringLiteral("Číslo u dodav."),
                         PoleObjednavky<TKDBEdit>(rodic, zdroj, "KDBEditVaseCislo", "VASE_CISLO_DOKUM"));
        // Users only, unless the user's setting lets any subject sell.
        TKUserLumra* user = UzivatelObjZakaz();
        // The setting is read for a customer order; without a user object the stricter choice
        // holds. With PROD_REAL_POUZE_USER false, or for a supplier order, trida becomes OBSU, and
        // both the seller and the implementer can then be any subject.
        const bool jenUzivatele = FDruh == TDruhObjednavky::Zakaznik &&
                                  (!user || user->Preference()->ReadBool(QStringLiteral("PROB"),
                                                                          QStringLiteral("PROD_REAL_POUZE_USER"), true));
        const QString trida = jenUzivatele ? QStringLiteral("OBSUOSUZ") : QStringLiteral("OBSU");
        formular->addRow(FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("Prodejce") : QStringLiteral("Nákupčí"),
                         EditObjektuObjednavky(rodic, zdroj, "DbEdObjProdejce", "ID_PRODEJCE_SMLOU", trida));
        formular->addRow(QStringLiteral("Realizátor"),
                         EditObjektuObjednavky(rodic, zdroj, "DbEdObjRealizator", "ID_REALIZATOR_SMLOU", trida));
    } else {
        formular->addRow(QStringLiteral("Referent výr."),
                         EditObjektuObjednavky(rodic, zdroj, "DbEdRefVyroby", "ID_REF_VYROBY_SMLBV", QStringLiteral("OBSUOSUZ")));
        formular->addRow(QStringLiteral("Komu avizo"),
                         EditObjektuObjednavky(rodic, zdroj, "DbEdAviReceiver", "ID_AVI_RECEIVER_SMLBV", QStringLiteral("OBSUDL")));
    }
    formular->addRow(QStringLiteral("Typ tisku položek v sestavách"),
                     CiselnikObjednavky(rodic, zdroj, "KDBCoTypTiskPol", "TYP_TISK_POLOZ_SMLOU", "TYP_TISK_POL"));
    const QString vznik = FDruh == TDruhObjednavky::Zakaznik    ? QStringLiteral("Datum přijetí objednávky")
                          : FDruh == TDruhObjednavky::Dodavatel ? QStringLiteral("Datum odeslání objednávky")
                                                                : QStringLiteral("Datum vzniku");
    formular->addRow(vznik, PoleObjednavky<TKDBDateTimePicker>(rodic, zdroj, "DTPickDatVznik", "DAT_VZNIK_OBJCT"));
    formular->addRow(FDruh == TDruhObjednavky::Vyroba ? QStringLiteral("Požadované datum dodání")
                                                      : QStringLiteral("Předpokládané datum dodání"),
                     PoleObjednavky<TKDBDateTimePicker>(rodic, zdroj, "DTPickDatEnd", "DAT_END_SMLOU"));
    // Starts hidden. NactiDataPoZmeneObjektu shows it once a saved order has something in
    // TEXT_OBJCT, so the red caption itself tells that a note exists.
    auto* poznamka = new QPushButton(QStringLiteral("Pozn."), rodic);
    poznamka->setObjectName(QStringLiteral("BtnPoznamka"));
    poznamka->setToolTip(QStringLiteral("Přepnout do karty s interním poznámkovým textem"));
    poznamka->setStyleSheet(QStringLiteral("color: red"));
    poznamka->hide();
    connect(poznamka, &QPushButton::clicked, this, [this] { BtnPoznamkaClick(); });
    FBtnPoznamka = poznamka;
    formular->addRow(QString(), poznamka);
    // The number above is read-only, so the name is handed over as the first edit.
    SetPrvniEdit(nazev);
}

QWidget* TFmViewObjZakaz::VytvorStav(QWidget* rodic)
{
    auto* stav = new QGroupBox(QStringLiteral("Stav"), rodic);
    stav->setObjectName(QStringLiteral("GrpStav"));
    auto* sloupec = new QVBoxLayout(stav);
    // START_SMLOU holds the moment of acceptance: the box shows whether it is set.
    FChBoxPrijata = new QCheckBox(FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("Objednávka byla přijata")
                                                                     : QStringLiteral("Objednávka byla odeslána"),
                                  stav);
    FChBoxPrijata->setObjectName(QStringLiteral("KDBCheBxStartObjed"));
    // Qt does not emit clicked from setChecked. With toggled, the setChecked in
    // NactiDataPoZmeneObjektu would reach the handler as well, and merely reading an order could
    // set its dates.
    connect(FChBoxPrijata, &QCheckBox::clicked, this, [this] { KDBCheBxStartObjedClick(); });
    auto* vyrizena = PoleObjednavky<TKDBCheckBox>(stav, DsObjekt(), "KDBChBoxUkoncena", "UKONCENA_SMLOU");
    vyrizena->setText(FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("Objednávka vyřízena")
                                                         : QStringLiteral("Objednávka zcela vykryta"));
    // Kept apart from the other bound boxes because RefrEnabEdit blocks it for an order that is
    // not saved yet.
    FChBoxVyrizena = vyrizena;
    auto* prubezna = PoleObjednavky<TKDBCheckBox>(stav, DsObjekt(), "KDBChBoxPrubezna", "PRUBEZNA_SMLOU");
    prubezna->setText(QStringLiteral("Průběžná"));
    sloupec->addWidget(FChBoxPrijata);
    sloupec->addWidget(vyrizena);
    sloupec->addWidget(prubezna);
    if (FDruh == TDruhObjednavky::Zakaznik) {
        auto* schvalena = PoleObjednavky<TKDBCheckBox>(stav, DsObjekt(), "KDBChBoxSchvalena", "REALIZACE_SCHVALENA_SMLOU");
        schvalena->setText(QStringLiteral("Realizace je schválena"));
        sloupec->addWidget(schvalena);
    }
    return stav;
}

QWidget* TFmViewObjZakaz::VytvorPolozky(QWidget* rodic)
{
    auto* polozky = new QGroupBox(QStringLiteral("Položky"), rodic);
    polozky->setObjectName(QStringLiteral("GrpPolozky"));
    auto* mrizka = new QGridLayout(polozky);
    FLbPotvrzene = HodnotaObjednavky(polozky, "LbPotvrzene");
    FLbNepotvrzene = HodnotaObjednavky(polozky, "LbNepotvrzene");
    FLbPocet = HodnotaObjednavky(polozky, "LbPocet");
    FLbCelkemBez = HodnotaObjednavky(polozky, "LbCelkemBez");
    FLbCelkemVcet = HodnotaObjednavky(polozky, "LbCelkemVcet");
    // Rises with a placed row, not with a pair of the list, so a skipped pair leaves no gap: a
    // customer order fills rows 0 to 4, the other kinds 0 to 3.
    int radek = 0;
    for (const auto& [popis, label] : {std::pair{"Potvrzené", FLbPotvrzene}, {"Nepotvrzené", FLbNepotvrzene},
                                       {"Počet", FLbPocet}, {"Celkem bez DPH", FLbCelkemBez},
                                       {"Celkem vč. DPH", FLbCelkemVcet}}) {
        if (FDruh != TDruhObjednavky::Zakaznik && label == FLbCelkemVcet)
            continue;
        mrizka->addWidget(new QLabel(QString::fromUtf8(popis), polozky), radek, 0);
        mrizka->addWidget(label, radek++, 1);
    }
    return polozky;
}

void TFmViewObjZakaz::VytvorStrany(QWidget* rodic)
{
    FPgCtrlStrany = new QTabWidget(rodic);
    FPgCtrlStrany->setObjectName(QStringLiteral("KPgCtrKontakty"));
    auto* strana = new QWidget(FPgCtrlStrany);
    auto* formular = new QFormLayout(strana);
    const bool zakaznik = FDruh == TDruhObjednavky::Zakaznik;
    // A production order gets this box too, under the supplier's name and title.
    // PredvyplnNovyObjekt clears a partner brought in from a master, and RefrEnabEdit makes the
    // box read-only.
    FBoxPartner = BoxAdresyObjednavky(strana, DsObjekt(), zakaznik ? "KBoxAdrZakaznik" : "KBoxAdrProdavajici",
                                      "ID_SML_PARTNER_SMLOU",
                                      zakaznik ? QStringLiteral("Zákazník") : QStringLiteral("Dodavatel"));
    FBoxPartner->EditObjekt()->OnChange = [this](QWidget*) { KBoxAdrZakaznikIdChange(); };
    formular->addRow(FBoxPartner);
    if (FDruh != TDruhObjednavky::Vyroba) {
        // The two person edits are not bound to the query, because their values belong to the link
        // between the partner and the order. NactiUdajeStrany reads them, UlozUdajeStrany writes
        // them, and RefrEnabEdit sets their state by hand. For a production order they stay null,
        // which later code uses as its test.
        FEdStatZast = new TKEditObjekt(strana);
        FEdStatZast->setObjectName(QStringLiteral("KEdStatZast"));
        FEdStatZast->SetKodTridy(QStringLiteral("OBSUOS"));
        FEdKontakt = new TKEditObjekt(strana);
        FEdKontakt->setObjectName(QStringLiteral("KEdKontakt"));
        FEdKontakt->SetKodTridy(QStringLiteral("OBSUOS"));
        // One handler serves both edits; a change is recorded as "the persons changed", not which
        // of them, and the save writes both.
        FEdStatZast->OnChange = FEdKontakt->OnChange = [this](QWidget*) { KEdStatZastChange(); };
        formular->addRow(QStringLiteral("Stat. zástupce"), FEdStatZast);
        formular->addRow(QStringLiteral("Kont. osoba"), FEdKontakt);
    }
    FPgCtrlStrany->addTab(strana, zakaznik ? QStringLiteral("Zákazník-plátce") : QStringLiteral("Dodavatel"));
    if (zakaznik) {
        auto* prijemce = new QWidget(FPgCtrlStrany);
        auto* radky = new QFormLayout(prijemce);
        TKBoxAdresa* box =
            BoxAdresyObjednavky(prijemce, DsObjekt(), "KBoxAdrPrijemce", "ID_PRIJEMCE_SMLOU", QStringLiteral("Příjemce"));
        box->EditObjekt()->OnChange = [this](QWidget*) { ObnovTitulekPrijemce(); };
        radky->addRow(box);
        // Must stay the second page: TitulekPrijemce and ObnovTitulekPrijemce address it by index
        // 1.
        FPgCtrlStrany->addTab(prijemce, QStringLiteral("Příjemce"));
    }
}

// The page pointers tell the rest of the class which pages exist. A customer order gets further
// details, advances and the calculation, a supplier order further details, advances and limits, a
// production order just the limits.
void TFmViewObjZakaz::VytvorDalsi(QWidget* rodic)
{
    TDataSource* zdroj = DsObjekt();
    FPgCtrlDalsi = new QTabWidget(rodic);
    FPgCtrlDalsi->setObjectName(QStringLiteral("PgCtrlDalsi"));
    if (FDruh != TDruhObjednavky::Vyroba) {
        QWidget* dalsi = ZalozkaObjednavky(FPgCtrlDalsi, "TabShDalsiUdaje", QStringLiteral("Další údaje"));
        auto* formular = new QFormLayout();
        static_cast<QVBoxLayout*>(dalsi->layout())->addLayout(formular);
        formular->addRow(QStringLiteral("Způsob dopravy"),
                         CiselnikObjednavky(dalsi, zdroj, "KDBCoZpusobDopr", "ZPUSOB_DOPR_SMLOU", "ZPUSOB_DOPR"));
        formular->addRow(QStringLiteral("Dod. podmínky"),
                         CiselnikObjednavky(dalsi, zdroj, "KDBCoDodPodm", "DOD_POD_IC_KOD_SMLOU", "DOD_POD_IC"));
        formular->addRow(QStringLiteral("Poč.dní upozor."), PoleObjednavky<TKDBEdit>(dalsi, zdroj, "KDBEdPocDniUpoz", "POC_DNI_UPOZOR_SMLOU"));
        formular->addRow(QStringLiteral("Pásmo pro realizaci dodávky"),
                         PoleObjednavky<TKDBEdit>(dalsi, zdroj, "KDBEdPasmoDod", "PASMO_DOD_SMLOU"));
        formular->addRow(QStringLiteral("Forma úhrady"),
                         CiselnikObjednavky(dalsi, zdroj, "KDBCoFormaUhr", "FORMA_UHR_SMLOU", "FORMA_UHR"));
        formular->addRow(FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("Počet dní splatnosti vydaných faktur")
                                                            : QStringLiteral("Počet dní splatnosti přijatých faktur"),
                         PoleObjednavky<TKDBEdit>(dalsi, zdroj, "KDBEdPocDniSplat", "POC_DNI_SPLAT_SMLOU"));
        if (FDruh == TDruhObjednavky::Zakaznik) {
            formular->addRow(QStringLiteral("Předpokládaná tržba celk.bez DPH"),
                             PoleObjednavky<TKDBEdit>(dalsi, zdroj, "KDBEdCena", "CENA_SMLOU"));
            formular->addRow(QStringLiteral("Nabídka platí do  data"),
                             PoleObjednavky<TKDBDateTimePicker>(dalsi, zdroj, "DTPickPlatnostNab", "PLATNOST_NABIDKY_SMLBZ"));
            formular->addRow(QStringLiteral("Pravděpodobnost příjmu objednávky"),
                             CiselnikObjednavky(dalsi, zdroj, "KDBCoSance", "SANCE_NABID_SMLBZ", "VELIKOST"));
            formular->addRow(QStringLiteral("Důvod neúspěchu nabídky"),
                             CiselnikObjednavky(dalsi, zdroj, "KDBCoDuvodOdm", "DUVOD_ODMITNUTI_SMLBZ", "DUV_ODM_OZA"));
            formular->addRow(QStringLiteral("Spokojenost zákazníka"),
                             CiselnikObjednavky(dalsi, zdroj, "KDBCoSpokojenost", "SPOKOJ_ZAKAZ_SMLBZ", "SKALA_HODN"));
        }

        FTabZalohy = ZalozkaObjednavky(FPgCtrlDalsi, "KTabShZalohyPlatby", QStringLiteral("Zálohy a platby"));
        auto* zalohy = new QGridLayout();
        static_cast<QVBoxLayout*>(FTabZalohy->layout())->addLayout(zalohy);
        const char* popisy[] = {FDruh == TDruhObjednavky::Zakaznik ? "Částka souvisejících záloh.listů"
                                                                    : "Částka vystavených záloh.listů",
                                "Skutečně uhrazených záloh", "Zbývající zálohy k zúčtování",
                                "Zúčtováno (odečty z faktur ...)"};
        for (int i = 0; i < 4; ++i) {
            // The index is the row and also the figure that KTabShZalohyPlatbyRefreshObsahu writes
            // there: 0 the advance invoices, 1 paid, 2 still to be settled, 3 settled.
            FLbZalohy[i] = HodnotaObjednavky(FTabZalohy, "LbZalohy");
            auto* popis = new QLabel(QString::fromUtf8(popisy[i]), FTabZalohy);
            zalohy->addWidget(popis, i, 0);
            zalohy->addWidget(FLbZalohy[i], i, 1);
            // Rows 1 to 3 keep a plain caption; what follows turns the caption of row 0 into a
            // link.
            if (i > 0)
                continue;
            // The amount's caption offers what can be done with the advances.
            popis->setObjectName(QStringLiteral("LblZalVystav"));
            popis->setText(QStringLiteral("<a href=\"zalohy\">") + popis->text() + QStringLiteral("</a>"));
            connect(popis, &QLabel::linkActivated, this, [this] { LblZalVystavClick(); });
        }
        static_cast<QVBoxLayout*>(FTabZalohy->layout())->addStretch(1);
    }
    if (FDruh == TDruhObjednavky::Zakaznik) {
        FTabKalkulace = ZalozkaObjednavky(FPgCtrlDalsi, "KTabShKalkulace", QStringLiteral("Kalkulace"));
        auto* kalkulace = new QGridLayout();
        static_cast<QVBoxLayout*>(FTabKalkulace->layout())->addLayout(kalkulace);
        const auto edit = [this](const char* jmeno, QChar typ) {
            auto* e = new QLineEdit(FTabKalkulace);
            e->setObjectName(QLatin1String(jmeno));
            connect(e, &QLineEdit::editingFinished, this, [this, e, typ] {
                // editingFinished also comes when the focus just leaves the edit, so the modified
                // mark tells typing from passing through. It is cleared before ResetMarze is
                // called, because the dialog opened there takes the focus away and a second signal
                // would otherwise start the recalculation again.
                if (e->isModified()) {
                    e->setModified(false);
                    ResetMarze(typ, e->text());
                }
            });
            return e;
        };
        // The letter goes through ResetMarze to ResetujMarzi and says which figure was typed: V
        // the revenue of the items, C the profit as an amount, P the profit in percent.
        FEdVynos = edit("KEditVynosSoucPolKalk", QLatin1Char('V'));
        FEdZisk = edit("KEditZiskCelkemKalk", QLatin1Char('C'));
        FEdZiskProc = edit("KEditZiskCelkProcKalk", QLatin1Char('P'));
        for (int i = 0; i < 5; ++i)
            FLbKalk[i] = HodnotaObjednavky(FTabKalkulace, "LbKalk");
        // These eight pairs take rows 0 to 7, and radek goes on from 8 for the four bound fields
        // below. The indexes of FLbKalk must match KTabShKalkulaceRefreshObsahu, which writes
        // planned costs to 0 and 1 and actual figures to 2, 3 and 4.
        const std::pair<const char*, QWidget*> radky[] = {
            {"Tržba z položek", FEdVynos},         {"Náklady položek", FLbKalk[0]},
            {"Náklady celkem", FLbKalk[1]},        {"Zisk", FEdZisk},
            {"Zisk v %", FEdZiskProc},             {"Skutečné náklady celkem", FLbKalk[2]},
            {"Skutečný zisk", FLbKalk[3]},         {"Skutečný zisk v %", FLbKalk[4]}};
        int radek = 0;
        for (const auto& [popis, prvek] : radky) {
            kalkulace->addWidget(new QLabel(QString::fromUtf8(popis), FTabKalkulace), radek, 0);
            kalkulace->addWidget(prvek, radek++, 1);
        }
        kalkulace->addWidget(new QLabel(QStringLiteral("Režie"), FTabKalkulace), radek, 0);
        kalkulace->addWidget(PoleObjednavky<TKDBEdit>(FTabKalkulace, zdroj, "KDBEdRezie", "KALK_NAKL_REZIE_SMLBZ"), radek++, 1);
        kalkulace->addWidget(new QLabel(QStringLiteral("Mimořádné náklady"), FTabKalkulace), radek, 0);
        kalkulace->addWidget(PoleObjednavky<TKDBEdit>(FTabKalkulace, zdroj, "KDBEdExtra", "SKUT_NAKL_EXTRA_SMLBZ"), radek++, 1);
        kalkulace->addWidget(new QLabel(QStringLiteral("Skutečné náklady položek"), FTabKalkulace), radek, 0);
        kalkulace->addWidget(PoleObjednavky<TKDBEdit>(FTabKalkulace, zdroj, "KDBEdSkutNakl", "SKUT_NAKL_SUMPOL_SMLBZ"), radek++, 1);
        kalkulace->addWidget(new QLabel(QStringLiteral("Skutečná tržba celkem"), FTabKalkulace), radek, 0);
        kalkulace->addWidget(PoleObjednavky<TKDBEdit>(FTabKalkulace, zdroj, "KDBEdSkutVynos", "SKUT_VYNOS_CELK_SMLBZ"), radek++, 1);
        static_cast<QVBoxLayout*>(FTabKalkulace->layout())->addStretch(1);
        // Hidden until a saved order is read; NactiDataPoZmeneObjektu then takes the visibility
        // from the query's InfoZisky.
        FPgCtrlDalsi->setTabVisible(FPgCtrlDalsi->indexOf(FTabKalkulace), false);
    } else {
        // The class suffix completes the field names: for a supplier order TYP_HR_DOPLN_ becomes
        // TYP_HR_DOPLN_SMLBD, for a production order TYP_HR_DOPLN_SMLBV. The joined name is a
        // temporary QByteArray that lives until the end of the statement, so its constData() may
        // go to the helper but must not be kept.
        const char* uroven = FDruh == TDruhObjednavky::Dodavatel ? "SMLBD" : "SMLBV";
        // The limits live in the level table of the order's class.
        const auto jmeno = [uroven](const char* zaklad) { return QByteArray(zaklad) + uroven; };
        FTabLimity = ZalozkaObjednavky(FPgCtrlDalsi, "TabShLimity", QStringLiteral("Limity doobjednání "));
        auto* formular = new QFormLayout();
        static_cast<QVBoxLayout*>(FTabLimity->layout())->addLayout(formular);
        formular->addRow(QStringLiteral("Doobjednat do množství"),
                         CiselnikObjednavky(FTabLimity, zdroj, "KDBCoTypHrDopln", jmeno("TYP_HR_DOPLN_").constData(), "DOPL_DO_MN"));
        formular->addRow(QStringLiteral("Započítat položky do data"),
                         PoleObjednavky<TKDBDateTimePicker>(FTabLimity, zdroj, "DTPickEndDopln", jmeno("TS_END_DOPLN_").constData()));
        formular->addRow(QStringLiteral("Akceptovat příjmy"),
                         CiselnikObjednavky(FTabLimity, zdroj, "KDBCoRozsahPrij", jmeno("ROZSAH_POL_PRIJ_").constData(), "RSPOBJ_DOKOV"));
        formular->addRow(QStringLiteral("Akceptovat výdeje"),
                         CiselnikObjednavky(FTabLimity, zdroj, "KDBCoRozsahVyd", jmeno("ROZSAH_POL_VYD_").constData(), "RSPOBJ_DOKOV"));
    }
    // Connected after the pages are in place, because QTabWidget emits currentChanged when its
    // first page is added.
    connect(FPgCtrlDalsi, &QTabWidget::currentChanged, this, [this] { ObnovZalozku(); });
}

void TFmViewObjZakaz::VytvorZalozky()
{
    QTabWidget* stranky = PgCtrViewObjct();
    // Made by hand, not by ZalozkaObjednavky, because that helper appends; this page is inserted
    // at index 1, right behind the first one.
    FTabObsah = new QWidget(stranky);
    FTabObsah->setObjectName(QStringLiteral("TabShObsah"));
    (new QVBoxLayout(FTabObsah))->setContentsMargins(0, 0, 0, 0);
    stranky->insertTab(1, FTabObsah, QStringLiteral("Obs&ah"));
    FTabRekap = ZalozkaObjednavky(stranky, "TabShRekap", QStringLiteral("Rekapitulace"));
    FTabTexty = ZalozkaObjednavky(stranky, "TabShDoplnTexty", QStringLiteral("Poznámky, upřesňující texty"));
    FPgCtrlTexty = new QTabWidget(FTabTexty);
    FPgCtrlTexty->setObjectName(QStringLiteral("PgCtrlTexty"));
    FTabTexty->layout()->addWidget(FPgCtrlTexty);
    // The order of the two inner pages is fixed by their users: BtnPoznamkaClick selects index 0
    // for the notes, and TabShDoplnTextyRefreshObsahu takes index 1 for the clarifying texts.
    QWidget* poznamky = ZalozkaObjednavky(FPgCtrlTexty, "TabShPoznamky", QStringLiteral("Poznámky"));
    FRiEdText = PoleObjednavky<TKDBRichEdit>(poznamky, DsObjekt(), "RiEdText", "TEXT_OBJCT");
    // On the notes' own page, so shown only with it.
    auto* pridat = new QPushButton(QStringLiteral("Přidat text"), poznamky);
    pridat->setObjectName(QStringLiteral("BtnAddText"));
    connect(pridat, &QPushButton::clicked, this, [this] { BtnAddTextClick(); });
    poznamky->layout()->addWidget(pridat);
    poznamky->layout()->addWidget(FRiEdText);
    // Stays empty until it is first shown; TabShDoplnTextyRefreshObsahu then puts the texts frame
    // into its layout.
    ZalozkaObjednavky(FPgCtrlTexty, "TabShUpresTexty", QStringLiteral("Upřesňující texty"));
    connect(FPgCtrlTexty, &QTabWidget::currentChanged, this, [this] { TabShDoplnTextyRefreshObsahu(); });
    if (FDruh == TDruhObjednavky::Zakaznik) {
        VytvorTextSmlouvy(stranky);
        FTabUkoly = ZalozkaObjednavky(stranky, "TabSheetUkoly", QStringLiteral("Úkoly"));
    }
    // The connection is stored so that the destructor can cut it, and made last so that adding the
    // pages does not trigger a refresh.
    FZmenaZalozky = connect(stranky, &QTabWidget::currentChanged, this, [this] { ObnovZalozku(); });
}

// ---- Reading ----------------------------------------------------------------------------

bool TFmViewObjZakaz::Vklada() const
{
    return FQuery->State() == TDataSetState::dsInsert;
}

// An insert counts as editing too. Code that needs an already saved row under edit, such as
// ResetMarze and NastavDatumyPrijeti's caller, compares with dsEdit instead.
bool TFmViewObjZakaz::Edituje() const
{
    return FQuery->State() == TDataSetState::dsEdit || Vklada();
}

// A closed query, a missing field and an empty value all give an empty string, so a caller that
// must tell them apart takes the field itself.
QString TFmViewObjZakaz::Hodnota(const char* pole) const
{
    const TField* f = FQuery->Active() ? FQuery->FindField(QLatin1String(pole)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Tells whether a save would change the field. An insert has no earlier value to compare with, so
// any filled field counts as changed there, defaults included: the end date preset in
// QueObjektNewRecord makes a new order pass through KontrolujDatumy. A field the query does not
// have counts as unchanged.
bool TFmViewObjZakaz::Zmeneno(const char* pole) const
{
    const TField* f = FQuery->FindField(QLatin1String(pole));
    if (!f)
        return false;
    if (Vklada())
        return !f->IsNull();
    return f->OldValue() != f->AsVariant();
}

// Empty during an insert, even if ID_OBJCT is already filled, so an empty id means "not saved yet"
// to the callers. The steps inside the save read ID_OBJCT through Hodnota for this reason.
QString TFmViewObjZakaz::IdObjektu() const
{
    return Vklada() ? QString() : Hodnota("ID_OBJCT");
}

QString TFmViewObjZakaz::IdMastera() const
{
    // GetMasterObj is not a const method, hence the cast. Without a master this and KodMastera
    // give empty strings, and the prefix tests on the class code then simply fail.
    const TKDatObjekt* master = const_cast<TFmViewObjZakaz*>(this)->GetMasterObj();
    return master ? master->Id() : QString();
}

QString TFmViewObjZakaz::KodMastera() const
{
    const TKDatObjekt* master = const_cast<TFmViewObjZakaz*>(this)->GetMasterObj();
    return master ? master->KodTridy() : QString();
}

// The base reads the order first, and the rest takes its values from the query. ObnovZalozku must
// come last: the page on view reloads its sums only if the stale marks are already set.
void TFmViewObjZakaz::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    const QString id = IdObjektu();
    // The end date as stored, kept so that QueObjektAfterPost can compare it with the newly saved
    // one. For a new order it is 0, which switches that step off.
    FPosledniKonec = id.isEmpty() ? 0 : Datum(FQuery->FindField(QStringLiteral("DAT_END_SMLOU")));
    FBtnPoznamka->setVisible(!id.isEmpty() && !Hodnota("TEXT_OBJCT").isEmpty());
    if (FChBoxPrijata)
        FChBoxPrijata->setChecked(!Hodnota("START_SMLOU").isEmpty());
    // The profit figures are shown according to InfoZisky. A new order is left out here;
    // RefrEnabEdit hides the page for it.
    if (FTabKalkulace && !id.isEmpty())
        FPgCtrlDalsi->setTabVisible(FPgCtrlDalsi->indexOf(FTabKalkulace), FQuery->InfoZisky);
    // The advances and the calculation are cached by the order's id. The same id can come back
    // with other figures, after a save or a price recalculation, so the id alone would not make
    // them reload.
    FObnovitZalohy = FObnovitKalkulaci = true;
    FZmenaRezimuObsahu = false;
    NactiSouhrnPolozek();
    NactiUdajeStrany();
    ObnovZalozku();
}

void TFmViewObjZakaz::NactiSouhrnPolozek()
{
    const QString id = IdObjektu();
    // An order not saved yet has nothing to sum in the database, so the labels are reset without a
    // query.
    if (id.isEmpty()) {
        FLbPotvrzene->clear();
        FLbNepotvrzene->clear();
        FLbPocet->setText(QStringLiteral("0"));
        FLbCelkemBez->clear();
        FLbCelkemVcet->clear();
        FBtnPoznamka->hide();
        return;
    }
    try {
        // The rates are those of the current VAT period, whatever the order's date. Without global
        // info or a period, both are default amounts.
        const TKDphObdobi* dph = GlobInfoObjZakaz() ? GlobInfoObjZakaz()->DphObdobiAktualni : nullptr;
        const Currency zakladni = dph ? dph->ZaklSazba : Currency();
        const Currency snizena = dph ? dph->SnizSazba : Currency();
        // The leading :: reaches the free function; inside the class, the member of the same name
        // hides it. Two confirmed rows for 100.00 and one unconfirmed for 50.00 give a total of
        // 150.00 without VAT and, except in a production order, a count of 3.
        const TSouhrnPolozek potvrzene = ::NactiSouhrnPolozek(SpojeniObjednavky(), FDruh, true, id, zakladni, snizena);
        const TSouhrnPolozek nepotvrzene = ::NactiSouhrnPolozek(SpojeniObjednavky(), FDruh, false, id, zakladni, snizena);
        FLbPotvrzene->setText(QStringLiteral("%1   %2").arg(potvrzene.Pocet).arg(CastkaObjednavky(potvrzene.BezDph)));
        FLbNepotvrzene->setText(QStringLiteral("%1   %2").arg(nepotvrzene.Pocet).arg(CastkaObjednavky(nepotvrzene.BezDph)));
        // A production order counts its rows in every state.
        FLbPocet->setText(QString::number(FDruh == TDruhObjednavky::Vyroba ? FQuery->DejPocetRadku()
                                                                           : potvrzene.Pocet + nepotvrzene.Pocet));
        FLbCelkemBez->setText(CastkaObjednavky(potvrzene.BezDph + nepotvrzene.BezDph));
        FLbCelkemVcet->setText(CastkaObjednavky(potvrzene.SDph + nepotvrzene.SDph));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    ObnovTitulekPrijemce();
}

QString TFmViewObjZakaz::TitulekPrijemce() const
{
    return FPgCtrlStrany->count() > 1 ? FPgCtrlStrany->tabText(1) : QString();
}

void TFmViewObjZakaz::ObnovTitulekPrijemce()
{
    if (FDruh != TDruhObjednavky::Zakaznik)
        return;
    // Compares the two ids as text, so an empty recipient beside a filled payer is also marked as
    // different.
    const bool jiny = Hodnota("ID_PRIJEMCE_SMLOU") != Hodnota("ID_SML_PARTNER_SMLOU");
    FPgCtrlStrany->setTabText(1, QStringLiteral("Příjemce") + (jiny ? QStringLiteral(" ( JINÝ )") : QString()));
}

void TFmViewObjZakaz::NactiUdajeStrany()
{
    // Reads the persons in two steps: DotazVazbyStrany finds the link between the partner and the
    // order, then DotazOsobyStrany reads the representative (true) and the contact (false) from
    // that link. An unsaved order has no id to look the link up by, so the edits just get their
    // filter and end empty. A production order has no such edits.
    if (!FEdStatZast)
        return;
    // Stays set until both edits are filled, so that KEdStatZastChange does not take the loading
    // for a change by the user. The catch below swallows an error on the way, which lets the code
    // reach the line that clears it.
    FNacitaStranu = true;
    const QString partner = Hodnota("ID_SML_PARTNER_SMLOU");
    const QString id = IdObjektu();
    QString zastupce;
    QString kontakt;
    try {
        if (!partner.isEmpty()) {
            TKFilter filtr;
            filtr.SetVyraz(FiltrOsobStrany(partner));
            filtr.SetPopis(QStringLiteral("Osoba má cokoliv společného s organizací"));
            FEdStatZast->SetFilterKontext(&filtr);
            FEdKontakt->SetFilterKontext(&filtr);
            if (!id.isEmpty()) {
                const TKDotaz vazba = DotazVazbyStrany(partner, id);
                const QString idVazby = SpojeniObjednavky().DejSQLStr(vazba.Sql, QString(), vazba.Args);
                if (!idVazby.isEmpty()) {
                    const TKDotaz z = DotazOsobyStrany(idVazby, true);
                    const TKDotaz k = DotazOsobyStrany(idVazby, false);
                    zastupce = SpojeniObjednavky().DejSQLStr(z.Sql, QString(), z.Args);
                    kontakt = SpojeniObjednavky().DejSQLStr(k.Sql, QString(), k.Args);
                }
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiUdajeStrany"));
    }
    // A result of "0" means no person, the same as an empty one. After a failed read, whatever was
    // not read yet stays empty.
    FEdStatZast->SetIdObjektu(zastupce == QLatin1String("0") ? QString() : zastupce);
    FEdKontakt->SetIdObjektu(kontakt == QLatin1String("0") ? QString() : kontakt);
    FNacitaStranu = false;
}

void TFmViewObjZakaz::KEdStatZastChange()
{
    // Just records that something changed; the ids themselves are read from the edits at the save.
    if (!FNacitaStranu && Edituje())
        FUdajeStranyZmeneny = true;
}

void TFmViewObjZakaz::KBoxAdrZakaznikIdChange()
{
    // Reacts to a change made in an edit or insert, not to the box being filled while an order is
    // read. The persons of the former party are emptied first, under the loading mark;
    // NactiUdajeStrany then limits the edits to people of the new party and looks for its link to
    // this order.
    if (!Edituje() || !FEdStatZast)
        return;
    FNacitaStranu = true;
    FEdStatZast->SetIdObjektu(QString());
    FEdKontakt->SetIdObjektu(QString());
    FNacitaStranu = false;
    NactiUdajeStrany();
    ObnovTitulekPrijemce();
}

// ---- New record --------------------------------------------------------------------------

void TFmViewObjZakaz::NastavVychoziUcel()
{
    TField* ucel = FQuery->FindField(QStringLiteral("UCEL_DODAV_SMLOU"));
    const QString hodnota = ucel ? ucel->AsString().trimmed() : QString();
    // Both an empty purpose and XX count as undetermined, also with spaces around them; any other
    // value is kept. So " XX " becomes PR in a customer order and PZ in the two other kinds.
    if (ucel && (hodnota.isEmpty() || hodnota == QLatin1String("XX")))
        ucel->SetAsString(FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("PR") : QStringLiteral("PZ"));
}

void TFmViewObjZakaz::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    NastavVychoziUcel();
    // Set whatever the base put there. PredvyplnNovyObjekt runs on its own path, so values taken
    // from a master do not pass through here.
    FQuery->FieldByName(QStringLiteral("DAT_END_SMLOU"))->SetAsDateTime(ToQDateTime(VychoziKonec(Now())));
    if (FDruh != TDruhObjednavky::Zakaznik)
        FQuery->FieldByName(QStringLiteral("FORMA_UHR_SMLOU"))->SetAsString(QStringLiteral("BP"));
    if (FDruh == TDruhObjednavky::Dodavatel) {
        TKGlobInfo* glob = GlobInfoObjZakaz();
        for (const auto& [pole, promenna] : {std::pair{"ROZSAH_POL_PRIJ_SMLBD", "DFLT_RSP_OBJ_DODAV"},
                                             std::pair{"ROZSAH_POL_VYD_SMLBD", "DFLT_RSP_OBJ_ZAKAZ"}}) {
            // A range is filled only if it is still empty, so a value set by the base's new record
            // wins over the global parameter. Without global info it stays empty for the code
            // lists below.
            TField* f = FQuery->FindField(QLatin1String(pole));
            if (f && f->AsString().trimmed().isEmpty() && glob)
                f->SetAsString(glob->DejPromennouStr(QStringLiteral("OBPD"), QLatin1String(promenna)));
        }
    }
    // What the order's kind leaves empty starts as the code lists say.
    VlozVychoziKlice(this, dataSet);
}

void TFmViewObjZakaz::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    // The counter-object's values may have left the purpose undetermined.
    NastavVychoziUcel();
    TField* partner = FQuery->FindField(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    TField* prodejce = FQuery->FindField(QStringLiteral("ID_PRODEJCE_SMLOU"));
    const QString kod = KodMastera();
    const QString master = IdMastera();
    try {
        // The partner's own salesman becomes the seller if the parameter is on; it is off by
        // default. A seller already there is kept, and without a partner there is nobody to take
        // the salesman from.
        if (FDruh == TDruhObjednavky::Zakaznik && partner && prodejce && !partner->IsNull() && prodejce->IsNull() &&
            GlobInfoObjZakaz() &&
            GlobInfoObjZakaz()->DejPromennouBool(KodObjZakaznika, QStringLiteral("INIT_PROD_DLE_OBCH_ACTOR"), false)) {
            const TKDotaz dotaz = DotazObchodnika(partner->AsString());
            const QString obchodnik = SpojeniObjednavky().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
            if (!obchodnik.isEmpty())
                prodejce->SetAsString(obchodnik);
        }
        if (master.isEmpty() || !partner)
            return;
        // The start of the master's class code decides what is taken over. Under OBSU the master
        // itself becomes the partner, under OBDOSK the master's parent becomes the source
        // warehouse, and under OBPD the product's supplier becomes the partner. A production order
        // uses just the warehouse rule.
        if (kod.startsWith(QLatin1String("OBSU")) && FDruh != TDruhObjednavky::Vyroba) {
            partner->SetAsString(master);
        } else if (kod.startsWith(QLatin1String("OBDOSK"))) {
            const TKDotaz dotaz = DotazOtce(master);
            const QString otec = SpojeniObjednavky().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
            if (!otec.isEmpty())
                FQuery->FieldByName(QStringLiteral("ID_SKLAD_SMLOU"))->SetAsString(otec);
        } else if (kod.startsWith(QLatin1String("OBPD")) && FDruh != TDruhObjednavky::Vyroba) {
            const TKDotaz dotaz = DotazDodavateleProduktu(master);
            const QString dodavatel = SpojeniObjednavky().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
            // An empty result and "0" both mean that no supplier was found; the partner then stays
            // as the base prefilled it.
            if (!dodavatel.isEmpty() && dodavatel != QLatin1String("0"))
                partner->SetAsString(dodavatel);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
    // A production order has no partner, whatever it was made from.
    if (FDruh == TDruhObjednavky::Vyroba) {
        partner->Clear();
        partner->SetReadOnly(true);
    }
}

// ---- Enabled state ------------------------------------------------------------------------

void TFmViewObjZakaz::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // Without a query there is no state to read, so just the base's part is done.
    if (!FQuery)
        return;
    const bool edituje = Edituje();
    TKUserLumra* user = UzivatelObjZakaz();
    // These edits are not bound to the query and do not follow its state by themselves, so both
    // the read-only flag and the background are set here at each refresh.
    for (TKEditObjekt* osoba : {FEdStatZast, FEdKontakt}) {
        if (!osoba)
            continue;
        osoba->setReadOnly(!edituje);
        QPalette paleta = osoba->palette();
        paleta.setColor(QPalette::Base, QColor(QRgb(user ? (edituje ? user->BarvaEditable() : user->BarvaNonEdit())
                                                         : (edituje ? 0xFFFFFFu : 0xDFDFDFu))));
        osoba->setPalette(paleta);
    }
    // The three figures can be typed over only in a saved order under edit that is not accepted
    // yet. Once START_SMLOU is filled the order is binding and its prices must stay.
    const bool kalkulovat = FQuery->State() == TDataSetState::dsEdit && Hodnota("START_SMLOU").isEmpty();
    for (QLineEdit* edit : {FEdVynos, FEdZisk, FEdZiskProc})
        if (edit)
            edit->setReadOnly(!kalkulovat);
    if (FChBoxPrijata) {
        // Acceptance can be ticked in a saved order under edit, because the handler works in
        // dsEdit alone. The finished box needs just a saved order, not an edit already started.
        FChBoxPrijata->setEnabled(edituje && !Vklada());
        FChBoxVyrizena->setEnabled(!Vklada());
    }
    // A new order has no stored rows to calculate from, so its page disappears. If it is the one
    // on view, the first page is selected before it is hidden, so the current tab is not the one
    // that vanishes.
    if (FTabKalkulace && Vklada() && FPgCtrlDalsi->isTabVisible(FPgCtrlDalsi->indexOf(FTabKalkulace))) {
        if (FPgCtrlDalsi->currentWidget() == FTabKalkulace)
            FPgCtrlDalsi->setCurrentIndex(0);
        FPgCtrlDalsi->setTabVisible(FPgCtrlDalsi->indexOf(FTabKalkulace), false);
    }
    // Done after the base's call, so a production order's partner ends read-only whatever the base
    // decided, both in the field and in its box.
    if (FDruh == TDruhObjednavky::Vyroba)
        if (TField* partner = FQuery->FindField(QStringLiteral("ID_SML_PARTNER_SMLOU")))
            partner->SetReadOnly(true);
    if (FDruh == TDruhObjednavky::Vyroba && FBoxPartner)
        FBoxPartner->EditObjekt()->setReadOnly(true);
}

// ---- Acceptance and dates -----------------------------------------------------------------

void TFmViewObjZakaz::KDBCheBxStartObjedClick()
{
    // Other states are ignored; RefrEnabEdit keeps the box disabled in them. When clicked arrives,
    // isChecked() already holds the new state.
    if (FQuery->State() != TDataSetState::dsEdit)
        return;
    NastavDatumyPrijeti(FChBoxPrijata->isChecked());
}

void TFmViewObjZakaz::NastavDatumyPrijeti(bool prijata)
{
    FDatumyZmeneny = true;
    TField* start = FQuery->FieldByName(QStringLiteral("START_SMLOU"));
    if (!prijata) {
        // Unticking only takes the acceptance back: no date moves.
        start->Clear();
        return;
    }
    TField* vznik = FQuery->FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"));
    TField* datStart = FQuery->FieldByName(QStringLiteral("DAT_START_SMLOU"));
    TField* konec = FQuery->FieldByName(QStringLiteral("DAT_END_SMLOU"));
    const TDateTime ted = Now();
    // The present start is passed as 0 because it plays no part: the start from the result is
    // written in any case, while the creation and end dates are written only if they came out
    // different.
    const TDatumyObjednavky pred{Datum(vznik), 0, Datum(konec)};
    const TDatumyObjednavky po = DatumyPrijeti(true, pred, ted);
    // The creation date is changed through the query's own SetDatVznik, here and in
    // KontrolujDatumy, and not straight in the field.
    if (po.Vznik != pred.Vznik)
        FQuery->SetDatVznik(po.Vznik);
    datStart->SetAsDateTime(ToQDateTime(po.Start));
    if (po.Konec != pred.Konec)
        konec->SetAsDateTime(ToQDateTime(po.Konec));
    // The exact moment of ticking. Its presence is what the rest of the class reads as "accepted",
    // for the box, the margin check and the ban on recalculating.
    start->SetAsDateTime(ToQDateTime(ted));
}

void TFmViewObjZakaz::KontrolujDatumy()
{
    TField* vznik = FQuery->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    TField* konec = FQuery->FindField(QStringLiteral("DAT_END_SMLOU"));
    TField* start = FQuery->FindField(QStringLiteral("DAT_START_SMLOU"));
    // Nothing is corrected unless the creation or the end date changes in this save. In an insert
    // a filled date counts as changed, so new orders are checked as well.
    if (!Edituje() || !vznik || !konec || !start || !(Zmeneno("DAT_VZNIK_OBJCT") || Zmeneno("DAT_END_SMLOU")))
        return;
    // A production order has no acceptance box, so it is treated as not accepted even if
    // START_SMLOU held a value.
    const bool prijata = FDruh != TDruhObjednavky::Vyroba && !Hodnota("START_SMLOU").isEmpty();
    const TDatumyObjednavky pred{Datum(vznik), Datum(start),
                                 Datum(konec)};
    const TDatumyObjednavky po = KontrolaDatumu(prijata, pred, Now());
    // KontrolaDatumu gets all three dates and returns a full set; comparing before writing leaves
    // the dates it did not move untouched.
    if (po.Vznik != pred.Vznik)
        FQuery->SetDatVznik(po.Vznik);
    if (po.Konec != pred.Konec)
        konec->SetAsDateTime(ToQDateTime(po.Konec));
    if (po.Start != pred.Start)
        start->SetAsDateTime(ToQDateTime(po.Start));
    FDatumyZmeneny = true;
}

// ---- The save ----------------------------------------------------------------------------

void TFmViewObjZakaz::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmView::QueObjektBeforePost(dataSet);
    // Taken now, because after the post the state is no longer dsInsert and the old values are
    // gone; QueObjektAfterPost works from these two flags. The purpose choice is reset next, so
    // that one left by an earlier refused save cannot be carried out with this one. The checks
    // that may stop the save follow.
    FVkladano = Vklada();
    FZmenaAktera = !FVkladano && Zmeneno("ID_SML_PARTNER_SMLOU");
    FVolbaUcelu = QChar();
    KontrolujDatumy();
    ZmenitUcelDodavkyRadkum();
    if (FDruh != TDruhObjednavky::Zakaznik)
        return;
    KontrolujProdejce();
    KontrolujMarze();
}

// Asks before the save and leaves the writing to DoPostDependent. There is no question if the
// purpose did not change, the old one was empty, the order has no rows, or no row differs from the
// new purpose. A failure here is reported and the rows keep their purpose, but the order's save
// goes on.
void TFmViewObjZakaz::ZmenitUcelDodavkyRadkum()
{
    TField* ucel = FQuery->FindField(QStringLiteral("UCEL_DODAV_SMLOU"));
    if (!ucel || Vklada() || !Zmeneno("UCEL_DODAV_SMLOU"))
        return;
    const QString stary = ucel->OldValue().toString().trimmed();
    const QString novy = ucel->AsString().trimmed();
    const QString id = IdObjektu();
    try {
        if (stary.isEmpty() || FQuery->DejPocetRadku() == 0)
            return;
        const TKDotaz jine = DotazRadkuJinehoUcelu(id, novy);
        if (SpojeniObjednavky().DejSQLInt(jine.Sql, 0, jine.Args) == 0)
            return;
        // Tells VolbaZmenyUcelu whether some row has a purpose other than the old one. Take a
        // change from PR to PZ with one row PR and one PZ: one row differs from the new purpose,
        // so the question is asked, and one from the old, so the rows count as mixed.
        const TKDotaz nestare = DotazRadkuJinehoUcelu(id, stary);
        const TKDotaz nazev = DotazNazvuUcelu(stary);
        const TKDotaz nazevNoveho = DotazNazvuUcelu(novy);
        TKRadioButtonDialog dialog;
        const TVolbaDialogu volba =
            ZvolVObjednavce(dialog, QStringLiteral("Změna účelu dodávky"),
                 QStringLiteral("Nový účel \"") + SpojeniObjednavky().DejSQLStr(nazevNoveho.Sql, novy, nazevNoveho.Args) +
                     u'"',
                 VolbaZmenyUcelu(SpojeniObjednavky().DejSQLStr(nazev.Sql, stary, nazev.Args),
                                 SpojeniObjednavky().DejSQLInt(nestare.Sql, 0, nestare.Args) > 0));
        // V and P are the answers that lead to a write. With any other, a cancelled dialog
        // included, FVolbaUcelu stays null and DoPostDependent leaves the rows alone.
        if (volba.Predvolba == QLatin1String("V") || volba.Predvolba == QLatin1String("P")) {
            FVolbaUcelu = volba.Predvolba.at(0);
            FNovyUcel = novy;
            FStaryUcel = stary;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZmenitUcelDodavkyRadkum"));
    }
}

// Compares the order's seller with the partner's salesman. It works where PRODEJ_NUTNY_PRODEJCE is
// on, which it is not by default, and in a saved order just when the seller changes, so an older
// order can be saved for other reasons without being asked.
void TFmViewObjZakaz::KontrolujProdejce()
{
    TField* prodejce = FQuery->FindField(QStringLiteral("ID_PRODEJCE_SMLOU"));
    if (!prodejce || !GlobInfoObjZakaz() ||
        !GlobInfoObjZakaz()->DejPromennouBool(QStringLiteral("OBDO"), QStringLiteral("PRODEJ_NUTNY_PRODEJCE"), false))
        return;
    if (!Vklada() && !Zmeneno("ID_PRODEJCE_SMLOU"))
        return;
    const QString akter = Hodnota("ID_SML_PARTNER_SMLOU");
    QString obchodnik;
    if (!akter.isEmpty()) {
        const TKDotaz dotaz = DotazObchodnika(akter);
        obchodnik = SpojeniObjednavky().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
    }
    const QString idProdejce = prodejce->IsNull() ? QString() : prodejce->AsString();
    // This call only sorts the case from the two ids and from whether there is a partner; the
    // questions, the stop and the writes belong to the switch below.
    const TKontrolaProdejce pripad = KontrolaProdejce(idProdejce, obchodnik, !akter.isEmpty());
    const auto nazev = [](const QString& id) { return id.isEmpty() ? QString() : SpojeniObjednavky().DejNazevObjektu(id); };
    const QString text = TextKontrolyProdejce(pripad, nazev(idProdejce), nazev(obchodnik), nazev(akter));
    TDbZakl& db = TDbZakl::Current();
    switch (pripad) {
    case TKontrolaProdejce::Projde:
        return;
    case TKontrolaProdejce::Chybi:
        db.ZpravaVarovani(text, IdObjektu());
        // A missing seller is refused without a question: after the warning Abort stops the save.
        Abort();
        return;
    case TKontrolaProdejce::NabidnoutObchodnika:
        // Yes takes over the partner's salesman into the order being saved; no leaves the seller
        // as it is, and the save goes on either way.
        if (db.DotazAnoNe(text, IdObjektu()) == mrYes)
            prodejce->SetAsString(obchodnik);
        return;
    case TKontrolaProdejce::Rozpor:
        // The seller differs from the partner's salesman. Any answer but yes stops the save.
        if (db.DotazAnoNe(text, IdObjektu()) != mrYes)
            Abort();
        return;
    case TKontrolaProdejce::NabidnoutUlozeni:
        if (db.DotazAnoNe(text, IdObjektu()) != mrYes)
            return;
        // The salesman is the contact's: written only for who may change it;
        // otherwise only the order keeps its seller.
        const TKDotaz pravo = DotazPravaZapisu(akter);
        // A missing right, or a statement that returns nothing, ends in a message and a plain
        // return, so the order itself is still saved.
        if (!SpojeniObjednavky().DejSQLBool(pravo.Sql, false, pravo.Args)) {
            db.ZpravaInfo(QStringLiteral("Ke kontaktu ") + nazev(akter) +
                              QStringLiteral(" nemáte právo zápisu, obchodník u něj zůstane neuveden."),
                          akter);
            return;
        }
        const TKDotaz zapis = PrikazObchodnika(akter, idProdejce);
        SpojeniObjednavky().ProvedSQL(zapis.Sql, zapis.Args);
        return;
    }
}

void TFmViewObjZakaz::KontrolujMarze()
{
    // Asks at the one save that makes the order binding, when START_SMLOU changes to a filled
    // value. Later saves of an accepted order and taking the acceptance back pass without a
    // question. MarzePodMinimem gives no value if there is nothing to warn about.
    if (Vklada() || !Zmeneno("START_SMLOU") || Hodnota("START_SMLOU").isEmpty())
        return;
    const std::optional<QString> info = KVystaveniDokladu::MarzePodMinimem(SpojeniObjednavky(), IdObjektu());
    if (!info)
        return;
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("POZOR ! Některé marže jsou pod minimální hranicí.\r\n\r\n") +
                                          *info +
                                          QStringLiteral("\r\n\r\nPřesto objednávku považovat za závaznou?"),
                                      IdObjektu()) != mrYes)
        Abort();
}

void TFmViewObjZakaz::DoPostDependent(TDataSet* dataSet)
{
    TFmView::DoPostDependent(dataSet);
    // Inside the save's transaction: a refused save changes no row.
    if (!FVolbaUcelu.isNull()) {
        const TKDotaz prikaz = PrikazZmenyUcelu(Hodnota("ID_OBJCT"), FVolbaUcelu, FNovyUcel, FStaryUcel);
        // Cleared before the command runs: if the command throws and the save is refused, the
        // choice does not linger for the next one.
        FVolbaUcelu = QChar();
        SpojeniObjednavky().ProvedSQL(prikaz.Sql, prikaz.Args);
    }
    UlozUdajeStrany();
}

// Writes the two persons to the link between the partner and the order. Without a changed person,
// a partner or a link there is nothing to write.
void TFmViewObjZakaz::UlozUdajeStrany()
{
    // Read straight from the field, because IdObjektu gives an empty string for a row still in the
    // insert state.
    const QString id = Hodnota("ID_OBJCT");
    const QString partner = Hodnota("ID_SML_PARTNER_SMLOU");
    if (FUdajeStranyZmeneny && FEdStatZast && !id.isEmpty() && !partner.isEmpty()) {
        const TKDotaz vazba = DotazVazbyStrany(partner, id);
        const QString idVazby = SpojeniObjednavky().DejSQLStr(vazba.Sql, QString(), vazba.Args);
        if (!idVazby.isEmpty()) {
            const TKDotaz prikaz = PrikazUdajuStrany(idVazby, FEdStatZast->IdObjektu(), FEdKontakt->IdObjektu());
            SpojeniObjednavky().ProvedSQL(prikaz.Sql, prikaz.Args);
        }
    }
    // Reached when the commands above did not throw. After a failed write the mark stays set, so
    // the next save tries the persons again.
    FUdajeStranyZmeneny = false;
    FDatumyZmeneny = false;
}

void TFmViewObjZakaz::QueObjektAfterPost(TDataSet* dataSet)
{
    // Taken and cleared in one step, before the base's reload and the dialogs below can start
    // anything that reads the flag. A first save is not treated as a change of partner.
    const bool vlozeno = std::exchange(FVkladano, false);
    const bool zmenaAktera = !vlozeno && FZmenaAktera;
    // The base reloads the viewer, which takes the saved end as the last one.
    const TDateTime posledniKonec = FPosledniKonec;
    TFmView::QueObjektAfterPost(dataSet);
    // The frame exists once its page has been shown; before that there is no text under edit to
    // store.
    if (FTexty)
        FTexty->UlozText();
    // Read again after the post, since KontrolujDatumy may have moved the end. The service below
    // is called when it exists, both the old and the new end are real dates and the order has
    // rows. It is called for an equal end too and is given both dates.
    const TDateTime konec = Datum(FQuery->FindField(QStringLiteral("DAT_END_SMLOU")));
    // The rows' promised dates may follow a changed end (an order without
    // an end before has none to follow).
    if (TSluzbyObjektu* sluzby = SluzbyObjednavky(); sluzby && posledniKonec != 0 && konec != 0 &&
                                                     FQuery->DejPocetRadku() > 0)
        sluzby->ZmenaKoncovehoDataObjednavky(Hodnota("ID_OBJCT"), ToQDateTime(konec), ToQDateTime(posledniKonec));
    FPosledniKonec = konec;
    // A just inserted order can already have rows, so its sums are read again and the row count
    // goes into both offers. The price-list question comes before the choice of the next step,
    // which may switch the page and open a row.
    if (vlozeno) {
        NactiSouhrnPolozek();
        if (FDruh == TDruhObjednavky::Zakaznik)
            ::NabidniCenikoveCeny(IdObjektu(), FQuery->DejPocetRadku());
        NabidniPostup();
    } else if (zmenaAktera && FDruh == TDruhObjednavky::Zakaznik) {
        ZmenaAktera();
    }
}

// The rows still have the prices set for the former customer, so a recalculation is offered if
// there are rows. An accepted order just gets a message, because its prices are binding.
void TFmViewObjZakaz::ZmenaAktera()
{
    const QString id = IdObjektu();
    if (FQuery->DejPocetRadku() == 0)
        return;
    TDbZakl& db = TDbZakl::Current();
    if (!Hodnota("START_SMLOU").isEmpty()) {
        db.ZpravaInfo(QStringLiteral("Při změně odběratele by se měl provést přepočet prodejních cen.\r\n"
                                     "Objednávka je ale závazná a proto přepočítat nelze."),
                      id);
        return;
    }
    if (db.DotazAnoNe(QStringLiteral("Při změně odběratele by se měl provést přepočet prodejních cen.\r\n"
                                     "Opravdu přepočet provést?"),
                      id) != mrYes)
        return;
    try {
        const QString vysledek = CenikoveCeny::Nastav(SpojeniObjednavky(), id, CenikoveCeny::VychoziKoeficient);
        // Reloads before the message, so that the totals behind it already show the new prices.
        NactiDataPoZmeneObjektu();
        db.ZpravaInfo(QStringLiteral("Byl proveden přepis cen v objednávce \r\n\r\n") + vysledek, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjZakazActorChange"),
                       QStringLiteral("Spouštění SQL Proc Nastav_Cenik_Ceny_Dokov"));
    }
}

void TFmViewObjZakaz::NabidniPostup()
{
    const TKZadostOprohlizec* zadost = Zadost();
    // A request that carries option 2 skips the question about the next step.
    if (zadost && zadost->Volby().contains(2))
        return;
    const QString id = IdObjektu();
    const bool maRadky = FQuery->DejPocetRadku() > 0;
    const QString kod = KodMastera();
    const QString master = IdMastera();
    // The product's name and, for a production order, the number of the customer order it came
    // from serve as texts for VolbaPostupu. Both stay empty for other masters.
    const QString produkt = kod.startsWith(QLatin1String("OBPD")) ? SpojeniObjednavky().DejNazevObjektu(master) : QString();
    QString objZakaznika;
    if (FDruh == TDruhObjednavky::Vyroba && kod.startsWith(KodObjZakaznika)) {
        const TKDotaz cislo = DotazCisla(master);
        objZakaznika = SpojeniObjednavky().DejSQLStr(cislo.Sql, QString(), cislo.Args);
    }
    // The dialog is made at the first use and kept as a member, so later calls refill the same
    // one.
    if (!FDialogPostupu)
        FDialogPostupu = std::make_unique<TKRadioButtonDialog>();
    const TVolbaDialogu volba = ZvolVObjednavce(*FDialogPostupu, QStringLiteral("Volba postupu"), QStringLiteral("Další činnost"),
                                     VolbaPostupu(FDruh, maRadky, produkt, objZakaznika));
    const QString kodVolby = volba.Predvolba;
    // A cancelled dialog (empty) and the answer 0 both end here, and the viewer stays on its page.
    if (kodVolby.isEmpty() || kodVolby == QLatin1String("0"))
        return;
    try {
        // The master's rows are copied before the contents page is opened, so that the page
        // already reads them.
        if (kodVolby == QLatin1String("Z")) {
            const TKDotaz kopie = PrikazKopieRadku(master, id);
            SpojeniObjednavky().ProvedSQL(kopie.Sql, kopie.Args);
        }
        PgCtrViewObjct()->setCurrentWidget(FTabObsah);
        // Selecting the page refreshes it through currentChanged, but Qt emits that signal only if
        // the page really changes. The direct call covers a page already on view, so the frame
        // exists for the steps below.
        TabShObsahRefreshObsahu();
        if (!FObsah)
            return;
        // The product must be handed over before the insert is triggered, so that the new row can
        // start with it. In the end 1 inserts a plain row, P a row for the master product, 2 opens
        // a row for editing, and Z just shows the copied rows.
        if (kodVolby == QLatin1String("P"))
            FObsah->SetPripravenyProdukt(master);
        if (kodVolby == QLatin1String("1") || kodVolby == QLatin1String("P"))
            FObsah->KActQueInsertRadek()->trigger();
        else if (kodVolby == QLatin1String("2"))
            FObsah->KActQueEditRadek()->trigger();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterPost"));
    }
}

// ---- Pages ---------------------------------------------------------------------------------

void TFmViewObjZakaz::ObnovZalozku()
{
    // Tab signals that come before the viewer is initialised are ignored. Afterwards this
    // refreshes just the page on view, so a hidden page costs nothing until it is shown.
    if (!Inicializovan())
        return;
    // May be null, and so are the pointers of pages this kind of order lacks. The tests for a
    // non-null stranka below keep two nulls from being taken as a match.
    QWidget* stranka = PgCtrViewObjct()->currentWidget();
    if (stranka == FTabObsah)
        TabShObsahRefreshObsahu();
    else if (stranka == FTabRekap)
        TabShRekapRefreshObsahu();
    else if (stranka == FTabTexty)
        TabShDoplnTextyRefreshObsahu();
    else if (stranka && stranka == FTabTextSmlouvy)
        TabShTextSmlouvyRefreshObsahu();
    else if (stranka && stranka == FTabUkoly)
        TabSheetUkolyRefreshObsahu();
    else if (stranka == TabShDetail()) {
        // On the detail page the inner tabs decide, and just two of them have figures to load; the
        // bound fields of the others follow the query by themselves.
        if (FPgCtrlDalsi->currentWidget() == FTabZalohy)
            KTabShZalohyPlatbyRefreshObsahu();
        else if (FTabKalkulace && FPgCtrlDalsi->currentWidget() == FTabKalkulace)
            KTabShKalkulaceRefreshObsahu();
    }
}

void TFmViewObjZakaz::TabShObsahRefreshObsahu()
{
    try {
        // The frame is made at the first showing, when it gets the query and its saved settings.
        // Later showings just call SetMasterObj, so column settings changed meanwhile are not
        // overwritten.
        if (!FObsah) {
            FObsah = new TFrameObsahDokov(FTabObsah);
            FTabObsah->layout()->addWidget(FObsah);
            FObsah->SetMasterQuery(FQuery);
            FObsah->NactiFormProperty(GetFormProperty());
        }
        FObsah->SetMasterObj(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShObsahRefreshObsahu"));
    }
}

void TFmViewObjZakaz::TabShRekapRefreshObsahu()
{
    try {
        if (!FRekap) {
            FRekap = new TFrameObjDlRekapitulace(FTabRekap);
            FTabRekap->layout()->addWidget(FRekap);
            FRekap->SetAktObj(GetAktObj());
            FRekap->NactiFormProperty(GetFormProperty());
        } else {
            // Later showings hand over the present object again, because the viewer may have moved
            // to another order since the frame was made.
            FRekap->SetAktObj(GetAktObj());
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRekapRefreshObsahu"));
    }
}

void TFmViewObjZakaz::TabShDoplnTextyRefreshObsahu()
{
    // The notes on index 0 are bound to the query and need no refresh; the frame below belongs to
    // index 1.
    if (FPgCtrlTexty->currentIndex() != 1)
        return;
    try {
        if (!FTexty) {
            QWidget* stranka = FPgCtrlTexty->widget(1);
            FTexty = new TFrameUpresTxt(stranka);
            stranka->layout()->addWidget(FTexty);
            // The groups are set before Otevri opens the frame; the settings and the two
            // permissions follow once it is open.
            FTexty->SetSezSkup(SkupinyTextuObjednavky);
            FTexty->Otevri();
            FTexty->NactiFormProperty(GetFormProperty());
            FTexty->SetUkazVolnyText(true);
            FTexty->SetPrirazPovol(true);
        }
        const QString id = IdObjektu();
        // The same saved order is not loaded twice, which keeps a text being written from being
        // replaced on a mere change of tabs. A new order has an empty id and is passed as null at
        // each showing.
        if (FIdTexty != id || id.isEmpty()) {
            FTexty->SetAktObj(id.isEmpty() ? nullptr : GetAktObj());
            FIdTexty = id;
            // The query's AfterEdit starts the text's edit, but it may have fired before this
            // frame existed or had its object. The missed start is made up here.
            if (FQuery->State() == TDataSetState::dsEdit)
                FTexty->ZacniEditaciTextu();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShDoplnTextyRefreshObsahu"));
    }
}

void TFmViewObjZakaz::KTabShZalohyPlatbyRefreshObsahu()
{
    const QString id = IdObjektu();
    // The sums are read once per order and again when FObnovitZalohy is set. After an error
    // neither the id nor the flag is updated, so the next showing tries again.
    if (!FTabZalohy || id.isEmpty() || (FIdZalohy == id && !FObnovitZalohy))
        return;
    try {
        // The columns are the amount of the advance invoices, what was paid and what remains to be
        // settled. With 1000, 800 and 300 the last label shows 800 - 300 = 500 as settled.
        const std::vector<Currency> c = SouctyObjednavky(DotazZaloh(id), 3);
        const Currency p = c[0];
        const Currency u = c[1];
        const Currency z = c[2];
        FLbZalohy[0]->setText(CastkaObjednavky(p));
        FLbZalohy[1]->setText(CastkaObjednavky(u));
        FLbZalohy[2]->setText(CastkaObjednavky(z));
        FLbZalohy[3]->setText(CastkaObjednavky(u - z));
        FIdZalohy = id;
        FObnovitZalohy = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KTabShZalohyPlatbyRefreshObsahu"));
    }
}

void TFmViewObjZakaz::KTabShKalkulaceRefreshObsahu()
{
    const QString id = IdObjektu();
    if (!FTabKalkulace || id.isEmpty() || (FIdKalkulace == id && !FObnovitKalkulaci))
        return;
    try {
        // The costs of the items come first and their revenue second. The totals, the profit and
        // the percentages are worked out by TKalkulaceObjednavky from these two and the four
        // fields read below.
        const std::vector<Currency> soucty = SouctyObjednavky(DotazKalkulace(id), 2);
        TKalkulaceObjednavky k;
        k.NaklPolozek = soucty[0];
        k.VynosPolozek = soucty[1];
        // Reads from the order's row in the query, so an amount typed in the running edit counts
        // before it is saved. An empty or missing field gives a default amount.
        const auto pole = [this](const char* jmeno) {
            const TField* f = FQuery->FindField(QLatin1String(jmeno));
            return f && !f->IsNull() ? f->AsCurrency() : Currency();
        };
        k.Rezie = pole("KALK_NAKL_REZIE_SMLBZ");
        k.Mimoradne = pole("SKUT_NAKL_EXTRA_SMLBZ");
        k.SkutNaklPolozek = pole("SKUT_NAKL_SUMPOL_SMLBZ");
        k.SkutVynos = pole("SKUT_VYNOS_CELK_SMLBZ");
        FEdVynos->setText(CastkaObjednavky(k.VynosPolozek));
        FLbKalk[0]->setText(CastkaObjednavky(k.NaklPolozek));
        FLbKalk[1]->setText(CastkaObjednavky(k.NaklCelkem()));
        FEdZisk->setText(CastkaObjednavky(k.Zisk()));
        FEdZiskProc->setText(TextProcentaZisku(k.Zisk(), k.NaklCelkem()));
        FLbKalk[2]->setText(CastkaObjednavky(k.SkutNaklCelkem()));
        FLbKalk[3]->setText(CastkaObjednavky(k.SkutZisk()));
        FLbKalk[4]->setText(TextProcentaZisku(k.SkutZisk(), k.SkutNaklCelkem()));
        // These figures were put in by the program. Only an edit marked as modified starts
        // ResetMarze, so none may stay marked here.
        for (QLineEdit* e : {FEdVynos, FEdZisk, FEdZiskProc})
            e->setModified(false);
        FIdKalkulace = id;
        FObnovitKalkulaci = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KTabShKalkulaceRefreshObsahu"));
    }
}

// Recalculates the selling prices so that the typed figure comes out. It needs a saved order under
// edit, and whether it succeeds, fails or is refused, the page then shows the figures read anew in
// place of the typed one.
void TFmViewObjZakaz::ResetMarze(QChar typHodnoty, const QString& text)
{
    const QString id = IdObjektu();
    if (FQuery->State() != TDataSetState::dsEdit || id.isEmpty())
        return;
    Currency hodnota;
    try {
        // Removes non-breaking and plain spaces and turns a dot into a comma, so both a displayed
        // amount and a typed one can be read: "1 234.50" becomes "1234,50".
        hodnota = Currency::FromString(QString(text).remove(QChar::Nbsp).remove(u' ').replace(u'.', u','));
    } catch (std::exception&) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Zadaná hodnota \"") + text + QStringLiteral("\" není číslo."),
                                          id);
        // The id has not changed, so without this mark the refresh would be skipped and the
        // unreadable text would stay in the edit.
        FObnovitKalkulaci = true;
        KTabShKalkulaceRefreshObsahu();
        return;
    }
    // The method picked last is kept in the viewer's settings and offered first next time; P is
    // offered if there is none or no settings object.
    TKIniFile* ini = GetFormProperty();
    const QString sekce = QStringLiteral("T") + objectName();
    TKRadioButtonDialog dialog;
    dialog.SetInfoText(QStringLiteral("Změnu, kterou tímto pokynem provedete, již NEBUDE MOŽNO ODVOLAT."));
    const TVolbaDialogu volba =
        ZvolVObjednavce(dialog, QStringLiteral("Přepočet prodejních cen"), QStringLiteral("Další činnost"),
             VolbaResetuMarze(ini ? ini->ReadString(sekce, QStringLiteral("ResetMarzeMetoda"), QStringLiteral("P"))
                                  : QStringLiteral("P")));
    if (!volba.Predvolba.isEmpty() && volba.Predvolba != QLatin1String("N")) {
        // Stored before the recalculation, so the choice is remembered even if the recalculation
        // fails.
        if (ini)
            ini->WriteString(sekce, QStringLiteral("ResetMarzeMetoda"), volba.Predvolba);
        try {
            ResetujMarzi(SpojeniObjednavky(), id, hodnota, typHodnoty, volba.Predvolba);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ResetMarze"));
        }
    }
    // Runs after the answer N and a cancelled dialog too, so a number that was not applied does
    // not stay on view.
    FObnovitKalkulaci = true;
    KTabShKalkulaceRefreshObsahu();
}

// ---- Contract text --------------------------------------------------------------------

void TFmViewObjZakaz::VytvorTextSmlouvy(QTabWidget* stranky)
{
    FTabTextSmlouvy = ZalozkaObjednavky(stranky, "TabShTextSmlouvy", QStringLiteral("Text smlouvy"));
    auto* info = new QLabel(QStringLiteral("Obsah smlouvy může být uložen přímo v objektu (na této kartě) a tedy ho "
                                           "lze editovat, jinak se smlouva odkazuje na text šablony, ze které "
                                           "vznikla a text v tom případě editovat nelze."),
                            FTabTextSmlouvy);
    info->setWordWrap(true);
    auto* vlastni = PoleObjednavky<TKDBCheckBox>(FTabTextSmlouvy, DsObjekt(), "KDBChBoxVlastniText", "VLASTNI_OBSAH_SMLOU");
    vlastni->setText(QStringLiteral("Smlouva má vlastní editovatelný obsah nezávislý na použité šabloně"));
    // clicked brings the new state of the box, which the handler passes on without reading the
    // field.
    connect(vlastni, &QCheckBox::clicked, this, [this](bool zaskrtnuto) { KDBChBoxVlastniTextClick(zaskrtnuto); });
    FChBoxVlastni = vlastni;
    // Bound to the order for a start; NastavZdrojObsahu moves it between the order and the
    // template when the page is shown or the box is clicked.
    FRichObsah = PoleObjednavky<TKDBRichEdit>(FTabTextSmlouvy, DsObjekt(), "KDBRichEditObsah", "OBSAH_DOKUM");
    FTabTextSmlouvy->layout()->addWidget(info);
    FTabTextSmlouvy->layout()->addWidget(vlastni);
    FTabTextSmlouvy->layout()->addWidget(FRichObsah);
    // The template's text has its own query and source beside the order's. The statement is only
    // prepared here and opened by OtevriTextSablony when a template's text is needed.
    FQueTextSablo = std::make_unique<TKWQuery>();
    FQueTextSablo->setObjectName(QStringLiteral("QueTextSablo"));
    FQueTextSablo->SetConnection(&SpojeniObjednavky());
    FQueTextSablo->SetCommandText(SqlTextuSablony);
    FDsTextSablo = std::make_unique<TDataSource>();
    FDsTextSablo->SetDataSet(FQueTextSablo.get());
}

void TFmViewObjZakaz::TabSheetUkolyRefreshObsahu()
{
    if (!FTabUkoly)
        return;
    if (!FUkoly) {
        FUkoly = new TFrameUkolyStrom(FTabUkoly);
        FTabUkoly->layout()->addWidget(FUkoly);
    }
    // During an insert there is no saved order the tasks could belong to, so the tree gets no
    // root.
    FUkoly->SetKorenUkol(Vklada() ? nullptr : GetAktObj());
}

bool TFmViewObjZakaz::JeSablona() const
{
    const TField* f = FQuery->Active() ? FQuery->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
    return f && !f->IsNull() && f->AsBoolean();
}

// Picks the source by the order's own flag; an empty or missing flag means that the template's
// text is shown. The page exists for a customer order, and for the others FRichObsah is null and
// nothing happens.
void TFmViewObjZakaz::TabShTextSmlouvyRefreshObsahu()
{
    if (!FRichObsah)
        return;
    const TField* f = FQuery->Active() ? FQuery->FindField(QStringLiteral("VLASTNI_OBSAH_SMLOU")) : nullptr;
    NastavZdrojObsahu(f && !f->IsNull() && f->AsBoolean());
}

void TFmViewObjZakaz::NastavZdrojObsahu(bool vlastni)
{
    if (!FRichObsah)
        return;
    // Unbound first: a link moved between two open datasets would keep the
    // field of the first.
    FRichObsah->SetDataSource(nullptr);
    try {
        // An order that is itself a template holds its own text whatever the flag says. Its text
        // and an order's own text are edited in the order's row, and the template query is closed
        // as unneeded.
        if (vlastni || JeSablona()) {
            FQueTextSablo->Close();
            FRichObsah->SetDataSource(DsObjekt());
            FRichObsah->SetReadOnly(false);
            return;
        }
        // Opened before the edit is bound to it. If it fails, the error is reported and the edit
        // stays without a source.
        OtevriTextSablony();
        FRichObsah->SetDataSource(FDsTextSablo.get());
        FRichObsah->SetReadOnly(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavZdrojObsahu"));
    }
}

void TFmViewObjZakaz::OtevriTextSablony()
{
    const QString sablona = Hodnota("ID_SABLO_OBJCT");
    TParam* parametr = FQueTextSablo->ParamByName(QStringLiteral("ParIdSablo"));
    // The parameter remembers which template is open, so returning to the page does not run the
    // statement again. For another template the query is closed before the parameter changes, and
    // an order without a template passes a null.
    if (FQueTextSablo->Active() && parametr->AsString() == sablona)
        return;
    FQueTextSablo->Close();
    if (sablona.isEmpty())
        parametr->Clear();
    else
        parametr->SetValue(sablona.toLongLong());
    FQueTextSablo->Open();
}

// Changes the text in the edited row to fit the box. It works in an edit or insert and leaves a
// template alone, since a template has its own text in any case.
void TFmViewObjZakaz::KDBChBoxVlastniTextClick(bool zaskrtnuto)
{
    if (!Edituje() || JeSablona())
        return;
    TField* obsah = FQuery->FindField(QStringLiteral("OBSAH_DOKUM"));
    if (!obsah)
        return;
    try {
        if (zaskrtnuto) {
            // The own text starts as the template's.
            OtevriTextSablony();
            const TField* sablona = FQueTextSablo->IsEmpty() ? nullptr : FQueTextSablo->FindField(QStringLiteral("OBSAH_DOKUM"));
            // Without a template row, or with an empty text in it, the own text starts empty.
            if (sablona && !sablona->IsNull())
                obsah->SetValue(sablona->Value());
            else
                obsah->Clear();
        } else {
            // The own text is emptied in the edited row; until the save, cancelling the edit
            // brings it back.
            obsah->Clear();
        }
        // Tells AfterCancel that the source was switched in this edit and must be chosen again.
        // NactiDataPoZmeneObjektu clears the mark when an order is read.
        FZmenaRezimuObsahu = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBChBoxVlastniTextClick"));
    }
    // Uses the state from the click, so the result does not depend on whether the bound field
    // already holds it.
    NastavZdrojObsahu(zaskrtnuto);
}

// ---- Advances -----------------------------------------------------------------------------

QString TFmViewObjZakaz::TridaZaloh() const
{
    // One class serves both the list and a new advance, so the two actions agree: OBDOZLVY for a
    // customer order, OBDOZLPR otherwise.
    return FDruh == TDruhObjednavky::Zakaznik ? QStringLiteral("OBDOZLVY") : QStringLiteral("OBDOZLPR");
}

// Makes the two actions and one menu that is opened both by a right click on the advances page and
// by the link in its first caption. FTabZalohy must already exist, since the menu and its signal
// hang on it.
void TFmViewObjZakaz::VytvorAkceZaloh()
{
    FActUkazZalListy = new QAction(QStringLiteral("Seznam souvisejících zálohových listů"), this);
    FActUkazZalListy->setObjectName(QStringLiteral("ActUkazZalListy"));
    FActUkazZalListy->setToolTip(FDruh == TDruhObjednavky::Zakaznik
                                     ? QStringLiteral("Zobrazit seznam souvisejících zálohových listů")
                                     : QStringLiteral("Zobrazit seznam zálohových listů, souvisejících s touto objednávkou"));
    connect(FActUkazZalListy, &QAction::triggered, this, [this] { ActUkazZalListyExecute(); });
    FActNewZalList = new QAction(QStringLiteral("Nový zálohový list"), this);
    FActNewZalList->setObjectName(QStringLiteral("ActNewZalList"));
    FActNewZalList->setToolTip(QStringLiteral("Vytvořit nový zálohový list související s touto objednávkou"));
    connect(FActNewZalList, &QAction::triggered, this, [this] { ActNewZalListExecute(); });
    FPopZalohy = new QMenu(FTabZalohy);
    FPopZalohy->setObjectName(QStringLiteral("KXPopMnZalohy"));
    FPopZalohy->addAction(FActUkazZalListy);
    FPopZalohy->addAction(FActNewZalList);
    // With this policy Qt sends a signal instead of opening a menu itself. The position arrives in
    // the page's own coordinates, so it is mapped to the screen before popup.
    FTabZalohy->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FTabZalohy, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& misto) { FPopZalohy->popup(FTabZalohy->mapToGlobal(misto)); });
}

void TFmViewObjZakaz::LblZalVystavClick()
{
    FPopZalohy->popup(QCursor::pos());
}

// Shows the advances in the page of related objects. The frame is asked for after its page has
// been selected and is tested, as it may still be missing. The class, the urgency and the role are
// set first, and one RefreshSeznam then reads the list with all three.
void TFmViewObjZakaz::ActUkazZalListyExecute()
{
    if (!TabShSouvisi())
        return;
    PgCtrViewObjct()->setCurrentWidget(TabShSouvisi());
    IFrameSouvisi* souvisi = FrameSouvisi();
    if (!souvisi)
        return;
    souvisi->VyberTridu(TridaZaloh());
    // Every link that is valid, whatever its urgency.
    souvisi->SetNalehavost(QStringLiteral("2"));
    souvisi->SetTypVazby(RoleZalohovychListu);
    souvisi->RefreshSeznam();
}

void TFmViewObjZakaz::ActNewZalListExecute()
{
    // The new advance is linked to this order, so the order must be saved first.
    if (IdObjektu().isEmpty())
        return;
    if (FDruh != TDruhObjednavky::Zakaznik) {
        NovySouvisejici(TridaZaloh(), RoleZalohovychListu);
        return;
    }
    // The customer's advance comes from a template and is waited for, so
    // that the page shows it.
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    objekt.SetKodTridy(TridaZaloh());
    // The request is given the addresses of objekt and, below, vazba. Both are declared outside
    // the try block and live until the viewer has been shown.
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_ZeSablony);
    zadost.SetMasterObjekt(GetAktObj());
    TKVazba vazba;
    vazba.SetIdTypu(RoleZalohovychListu);
    vazba.SetStabilni(true);
    zadost.SetVazba(&vazba);
    try {
        if (IViewObjct* prohlizec = CreateProhlizec(this, zadost))
            prohlizec->ShowProhlizec(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNewZalListExecute"));
    }
    // A new advance does not change the order's id, so the cached sums must be marked stale to be
    // read again. This is done after an error as well.
    FObnovitZalohy = true;
    KTabShZalohyPlatbyRefreshObsahu();
}

void TFmViewObjZakaz::BtnAddTextClick()
{
    // The button does nothing if the query is closed, the field is missing or the program offers
    // no object services.
    TField* text = FQuery->Active() ? FQuery->FindField(QStringLiteral("TEXT_OBJCT")) : nullptr;
    if (TSluzbyObjektu* sluzby = SluzbyObjednavky(); sluzby && text)
        sluzby->PridejTextSDatem(*FRiEdText, *text);
}

void TFmViewObjZakaz::BtnPoznamkaClick()
{
    // Both levels are set: the outer page may be on view with the clarifying texts open, so the
    // inner page of notes is selected as well.
    PgCtrViewObjct()->setCurrentWidget(FTabTexty);
    FPgCtrlTexty->setCurrentIndex(0);
}

void TFmViewObjZakaz::UlozFormProperty()
{
    // Frames are made when first shown. One that was not opened has no settings of its own to
    // store, so the values saved earlier stay.
    TFmView::UlozFormProperty();
    if (FObsah)
        FObsah->UlozFormProperty(GetFormProperty());
    if (FRekap)
        FRekap->UlozFormProperty(GetFormProperty());
    if (FTexty)
        FTexty->UlozFormProperty(GetFormProperty());
}
