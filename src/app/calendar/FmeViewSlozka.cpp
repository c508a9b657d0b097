/*
 * Shows and edits one folder in a tabbed viewer. The constructor builds the tabs once and hides
 * those that depend on the kind of folder. After a change of object, NactiDataPoZmeneObjektu fills
 * the heading, decides which tabs show and ends in ObnovZalozku, which fills just the tab in view.
 * Bound controls work on the row directly; the picture, the web design and the place to search are
 * not bound, so loading methods copy them in and QueObjektBeforePost and QueObjektAfterPost copy
 * them out. Id 0 stands for no stored folder, and remembered folder ids spare some tabs a reload.
 */
#include "app/calendar/FmeViewSlozka.h"

#include "app/accounting/FramUDenikObj.h"
#include "app/calendar/model/DotazySlozky.h"
#include "app/contacts/FramSlozkaWeb.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QAction>
#include <QIcon>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString TridaSlozky = QStringLiteral("OBSL");
const QString TridaObrazku = QStringLiteral("OBDMBE");
// The folder among its user's folders of the day's first start and among
// the user's overviews (side A the folder, B the user).
constexpr int TypVazbyPrvniStart = 225;
constexpr int TypVazbyVPrehledech = 227;
// The folders whose content takes a web design, and "<žádný>" of none.
const QString TridaDokumentu = QStringLiteral("OBSLDS");
const QString BezWebDesignu = QStringLiteral("X");
// The image of a search folder in the global image list.
constexpr int IkonaVyhledavaciSlozky = 171;
// The system folder where the server puts the large mails.
constexpr qint64 IdSlozkyVelkychZasilek = 391586;

// Asked for anew at each call. The two queries and the web frame are handed the connection once,
// when they are made.
TKSQLConnection& SessionSlozky()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

// The delegated constructor runs first, so FTabObrazek already has its place when the web tab goes
// in behind it. A viewer built through the other constructor gets no web tab here, which is why
// ObnovZalozku tests FTabWeb before comparing it.
TFmViewSlozka::TFmViewSlozka(QWidget* owner) : TFmViewSlozka(owner, TridaSlozky)
{
    FTabWeb = new QWidget(PgCtrViewObjct());
    FTabWeb->setObjectName(QStringLiteral("TabShWeboveRozhrani"));
    auto* web = new QVBoxLayout(FTabWeb);
    web->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(PgCtrViewObjct()->indexOf(FTabObrazek) + 1, FTabWeb, QStringLiteral("Webové rozhraní"));
}

// The class code goes to both the base viewer and the query, so the same pages can serve a folder
// class other than the default one.
TFmViewSlozka::TFmViewSlozka(QWidget* owner, const QString& kodTridy) : TFmView(owner, kodTridy, false)
{
    setObjectName(QStringLiteral("FmViewSlozka"));
    auto* query = new TKWQueryTrida(nullptr);
    // The parent owns the query from here on, so nothing in this code deletes it.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueSlozka"));
    query->SetConnection(&SessionSlozky());
    query->SetKodTridy(kodTridy);
    SetQueObjekt(query);
    VytvorDetail();
    VytvorZalozky();
    VytvorMenuZobrazeni();
    // Grows the window in either direction but does not shrink it: 600 x 700 becomes 760 x 700.
    resize(size().expandedTo(QSize(760, 560)));
}

// The pages go after this part of the viewer, and may change the current one as they go.
TFmViewSlozka::~TFmViewSlozka()
{
    // The handler calls ObnovZalozku, which uses members that are destroyed before the Qt base
    // deletes the tabs, so the link has to be cut first.
    disconnect(FZmenaZalozky);
    // FDsIst and FQueIst are members and go when this body ends, while the grid is a child widget
    // that lives until the Qt base deletes it. Unhooking it here keeps it from holding a source
    // that is gone.
    FGridIst->SetDataSource(nullptr);
    // The accounting frame is made when its tab is first shown. Without it no settings were
    // loaded, so there are none to save.
    if (FUcObraz)
        FUcObraz->UlozFormProperty(GetFormProperty());
}

void TFmViewSlozka::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewSlozka(vlastnik); };
    // Takes the place of the base's request handler and calls that one first, then adds its own
    // test for control folders.
    trida.ZpracujZadost = &TFmViewSlozka::ZpracujZadostSlozky;
    // Discussions have a viewer of their own (FmeViewSlozKomun).
    RegistrujProhlizec(QStringLiteral("OBSL"), QStringLiteral("TFmViewSlozka"), QStringLiteral("Prohlížeč složky"), trida,
                       false, 0);
}

// Gives 0 without a current object, and also for an empty id, since the conversion of an empty
// text yields 0. It does not look at NovyObjekt(), so callers that must leave a new record alone
// test that themselves.
qint64 TFmViewSlozka::IdSlozky() const
{
    const TKDatObjekt* objekt = const_cast<TFmViewSlozka*>(this)->GetAktObj();
    return objekt ? objekt->Id().toLongLong() : 0;
}

void TFmViewSlozka::VytvorDetail()
{
    auto* rozvrh = new QVBoxLayout(TabShDetail());
    FCesta = new QLabel(TabShDetail());
    FCesta->setObjectName(QStringLiteral("LblCesta"));
    rozvrh->addWidget(FCesta);
    auto* hlavicka = new QGroupBox(QStringLiteral("Složka"), TabShDetail());
    auto* formular = new QFormLayout(hlavicka);
    FEdNazev = new TKDBEdit(hlavicka);
    FEdNazev->setObjectName(QStringLiteral("DBEditNazev"));
    FEdNazev->SetDataSource(DsObjekt());
    FEdNazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    FOdkazNaOtce = new QLabel(hlavicka);
    FOdkazNaOtce->setObjectName(QStringLiteral("KLblOdkazNaOtce"));
    FIkona = new QLabel(hlavicka);
    FIkona->setObjectName(QStringLiteral("FileIcon"));
    FIkona->setFixedSize(20, 20);
    FIkona->setAlignment(Qt::AlignCenter);
    auto* nazev = new QHBoxLayout;
    nazev->addWidget(FIkona);
    nazev->addWidget(FEdNazev, 1);
    formular->addRow(QStringLiteral("Název složky"), nazev);
    formular->addRow(QStringLiteral("Nadřazená složka"), FOdkazNaOtce);
    // Not bound to the row: NactiWebDesign sets the choice and QueObjektBeforePost writes it.
    FWebDesign = new TKLookupCombo(hlavicka);
    FWebDesign->setObjectName(QStringLiteral("KLoCoWebDesign"));
    // Kept as a member so that NactiWebDesign can hide the caption together with its combo.
    FLblWebDesign = new QLabel(QStringLiteral("Web design pro obsah"), hlavicka);
    formular->addRow(FLblWebDesign, FWebDesign);
    NaplnWebDesigny();
    rozvrh->addWidget(hlavicka);
    rozvrh->addStretch(1);
    SetPrvniEdit(FEdNazev);
}

