/*
 * Builds the viewer of a sale price list and the action that recalculates its prices. The
 * constructor makes one query, binds the header controls to it and adds four empty pages; the
 * frame inside a page is created when that page is first refreshed. Loading an object sets what
 * may be edited in the header and then refreshes the current page, and a tab switch goes through
 * the same refresh. During an insert the pages get no list, because the new one is not stored yet.
 * Saving asks the rules and customers pages first, checks the priority before the post and stores
 * the print texts after it. The recalculation works apart from the viewer: it takes its list from
 * the action, asks for a date and leaves the work to KCenikProd.
 */
#include "app/stock/FmeViewCenikProd.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeManyViewOdberatel.h"
#include "app/stock/FramCenikProdejPredpisy.h"
#include "app/stock/FramCenikProdejProdukty.h"
#include "app/stock/FramUpresTxt.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikProd.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/dialogs/FramVelCisTypPredpis.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQuerySmlouva.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"
#include "visual/style/KBarvy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace {

// Shown in place of the customer box when the priority equals KCenikProd::PrioritaVsem; it takes
// precedence over TextViceStran().
const QString TextVsem =
    QStringLiteral("\r\nZadání odběratele či více odběratelů nemá smysl. Tento ceník platí pro každého");

// Shown in place of the customer box when the list has several customers and its priority is not
// PrioritaVsem.
QString TextViceStran()
{
    return QStringLiteral("\r\nJediný odběratel nemá smysl. Seznam odběratelů je k dispozici v kartě \"Odběratelé\"");
}

} // namespace

// The order matters: the query exists before SetQueObjekt and VytvorDetail use it, and the pages
// exist before the tab signal is connected, so inserting them does not trigger a refresh.
TFmViewCenikProd::TFmViewCenikProd(QWidget* owner) : TFmView(owner, KCenikProd::KodTridy, false)
{
    setObjectName(QStringLiteral("FmViewCenikProd"));
    FQuery = new TKWQuerySmlouva(nullptr);
    // The viewer becomes the Qt parent and deletes the query, so the destructor does not have to.
    FQuery->setParent(this);
    FQuery->setObjectName(QStringLiteral("QueCenProdej"));
    FQuery->SetConnection(&TDbZakl::Current().WDbLumravia());
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(KCenikProd::KodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    FQuery->SetKodTridy(KCenikProd::KodTridy);
    // Reads FEdNazev when it is called, not when it is set; the field is still null here and is
    // filled in by VytvorDetail below.
    FQuery->OnColorNazevChange = [this](TKWQueryTrida* q) {
        QPalette paleta = FEdNazev->palette();
        paleta.setColor(QPalette::Text, BarvaZCisla(quint32(q->BarvaNazvu)));
        FEdNazev->setPalette(paleta);
    };
    FQuery->OnViceStranChange = [this](TDataSet*) { QueCenProdejViceStranChange(); };
    SetQueObjekt(FQuery);
    VytvorDetail();
    FTabShOdberatele = NovaZalozka("TabShOdberatele", QStringLiteral("Odběratelé"));
    FTabShPredpisy = NovaZalozka("TabShPredpisy", QStringLiteral("Předpisy"));
    FTabShTextyTisk = NovaZalozka("TabShTextyTisk", QStringLiteral("Texty pro tisk"));
    // Index 1 makes this the second tab, so the pages appended above move one place to the right.
    FTabShProdukty = NovaZalozka("TabShProdukty", QStringLiteral("Produkty"), 1);
    // Tab changes before the viewer is initialised are ignored. The connection is kept so that the
    // destructor can cut it.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozku();
    });
    auto* typove = new QAction(QStringLiteral("Typové předpisy pro stanovení ceny"), this);
    typove->setObjectName(QStringLiteral("ActTypovePredpisy"));
    typove->setToolTip(QStringLiteral("Editace číselníku Typové předpisy pro stanovení ceny"));
    connect(typove, &QAction::triggered, this, [this] { ActTypovePredpisyExecute(); });
    addAction(typove);
    resize(size().expandedTo(QSize(900, 620)));
}

TFmViewCenikProd::~TFmViewCenikProd()
{
    // The tab widget is destroyed later, by the base destructors, and removing its pages can
    // change the current tab. Without this the lambda would then run on a viewer whose own members
    // are already gone.
    disconnect(FZmenaZalozky);
}

