/*
 * Builds and runs the viewer of a delivery note, received or issued, with FDruh choosing the
 * captions, object names and pages that differ. The constructor makes the query FQuery, then the
 * detail page bound to it through DsObjekt(), then the further pages, whose frames are created
 * when a page is first refreshed. A change of record goes through NactiDataPoZmeneObjektu and ends
 * in ObnovZalozku, which refreshes the page on show. Saving runs from QueObjektBeforePost through
 * DoPostDependent to QueObjektAfterPost, with FVkladano and FVolbaUcelu carrying what was found
 * before the post to the later steps. Database failures in the prefilling, the questions and the
 * page refreshes are caught and reported through ZpracujVyjimku, so the viewer stays usable.
 */
#include "app/orders/FmeViewDodList.h"

#include "app/orders/FramDokovUcty.h"
#include "app/orders/FramObsahDokov.h"
#include "app/orders/model/KProhlizecObjednavky.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/stock/FramUpresTxt.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString SkupinyTextuDL = QStringLiteral("TXT;TXD;TXP");

TKSQLConnection& SpojeniDL()
{
    return TDbZakl::Current().WDbLumravia();
}

// Null when the global info is absent or of another type, so callers test the result before using
// it.
TKGlobInfo* GlobInfoDL()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

// Makes a data-bound control as a child of rodic, which then owns it. T needs a constructor taking
// the parent, SetDataSource and SetDataField. The object name is set too, so the control can be
// found by name.
template <typename T>
T* PoleDL(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole)
{
    auto* prvek = new T(rodic);
    prvek->setObjectName(QLatin1String(jmeno));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

TKDBEditObjekt* ObjektDL(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole, const char* trida)
{
    auto* edit = PoleDL<TKDBEditObjekt>(rodic, zdroj, jmeno, pole);
    edit->SetKodTridy(QLatin1String(trida));
    return edit;
}

// Loaded() is called by hand and comes last, when the source, the field and the code list's name
// are all set.
TKDBComboCiselnik* CiselnikDL(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole,
                              const char* ciselnik)
{
    auto* combo = PoleDL<TKDBComboCiselnik>(rodic, zdroj, jmeno, pole);
    combo->SetJmenoCiselniku(QLatin1String(ciselnik));
    combo->Loaded();
    return combo;
}

// Appends a page with an empty vertical layout. The layout's type matters: TabShTextyRefreshObsahu
// casts it to QVBoxLayout to put its frame above what is already there.
QWidget* ZalozkaDL(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(stranky);
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(zalozka, titulek);
    return zalozka;
}

} // namespace

// The base class gets its code from the parameter druh, because FDruh is initialised after it. The
// query has its class code and is registered by SetQueObjekt before VytvorDetail, which reads both
// DsObjekt() and that code. The query must not open before VytvorDetail has run, since AfterOpen
// leads to RefrStavVystaveni, which uses FLbStav without a test.
TFmViewDodList::TFmViewDodList(QWidget* owner, TDruhDodacihoListu druh)
    : TFmView(owner, druh == TDruhDodacihoListu::Prijaty ? QStringLiteral("OBDODLPR") : QStringLiteral("OBDODLVY"),
              false),
      FDruh(druh)
{
    const bool prijaty = druh == TDruhDodacihoListu::Prijaty;
    const QString kod = prijaty ? QStringLiteral("OBDODLPR") : QStringLiteral("OBDODLVY");
    setObjectName(prijaty ? QStringLiteral("FmViewDLPrij") : QStringLiteral("FmViewDLVyd"));
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(kod);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    FQuery = new TKWQueryTridaDokla(nullptr);
    FQuery->setParent(this);
    FQuery->setObjectName(QStringLiteral("QueDodList"));
    FQuery->SetConnection(&SpojeniDL());
    FQuery->SetKodTridy(kod);
    FQuery->AfterOpen = [this](TDataSet*) { RefrStavVystaveni(); };
    // The texts frame exists once its page has been refreshed for the first time, hence the test.
    // A frame made in the middle of an edit catches up in TabShTextyRefreshObsahu, which looks at
    // the query's state.
    FQuery->AfterEdit = [this](TDataSet*) {
        if (FTexty)
            FTexty->ZacniEditaciTextu();
    };
    FQuery->AfterCancel = [this](TDataSet*) {
        if (FTexty)
            FTexty->ZrusEditaciTextu();
    };
    SetQueObjekt(FQuery);
    VytvorDetail();
    VytvorZalozky();
    if (QAction* akter = Akce().ActPrintObalkaAkter) {
        akter->setText(prijaty ? QStringLiteral("Tisk adresy dodavatele na obálku")
                               : QStringLiteral("Tisk adresy odběratele na obálku"));
        FActObalkaStrana = new QAction(prijaty ? QStringLiteral("Tisk adresy odesílatele dodávky na obálku")
                                               : QStringLiteral("Tisk adresy příjemce dodávky na obálku"),
                                       this);
        FActObalkaStrana->setObjectName(prijaty ? QStringLiteral("ActPrintObalkaOdesilatel")
                                                : QStringLiteral("ActPrintObalkaPrijemce"));
        FActObalkaStrana->setToolTip(akter->toolTip());
        connect(FActObalkaStrana, &QAction::triggered, this, [this] { ActPrintObalkaStranaExecute(); });
        // The second item of the print menu, right below the actor's envelope.
        if (auto* menu = qobject_cast<QMenu*>(akter->parent())) {
            const QList<QAction*> polozky = menu->actions();
            const qsizetype i = polozky.indexOf(akter);
            // insertAction puts the new item before the given one, and a null appends it. With the
            // actor's envelope at index 0 of 3 items the new one goes before item 1; with it at
            // index 2 there is no next item and the new one ends the menu.
            menu->insertAction(i + 1 < polozky.size() ? polozky.at(i + 1) : nullptr, FActObalkaStrana);
        }
    }
    resize(size().expandedTo(QSize(900, 600)));
}