// The designs offered in the client; a branch that cannot give them offers none.
void TFmViewSlozka::NaplnWebDesigny()
{
    // Added before the query runs, so that the combo still has an item for the index 0 set at the
    // end when the query throws.
    FWebDesign->PridejPolozku(BezWebDesignu, QStringLiteral("<žádný>"));
    try {
        for (const TKKodNazev& design : NactiKodyANazvy(SessionSlozky(), {NabizeneWebDesigny()}))
            FWebDesign->PridejPolozku(design.Kod, design.Nazev);
    } catch (std::exception&) {
    }
    FWebDesign->setCurrentIndex(0);
}

// A search folder shows the search's image, another its class's.
void TFmViewSlozka::NastavIkonu()
{
    // A new record counts as no folder, so it shows no image even when an object is still current.
    const TKDatObjekt* slozka = NovyObjekt() ? nullptr : GetAktObj();
    // 0 means no image. Setting it first clears the number left by the folder shown before.
    FCisloIkony = 0;
    if (slozka && slozka->JeVyhledavaciSlozka()) {
        FCisloIkony = IkonaVyhledavaciSlozky;
    } else if (slozka && slozka->DatovaTrida()) {
        // The class may choose the image by the type of the object; a closed query or a missing
        // column passes type 0.
        const TField* typ = QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("TYP_OBJCT")) : nullptr;
        FCisloIkony = slozka->DatovaTrida()->DejCisloIkony(slozka->Id(), typ ? typ->AsInteger() : 0);
    }
    const TKTBImageList* ikony = ImageListGlobal();
    // An empty pixmap wipes the previous image when there is no list or no number. The 16-pixel
    // image is centred in the 20-pixel label.
    FIkona->setPixmap(ikony && FCisloIkony > 0 ? ikony->Icon(FCisloIkony).pixmap(16, 16) : QPixmap());
}

void TFmViewSlozka::NactiWebDesign()
{
    const TKDatObjekt* slozka = GetAktObj();
    // Compares the exact class code, so the row with the design appears for this one class and is
    // hidden for the others.
    const bool dokumenty = slozka && slozka->KodTridy() == TridaDokumentu;
    FLblWebDesign->setVisible(dokumenty);
    FWebDesign->setVisible(dokumenty);
    const TField* design = dokumenty && QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("IDI_WDSGN_SLOZK"))
                                                             : nullptr;
    // A null or missing column becomes the code of the empty choice, so the lookup below has a
    // value to search for in either case.
    const QString hodnota = design && !design->IsNull() ? design->AsString() : BezWebDesignu;
    // A design no longer offered shows no choice, and a post keeps it.
    if (FWebDesign->Hodnoty().contains(hodnota))
        FWebDesign->SetHodnota(hodnota);
    else
        FWebDesign->setCurrentIndex(-1);
}

// Builds the tabs in a fixed order and keeps pointers to them. Obsah, Obrázek, Web and Účetní
// obraz get their data when they come into view; the delivery and search pages are filled as soon
// as the folder changes.
void TFmViewSlozka::VytvorZalozky()
{
    FTabObsah = new QWidget(PgCtrViewObjct());
    FTabObsah->setObjectName(QStringLiteral("TabShObsah"));
    auto* obsah = new QVBoxLayout(FTabObsah);
    obsah->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(1, FTabObsah, QStringLiteral("Obsah"));

    FTabObrazek = new QWidget(PgCtrViewObjct());
    FTabObrazek->setObjectName(QStringLiteral("TabShObrazek"));
    auto* obrazek = new QVBoxLayout(FTabObrazek);
    auto* radek = new QFormLayout;
    FEdObrazek = new TKEditObjekt(FTabObrazek);
    FEdObrazek->setObjectName(QStringLiteral("KEdObjDokument"));
    FEdObrazek->SetKodTridy(TridaObrazku);
    FEdObrazek->Loaded();
    // Shows the chosen picture at once. The choice itself is stored by QueObjektAfterPost, so
    // leaving the edit without a post stores nothing.
    FEdObrazek->OnUserChange = [this](QObject*) { UkazObrazek(FEdObrazek->IdObjektu().toLongLong()); };
    radek->addRow(QStringLiteral("Dokument s obrázkem"), FEdObrazek);
    FObrazek = new QLabel(FTabObrazek);
    FObrazek->setObjectName(QStringLiteral("ImgObrazek"));
    FObrazek->setAlignment(Qt::AlignCenter);
    // UkazObrazek scales to the label's current size, so the minimum guarantees a picture an area
    // of 200 x 150 to fit into.
    FObrazek->setMinimumSize(200, 150);
    obrazek->addLayout(radek);
    obrazek->addWidget(FObrazek, 1);
    PgCtrViewObjct()->insertTab(2, FTabObrazek, QStringLiteral("Obrázek"));

    PgCtrViewObjct()->addTab(VytvorVyhledavaciPodminky(), QStringLiteral("Vyhledávací podmínky"));
    // Hidden until NactiVyhledavaciPodminky meets a search folder.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabVyhledavaci), false);

    FTabDodavka = VytvorDodavku();
    PgCtrViewObjct()->insertTab(3, FTabDodavka, QStringLiteral("Dodávka"));
    // The literal position holds only during building. When the web tab is put in behind the
    // picture, this one moves from 3 to 4, so the rest of the code finds tabs with indexOf.
    PgCtrViewObjct()->setTabVisible(3, false);

    FTabIntrastat = VytvorIntrastat();
    PgCtrViewObjct()->insertTab(4, FTabIntrastat, QStringLiteral("Intrastat"));
    PgCtrViewObjct()->setTabVisible(4, false);

    FTabUcObraz = new QWidget(PgCtrViewObjct());
    FTabUcObraz->setObjectName(QStringLiteral("TabShUcObraz"));
    auto* ucObraz = new QVBoxLayout(FTabUcObraz);
    ucObraz->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(5, FTabUcObraz, QStringLiteral("Účetní obraz"));
    PgCtrViewObjct()->setTabVisible(5, false);
    FActUcObraz = new QAction(QStringLiteral("Zobrazit kartu Účetní obraz"), this);
    FActUcObraz->setObjectName(QStringLiteral("KXItemZobrUcObraz"));
    FActUcObraz->setCheckable(true);
    // Bound to triggered, not toggled: the setChecked call made while a folder loads must not
    // write the setting back to the database.
    connect(FActUcObraz, &QAction::triggered, this, &TFmViewSlozka::PrepniUcetniObraz);
    addAction(FActUcObraz);

    // Connected after the tabs above are in, so inserting them cannot run ObnovZalozku over
    // half-built pages. The handle is kept for the destructor.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { ObnovZalozku(); });
}