void TFmViewCenikProd::Registruj()
{
    TKTridaOkna trida;
    // A factory is registered, not a window: each call makes a new viewer under the widget it is
    // given.
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewCenikProd(vlastnik); };
    RegistrujProhlizec(KCenikProd::KodTridy, QStringLiteral("TFmViewCenikProd"),
                       QStringLiteral("Prohlížeč ceníku prodejního"), trida, false, 0);
}

// Makes an empty page with a layout without margins. The refresh methods later put their frame
// into that layout, so a page has to have one from the start. A negative index, the default,
// appends the page at the end.
QWidget* TFmViewCenikProd::NovaZalozka(const char* jmeno, const QString& titulek, int index)
{
    auto* zalozka = new QWidget(PgCtrViewObjct());
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(index < 0 ? PgCtrViewObjct()->count() : index, zalozka, titulek);
    return zalozka;
}

void TFmViewCenikProd::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Binds a control to a column of the header's data source and hands it back, so that creating
    // and binding fit in one expression.
    const auto pole = [zdroj](auto* prvek, const char* jmeno) {
        return KCenyNakupuOvladace::PoleHlavicky(prvek, zdroj, jmeno);
    };
    auto* hlavicka = new QGroupBox(QStringLiteral("Prodejní ceník"), detail);
    auto* formular = new QFormLayout(hlavicka);
    FEdNazev = KCenyNakupuOvladace::PridejNazevACislo(formular, hlavicka, zdroj, Akce().ActCiselnaRada);
    FEdMena = pole(new TKDBEdit(hlavicka), "MENA_SMLOU");
    formular->addRow(QStringLiteral("Měna"), FEdMena);
    auto* pozice = pole(new TKDBComboCiselnik(hlavicka), "SML_POZICE_SMLOU");
    pozice->SetJmenoCiselniku(QStringLiteral("SML_POZICE"));
    // Loaded follows the choice of the code list here and at both combos below; keep that order
    // when adding another.
    pozice->Loaded();
    FPozice = pozice;
    formular->addRow(QStringLiteral("Pozice odběratele"), pozice);
    FEdPriorita = pole(new TKDBEdit(hlavicka), "PRIORITA_CNPRO");
    formular->addRow(QStringLiteral("Priorita ceníku"), FEdPriorita);
    // Both validity editors are kept because NactiDataPoZmeneObjektu disables them for the basic
    // list.
    std::tie(FPlatnostOd, FPlatnostDo) = KCenyNakupuOvladace::PridejPlatnost(formular, hlavicka, zdroj);
    FChbViceStran = pole(new TKDBCheckBox(hlavicka), "VICE_STRAN_SMLOU");
    FChbViceStran->setText(QStringLiteral("Více odběratelů"));
    formular->addRow(QString(), FChbViceStran);
    FChbVsechny = pole(new TKDBCheckBox(hlavicka), "VSECHNY_PROD_CNPRO");
    FChbVsechny->setText(QStringLiteral("Zařazovat všechny produkty"));
    formular->addRow(QString(), FChbVsechny);
    KCenyNakupuOvladace::PridejAutora(formular, hlavicka, zdroj);

    auto* predpis = new QGroupBox(QStringLiteral("Výchozí předpis přepočtu"), detail);
    auto* formPredpis = new QFormLayout(predpis);
    auto* zakladna = pole(new TKDBComboCiselnik(predpis), "ZAKLAD_CNPRO");
    zakladna->SetJmenoCiselniku(QStringLiteral("ZAKLAD_PPPCC"));
    zakladna->Loaded();
    formPredpis->addRow(QStringLiteral("Základna pro výpočet"), zakladna);
    auto* metoda = pole(new TKDBComboCiselnik(predpis), "METODA_CNPRO");
    metoda->SetJmenoCiselniku(QStringLiteral("METODA_PPPCC"));
    metoda->Loaded();
    // Qt emits activated when the user picks an item, not when the index is set from code. Showing
    // another record therefore does not come through here with true and does not replace its
    // stored parameter.
    connect(metoda, &QComboBox::activated, this, [this] { KDBComboCisMetodaChange(true); });
    formPredpis->addRow(QStringLiteral("Metoda přepočtu"), metoda);
    FLblParametr = new QLabel(QStringLiteral("Parametr přepočtu"), predpis);
    FLblParametr->setObjectName(QStringLiteral("LblParametr"));
    FEdParametr = pole(new TKDBEdit(predpis), "PARAMETR_CNPRO");
    formPredpis->addRow(FLblParametr, FEdParametr);

    FOdberatel = new TKBoxAdresa(detail);
    FOdberatel->setObjectName(QStringLiteral("KBoxAdresaOdberatel"));
    FOdberatel->setTitle(QStringLiteral("Odběratel"));
    FOdberatel->SetKodTridy(QStringLiteral("OBSU"));
    FOdberatel->SetDruhAdresy(k_daHlavni);
    FOdberatel->SetRezim(k_raKomplet);
    FOdberatel->SetZobrazIco(true);
    FOdberatel->SetDataSource(zdroj);
    FOdberatel->SetDataFieldSubjc(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    // Takes turns with FOdberatel in the same column: UkazOdberatele shows exactly one of the two.
    FGbOdberatel = new QGroupBox(QStringLiteral("Odběratel"), detail);
    FGbOdberatel->setObjectName(QStringLiteral("GbOdberatel"));
    // Without this Qt would not paint the palette's Window colour that UkazOdberatele sets.
    FGbOdberatel->setAutoFillBackground(true);
    FLblOdberatel = new QLabel(FGbOdberatel);
    FLblOdberatel->setObjectName(QStringLiteral("LblOdberatel"));
    FLblOdberatel->setWordWrap(true);
    (new QVBoxLayout(FGbOdberatel))->addWidget(FLblOdberatel);
    auto* text = pole(new TKDBRichEdit(detail), "TEXT_OBJCT");
    auto* horni = new QHBoxLayout;
    horni->addWidget(hlavicka, 1);
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(predpis);
    pravy->addWidget(FOdberatel);
    pravy->addWidget(FGbOdberatel);
    pravy->addStretch();
    horni->addLayout(pravy, 1);
    auto* rozvrh = new QVBoxLayout;
    rozvrh->addLayout(horni);
    rozvrh->addWidget(text, 1);
    VlozPodDetail(detail, rozvrh);
    SetPrvniEdit(FEdNazev);
}