// The members used by the callbacks go before the child widgets and the query, which the base
// classes destroy later. Dropping the page signal and the query's handlers first keeps a late page
// change or cancel from calling into an object that is already partly destroyed. FUcty stores its
// settings here, while the other two frames do so in UlozFormProperty.
TFmViewDodList::~TFmViewDodList()
{
    disconnect(FZmenaZalozky);
    if (FUcty)
        FUcty->UlozFormProperty(GetFormProperty());
    if (FQuery) {
        FQuery->AfterOpen = nullptr;
        FQuery->AfterEdit = nullptr;
        FQuery->AfterCancel = nullptr;
    }
}

// ---- Building ------------------------------------------------------------------------------

QLineEdit* TFmViewDodList::NovyUdaj(QWidget* rodic, const char* jmeno)
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// Lays out the detail page in two columns: the note's head, the parties and further data on the
// left, the amounts, the stock recapitulation and the switches on the right, in the ratio 3 to 2.
// Controls made through PoleDL follow the current record by themselves; the labels and the boxes
// from NovyUdaj have to be filled by code after a change of record.
void TFmViewDodList::VytvorDetail()
{
    const bool prijaty = FDruh == TDruhDodacihoListu::Prijaty;
    TDataSource* zdroj = DsObjekt();
    QWidget* detail = TabShDetail();
    auto* rozvrh = new QGridLayout(detail);

    auto* hlavicka = new QGroupBox(detail);
    hlavicka->setObjectName(QStringLiteral("GrBoxDodavatel"));
    auto* formular = new QFormLayout(hlavicka);
    auto* cislo = PoleDL<TKDBEdit>(hlavicka, zdroj, "DBEditCisObj", "CISLO_OBJCT");
    cislo->setReadOnly(true);
    FLbStav = new QLabel(hlavicka);
    FLbStav->setObjectName(QStringLiteral("LbStav"));
    auto* radekCisla = new QHBoxLayout();
    radekCisla->addWidget(cislo);
    radekCisla->addWidget(FLbStav, 1);
    formular->addRow(QStringLiteral("Naše číslo"), radekCisla);
    FDbEdNazev = PoleDL<TKDBEdit>(hlavicka, zdroj, "DbEdNazev", "NAZEV_OBJCT");
    FBtnPoznamka = new QPushButton(QStringLiteral("Pozn."), hlavicka);
    FBtnPoznamka->setObjectName(QStringLiteral("BtnPoznamka"));
    FBtnPoznamka->setToolTip(QStringLiteral("Přepnout do karty s interním poznámkovým textem"));
    FBtnPoznamka->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    // Hidden until NactiDataPoZmeneObjektu finds text in TEXT_OBJCT, so the red button shows that
    // an internal note exists.
    FBtnPoznamka->hide();
    connect(FBtnPoznamka, &QPushButton::clicked, this, [this] { BtnPoznamkaClick(); });
    auto* radekNazvu = new QHBoxLayout();
    radekNazvu->addWidget(FDbEdNazev, 1);
    radekNazvu->addWidget(FBtnPoznamka);
    formular->addRow(QStringLiteral("Název"), radekNazvu);
    formular->addRow(QStringLiteral("Zodpovídá"), ObjektDL(hlavicka, zdroj, "DBEdObjZodpovida", "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    formular->addRow(prijaty ? QStringLiteral("Příjemce") : QStringLiteral("Odesílatel"),
                     ObjektDL(hlavicka, zdroj, "KDBEditObjektOdes", "ID_VLASTNISTRANA_DOLIS", "OBSUOR"));
    formular->addRow(QStringLiteral("Vých.sklad"), ObjektDL(hlavicka, zdroj, "ComboObjSklad", "ID_SKLAD_DOLIS", "OBSLDKSK"));
    SetPrvniEdit(FDbEdNazev);

    auto* strany = new QGroupBox(detail);
    strany->setObjectName(QStringLiteral("KPanelPrijemci"));
    auto* formStran = new QFormLayout(strany);
    FBoxStrana = ObjektDL(strany, zdroj, prijaty ? "KBoxAdrOdesilatel" : "KBoxAdrPrijemce", "ID_PROTISTRANA_DOLIS", "OBSU");
    // StranaZmenena writes to the record, so it runs in the insert and edit states; a change of
    // the box while the note is merely browsed leaves the invoicing party alone.
    FBoxStrana->OnChange = [this](QWidget*) {
        if (Edituje())
            StranaZmenena(FBoxStrana->IdObjektu());
    };
    FBoxFakturace = ObjektDL(strany, zdroj, prijaty ? "KBoxAdrProdavajici" : "KBoxAdrKupujici", "ID_FAKTURACE_DOLIS", "OBSU");
    formStran->addRow(prijaty ? QStringLiteral("Odesílatel dodávky (místo odeslání)")
                              : QStringLiteral("Příjemce dodávky (místo dodání)"),
                      FBoxStrana);
    formStran->addRow(prijaty ? QStringLiteral("Dodavatel (prodávající)") : QStringLiteral("Odběratel (kupující)"),
                      FBoxFakturace);

    auto* dalsi = new QGroupBox(QStringLiteral("Další údaje"), detail);
    dalsi->setObjectName(QStringLiteral("GrBoxDalsi"));
    auto* formDalsi = new QFormLayout(dalsi);
    formDalsi->addRow(prijaty ? QStringLiteral("Dat.uskut.uč.př.") : QStringLiteral("Dat.expedice"),
                      PoleDL<TKDBDateTimePicker>(dalsi, zdroj, "KDBDTPickerDatuskut", "DAT_VZNIK_OBJCT"));
    if (prijaty)
        formDalsi->addRow(QStringLiteral("Číslo DL u prod."), PoleDL<TKDBEdit>(dalsi, zdroj, "KDBEditVaseCislo", "VASE_CISLO_DOKLA"));
    formDalsi->addRow(QStringLiteral("Účel dodávky"), PoleDL<TKDBEdit>(dalsi, zdroj, "KDBCoCisUcelDodav", "UCEL_DODAV_DOKLA"));
    formDalsi->addRow(QStringLiteral("Způsob dopravy"), CiselnikDL(dalsi, zdroj, "KDBCoCisZpusDopravy", "ZPUS_DOPR_DOLIS", "ZPUSOB_DOPR"));
    auto* podminky = new QHBoxLayout();
    podminky->addWidget(CiselnikDL(dalsi, zdroj, "KDBCoCisDodPod", "DOD_POD_IC_KOD_DOLIS", "DOD_POD_IC"));
    podminky->addWidget(PoleDL<TKDBEdit>(dalsi, zdroj, "KDBEdIncotermsMisto", "DOD_POD_IC_MISTO_DOLIS"));
    formDalsi->addRow(QStringLiteral("Dod. podmínky"), podminky);
    // Users only, unless the user's setting lets any subject sell.
    TKUserLumra* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    const bool jenUzivatele =
        prijaty || !user || user->Preference()->ReadBool(QStringLiteral("PROB"), QStringLiteral("PROD_REAL_POUZE_USER"), true);
    // A received note takes OBSU whatever jenUzivatele says. An issued one takes OBSUOSUZ when the
    // setting is true or missing, or when there is no TKUserLumra to ask, and OBSU when the
    // setting is false.
    const char* trida = prijaty ? "OBSU" : (jenUzivatele ? "OBSUOSUZ" : "OBSU");
    // One pass builds one row: the person, then the commission in percent. Both tuples in the
    // braced list must deduce to the same type, here five const char*, so an item of another type
    // in one of them would not compile.
    for (const auto& [popis, jmeno, pole, jmenoProc, poleProc] :
         {std::tuple{prijaty ? "Nákupčí" : "Prodejce", "DbEdObjProdejce", "ID_PRODEJCE_DOLIS", "KDBEdProcProvProdejce",
                     "PROC_PROD_PROV_DOLIS"},
          std::tuple{"Realizátor", "DbEdObjRealizator", "ID_REALIZATOR_DOLIS", "KDBEdProcProvRealizator",
                     "PROC_REAL_PROV_DOLIS"}}) {
        auto* radek = new QHBoxLayout();
        radek->addWidget(ObjektDL(dalsi, zdroj, jmeno, pole, trida), 1);
        radek->addWidget(new QLabel(QStringLiteral("%"), dalsi));
        radek->addWidget(PoleDL<TKDBEdit>(dalsi, zdroj, jmenoProc, poleProc));
        // The caption is a narrow literal with Czech letters and must be read as UTF-8.
        // QLatin1String, which is enough for the ASCII object and field names, would garble it.
        formDalsi->addRow(QString::fromUtf8(popis), radek);
    }
    // The two form layouts and the right column are kept in members, so rows and boxes can still
    // be added after this method has returned.
    FGrBoxDalsi = dalsi;
    FFormDalsi = formDalsi;

    auto* castky = new QGroupBox(QStringLiteral("Částka"), detail);
    castky->setObjectName(QStringLiteral("GrBoxCastky"));
    auto* formCastky = new QFormLayout(castky);
    auto* celkem = PoleDL<TKDBEdit>(castky, zdroj, "DbEdCelkem", "CAST_CELK_DOKLA");
    celkem->setReadOnly(true);
    QFont tucne = celkem->font();
    tucne.setBold(true);
    celkem->setFont(tucne);
    formCastky->addRow(QStringLiteral("Celkem"), celkem);
    formCastky->addRow(QStringLiteral("Měna"), PoleDL<TKDBEdit>(castky, zdroj, "KDBEditMenaDokla", "MENA_DOKLA"));
    if (!prijaty) {
        auto* sDph = PoleDL<TKDBEdit>(castky, zdroj, "DBEdVcetDPH", "CASTKA_VCET_DPH_DOLIS");
        sDph->setReadOnly(true);
        formCastky->addRow(QStringLiteral("Vč.DPH"), sDph);
    }

    FGrBoxRekap = new QGroupBox(QStringLiteral("Skladové položky"), detail);
    FGrBoxRekap->setObjectName(prijaty ? QStringLiteral("GrBoxSklPolozky") : QStringLiteral("GrBoxRekapitulace"));
    FFormRekap = new QFormLayout(FGrBoxRekap);
    FEdtPocet = NovyUdaj(FGrBoxRekap, "KEdtPocet");
    FEdtCelkNakl = NovyUdaj(FGrBoxRekap, "KEdtCelkNakl");
    FFormRekap->addRow(QStringLiteral("Počet"), FEdtPocet);
    FFormRekap->addRow(QStringLiteral("Celkem nákl."), FEdtCelkNakl);
    FFormRekap->addRow(QStringLiteral("Země původu"), PoleDL<TKDBEdit>(FGrBoxRekap, zdroj, "DbEdZemePuvodu", "ZEME_PUVOD_DOLIS"));
    FLbHmotNetto = new QLabel(FGrBoxRekap);
    FLbHmotNetto->setObjectName(QStringLiteral("KLbHmotNetto"));
    FLbHmotBrutto = new QLabel(FGrBoxRekap);
    FLbHmotBrutto->setObjectName(QStringLiteral("KLbHmotBrutto"));
    FFormRekap->addRow(QStringLiteral("Hmotnost netto"), FLbHmotNetto);
    FFormRekap->addRow(QStringLiteral("brutto"), FLbHmotBrutto);

    auto* vlevo = new QVBoxLayout();
    vlevo->addWidget(hlavicka);
    vlevo->addWidget(strany);
    vlevo->addWidget(dalsi, 1);
    // The note's switches that are set by hand, each by its own right.
    FBoxVlastnosti = new TKBoxProcProperty(detail);
    FBoxVlastnosti->setObjectName(QStringLiteral("BoxProcProp"));
    FBoxVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FBoxVlastnosti->SetKodTridy(FQuery->GetKodTridy());
    FBoxVlastnosti->SetVerticalStep(20);
    FBoxVlastnosti->SetDataSource(zdroj);

    auto* vpravo = new QVBoxLayout();
    vpravo->addWidget(castky);
    vpravo->addWidget(FGrBoxRekap);
    vpravo->addWidget(FBoxVlastnosti);
    vpravo->addStretch(1);
    FVpravo = vpravo;
    rozvrh->addLayout(vlevo, 0, 0);
    rozvrh->addLayout(vpravo, 0, 1);
    rozvrh->setColumnStretch(0, 3);
    rozvrh->setColumnStretch(1, 2);
}

// Adds the pages behind the detail. The contents page is inserted at index 1 and the others are
// appended, so their order on screen is the order of the calls here. FTabTextyInt stays null on a
// received note, and BtnPoznamkaClick tells the two layouts apart by that.
void TFmViewDodList::VytvorZalozky()
{
    const bool prijaty = FDruh == TDruhDodacihoListu::Prijaty;
    QTabWidget* stranky = PgCtrViewObjct();
    FTabObsah = new QWidget(stranky);
    FTabObsah->setObjectName(prijaty ? QStringLiteral("TabShObsah") : QStringLiteral("TabShObsDokov"));
    (new QVBoxLayout(FTabObsah))->setContentsMargins(0, 0, 0, 0);
    stranky->insertTab(1, FTabObsah, QStringLiteral("Obs&ah"));
    // The received note keeps texts and notes on one page, the issued one
    // on two.
    FTabTexty = ZalozkaDL(stranky, prijaty ? "TabShTexty" : "TabShTextyExt", prijaty ? QStringLiteral("Texty")
                                                                                    : QStringLiteral("Texty ext."));
    QWidget* poznamky = FTabTexty;
    if (!prijaty)
        poznamky = FTabTextyInt = ZalozkaDL(stranky, "TabShTextyInt", QStringLiteral("Texty int."));
    auto* nadpis = new QLabel(QStringLiteral("Interní poznámky"), poznamky);
    nadpis->setAlignment(Qt::AlignCenter);
    nadpis->setStyleSheet(QStringLiteral("font-weight: bold"));
    FRichIntPoz = PoleDL<TKDBRichEdit>(poznamky, DsObjekt(), "DBRichEditIntPoz", "TEXT_OBJCT");
    if (prijaty) {
        auto* deleni = new QSplitter(Qt::Vertical, FTabTexty);
        auto* panel = new QWidget(deleni);
        // The upper half stays empty for now. TabShTextyRefreshObsahu looks this panel up by its
        // object name and puts the texts frame in it, so the name has to match in both places.
        panel->setObjectName(QStringLiteral("PanelText"));
        (new QVBoxLayout(panel))->setContentsMargins(0, 0, 0, 0);
        auto* spodek = new QWidget(deleni);
        auto* sloupec = new QVBoxLayout(spodek);
        sloupec->setContentsMargins(0, 0, 0, 0);
        nadpis->setParent(spodek);
        FRichIntPoz->setParent(spodek);
        sloupec->addWidget(nadpis);
        sloupec->addWidget(FRichIntPoz);
        FTabTexty->layout()->addWidget(deleni);
    } else {
        poznamky->layout()->addWidget(nadpis);
        poznamky->layout()->addWidget(FRichIntPoz);
    }
    FTabUcty = ZalozkaDL(stranky, "TabShUcty", QStringLiteral("Účetní rekapitulace"));
    TKUserLumra* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // The page is hidden rather than left out, so FTabUcty is valid for every user and
    // ObnovZalozku can compare against it without a test.
    stranky->setTabVisible(stranky->indexOf(FTabUcty), user && user->UcetniZalozkyViditelne());
    // Connected after the pages are in place, so that adding them does not start a refresh. The
    // handle is kept for the destructor to disconnect.
    FZmenaZalozky = connect(stranky, &QTabWidget::currentChanged, this, [this] { ObnovZalozku(); });
}

// ---- Reading ---------------------------------------------------------------------------------

bool TFmViewDodList::Vklada() const
{
    return FQuery->State() == TDataSetState::dsInsert;
}

bool TFmViewDodList::Edituje() const
{
    return FQuery->State() == TDataSetState::dsEdit || Vklada();
}

// Gives the field's trimmed text. A closed query, a missing field and a null value all come back
// as an empty string, so callers have a single test for "no value" but cannot tell these cases
// apart.
QString TFmViewDodList::Hodnota(const char* pole) const
{
    const TField* f = FQuery->Active() ? FQuery->FindField(QLatin1String(pole)) : nullptr;
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

// Empty while a note is being inserted, even if the record already carries an id. Callers take an
// empty result as "nothing saved yet" and ask the database nothing about it. DoPostDependent,
// which runs inside the save, reads the field directly instead.
QString TFmViewDodList::IdObjektu() const
{
    return Vklada() ? QString() : Hodnota("ID_OBJCT");
}

// The note's own currency wins; without one the result of DotazVlastniMeny is used, which costs a
// query on each such call.
QString TFmViewDodList::MenaDokladu() const
{
    const QString mena = Hodnota("MENA_DOKLA");
    if (!mena.isEmpty())
        return mena;
    const TKDotaz dotaz = DotazVlastniMeny();
    return SpojeniDL().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
}

// A note that is not saved yet gives 0 without a query. Otherwise the rows are counted in the
// database on each call, so the result also covers rows added since the note was opened.
int TFmViewDodList::PocetRadku() const
{
    const QString id = IdObjektu();
    if (id.isEmpty())
        return 0;
    const TKDotaz dotaz = DotazPoctuRadkuDL(id);
    return SpojeniDL().DejSQLInt(dotaz.Sql, 0, dotaz.Args);
}

// A subject of class OBSUOJ is replaced by its parent, any other is returned unchanged. It goes up
// one level: a parent of class OBSUOJ is not followed further. The result is empty when no parent
// is found, and the caller has to allow for that.
QString TFmViewDodList::SubjektNeboJehoOtec(const QString& idSubjektu) const
{
    if (SpojeniDL().DejTriduObjektu(idSubjektu) != QLatin1String("OBSUOJ"))
        return idSubjektu;
    const TKDotaz otec = DotazOtce(idSubjektu);
    return SpojeniDL().DejSQLStr(otec.Sql, QString(), otec.Args);
}

// The fallback also applies when there is no current object or it has no class, so the result is
// never empty. PredvyplnNovyObjekt compares it with the fallback's name to decide whether the
// master's actor may be filled in.
QString TFmViewDodList::PoleAktera()
{
    const TKDatovaTrida* trida = GetAktObj() ? GetAktObj()->DatovaTrida() : nullptr;
    // The notes' classes name none of their own: the documents' one.
    return trida && !trida->PoleActor().isEmpty() ? trida->PoleActor() : QStringLiteral("ID_ACTOR_OBJCT");
}

// Shows the state of issue beside the number. It can be called with the query closed or empty,
// which counts as not issued. The date is read for an issued note alone; otherwise an invalid date
// goes to TextStavuDodacihoListu and the tooltip is cleared.
void TFmViewDodList::RefrStavVystaveni()
{
    const bool vystaven = FQuery->Active() && !FQuery->IsEmpty() && FQuery->GetVystaven();
    const TField* datum = FQuery->Active() ? FQuery->FindField(QStringLiteral("DAT_VYSTAV_DOKLA")) : nullptr;
    const QDateTime kdy = vystaven && datum && !datum->IsNull() ? datum->AsDateTime() : QDateTime();
    FLbStav->setText(TextStavuDodacihoListu(vystaven, kdy.date()));
    FLbStav->setToolTip(vystaven && kdy.isValid() ? kdy.toString(QStringLiteral("d.M.yyyy H:mm:ss")) : QString());
    // A right-aligned text that does not fit loses its beginning, so it is then aligned left: a
    // text 180 pixels wide in a label of 120 goes left, one 100 wide stays right. The width is the
    // one at the time of the call, so returning to the detail page, which calls this again,
    // measures anew.
    const bool siroky = QFontMetrics(FLbStav->font()).horizontalAdvance(FLbStav->text()) > FLbStav->contentsRect().width();
    FLbStav->setAlignment((siroky ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void TFmViewDodList::NactiDataPoZmeneObjektu()
{
    // The base class reads first and the rest builds on its record. NactiRekapitulaci is virtual,
    // so the derived viewer fills its own figures at this point. ObnovZalozku comes last and
    // refreshes just the page on show; the others catch up when the user switches to them.
    TFmView::NactiDataPoZmeneObjektu();
    NactiRekapitulaci();
    const QString id = IdObjektu();
    FBtnPoznamka->setVisible(!Hodnota("TEXT_OBJCT").isEmpty());
    double netto = 0;
    double brutto = 0;
    if (!id.isEmpty()) {
        // Both weights start at zero, which is what a new note shows. If reading the gross weight
        // fails, the net weight already read is kept and the gross stays 0.00. The failure is
        // handled here so that the state and the page below are still refreshed.
        try {
            netto = FQuery->DejHmotNetto();
            brutto = FQuery->DejHmotBrutto();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
        }
    }
    FLbHmotNetto->setText(FormatFloat(QStringLiteral("0.00"), netto));
    FLbHmotBrutto->setText(FormatFloat(QStringLiteral("0.00"), brutto));
    RefrStavVystaveni();
    ObnovZalozku();
}

void TFmViewDodList::UlozFormProperty()
{
    TFmView::UlozFormProperty();
    // A frame is missing when its page was not opened in this viewer; its stored settings are then
    // left as they are.
    if (FTexty)
        FTexty->UlozFormProperty(GetFormProperty());
    if (FObsah)
        FObsah->UlozFormProperty(GetFormProperty());
}

void TFmViewDodList::BtnPoznamkaClick()
{
    // The issued note has a page of its own for internal notes; on the received one they share the
    // texts page.
    PgCtrViewObjct()->setCurrentWidget(FTabTextyInt ? FTabTextyInt : FTabTexty);
    FRichIntPoz->setFocus();
}

// ---- New note ---------------------------------------------------------------------------------

void TFmViewDodList::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    TField* akter = FQuery->FindField(PoleAktera());
    // The base class has prefilled the record by now, and the steps below mainly add what is still
    // empty. They share one try: a failing step ends the prefilling, but values already set stay
    // and the user can go on with the new note.
    try {
        // The counterparty is the second party and, until told otherwise,
        // the one who sells or buys; without a class's own actor field the
        // documents' one gets the master's actor.
        if (akter && akter->IsNull() && master && PoleAktera() == QLatin1String("ID_ACTOR_OBJCT")) {
            const QString idAktera = master->DejIdActor();
            if (!idAktera.isEmpty())
                akter->SetAsString(idAktera);
        }
        if (akter && !akter->IsNull()) {
            TField* strana = FQuery->FieldByName(QStringLiteral("ID_PROTISTRANA_DOLIS"));
            strana->SetAsString(akter->AsString());
            // An invoicing party that is already set is kept; the counterparty above is
            // overwritten in any case.
            if (Hodnota("ID_FAKTURACE_DOLIS").isEmpty())
                FQuery->FieldByName(QStringLiteral("ID_FAKTURACE_DOLIS"))->SetAsString(akter->AsString());
            // A counterparty that keeps its own relation needs no link with the master.
            if (const TWbField* definice = DejWbField(strana))
                SetPredvyplnitVazbu(!(definice->Priznaky & fwMaRoli));
        }
        // The seller is offered on an issued note when the field is still empty and the global
        // switch is on; the switch counts as off when it is not set. Both an empty result and "0"
        // mean that the actor has no such person, and the field is left alone.
        if (FDruh == TDruhDodacihoListu::Vydany && akter && !akter->IsNull() && Hodnota("ID_PRODEJCE_DOLIS").isEmpty() &&
            GlobInfoDL() &&
            GlobInfoDL()->DejPromennouBool(QStringLiteral("OBDODLVY"), QStringLiteral("INIT_PROD_DLE_OBCH_ACTOR"), false)) {
            const TKDotaz dotaz = DotazObchodnika(akter->AsString());
            const QString obchodnik = SpojeniDL().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
            if (!obchodnik.isEmpty() && obchodnik != QLatin1String("0"))
                FQuery->FieldByName(QStringLiteral("ID_PRODEJCE_DOLIS"))->SetAsString(obchodnik);
        }
        // What follows is read from the master's saved record, so a missing master or one without
        // an id ends the prefilling here.
        if (!master || master->Id().isEmpty())
            return;
        const TPredvyplneniDL plan = PredvyplneniDodacihoListu(FDruh, master->KodTridy());
        if (plan.SkladZOtce) {
            // The master's parent is itself taken as the warehouse.
            const TKDotaz otec = DotazOtce(master->Id());
            const QString sklad = SpojeniDL().DejSQLStr(otec.Sql, QString(), otec.Args);
            if (!sklad.isEmpty())
                FQuery->FieldByName(QStringLiteral("ID_SKLAD_DOLIS"))->SetAsString(sklad);
        }
        // A note made from an order is tied to it by its rows, not by a link.
        if (plan.SkladZObjednavky) {
            PredvyplnZObjednavky(plan, master->Id());
            SetPredvyplnitVazbu(false);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

// Copies the order's data to the new note as the plan says. Each value is a separate query that
// gives 0 when there is nothing to read, and the tests for zero keep such an id from being written
// to the record.
void TFmViewDodList::PredvyplnZObjednavky(const TPredvyplneniDL& plan, const QString& idObjednavky)
{
    TKSQLConnection& spojeni = SpojeniDL();
    const auto cti = [&](TUdajObjednavky udaj) {
        const TKDotaz dotaz = DotazUdajeObjednavky(udaj, idObjednavky);
        return spojeni.DejSQLInt64(dotaz.Sql, 0, dotaz.Args);
    };
    const auto zapis = [this](const char* pole, qint64 hodnota) {
        FQuery->FieldByName(QLatin1String(pole))->SetAsString(QString::number(hodnota));
    };
    if (const qint64 sklad = cti(TUdajObjednavky::Sklad); sklad != 0)
        zapis("ID_SKLAD_DOLIS", sklad);
    if (plan.ProvizeZObjednavky) {
        if (const qint64 realizator = cti(TUdajObjednavky::Realizator); realizator > 0)
            zapis("ID_REALIZATOR_DOLIS", realizator);
        if (const qint64 prodejce = cti(TUdajObjednavky::Prodejce); prodejce > 0)
            zapis("ID_PRODEJCE_DOLIS", prodejce);
        zapis("PROC_REAL_PROV_DOLIS", cti(TUdajObjednavky::ProcRealizatora));
        zapis("PROC_PROD_PROV_DOLIS", cti(TUdajObjednavky::ProcProdejce));
    }
    if (plan.PrijemceZObjednavky) {
        const qint64 prijemce = cti(TUdajObjednavky::Prijemce);
        // The goods go to the recipient, the buyer stays the order's partner.
        if (prijemce > 0 && QString::number(prijemce) != Hodnota("ID_FAKTURACE_DOLIS")) {
            // The buyer is remembered before the counterparty is written, because that change can
            // reach FBoxStrana's OnChange, and StranaZmenena would replace the invoicing party.
            // With buyer 40 and recipient 52 the note ends with counterparty 52 and invoicing
            // party 40. A buyer that was empty is put back with Clear, so the field is null and
            // not an empty text.
            const QString kupujici = Hodnota("ID_FAKTURACE_DOLIS");
            zapis("ID_PROTISTRANA_DOLIS", prijemce);
            TField* fakturace = FQuery->FieldByName(QStringLiteral("ID_FAKTURACE_DOLIS"));
            if (kupujici.isEmpty())
                fakturace->Clear();
            else
                fakturace->SetAsString(kupujici);
        }
    }
}

// A new counterparty brings its invoicing party with it, replacing the one chosen before. Clearing
// the counterparty, or a unit without a parent, changes nothing. To have different parties the
// user therefore sets the counterparty first and the invoicing party after it.
void TFmViewDodList::StranaZmenena(const QString& idSubjektu)
{
    if (idSubjektu.isEmpty())
        return;
    try {
        const QString fakturace = SubjektNeboJehoOtec(idSubjektu);
        if (!fakturace.isEmpty())
            FQuery->FieldByName(QStringLiteral("ID_FAKTURACE_DOLIS"))->SetAsString(fakturace);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KBoxAdrPrijemceIdChange"));
    }
}

// ---- The save ---------------------------------------------------------------------------------

void TFmViewDodList::QueObjektBeforePost(TDataSet* dataSet)
{
    // Remembered now because the query is no longer in the insert state when QueObjektAfterPost
    // needs to know.
    FVkladano = Vklada();
    // Drops a choice left over from an earlier save that did not get as far as DoPostDependent;
    // otherwise it would be applied to the rows by this save.
    FVolbaUcelu = QChar();
    if (FDruh == TDruhDodacihoListu::Prijaty)
        DoplnCisloProtistrany();
    TFmView::QueObjektBeforePost(dataSet);
    ZmenitUcelDodavkyRadkum();
}

// Offers to fill in the other side's number before a received note is saved;
// PtatSeNaCisloProtistrany decides whether to ask. Cancelling or entering blanks leaves the field
// empty and the save goes on. Without global info the own subjects are passed as empty ids.
void TFmViewDodList::DoplnCisloProtistrany()
{
    const QString akter = Hodnota(PoleAktera().toLatin1().constData());
    TKGlobInfo* glob = GlobInfoDL();
    const TVlastniSubjekty vlastni{glob ? glob->IdUserOrgan : QString(), glob ? glob->IdNoNameOrgan : QString(),
                                   glob ? glob->IdNoNameOsoba : QString()};
    if (!PtatSeNaCisloProtistrany(Vklada(), Hodnota("VASE_CISLO_DOKLA"), akter, vlastni))
        return;
    QString cislo;
    if (TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Zadání chybějícího údaje"),
                                                            QStringLiteral("Číslo DL u protistrany"), cislo) &&
        !cislo.trimmed().isEmpty())
        FQuery->FieldByName(QStringLiteral("VASE_CISLO_DOKLA"))->SetAsString(cislo.trimmed());
}

// Asks what to do with the rows when the note's purpose of delivery changes. It has to run before
// the post, while OldValue still holds the stored purpose. Nothing is written here: the answer is
// kept in members and DoPostDependent carries it out.
void TFmViewDodList::ZmenitUcelDodavkyRadkum()
{
    TField* ucel = FQuery->FindField(QStringLiteral("UCEL_DODAV_DOKLA"));
    if (!ucel || Vklada())
        return;
    const QString stary = ucel->OldValue().toString().trimmed();
    const QString novy = ucel->AsString().trimmed();
    const QString id = IdObjektu();
    // An unchanged purpose needs no question, and neither does the first one given to a note that
    // had none.
    if (novy == stary || stary.isEmpty())
        return;
    try {
        TKSQLConnection& spojeni = SpojeniDL();
        if (PocetRadku() == 0)
            return;
        const TKDotaz jine = DotazRadkuJinehoUcelu(id, novy, THlavickaRadku::DodaciList);
        // Rows that already carry the new purpose need no change. With 5 rows of which 2 have it,
        // 3 are counted and the question comes; with all 5 the count is 0 and the method ends.
        if (spojeni.DejSQLInt(jine.Sql, 0, jine.Args) == 0)
            return;
        const TKDotaz nestare = DotazRadkuJinehoUcelu(id, stary, THlavickaRadku::DodaciList);
        const TKDotaz nazevStareho = DotazNazvuUcelu(stary);
        const TKDotaz nazevNoveho = DotazNazvuUcelu(novy);
        // Names are shown instead of codes; the code itself is passed along for the case that no
        // name is found. The second argument says whether some rows already differ from the old
        // purpose, and the offered choices depend on it.
        const TVolbaDialogu volba = VolbaZmenyUcelu(spojeni.DejSQLStr(nazevStareho.Sql, stary, nazevStareho.Args),
                                                    spojeni.DejSQLInt(nestare.Sql, 0, nestare.Args) > 0);
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Změna účelu dodávky"));
        dialog.SetRadioGroupTitle(QStringLiteral("Nový účel \"") +
                                  spojeni.DejSQLStr(nazevNoveho.Sql, novy, nazevNoveho.Args) + u'"');
        dialog.SetItems(volba.Polozky);
        dialog.SetSelectedItem(volba.Predvolba);
        // Cancelling the dialog does not cancel the save: the note gets its new purpose and the
        // rows keep theirs. The same holds for an answer other than the two codes tested below.
        if (!dialog.Execute())
            return;
        const QString kod = dialog.SelectedItem();
        if (kod == QLatin1String("V") || kod == QLatin1String("P")) {
            FVolbaUcelu = kod.at(0);
            FNovyUcel = novy;
            FStaryUcel = stary;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZmenitUcelDodavkyRadkum"));
    }
}

void TFmViewDodList::DoPostDependent(TDataSet* dataSet)
{
    TFmView::DoPostDependent(dataSet);
    // Inside the save's transaction: a failed save changes no row.
    if (!FVolbaUcelu.isNull()) {
        const TKDotaz prikaz =
            PrikazZmenyUcelu(Hodnota("ID_OBJCT"), FVolbaUcelu, FNovyUcel, FStaryUcel, THlavickaRadku::DodaciList);
        // Cleared after the command has been built from it and before the command runs, so a
        // failing command leaves no choice behind for the next save. The exception is not caught
        // here and reaches the save itself.
        FVolbaUcelu = QChar();
        SpojeniDL().ProvedSQL(prikaz.Sql, prikaz.Args);
    }
}

void TFmViewDodList::QueObjektAfterPost(TDataSet* dataSet)
{
    // Read and cleared in one step, so the part for a new note runs once, after its first save.
    // The texts are stored after both kinds of save, when the note itself is already written.
    const bool vlozeno = std::exchange(FVkladano, false);
    TFmView::QueObjektAfterPost(dataSet);
    if (FTexty)
        FTexty->UlozText();
    if (!vlozeno)
        return;
    // The derived viewer's work on the new note is finished before the user is offered to go on to
    // the rows.
    PoPrvnimUlozeni();
    NabidniPostup();
}

void TFmViewDodList::NabidniPostup()
{
    // A request whose options contain 2 suppresses the question.
    const TKZadostOprohlizec* zadost = Zadost();
    if (zadost && zadost->Volby().contains(2))
        return;
    if (!FDialogPostupu) {
        FDialogPostupu = std::make_unique<TKRadioButtonDialog>();
        FDialogPostupu->SetTitle(QStringLiteral("Volba postupu"));
        FDialogPostupu->SetRadioGroupTitle(QStringLiteral("Další činnost"));
    }
    // The dialog is kept between calls, but its choices are set again each time, because they
    // depend on whether the note has rows by now.
    const TVolbaDialogu volba = VolbaPostupu(TDruhObjednavky::Zakaznik, PocetRadku() > 0);
    FDialogPostupu->SetItems(volba.Polozky);
    FDialogPostupu->SetSelectedItem(volba.Predvolba);
    if (!FDialogPostupu->Execute())
        return;
    const QString kod = FDialogPostupu->SelectedItem();
    if (kod.isEmpty() || kod == QLatin1String("0"))
        return;
    try {
        PgCtrViewObjct()->setCurrentWidget(FTabObsah);
        // Called directly although the switch above can refresh the page too: no signal comes when
        // the page was already current. The call is harmless twice, as the frame is made once.
        TabShObsahRefreshObsahu();
        // The refresh reports its failures and does not pass them on, so the frame may still be
        // missing here.
        if (!FObsah)
            return;
        if (kod == QLatin1String("1"))
            FObsah->KActQueInsertRadek()->trigger();
        else if (kod == QLatin1String("2"))
            FObsah->KActQueEditRadek()->trigger();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterPost"));
    }
}

// ---- Pages -----------------------------------------------------------------------------------

void TFmViewDodList::ObnovZalozku()
{
    // Page changes during the building of the viewer are ignored; the first full refresh comes
    // with the reading of the record.
    if (!Inicializovan())
        return;
    // Pages not known here go to the virtual ObnovVlastniZalozku, where a derived viewer refreshes
    // its own. The page of internal notes takes this path too; its editor is bound to the record
    // and needs no reading.
    QWidget* stranka = PgCtrViewObjct()->currentWidget();
    if (stranka == FTabObsah)
        TabShObsahRefreshObsahu();
    else if (stranka == FTabTexty)
        TabShTextyRefreshObsahu();
    else if (stranka == FTabUcty)
        TabShUctyRefreshObsahu();
    else if (stranka == TabShDetail())
        RefrStavVystaveni();
    else
        ObnovVlastniZalozku(stranka);
}

// The frame is made on the first visit and gets the query before its stored settings. The master
// is then set again on each refresh, as the note may have changed since the last one.
void TFmViewDodList::TabShObsahRefreshObsahu()
{
    try {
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

// Makes the texts frame on the first visit and keeps it in step with the note. It goes into
// PanelText on a received note and to the top of the page, above the internal notes where these
// share it, when there is no such panel.
void TFmViewDodList::TabShTextyRefreshObsahu()
{
    try {
        if (!FTexty) {
            QWidget* misto = FTabTexty->findChild<QWidget*>(QStringLiteral("PanelText"));
            if (!misto)
                misto = FTabTexty;
            FTexty = new TFrameUpresTxt(misto);
            if (misto == FTabTexty)
                static_cast<QVBoxLayout*>(misto->layout())->insertWidget(0, FTexty);
            else
                misto->layout()->addWidget(FTexty);
            FTexty->SetSezSkup(SkupinyTextuDL);
            FTexty->Otevri();
            FTexty->NactiFormProperty(GetFormProperty());
            FTexty->SetUkazVolnyText(FDruh == TDruhDodacihoListu::Vydany);
            // AfterEdit may have fired before the frame existed, so an edit already under way is
            // started in it here.
            if (FQuery->State() == TDataSetState::dsEdit)
                FTexty->ZacniEditaciTextu();
        }
        const QString id = IdObjektu();
        // Texts are assigned until the note is issued.
        FTexty->SetPrirazPovol(!FQuery->GetVystaven());
        // Coming back to the same saved note does not load the texts again, which would disturb an
        // edit in progress. A note without an id is passed on each time: FIdTexty starts empty as
        // well, so comparing the ids alone would take a new note for one already loaded.
        if (FIdTexty != id || id.isEmpty()) {
            FTexty->SetAktObj(id.isEmpty() ? nullptr : GetAktObj());
            FIdTexty = id;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShTextyRefreshObsahu"));
    }
}

void TFmViewDodList::TabShUctyRefreshObsahu()
{
    try {
        if (!FUcty) {
            FUcty = new TFrameDokovUcty(FTabUcty);
            FTabUcty->layout()->addWidget(FUcty);
            FUcty->SetAktObj(GetAktObj());
            FUcty->NactiFormProperty(GetFormProperty());
            return;
        }
        // The frame remembers its document: the same id is read again by Obnov, a different one or
        // none is replaced by the current object. The first visit above sets the object and ends,
        // as there is nothing older to refresh.
        const TKDatObjekt* doklad = FUcty->Doklad();
        if (!doklad || doklad->Id() != IdObjektu())
            FUcty->SetAktObj(GetAktObj());
        else
            FUcty->Obnov();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShUctyRefreshObsahu"));
    }
}

// The counterparty is read at the moment of the click, so unsaved changes in the record count as
// well.
void TFmViewDodList::ActPrintObalkaStranaExecute()
{
    TiskObalky(Hodnota("ID_PROTISTRANA_DOLIS"));
}