// The stored conditions of a search folder: its master and relation, the
// kind of its content, the filters (each expression above its
// description) and the full-text sample.
QWidget* TFmViewSlozka::VytvorVyhledavaciPodminky()
{
    FTabVyhledavaci = new QWidget(PgCtrViewObjct());
    FTabVyhledavaci->setObjectName(QStringLiteral("TabShVyhledavaci"));
    auto* sloupec = new QVBoxLayout(FTabVyhledavaci);
    auto* formular = new QFormLayout;
    const auto edit = [this](const char* jmeno, const char* pole) {
        auto* e = new TKDBEdit(FTabVyhledavaci);
        e->setObjectName(QLatin1String(jmeno));
        // The data source is not set here. The step that sets it is stored, and
        // NactiVyhledavaciPodminky runs the stored steps with either the folder's source or null.
        // A control added to this page without such a step would stay out of that switching.
        FVazbyVyhledavani.push_back([e](TDataSource* zdroj) { e->SetDataSource(zdroj); });
        e->SetDataField(QLatin1String(pole));
        e->Loaded();
        return e;
    };
    const auto ciselnik = [this](const char* jmeno, const char* pole, const char* seznam) {
        auto* c = new TKDBComboCiselnik(FTabVyhledavaci);
        c->setObjectName(QLatin1String(jmeno));
        FVazbyVyhledavani.push_back([c](TDataSource* zdroj) { c->SetDataSource(zdroj); });
        c->SetDataField(QLatin1String(pole));
        c->SetJmenoCiselniku(QLatin1String(seznam));
        c->SetPovinny(false);
        c->Loaded();
        return c;
    };
    FMaster = new TKDBEditObjekt(FTabVyhledavaci);
    FMaster->setObjectName(QStringLiteral("KDBEdObjMaster"));
    FMaster->SetKodTridy(QStringLiteral("OB"));
    FVazbyVyhledavani.push_back([this](TDataSource* zdroj) { FMaster->SetDataSource(zdroj); });
    FMaster->SetDataField(QStringLiteral("ID_MASTER_SLVYH"));
    FMaster->Loaded();
    // Another master may be of another class, so the relation types are set up again. If the
    // master was cleared, NastavTypyVazeb returns without a change and RefrEnabEdit disables the
    // combo.
    FMaster->OnUserChange = [this](QObject*) {
        NastavTypyVazeb();
        RefrEnabEdit();
    };
    formular->addRow(QStringLiteral("Master objekt"), FMaster);
    FTypyVazeb = new TKDBComboTypyVazeb(FTabVyhledavaci);
    FTypyVazeb->setObjectName(QStringLiteral("KCmbTypyVazeb"));
    FVazbyVyhledavani.push_back([this](TDataSource* zdroj) { FTypyVazeb->SetDataSource(zdroj); });
    FTypyVazeb->SetDataField(QStringLiteral("ID_TYPVAZ_SLVYH"));
    FTypyVazeb->Loaded();
    formular->addRow(QStringLiteral("Typ propojení"), FTypyVazeb);
    formular->addRow(QStringLiteral("Naléhavost"), ciselnik("KDBCoCisNalehavost", "NALEHAVOST_SLVYH", "NALEH_VAZBY"));
    formular->addRow(QStringLiteral("Druh mastera"), ciselnik("KDBCoCisDruhMastera", "DRUH_MASTER_SLVYH", "DRUH_MASTERA"));
    // A plain label: the content's class comes from the folder object, not from a bound column,
    // and cannot be edited here.
    FDruhObsahu = new QLabel(FTabVyhledavaci);
    FDruhObsahu->setObjectName(QStringLiteral("LblDruhObsahu"));
    formular->addRow(QStringLiteral("Druh obsahu"), FDruhObsahu);
    auto* prazdna = new TKDBCheckBox(FTabVyhledavaci);
    prazdna->setObjectName(QStringLiteral("KDBChBPrazdna"));
    prazdna->setText(QStringLiteral("být prázdná"));
    FVazbyVyhledavani.push_back([prazdna](TDataSource* zdroj) { prazdna->SetDataSource(zdroj); });
    prazdna->SetDataField(QStringLiteral("MA_BYT_PRAZDNA_SLVYH"));
    formular->addRow(QStringLiteral("Složka má"), prazdna);
    sloupec->addLayout(formular);

    FFiltry = new QTabWidget(FTabVyhledavaci);
    FFiltry->setObjectName(QStringLiteral("PgCtrFiltry"));
    // Makes one page with a memo for each column given: the first three pages hold an expression
    // and its description, the last a single column.
    const auto stranka = [this](const QString& titulek, std::initializer_list<const char*> pole) {
        auto* s = new QWidget(FFiltry);
        auto* rozvrh = new QVBoxLayout(s);
        QStringList nazvy;
        for (const char* nazev : pole) {
            nazvy << QLatin1String(nazev);
            auto* memo = new TKDBMemo(s);
            memo->setObjectName(QStringLiteral("KDBMemo") + QLatin1String(nazev));
            FVazbyVyhledavani.push_back([memo](TDataSource* zdroj) { memo->SetDataSource(zdroj); });
            memo->SetDataField(QLatin1String(nazev));
            rozvrh->addWidget(memo);
        }
        FFiltry->addTab(s, titulek);
        // Pushed once for each tab added, so entry i names the columns of page i.
        // NactiVyhledavaciPodminky indexes both by the same number, so a page added any other way
        // would break the pairing.
        FPoleFiltru.push_back(nazvy);
    };
    stranka(QStringLiteral("Fulltextový filtr"), {"FILTER_FULLTXT_SLVYH", "FPOPIS_FULLTXT_SLVYH"});
    stranka(QStringLiteral("Standardní filtr"), {"FILTER_PANEL_SLVYH", "FPOPIS_PANEL_SLVYH"});
    stranka(QStringLiteral("Uživatelský filtr"), {"FILTER_UZIV_SLVYH", "FPOPIS_UZIV_SLVYH"});
    stranka(QStringLiteral("First subselect"), {"FIRST_SUBSELECT_SLVYH"});
    sloupec->addWidget(FFiltry, 1);

    auto* vzorek = new QFormLayout;
    vzorek->addRow(QStringLiteral("Vzorek textu"), edit("KDBEditVzorek", "FILTER_VZOREK_TXT_SLVYH"));
    FKdeHledat = new QComboBox(FTabVyhledavaci);
    FKdeHledat->setObjectName(QStringLiteral("CoKdeHledat"));
    // The position in this list is the stored value: QueObjektBeforePost writes the index to
    // FILTER_VZOREK_TYP_SLVYH, so "Pouze v názvu" is saved as 2. Reordering the items or inserting
    // one before the end would change the meaning of rows already stored.
    FKdeHledat->addItems({QStringLiteral("V textu nebo v názvu"), QStringLiteral("Pouze v textu"),
                          QStringLiteral("Pouze v názvu"), QStringLiteral("Pouze v názvu - část")});
    vzorek->addRow(QStringLiteral("Kde hledat"), FKdeHledat);
    sloupec->addLayout(vzorek);
    return FTabVyhledavaci;
}