// Compares the current object's id with the basic list's id in the global information. An empty id
// gives false, so an unsaved list does not count as basic even when no basic list is set.
bool TFmViewCenikProd::JeZakladni() const
{
    const TKDatObjekt* objekt = const_cast<TFmViewCenikProd*>(this)->GetAktObj();
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return objekt && glob && !objekt->Id().isEmpty() && objekt->Id() == glob->IdZaklProdCenik;
}

// True for a new list being inserted as well as for a stored one being changed.
bool TFmViewCenikProd::EditujeHlavicku() const
{
    return FQuery->State() == TDataSetState::dsEdit || FQuery->State() == TDataSetState::dsInsert;
}

// Reads the value from the open record, so a priority not posted yet counts too. A closed query or
// a missing column gives 0.
int TFmViewCenikProd::Priorita() const
{
    TField* f = FQuery->Active() ? FQuery->FindField(QStringLiteral("PRIORITA_CNPRO")) : nullptr;
    return f ? f->AsInteger() : 0;
}

bool TFmViewCenikProd::ViceStran() const
{
    return FQuery->Active() && FQuery->JeViceStran();
}

// Chooses how the customers are presented. With one customer the address box shows; with several,
// the notice and the "Odběratelé" tab. A priority of PrioritaVsem overrides both: with viceStran
// true and vsem true the tab is hidden and the notice says that the list holds for everyone.
void TFmViewCenikProd::UkazOdberatele(bool viceStran, bool prepniBarvu)
{
    const bool vsem = Priorita() == KCenikProd::PrioritaVsem;
    const int index = PgCtrViewObjct()->indexOf(FTabShOdberatele);
    PgCtrViewObjct()->setTabVisible(index, viceStran && !vsem);
    FOdberatel->setVisible(!viceStran && !vsem);
    FGbOdberatel->setVisible(viceStran || vsem);
    // The texts carry CR LF pairs; the label gets plain line feeds.
    FLblOdberatel->setText(QString(vsem ? TextVsem : TextViceStran()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A list for everyone and the basic list cannot be switched between one customer and several.
    FChbViceStran->setEnabled(!vsem && !JeZakladni());
    // Loading an object passes true. The handler of the query's flag change passes false and keeps
    // the colour set by the last load.
    if (prepniBarvu) {
        QPalette paleta = FGbOdberatel->palette();
        paleta.setColor(QPalette::Window, vsem ? QColor(0xC0, 0xDC, 0xC0) : QColor(223, 223, 223));
        FGbOdberatel->setPalette(paleta);
    }
}

// Runs the base first, then derives the locks from the object and record now current. Only the
// visible page is refreshed at the end; the others catch up when their tab is selected.
void TFmViewCenikProd::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    const bool zakladni = JeZakladni();
    FEdPriorita->SetReadOnly(zakladni);
    for (QWidget* prvek : {FPozice, FPlatnostOd, FPlatnostDo})
        prvek->setEnabled(!zakladni);
    FChbVsechny->setEnabled(!zakladni);
    // Unlike the controls above, this box is locked only while the basic list's header is being
    // edited or inserted.
    FOdberatel->setEnabled(!(EditujeHlavicku() && zakladni));
    UkazOdberatele(ViceStran(), true);
    // False here: the label follows the loaded method, but the stored parameter must not be
    // replaced by the method's default.
    KDBComboCisMetodaChange(false);
    ObnovZalozku();
}

// Refreshes just the page in front. A tab that is not one of the four, such as the detail, needs
// nothing here.
void TFmViewCenikProd::ObnovZalozku()
{
    QWidget* zalozka = PgCtrViewObjct()->currentWidget();
    if (zalozka == FTabShProdukty)
        TabShProduktyRefreshObsahu();
    else if (zalozka == FTabShOdberatele)
        TabShOdberateleRefreshObsahu();
    else if (zalozka == FTabShPredpisy)
        TabShPredpisyRefreshObsahu();
    else if (zalozka == FTabShTextyTisk)
        TabShTextyTiskRefreshObsahu();
}

// A new list has no products until it is saved; while the header is edited
// its products stay as they are.
void TFmViewCenikProd::TabShProduktyRefreshObsahu()
{
    try {
        // Remembered because FProdukty is no longer null when the settings are read at the end.
        const bool novy = !FProdukty;
        if (novy) {
            FProdukty = new TFrameCenikProdejProdukty(FTabShProdukty);
            FTabShProdukty->layout()->addWidget(FProdukty);
        }
        const bool vklada = FQuery->State() == TDataSetState::dsInsert;
        // Null during an insert, which makes the id below empty. Going from stored list "A" to a
        // new one compares "A" with "" and so clears the frame through SetCenik(nullptr).
        const TKDatObjekt* cenik = vklada ? nullptr : GetAktObj();
        const QString id = cenik ? cenik->Id() : QString();
        FProdukty->SetLzeMenitProdukty(!EditujeHlavicku());
        // The list is set again only when its id differs; for the same list the frame just
        // refreshes its content.
        if (FProdukty->Cenik().Id() != id)
            FProdukty->SetCenik(cenik);
        else
            FProdukty->Obnov();
        // Done once, on creation and after the list is set, so returning to the tab does not reset
        // the frame. DoClose writes the settings back.
        if (novy)
            FProdukty->NactiIni(GetFormProperty());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShProduktyRefreshObsahu"));
    }
}

void TFmViewCenikProd::QueCenProdejViceStranChange()
{
    UkazOdberatele(ViceStran(), false);
}

// Updates the parameter's label in any case. The default parameter is written only if the user
// chose the method, the record is being edited or inserted, and the method has a default;
// otherwise the present value stays.
void TFmViewCenikProd::KDBComboCisMetodaChange(bool zmenaVolby)
{
    TField* metoda = FQuery->Active() ? FQuery->FindField(QStringLiteral("METODA_CNPRO")) : nullptr;
    const QString kod = metoda ? metoda->AsString() : QString();
    FLblParametr->setText(KCenikProd::PopisParametru(kod));
    const QString vychozi = KCenikProd::VychoziParametr(kod);
    if (zmenaVolby && EditujeHlavicku() && !vychozi.isEmpty())
        FQuery->FieldByName(QStringLiteral("PARAMETR_CNPRO"))->SetAsString(vychozi);
}

// Asks the database whether the list has products and makes the currency read-only if so. A list
// being inserted, or one without an id, is not asked about and its currency stays editable.
void TFmViewCenikProd::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    const TKDatObjekt* objekt = GetAktObj();
    bool maProdukty = false;
    if (objekt && !objekt->Id().isEmpty() && FQuery->State() != TDataSetState::dsInsert) {
        try {
            const TKDotaz dotaz = KCenikProd::DotazMaProdukty(objekt->Id());
            maProdukty = TDbZakl::Current().WDbLumravia().DejSQLBool(dotaz.Sql, false, dotaz.Args);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("RefrEnabEdit"));
        }
    }
    FEdMena->SetReadOnly(maProdukty);
    // The frame is null until its page was first refreshed; after that its lock has to follow each
    // change of the header's state.
    if (FProdukty)
        FProdukty->SetLzeMenitProdukty(!EditujeHlavicku());
}