// Shown for a search folder only, with what it lists and where it looks.
void TFmViewSlozka::NactiVyhledavaciPodminky()
{
    const TKDatObjekt* slozka = NovyObjekt() ? nullptr : GetAktObj();
    const bool vyhledavaci = slozka && slozka->JeVyhledavaciSlozka();
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabVyhledavaci), vyhledavaci);
    // Bound only over a search folder's row: another folder has none to write.
    for (const auto& vaz : FVazbyVyhledavani)
        vaz(vyhledavaci ? DsObjekt() : nullptr);
    if (!vyhledavaci)
        return;
    FDruhObsahu->setText(slozka->GetVyhlSlozKodTridy());
    // Has to follow the binding above, because NastavTypyVazeb reads the master from the bound
    // edit.
    NastavTypyVazeb();
    // A filter page that holds a condition or its description is marked.
    const TKTBImageList* ikony = ImageListGlobal();
    for (int i = 0; i < FFiltry->count(); ++i) {
        const QStringList& pole = FPoleFiltru[std::size_t(i)];
        // One filled column is enough to mark the page. The test is for null, so a stored empty
        // text that is not null counts as filled; a column the query lacks counts as empty.
        const bool plna = std::any_of(pole.begin(), pole.end(), [this](const QString& nazev) {
            const TField* f = QueObjekt()->FindField(nazev);
            return f && !f->IsNull();
        });
        FFiltry->setTabIcon(i, plna && ikony ? ikony->Icon(5) : QIcon());
    }
    const TField* kde = QueObjekt()->FindField(QStringLiteral("FILTER_VZOREK_TYP_SLVYH"));
    const int index = kde && !kde->IsNull() ? kde->AsInteger() : 0;
    // A value outside the list, such as -1 or 4, shows the first choice. Since the index shown is
    // what a post writes, the next post of a search folder stores 0 in its place.
    FKdeHledat->setCurrentIndex(index >= 0 && index < FKdeHledat->count() ? index : 0);
}

// The relation types between the master's class and the content's; none
// to choose without a master.
void TFmViewSlozka::NastavTypyVazeb()
{
    // Taken from the edit and not from the field, so that a master the user has just picked is the
    // one used.
    const QString master = FMaster->IdObjektu();
    const TKDatObjekt* slozka = NovyObjekt() ? nullptr : GetAktObj();
    // Leaves the combo's classes as they were. RefrEnabEdit uses the same test on the master,
    // empty or "0", to keep the combo disabled meanwhile.
    if (master.isEmpty() || master == QLatin1String("0") || !slozka)
        return;
    FTypyVazeb->SetTridaA(SessionSlozky().DejTriduObjektu(master));
    FTypyVazeb->SetTridaB(slozka->GetVyhlSlozKodTridy());
    const TField* typ = QueObjekt()->FindField(QStringLiteral("ID_TYPVAZ_SLVYH"));
    // The relation type is set last, once both classes are in place; 0 stands for no type in the
    // row.
    FTypyVazeb->SetIdTypuVazby(typ && !typ->IsNull() ? typ->AsInteger() : 0);
}

// The folder among the user's folders of the day's first start and among
// the user's overviews.
void TFmViewSlozka::VytvorMenuZobrazeni()
{
    // Both items share NastavVazbuSlozky and differ in the relation type they pass, which the
    // lambda holds by value.
    const auto polozka = [this](const char* jmeno, const QString& text, const QString& napoveda, int typVazby) {
        auto* akce = new QAction(text, this);
        akce->setObjectName(QLatin1String(jmeno));
        akce->setCheckable(true);
        akce->setToolTip(napoveda);
        akce->setStatusTip(napoveda);
        // triggered comes from the user's click and not from setChecked, so neither loading a
        // folder nor undoing a failed change writes to the database.
        connect(akce, &QAction::triggered, this,
                [this, akce, typVazby](bool zobrazit) { NastavVazbuSlozky(akce, typVazby, zobrazit); });
        return akce;
    };
    FActPrvniStart = polozka("ItMnZobrazitStartLumra", QStringLiteral("Zobrazit při prvním startu"),
                             QStringLiteral("Zobrazit automaticky tuto složku každý den při prvním startu Lumravie"),
                             TypVazbyPrvniStart);
    FActVprehledech = polozka("ItMnZobrazitVprehledech", QStringLiteral("Zobrazit v oblíbených složkách"),
                              QStringLiteral("Zobrazit v přehledech"), TypVazbyVPrehledech);
    // The menu is found by its caption with the accelerator mark taken out, so "&Zobrazení"
    // matches too, while a renamed menu would not receive the items. text() returns a copy, so the
    // caption itself stays as it is. Without a main menu the loop has nothing to run over, and the
    // actions still exist for the other methods.
    for (QAction* menu : MainMenu() ? MainMenu()->actions() : QList<QAction*>())
        if (menu->menu() && menu->text().remove(u'&') == QStringLiteral("Zobrazení")) {
            menu->menu()->addSeparator();
            menu->menu()->addActions({FActPrvniStart, FActVprehledech});
        }
}

void TFmViewSlozka::NastavVazbuSlozky(QAction* akce, int typVazby, bool zobrazit)
{
    // Empty for a new record or a missing object: a relation needs a stored folder to point to.
    const QString id = NovyObjekt() || IdSlozky() == 0 ? QString() : QString::number(IdSlozky());
    try {
        if (!id.isEmpty()) {
            NastavVazbuUzivatele(SessionSlozky(), id, typVazby, zobrazit);
            return;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavVazbuSlozky"));
    }
    // Reached when there is no stored folder or the change failed. The click has already flipped
    // the mark, so it is turned back: after a failed switch-on zobrazit is true and the item is
    // unchecked again.
    akce->setChecked(!zobrazit);
}

// The base decides first, and its refusal stands. A request without the control flag, or without
// an object that has an id, is then accepted as it is.
bool TFmViewSlozka::ZpracujZadostSlozky(TKBaseZadostOprohlizec& zadost)
{
    if (!TFmView::ZpracujZadost(zadost))
        return false;
    const TKDatObjekt* objekt = zadost.Objekt();
    if (!(zadost.Priznak() & TGlobAkce::PriznakKontrolniSlozky) || !objekt || objekt->Id().isEmpty())
        return true;
    TKSQLConnection& session = SessionSlozky();
    const qint64 id = objekt->Id().toLongLong();
    // Refuses in one case: the folder is to be empty and is empty, so there is nothing to show.
    // The content is queried only if the folder is meant to be empty, because a false MaBytPrazdna
    // already settles the answer.
    return !MaBytPrazdna(session, id) || MaObsah(session, id);
}

// A control folder that is to stay empty and is not: the user sees at once
// that something waits in it.
void TFmViewSlozka::OznacKontrolniSlozku(const QString& id)
{
    const TKZadostOprohlizec* zadost = Zadost();
    // The content is not tested again here, as ZpracujZadostSlozky has turned down control
    // requests for such folders with nothing in them. Without a request or its flag no query is
    // made.
    FVarujeKontrolni = zadost && (zadost->Priznak() & TGlobAkce::PriznakKontrolniSlozky)
        && MaBytPrazdna(SessionSlozky(), id.toLongLong());
    const bool velkeZasilky = zadost && (zadost->Priznak() & TGlobAkce::PriznakKontrolniSlozky)
        && id.toLongLong() == IdSlozkyVelkychZasilek;
    // The notice depends on the folder's id and the control flag, not on whether the folder is to
    // be empty. It is made once, however often the folder is loaded.
    if (velkeZasilky && !FVelkeZasilky) {
        FVelkeZasilky = new QLabel(QStringLiteral("V zájmu udržení databáze ve snesitelné velikosti prosím smažte "
                                                  "některé z těchto velkých zásilek"),
                                   FTabObsah);
        FVelkeZasilky->setObjectName(QStringLiteral("LblVelkeZasilky"));
        FVelkeZasilky->setAlignment(Qt::AlignCenter);
        FVelkeZasilky->setWordWrap(true);
        FVelkeZasilky->setStyleSheet(QStringLiteral("background: red; color: white; padding: 4px"));
        // The cast relies on VytvorZalozky giving this tab a QVBoxLayout. Position 0 keeps the
        // notice above the list, whether NaplnObsah has already added it or adds it later.
        static_cast<QBoxLayout*>(FTabObsah->layout())->insertWidget(0, FVelkeZasilky);
    }
    if (!FVarujeKontrolni || !MainMenu())
        return;
    // A widget fills its background from the palette only with this on. Both roles below get the
    // colour, so the bar shows it whichever of them the style paints with.
    MainMenu()->setAutoFillBackground(true);
    QPalette paleta = MainMenu()->palette();
    paleta.setColor(QPalette::Window, QColor(Qt::magenta));
    paleta.setColor(QPalette::Button, QColor(Qt::magenta));
    MainMenu()->setPalette(paleta);
}

QWidget* TFmViewSlozka::VytvorDodavku()
{
    auto* stranka = new QWidget(PgCtrViewObjct());
    stranka->setObjectName(QStringLiteral("KTabShDodavka"));
    auto* formular = new QFormLayout(stranka);
    const auto text = [&](const char* popisek, const char* sloupec) {
        auto* edit = new TKDBEdit(stranka);
        edit->SetDataSource(DsObjekt());
        edit->SetDataField(QLatin1String(sloupec));
        // The captions hold Czech letters and must be read as UTF-8; the column names are plain
        // ASCII, for which Latin-1 is enough.
        formular->addRow(QString::fromUtf8(popisek), edit);
    };
    const auto objekt = [&](const char* popisek, const char* sloupec, const char* trida) {
        auto* edit = new TKDBEditObjekt(stranka);
        edit->setObjectName(QLatin1String("KDBEdObj") + QLatin1String(sloupec));
        edit->SetKodTridy(QLatin1String(trida));
        edit->SetDataSource(DsObjekt());
        edit->SetDataField(QLatin1String(sloupec));
        edit->Loaded();
        formular->addRow(QString::fromUtf8(popisek), edit);
        // Returned so that a caller can go on setting up the edit, as the read-only field for who
        // made the export does.
        return edit;
    };
    objekt("Odběratel dodávky", "ID_ACTOR_SLOZK", "OBSUOR");
    text("Plán.předání přepravci", "DODAV_TS_PLAN_SLDOK");
    text("Skut.předání přepravci", "DODAV_TS_SKUT_SLDOK");
    text("Číslo dodávky", "DODAV_CISLO_SLDOK");
    objekt("Přepravce", "DODAV_ID_PREPRAV_SLDOK", "OBSUOR");
    text("Druh dopravního prostředku", "DODAV_DP_DRUH_SLDOK");
    text("Číslo dopravního prostředku", "DODAV_DP_CISLO_SLDOK");
    FMetodaExportu = new QComboBox(stranka);
    FMetodaExportu->setObjectName(QStringLiteral("KLoCoMetodaExpDodav"));
    // The field is written only while the row is being edited; the button's state depends on the
    // index, so it is refreshed in either case. NaplnDodavku blocks this signal while it loads.
    // The combo is still empty here, so the handler cannot reach RefrEnabEdit before the export
    // button exists.
    connect(FMetodaExportu, &QComboBox::currentIndexChanged, this, [this] {
        if (JeVEditaci(QueObjekt()))
            if (TField* pole = QueObjekt()->FindField(QStringLiteral("DODAV_EXP_DEF_SLDOK")))
                pole->SetAsString(FMetodaExportu->currentData().toString());
        RefrEnabEdit();
    });
    FBtnExportovat = new QPushButton(QStringLiteral("Exportovat"), stranka);
    FBtnExportovat->setObjectName(QStringLiteral("BtnExportovat"));
    // With Ctrl held, the export asks for the path and the mask even if both are already stored.
    connect(FBtnExportovat, &QPushButton::clicked, this,
            [this] { Exportovat(QGuiApplication::keyboardModifiers() & Qt::ControlModifier); });
    formular->addRow(QStringLiteral("Metoda exportu"), FMetodaExportu);
    text("Exportováno kdy", "DODAV_EXP_TS_SLDOK");
    // Written by the export, not by the user.
    objekt("Kdo provedl export", "DODAV_EXP_ID_UZIVA_SLDOK", "OBSUOSUZ")->setReadOnly(true);
    formular->addRow(QString(), FBtnExportovat);
    return stranka;
}

QWidget* TFmViewSlozka::VytvorIntrastat()
{
    auto* stranka = new QWidget(PgCtrViewObjct());
    stranka->setObjectName(QStringLiteral("KTabShIntrastat"));
    auto* sloupec = new QVBoxLayout(stranka);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Měsíc a rok"), stranka));
    for (const char* pole : {"IST_MESIC_SLDOK", "IST_ROK_SLDOK"}) {
        auto* edit = new TKDBEdit(stranka);
        edit->setObjectName(QLatin1String("KDBEdit") + QLatin1String(pole));
        edit->SetDataSource(DsObjekt());
        edit->SetDataField(QLatin1String(pole));
        edit->setMaximumWidth(80);
        radek->addWidget(edit);
    }
    auto* uzavreno = new TKDBCheckBox(stranka);
    uzavreno->setObjectName(QStringLiteral("KDBChBoxUzavreno"));
    uzavreno->setText(QStringLiteral("Uzavřeno"));
    uzavreno->SetDataSource(DsObjekt());
    uzavreno->SetDataField(QStringLiteral("IST_UZAVREN_SLDOK"));
    radek->addWidget(uzavreno);
    radek->addStretch(1);
    FJenProblematicke = new QCheckBox(QStringLiteral("Zobrazit pouze problematické položky"), stranka);
    FJenProblematicke->setObjectName(QStringLiteral("KChBoxFiltrNaProblematicke"));
    // Loads directly, past the folder check in ObnovZalozku, because the same folder now needs
    // another command text.
    connect(FJenProblematicke, &QCheckBox::toggled, this, [this] { NactiIstPolozky(); });
    radek->addWidget(FJenProblematicke);
    sloupec->addLayout(radek);
    sloupec->addWidget(new QLabel(QStringLiteral("Položky dodacích listů pro výkaz Intrastat v tomto období"), stranka));
    // The query and its source are held by smart pointers and have no Qt parent, while the grid
    // receives plain pointers to them. The destructor therefore has to release the grid first.
    FQueIst = std::make_unique<TKWQuery>();
    FQueIst->setObjectName(QStringLiteral("QueIstPolozky"));
    FQueIst->SetConnection(&SessionSlozky());
    FQueIst->SetReadOnly(true);
    FDsIst = std::make_unique<TDataSource>();
    FDsIst->SetDataSet(FQueIst.get());
    FGridIst = new TKDBGrid(stranka);
    FGridIst->setObjectName(QStringLiteral("KDBGridIstPolozky"));
    FGridIst->SetDataSource(FDsIst.get());
    sloupec->addWidget(FGridIst, 1);
    return stranka;
}

// Shown for an Intrastat period; a period coming into view is made the
// current tab (after the delivery's, so it wins when both come at once).
void TFmViewSlozka::NaplnIntrastat()
{
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    const bool intrastat = slozka && DejObdobiIntrastatu(SessionSlozky(), slozka).Intrastat;
    const int index = PgCtrViewObjct()->indexOf(FTabIntrastat);
    // Read before the visibility changes, since afterwards it could no longer tell a tab that has
    // just appeared. Going from one period to another leaves the user on the tab they had chosen.
    const bool bylSkryt = !PgCtrViewObjct()->isTabVisible(index);
    PgCtrViewObjct()->setTabVisible(index, intrastat);
    if (intrastat && bylSkryt)
        PgCtrViewObjct()->setCurrentWidget(FTabIntrastat);
}

// Runs when the tab comes into view for another folder and whenever the filter box changes.
void TFmViewSlozka::NactiIstPolozky()
{
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    // Noted before the query runs, so ObnovZalozku does not repeat it for the same folder at each
    // return to the tab, not even after a failure.
    FSlozkaIst = slozka;
    // Closed before the command changes. With no stored folder the method ends here, which leaves
    // the grid without rows of the previous one.
    FQueIst->Close();
    if (slozka == 0)
        return;
    try {
        FQueIst->SetCommandText(SqlPolozkyIntrastatu(FJenProblematicke->isChecked()));
        // The name has to match the parameter that SqlPolozkyIntrastatu writes into the command.
        FQueIst->ParamByName(QStringLiteral("IdSlozky"))->SetAsLargeInt(slozka);
        FQueIst->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KTabShIntrastatRefreshObsahu"));
    }
}

void TFmViewSlozka::NaplnDodavku()
{
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    const TKDatObjekt* objekt = NovyObjekt() ? nullptr : GetAktObj();
    // Any folder with document settings may be a delivery: the branch has
    // no class of its own for document folders.
    const bool dodavka = slozka && objekt && JeDodavka(SessionSlozky(), slozka);
    const int index = PgCtrViewObjct()->indexOf(FTabDodavka);
    const bool bylSkryt = !PgCtrViewObjct()->isTabVisible(index);
    PgCtrViewObjct()->setTabVisible(index, dodavka);
    if (!dodavka)
        return;
    // Filling the combo and setting its index would otherwise run its handler, which during an
    // edit writes the choice into the row as if the user had made it.
    QSignalBlocker ticho(FMetodaExportu);
    if (!FMetodyNacteny) {
        for (const auto& [id, nazev] : DefiniceExportuDodavky(SessionSlozky()))
            FMetodaExportu->addItem(nazev, id);
        // Set after the loop, so a query that throws is tried again at the next delivery. Once it
        // succeeds, the list serves this viewer for good.
        FMetodyNacteny = true;
    }
    const QString ulozena = DejDefiniciExportuDodavky(SessionSlozky(), slozka);
    // A folder may hold a definition that is not among those offered. If it holds 12 and findData
    // gives -1, an item with its name and the data 12 is added and then selected, so the stored
    // choice stays visible.
    if (!ulozena.isEmpty() && FMetodaExportu->findData(ulozena) < 0)
        FMetodaExportu->addItem(NazevDefiniceExportu(SessionSlozky(), ulozena), ulozena);
    // Index -1 means no method chosen, and RefrEnabEdit keeps the export button off for it.
    FMetodaExportu->setCurrentIndex(ulozena.isEmpty() ? -1 : FMetodaExportu->findData(ulozena));
    if (bylSkryt)
        PgCtrViewObjct()->setCurrentWidget(FTabDodavka);
}

void TFmViewSlozka::Exportovat(bool zadatCil)
{
    TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    const TKDatObjekt* slozka = GetAktObj();
    if (!slozka)
        return;
    try {
        // The target is kept by template and not by folder, so without a template there is nowhere
        // to read it from or store it.
        const TField* sablona = QueObjekt()->FindField(QStringLiteral("ID_SABLO_OBJCT"));
        if (!sablona || sablona->AsString().isEmpty()) {
            uzivatel.MsgError(QStringLiteral("Nelze zjistit použitou šablonu, export nebude proveden"), slozka->Id(), 0,
                              kve_Mala, QString());
            return;
        }
        const qint64 idSablony = sablona->AsString().toLongLong();
        TCilExportu cil = DejCilExportu(SessionSlozky(), idSablony);
        // The prompts change the local copy. Cancelling either one returns before UlozCilExportu,
        // so the stored target stays as it was; cancelling the first also skips the second.
        if (zadatCil || !cil.Uplny()) {
            TUserInteraction& ui = TAppContext::Current().UserInteraction();
            if (!ui.InputQuery(QStringLiteral("Cesta"), QStringLiteral("Zadejte cestu"), cil.Cesta)
                || !ui.InputQuery(QStringLiteral("Maska"), QStringLiteral("Zadejte masku"), cil.Maska))
                return;
            // Stored under the template's id, so the new path and mask also serve later exports of
            // other folders with the same template.
            UlozCilExportu(SessionSlozky(), idSablony, cil);
        }
        // Tested again because the user may confirm a prompt with an empty text.
        if (!cil.Uplny()) {
            uzivatel.MsgError(QStringLiteral("Není určena cesta nebo maska, export nebude proveden"), slozka->Id(), 0,
                              kve_Mala, QString());
            return;
        }
        const TField* cislo = QueObjekt()->FindField(QStringLiteral("CISLO_OBJCT"));
        // Worked out once, with the time of this moment, and then used for the question, the
        // writing and the final message. Expanding the mask again later could give another name
        // than the one the user agreed to.
        const QString soubor = SouborExportu(
            cil.Cesta.trimmed(), RozvinMaskuSouboru(cil.Maska.trimmed(), slozka->Id(), cislo ? cislo->AsString() : QString(),
                                                    QDateTime::currentDateTime()));
        // The file is named before anything is written over.
        if (uzivatel.MsgConfirm(QStringLiteral("Export bude uložen do souboru\r\n") + soubor, slozka->Id(),
                                mbYes | mbNo, 0, kve_Mala, QString())
            != mrYes)
            return;
        UlozExportDoSouboru(*QueObjekt(), FMetodaExportu->currentData().toString(), soubor);
        uzivatel.MsgInfo(QStringLiteral("Uloženo do souboru\r\n") + soubor, slozka->Id(), mbOK, 0, kve_Mala,
                         QString());
        // The export may have noted when and by whom.
        if (QueObjekt()->State() == TDataSetState::dsBrowse)
            QueObjekt()->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnExportovatClick"));
    }
}

// Fills the tab in view and no other, so queries for a tab wait until somebody opens it. It is
// called both by a change of tab and by a change of folder. Exceptions stop here because Qt does
// not support them passing out of a signal handler.
void TFmViewSlozka::ObnovZalozku()
{
    try {
        if (PgCtrViewObjct()->currentWidget() == FTabObsah)
            NaplnObsah();
        else if (PgCtrViewObjct()->currentWidget() == FTabObrazek)
            NaplnObrazek();
        else if (PgCtrViewObjct()->currentWidget() == FTabUcObraz)
            NaplnUcetniObraz();
        else if (FTabWeb && PgCtrViewObjct()->currentWidget() == FTabWeb)
            NaplnWeb();
        else if (PgCtrViewObjct()->currentWidget() == FTabIntrastat && FSlozkaIst != (NovyObjekt() ? 0 : IdSlozky()))
            NactiIstPolozky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
    }
}

void TFmViewSlozka::NaplnObsah()
{
    const TKDatObjekt* slozka = NovyObjekt() ? nullptr : GetAktObj();
    // Made at the first showing of the tab and then reused, with another master for each folder.
    if (!FObsah) {
        FObsah = new TFmManyViewObjct(FTabObsah);
        FObsah->setObjectName(QStringLiteral("FmManyViewObsah"));
        FTabObsah->layout()->addWidget(FObsah);
        FObsah->resize(FTabObsah->contentsRect().size());
        FObsah->show();
        FObsah->layout()->activate();
        // Comes after the list has its size and an active layout, so the stored settings are
        // applied to a list that is already laid out.
        FObsah->NactiIni(GetFormProperty());
    }
    // A search folder lists the class its definition searches, by no
    // relation; another the content of the folder's own class.
    if (slozka && slozka->JeVyhledavaciSlozka()) {
        FObsah->SetKodTridyAktual(slozka->GetVyhlSlozKodTridy());
        FObsah->SetTypVazby(0);
    } else if (slozka && slozka->DatovaTrida()) {
        TKDatovaTrida* trida = slozka->DatovaTrida();
        // A class that names no content class leaves the list on the one it had.
        if (!trida->KodTridyObsahu().isEmpty())
            FObsah->SetKodTridyAktual(trida->KodTridyObsahu());
        FObsah->SetTypVazby(trida->DejTypVazbyObsahu());
    }
    const QString id = slozka ? slozka->Id() : QString();
    // The master is set after the class and the relation, and only if its id differs, so returning
    // to the tab with the same folder does not set it again. A new record has an empty id and
    // passes null, which takes the previous folder away.
    if (FObsah->MasterObjekt()->Id() != id)
        FObsah->SetMasterObjekt(slozka);
}

void TFmViewSlozka::NaplnUcetniObraz()
{
    if (!FUcObraz) {
        FUcObraz = new TFrameUDenikObj(FTabUcObraz);
        FUcObraz->setObjectName(QStringLiteral("FrameUDenikObj"));
        FTabUcObraz->layout()->addWidget(FUcObraz);
        // The same settings store that the destructor saves this frame to.
        FUcObraz->NactiFormProperty(GetFormProperty());
    }
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    // A tab reopened over the same folder keeps its content. A new record counts as folder 0 and
    // gives the frame a null object.
    if (slozka != FSlozkaUcObrazu) {
        FUcObraz->SetObjekt(slozka ? GetAktObj() : nullptr);
        FSlozkaUcObrazu = slozka;
    }
}

void TFmViewSlozka::NaplnWeb()
{
    if (!FWeb) {
        FWeb = new TFrameSlozkaWeb(FTabWeb, SessionSlozky());
        FWeb->setObjectName(QStringLiteral("FrameSlozkaWeb"));
        FTabWeb->layout()->addWidget(FWeb);
        // Made now, in the folder's edit, it joins it.
        ObnovRamceEditace();
    }
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    if (slozka != FSlozkaWebu) {
        FWeb->SetSlozka(slozka ? GetAktObj() : nullptr);
        FSlozkaWebu = slozka;
    } else {
        // Unlike the accounting frame, the web frame is refreshed at each return to the tab, even
        // if the folder has not changed.
        FWeb->Obnov();
    }
}

void TFmViewSlozka::PrepniUcetniObraz()
{
    // By the time triggered arrives the action already has its new state, so this is what the user
    // wants and not what was there before.
    const bool zobrazit = FActUcObraz->isChecked();
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabUcObraz), zobrazit);
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    // For a new record the tab shows or hides, but there is no folder to store the setting under.
    if (slozka == 0)
        return;
    try {
        NastavUcetniObraz(SessionSlozky(), slozka, zobrazit);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemZobrUcObrazClick"));
    }
}