// Stops the post when the priority is out of range; by the message, 100 and 111 pass while 105
// does not. The basic list is exempt, its priority being read-only in the viewer.
void TFmViewCenikProd::QueObjektBeforePost(TDataSet* dataSet)
{
    if (!JeZakladni() && !KCenikProd::JePlatnaPriorita(Priorita(), false)) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Priorita je mimo rozsah 1 až 100 nebo 111"));
        // Leaves by an exception, so the base handler below is not reached and the record is not
        // posted.
        Abort();
    }
    TFmView::QueObjektBeforePost(dataSet);
}

void TFmViewCenikProd::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // The rule's base and method start as the lists say: the method names
    // the parameter.
    VlozVychoziKlice(this, dataSet);
    // The end of validity starts at the same Neomezeno value that purchase lists use, not empty.
    if (TField* konec = dataSet->FindField(QStringLiteral("DAT_END_SMLOU")))
        konec->SetAsDateTime(ToQDateTime(KCenikNak::Neomezeno));
}

// A list made from a partner's object is named after it.
void TFmViewCenikProd::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* vzor = GetMasterObj();
    // An object without an actor id is no partner, so the name is left alone.
    if (!vzor || vzor->Id().isEmpty() || vzor->DejIdActor().isEmpty())
        return;
    TField* nazev = QueObjekt()->FindField(QStringLiteral("NAZEV_OBJCT"));
    // A name already filled in wins. With an empty one, a partner called "X" gives "Prodejní ceník
    // - X".
    if (nazev && nazev->AsString().isEmpty())
        nazev->SetAsString(QStringLiteral("Prodejní ceník - ") + vzor->Nazev());
}