void TFmViewSlozka::NaplnObrazek()
{
    // During an edit the control may hold a choice not yet posted; reading the stored picture now
    // would replace it.
    if (JeVEditaci(QueObjekt()))
        return;
    const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
    const qint64 dokument = slozka ? DejObrazekSlozky(SessionSlozky(), slozka) : 0;
    // The folder and its stored picture are the starting point for QueObjektAfterPost, which
    // compares the user's choice with them.
    FSlozkaObrazku = slozka;
    FPuvodniObrazek = dokument;
    // Reloads for another document, or when the preview does not agree with the id. With document
    // 5 and no pixmap the second test is true and the picture is loaded; with document 0 and no
    // pixmap both tests are false and nothing happens.
    if (FEdObrazek->IdObjektu().toLongLong() != dokument || FObrazek->pixmap().isNull() != (dokument == 0)) {
        FEdObrazek->SetIdObjektu(dokument ? QString::number(dokument) : QString());
        UkazObrazek(dokument);
    }
}

void TFmViewSlozka::UkazObrazek(qint64 idDokumentu)
{
    // Cleared first, so an id of 0 or data that is no readable image leaves the label empty
    // instead of showing the last picture.
    FObrazek->clear();
    if (idDokumentu == 0)
        return;
    QImage obrazek;
    // The whole picture is fitted in its own proportions: in a label of 200 x 150 an image of 400
    // x 100 becomes 200 x 50, and one of 50 x 50 grows to 150 x 150.
    if (obrazek.loadFromData(DejObsahDokumentu(SessionSlozky(), idDokumentu)))
        FObrazek->setPixmap(QPixmap::fromImage(obrazek).scaled(FObrazek->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
}

bool TFmViewSlozka::LzeZalozitObjekt(QString& duvod)
{
    // The base's refusal is final and keeps the reason it gave; the rules for folders are tried
    // only after it agrees.
    if (!TFmView::LzeZalozitObjekt(duvod))
        return false;
    TKBaseZadostOprohlizec* zadost = Zadost();
    const TKDatObjekt* zdroj = zadost ? zadost->Sablona() : nullptr;
    // A source without an id is not looked up and counts as an ordinary one.
    const bool zdrojDodavky = zdroj && !zdroj->Id().isEmpty()
        && JeDodavkaNeboIntrastat(SessionSlozky(), zdroj->Id().toLongLong());
    const TKDatObjekt* rodic = zadost ? zadost->DejRodic() : nullptr;
    // A parent counts only in a modal viewer and when Stabilni() holds for it; otherwise the
    // folder is judged as having none.
    const bool sRodicem = Modalni() && rodic && rodic->Stabilni();
    if (SmiZalozitSlozku(zdrojDodavky, sRodicem, TDbZakl::Current().UserLumra().GetVyvojar()))
        return true;
    PridejDuvod(duvod, QStringLiteral("Složka nemá nadřazenou složku"));
    return false;
}

void TFmViewSlozka::NactiDataPoZmeneObjektu()
{
    // The base goes first, because the lines below read the fields of the row and the current
    // object.
    TFmView::NactiDataPoZmeneObjektu();
    const TField* otec = QueObjekt() && QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("OTEC_OBJCT"))
                                                              : nullptr;
    QString nazevOtce;
    if (otec && !otec->IsNull()) {
        TKDatObjekt rodic;
        // If the parent cannot be found, the name stays empty, so the label does not keep the
        // parent of the folder shown before.
        if (rodic.Stabilizuj(otec->AsString(), QString(), false))
            nazevOtce = rodic.Nazev();
    }
    FOdkazNaOtce->setText(nazevOtce);
    NactiWebDesign();
    NastavIkonu();
    try {
        const qint64 slozka = NovyObjekt() ? 0 : IdSlozky();
        const bool ucetni = slozka && ZobrazujeUcetniObraz(SessionSlozky(), slozka);
        FActUcObraz->setChecked(ucetni);
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabUcObraz), ucetni);
        NaplnDodavku();
        NaplnIntrastat();
        NactiVyhledavaciPodminky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    NactiZobrazeniSlozky(NovyObjekt() ? QString() : GetAktObj() ? GetAktObj()->Id() : QString());
    // Called even if the same tab stays in front, because currentChanged is not emitted then and
    // the tab would keep the previous folder's content. It comes last, when the calls above have
    // settled which tab is current.
    ObnovZalozku();
}

// The path, the user's menu choices and the control-folder marks of a
// stored folder; none for a new one.
void TFmViewSlozka::NactiZobrazeniSlozky(const QString& id)
{
    for (QAction* akce : {FActPrvniStart, FActVprehledech}) {
        // A folder without an id cannot carry a relation to the user, so both items are switched
        // off and unmarked until it is stored.
        akce->setEnabled(!id.isEmpty());
        if (id.isEmpty())
            akce->setChecked(false);
    }
    if (id.isEmpty())
        return;
    try {
        const QString cesta = CelaCestaSlozky(SessionSlozky(), id);
        FCesta->setText(cesta);
        FCesta->setToolTip(cesta);
        OznacKontrolniSlozku(id);
        FActPrvniStart->setChecked(JeVazbaUzivatele(TypVazbyPrvniStart));
        FActVprehledech->setChecked(JeVazbaUzivatele(TypVazbyVPrehledech));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
}

void TFmViewSlozka::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmView::QueObjektBeforePost(dataSet);
    // A search folder's sample is looked for where the user chose.
    TKWQueryTrida* query = QueObjekt();
    // A value here shows that the row has a search part; for other folders the place to search is
    // not written.
    const TField* vyhledavaci = query->FindField(QStringLiteral("ID_SLVYH"));
    if (TField* kde = query->FindField(QStringLiteral("FILTER_VZOREK_TYP_SLVYH")); kde && vyhledavaci && !vyhledavaci->IsNull())
        kde->SetAsInteger(FKdeHledat->currentIndex());
    TField* design = query->FindField(QStringLiteral("IDI_WDSGN_SLOZK"));
    // isHidden() is true only after NactiWebDesign has hidden the combo itself. isVisible() would
    // also be false while another tab is in front, and the choice would then be missed. Index -1
    // marks a stored design that is not offered, and it is left alone.
    if (design && !FWebDesign->isHidden() && FWebDesign->currentIndex() >= 0) {
        if (FWebDesign->Hodnota() == BezWebDesignu)
            design->Clear();
        else
            design->SetAsInteger(FWebDesign->HodnotaAsInt());
    }
}