// A page that was never opened is null and has nothing to object to. The first refusal ends the
// check, so the base check runs only once both pages agree.
bool TFmViewCenikProd::ZkontrolujUlozeni()
{
    if (FPredpisy && !FPredpisy->LzeZmenitAktObj())
        return false;
    if (FOdberatele && !FOdberatele->LzeOpustit())
        return false;
    return TFmView::ZkontrolujUlozeni();
}

// Creates the customers view on first use, then points it at the current list. An EAbort is taken
// as a silent cancel, while other exceptions are reported.
void TFmViewCenikProd::TabShOdberateleRefreshObsahu()
{
    try {
        if (!FOdberatele) {
            FOdberatele = new TFmManyViewOdberatel(FTabShOdberatele);
            FTabShOdberatele->layout()->addWidget(FOdberatele);
            // The link type is set first and locked last, after the stored settings are read.
            FOdberatele->SetTypVazby(TFmManyViewOdberatel::TypVazbyOdberatele);
            FOdberatele->NactiIni(GetFormProperty());
            FOdberatele->SetTypVazbyMenitelny(false);
        }
        const bool viceStran = ViceStran();
        // Customers can be linked, unlinked and created here only while the list is marked as
        // having several.
        FOdberatele->SetPovolitNovePropojeni(viceStran);
        FOdberatele->SetPovolitOdstraneniPropojeni(viceStran);
        FOdberatele->SetPovolitNovy(viceStran);
        const bool vklada = FQuery->State() == TDataSetState::dsInsert;
        const TKDatObjekt* cenik = vklada ? nullptr : GetAktObj();
        const QString id = cenik ? cenik->Id() : QString();
        // FIdOdberatele holds the id last handed to the view, so the master is replaced only when
        // the list changes; otherwise the rows are just reloaded.
        if (id != FIdOdberatele) {
            FIdOdberatele = id;
            FOdberatele->SetMasterObjekt(cenik);
        } else
            FOdberatele->RefreshSeznam();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShOdberateleRefreshObsahu"));
    }
}