void TFmViewSlozka::QueObjektAfterPost(TDataSet* dataSet)
{
    // The choice as the user left it: the base's refresh reloads the tab.
    const qint64 zvoleny = FEdObrazek->IdObjektu().toLongLong();
    // Copied together with the folder's id before the base runs, since the reload of the tab goes
    // through NaplnObrazek, which sets both members anew.
    const qint64 puvodni = FPuvodniObrazek;
    const qint64 vyplnena = FSlozkaObrazku;
    const qint64 slozka = IdSlozky();
    // The picture tab must have been filled for this very folder. If it was last filled for folder
    // 10 and folder 11 is posted, the edit still speaks of 10, and nothing is stored.
    if (slozka != 0 && vyplnena == slozka && zvoleny != puvodni) {
        try {
            UlozObrazekSlozky(SessionSlozky(), slozka, puvodni, zvoleny);
            // The stored picture is now the starting point, so another post without a new choice
            // does not store it again.
            FPuvodniObrazek = zvoleny;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterPost"));
        }
    }
    TFmView::QueObjektAfterPost(dataSet);
}

// Extends the base's enabling to the controls this viewer manages itself. The handlers of the
// master and of the export method call it too, since their values decide about other controls.
void TFmViewSlozka::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    const bool edituje = JeVEditaci(QueObjekt());
    FEdObrazek->setReadOnly(!edituje);
    FKdeHledat->setEnabled(edituje);
    FWebDesign->setEnabled(edituje);
    const QString master = FMaster->IdObjektu();
    // Follows the same rule as NastavTypyVazeb: without a master there are no classes to choose a
    // relation between.
    FTypyVazeb->setEnabled(edituje && !master.isEmpty() && master != QLatin1String("0"));
    FMetodaExportu->setEnabled(edituje);
    // The export works from the row as it stands, so it waits until the edit is over; it also
    // needs a definition, which Exportovat takes from the selected item.
    FBtnExportovat->setEnabled(!edituje && FMetodaExportu->currentIndex() >= 0);
}