// Follows the same scheme as the products page: no list during an insert, SetCenik for a different
// id, Obnov for the same one.
void TFmViewCenikProd::TabShPredpisyRefreshObsahu()
{
    try {
        if (!FPredpisy) {
            FPredpisy = new TFrameCenikProdejPredpisy(FTabShPredpisy);
            FTabShPredpisy->layout()->addWidget(FPredpisy);
        }
        const bool vklada = FQuery->State() == TDataSetState::dsInsert;
        const TKDatObjekt* cenik = vklada ? nullptr : GetAktObj();
        const QString id = cenik ? cenik->Id() : QString();
        if (FPredpisy->Cenik().Id() != id)
            FPredpisy->SetCenik(cenik);
        else
            FPredpisy->Obnov();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShPredpisyRefreshObsahu"));
    }
}

// The texts a print of the list takes, with the list's free text.
void TFmViewCenikProd::TabShTextyTiskRefreshObsahu()
{
    try {
        if (!FTexty)
            FTexty = TFrameUpresTxt::VytvorNaStrance(FTabShTextyTisk, QStringLiteral("TXT;TXD;TXP"));
        const TDataSetState stav = FQuery->State();
        // Set on each refresh, without comparing ids as the other pages do, so the stored texts
        // are read again each time.
        FTexty->NastavObjekt(stav == TDataSetState::dsInsert ? nullptr : GetAktObj());
        // If the header is already in edit when the page is refreshed, the texts join that edit.
        // An insert is left out, as the frame has no object then.
        if (stav == TDataSetState::dsEdit)
            FTexty->ZacniEditaciTextu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShTextyTiskRefreshObsahu"));
    }
}

// The texts are stored only after the header's own post went through. Without the page ever shown
// there is nothing to store.
void TFmViewCenikProd::QueObjektAfterPost(TDataSet* dataSet)
{
    // Before the base reloads the pages, which reads the stored text again.
    if (FTexty)
        FTexty->UlozText();
    TFmView::QueObjektAfterPost(dataSet);
}

void TFmViewCenikProd::ActTypovePredpisyExecute()
{
    try {
        TKForm okno(this);
        okno.setObjectName(QStringLiteral("FormTypovePredpisy"));
        okno.setWindowTitle(QStringLiteral("Editace číselníku Typové předpisy pro stanovení ceny"));
        okno.SetPosition(TPosition::poOwnerFormCenter);
        okno.resize(600, 400);
        auto* ramec = new TFrameVelCisTypPredpis(&okno);
        (new QVBoxLayout(&okno))->addWidget(ramec);
        ramec->Pripojit(1);
        TKModalRunner::Current().Spust(okno);
        // Detached while the window still exists; the frame is its child and is deleted with it at
        // the end of the block.
        ramec->Odpojit();
        // The dialog's result is not examined, so the customers are reloaded however it was
        // closed.
        if (FOdberatele)
            FOdberatele->RefreshSeznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTypovePredpisyExecute"));
    }
}

// Settings are written and the frames let go of their list before the base closes the viewer.
// Pages that were never opened are skipped, which leaves their stored settings untouched.
void TFmViewCenikProd::DoClose(TCloseAction& action)
{
    if (FOdberatele)
        FOdberatele->UlozIni(GetFormProperty());
    if (FPredpisy)
        FPredpisy->SetCenik(nullptr);
    if (FProdukty) {
        FProdukty->UlozIni(GetFormProperty());
        FProdukty->SetCenik(nullptr);
    }
    TFmView::DoClose(action);
}

// Both parameters also supply the dialog's starting values, so the caller has to set them first.
bool ZadejDatumPrepoctu(QDate& datum, bool& zapsatNezmenenou)
{
    TKForm okno(QApplication::activeWindow());
    okno.setObjectName(QStringLiteral("FormDatumPrepoctu"));
    okno.setWindowTitle(QStringLiteral("Datum platnosti nové ceny"));
    okno.SetPosition(TPosition::poOwnerFormCenter);
    okno.resize(240, 140);
    auto* picker = new QDateEdit(datum, &okno);
    picker->setObjectName(QStringLiteral("DtpDatum"));
    picker->setCalendarPopup(true);
    auto* zapsat = new QCheckBox(QStringLiteral("Zapsat i nezměněnou cenu"), &okno);
    zapsat->setObjectName(QStringLiteral("ChbZapsat"));
    zapsat->setChecked(zapsatNezmenenou);
    auto* ok = new QPushButton(QStringLiteral("OK"), &okno);
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Cancel"), &okno);
    okno.SetCancelButton(storno);
    QObject::connect(ok, &QPushButton::clicked, &okno, [&okno] { okno.done(mrOk); });
    QObject::connect(storno, &QPushButton::clicked, &okno, [&okno] { okno.done(mrCancel); });
    auto* rozvrh = new QVBoxLayout(&okno);
    rozvrh->addWidget(new QLabel(QStringLiteral("Platnost ceny od:"), &okno));
    rozvrh->addWidget(picker);
    rozvrh->addWidget(zapsat);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    rozvrh->addLayout(tlacitka);
    // The dialog lives on the stack, so its controls can still be read once the modal run is over.
    if (TKModalRunner::Current().Spust(okno) != mrOk)
        return false;
    datum = picker->date();
    zapsatNezmenenou = zapsat->isChecked();
    return true;
}

TKActCinnostPrepocetCen::TKActCinnostPrepocetCen(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(KCenikProd::KodTridy);
    SetKodCinnosti(QStringLiteral("PREPOCTI_CENY_CENOB"));
    SetCaption(QStringLiteral("Přepočet cen"));
    SetAkceptovatPrava(true);
    // Ties the action to the browse state, in which no header edit is pending.
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnost* TKActCinnostPrepocetCen::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostPrepocetCen(owner);
    // Takes over the base settings. ZadejDatum belongs to this class and is copied separately
    // below; otherwise the copy would fall back to the default dialog.
    kopie->PrevezmiNastaveni(*this);
    kopie->ZadejDatum = ZadejDatum;
    return kopie;
}

// Names the list in the hint. Without an object, or when the class is not found, the plain caption
// is used.
void TKActCinnostPrepocetCen::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    const TKDatovaTrida* trida =
        objekt && DejDatoveTridy() ? DejDatoveTridy()->DejTriduPodleKodu(KCenikProd::KodTridy, false) : nullptr;
    SetHint(trida ? QStringLiteral("Přepočet cen %1 \"%2\"").arg(trida->DejNazevVPadu(2).toLower(), objekt->Nazev())
                  : Caption());
}

// Returns true only when KCenikProd reports the whole recalculation as done. No list, a cancelled
// dialog or an exception gives false, and the exception is reported here.
bool TKActCinnostPrepocetCen::ExecuteCinnost()
{
    TDbZakl& db = TDbZakl::Current();
    try {
        const TKDatObjekt* cenik = AktObjekt();
        if (!cenik || cenik->Id().isEmpty())
            return false;
        TKSQLConnection& session = db.WDbLumravia();
        // Read before the dialog, so an error here shows up before the user is asked anything. The
        // recalculation later works on this same set of products.
        const QStringList produkty = KCenikProd::ProduktyCeniku(session, cenik->Id());
        // The dialog starts at the application's current date, with unchanged prices not written.
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        if (!ZadejDatum(datum, zapsat))
            return false;
        KCenikProd::TUdalostiPrepoctu udalosti;
        udalosti.Informuj = [&db](const QString& text, const QString& id, const QString& nazev) {
            db.ZpravaInfo(text, id, nazev);
        };
        // Any answer other than yes means not to go on.
        udalosti.Pokracovat = [&db](const QString& text, const QString& id, const QString& nazev) {
            return db.DotazAnoNe(text, id, nazev) == mrYes;
        };
        // Errors met during the recalculation are shown through this callback and do not have to
        // end it as an exception would.
        udalosti.Chyba = [this](std::exception& e) { ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost")); };
        // The one result decides between the information and the warning, and is also what the
        // action returns.
        const bool vse = KCenikProd::PrepoctiCeny(session, cenik->Id(), cenik->Nazev(), produkty, datum, zapsat, udalosti);
        if (vse)
            db.ZpravaInfo(QStringLiteral("Ceny v ceníku byly přepočteny"), cenik->Id(), cenik->Nazev());
        else
            db.ZpravaVarovani(QStringLiteral("Ceny nebyly přepočteny u všech produktů"), cenik->Id(), cenik->Nazev(),
                              kve_Stredni);
        return vse;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}
