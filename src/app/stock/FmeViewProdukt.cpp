/*
 * Shows and edits a product of several kinds on one form: fields bound to the row, a price, an
 * account and a stock box held beside it, and tabs whose frames are made on first showing.
 * SetAktObj gives the query the object's class and NastavDruh arranges boxes and tabs for it;
 * NactiDataPoZmeneObjektu then loads the values beside the row and the tab in front. A save passes
 * through ZkontrolujUlozeni, QueObjektBeforePost, QueObjektPostDependent and QueObjektAfterPost,
 * which hand each other what changed in FUkladaNovy, FPuvodniDodavatel, FZmenaProdejnosti and
 * FPrevzate. The members beginning with FId hold the product a tab last loaded, and clearing one
 * makes its tab load anew.
 */
#include "app/stock/FmeViewProdukt.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/tools/FrmPrelozField.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeManyViewPredmet.h"
#include "app/stock/FmeManyViewZasobObr.h"
#include "app/stock/FramAlterJednotky.h"
#include "app/stock/FramProduktVyskyt.h"
#include "app/stock/FramUdoUcet.h"
#include "app/products/FramProduktCiziUdaje.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "visual/grid/TKDBGrid.h"
#include <QToolBar>
#include "app/stock/FramProduktCenikyNakup.h"
#include "app/stock/FramProduktCenikyProdej.h"
#include "app/stock/FramProduktRekapitulace.h"
#include "app/stock/FramProduktVyroba.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/FrmVlozProduktDoCenProdej.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KUlozeniProduktu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "visual/actions/TKFormGenKodProdu.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBImage.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/style/KRamyVObrazku.h"

#include <QDate>
#include <QScopedValueRollback>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain character pointers let the table be constexpr; Registruj turns the captions into QString
// from UTF-8.
struct TDruhProduktu {
    const char* Kod;
    const char* Popis;
};

// The kinds that can be created, and the abstract stockable class: rows
// stored under it (the demo firm's goods) open here too, though no new one
// can be made of it.
constexpr TDruhProduktu DruhyProduktu[] = {
    {"OBPDSK", "Prohlížeč skladovatelného produktu"},
    {"OBPDNS", "Prohlížeč produktu neskladovatelného"}, {"OBPDSKHM", "Prohlížeč hmotného skl. produktu"},
    {"OBPDSKNH", "Prohlížeč nehmotného skl. produktu"}, {"OBPDSKFI", "Prohlížeč finančního skl. produktu"},
    {"OBPDSKHMVY", "Prohlížeč výrobku"},
};

// This code is compared as a whole, while Vyrobek below is compared as a prefix, so a class
// derived from a manufactured product behaves like one.
const QString Neskladovatelny = QStringLiteral("OBPDNS");
const QString Vyrobek = QStringLiteral("OBPDSKHMVY");

// Answers null when the global information is missing or of another type; the callers test the
// pointer and then leave the dependent feature out.
TKGlobInfo* GlobInfoProduktu()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

TKSQLConnection& Spojeni()
{
    return TDbZakl::Current().WDbLumravia();
}

// The page gets its layout here because the frames are added later through layout()->addWidget(),
// which needs one to be there.
QWidget* ZalozkaProduktu(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(stranky);
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(zalozka, titulek);
    return zalozka;
}

// The box is made hidden and without a caption; NastavDruh shows the one that belongs to the
// product's kind.
QGroupBox* PrazdnyBox(QWidget* rodic, const char* jmeno)
{
    auto* box = new QGroupBox(rodic);
    box->setObjectName(QLatin1String(jmeno));
    box->hide();
    return box;
}

// An insert counts as editing, so a new product opens the same controls as a changed one. The
// query must not be null.
bool VeEditaci(const TDataSet* query)
{
    return query->State() == TDataSetState::dsEdit || query->State() == TDataSetState::dsInsert;
}

} // namespace

TFmViewProdukt::TFmViewProdukt(QWidget* owner) : TFmView(owner, TKWQueryProdukt::KodObsluhovaneTridy(), true)
{
    setObjectName(QStringLiteral("FmViewProdukt"));
    // The query becomes a child of the viewer, which deletes it. Connection and class are set
    // before the base takes it, and the detail and the tabs are built after that.
    FQue = new TKWQueryProdukt(nullptr);
    FQue->setParent(this);
    FQue->setObjectName(QStringLiteral("QueProdukt"));
    FQue->SetConnection(&Spojeni());
    FQue->SetKodTridy(TKWQueryProdukt::KodObsluhovaneTridy());
    SetQueObjekt(FQue);
    VytvorDetail();
    VytvorZalozky();
    // Before the first layout, which a new style would invalidate.
    RamyZObrazku(*this);
    resize(size().expandedTo(QSize(960, 680)));
}

TFmViewProdukt::~TFmViewProdukt()
{
    // The tab widget is deleted only in the base destructor, when this class's members are gone. A
    // page change signalled at that time would otherwise still reach ObnovZalozky.
    disconnect(FZmenaZalozky);
    // The picture's source goes before the control that shows it.
    if (FObrazek)
        FObrazek->SetDataSource(nullptr);
}

void TFmViewProdukt::Registruj()
{
    // Every kind opens the same viewer and differs in class code and caption only. The layout is
    // chosen later, from the class of the object that is shown.
    for (const TDruhProduktu& druh : DruhyProduktu) {
        TKTridaOkna trida;
        trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewProdukt(vlastnik); };
        RegistrujProhlizec(QLatin1String(druh.Kod), QStringLiteral("TFmViewProdukt"), QString::fromUtf8(druh.Popis),
                           trida, false, 0);
    }
}

void TFmViewProdukt::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Binds a control to its column and names it after it: "KOD_PRODU" gives the object name
    // "DBKOD_PRODU". Renaming a column here renames the control as well.
    const auto pole = [&](auto* prvek, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    const auto edit = [&](QWidget* rodic, const char* jmeno) { return pole(new TKDBEdit(rodic), jmeno); };
    // Naming the code list fills the combo.
    const auto ciselnik = [&](QWidget* rodic, const char* jmeno, const char* kod) {
        auto* combo = pole(new TKDBComboCiselnik(rodic), jmeno);
        combo->SetJmenoCiselniku(QLatin1String(kod));
        return combo;
    };
    const auto objekt = [&](QWidget* rodic, const char* jmeno, const char* trida) {
        auto* prvek = pole(new TKDBEditObjekt(rodic), jmeno);
        prvek->SetKodTridy(QLatin1String(trida));
        prvek->SetButtonVisible(true);
        return prvek;
    };

    auto* zakl = new QGroupBox(detail);
    zakl->setObjectName(QStringLiteral("GrBoxZaklProdukt"));
    auto* fZakl = new QFormLayout(zakl);
    TKDBEdit* nazev = edit(zakl, "NAZEV_OBJCT");
    FDbEdNazev = nazev;
    // The filter catches Ctrl+A in the name, which opens its translations while the product is not
    // edited.
    nazev->installEventFilter(this);
    fZakl->addRow(QStringLiteral("Název"), nazev);
    fZakl->addRow(QString(), edit(zakl, "NAZEV_EXT_OBJCT"));
    fZakl->addRow(QStringLiteral("Číslo"), edit(zakl, "CISLO_OBJCT"));
    fZakl->addRow(QStringLiteral("Měrná jedn."), edit(zakl, "MER_JED_PRODU"));
    TKDBEditObjekt* dodavatel = objekt(zakl, "ID_PRIM_DODAVATEL_PRODU", "OBSU");
    dodavatel->SetAutoInit(true);
    fZakl->addRow(QStringLiteral("Prim.dod."), dodavatel);
    fZakl->addRow(QStringLiteral("Výrobce"), objekt(zakl, "ID_VYROBCE_PRODU", "OBSUOR"));
    auto* kod = new QHBoxLayout;
    kod->addWidget(edit(zakl, "KOD_PRODU"), 1);
    FBtnKodGen = new QToolButton(zakl);
    FBtnKodGen->setObjectName(QStringLiteral("BtnKodGenerator"));
    FBtnKodGen->setText(QStringLiteral("…"));
    FBtnKodGen->setToolTip(QStringLiteral("Generátor kódu produktu"));
    // The button stays hidden until NactiUdajeProduktu finds a generator for the product's
    // template.
    FBtnKodGen->hide();
    connect(FBtnKodGen, &QToolButton::clicked, this, [this] { KDBEdKodProduClickButton(); });
    kod->addWidget(FBtnKodGen);
    fZakl->addRow(QStringLiteral("Kód"), kod);
    fZakl->addRow(QStringLiteral("Kód cel.sazeb."), edit(zakl, "KOD_CS_PRODU"));
    auto* dostupny = pole(new TKDBCheckBox(zakl), "ENABLED_PRODU");
    dostupny->setText(QStringLiteral("Běžně dostup."));
    fZakl->addRow(QString(), dostupny);
    // This combo is not bound to the row. RefrProdejnost fills it from the query and
    // KCoCisProdejnostClick passes the user's choice back.
    FProdejnost = new TKComboCiselnik(zakl);
    FProdejnost->setObjectName(QStringLiteral("KCoCisProdejnost"));
    FProdejnost->SetJmenoCiselniku(QStringLiteral("PRODEJNOST"));
    connect(FProdejnost, QOverload<int>::of(&QComboBox::activated), this, [this] { KCoCisProdejnostClick(); });
    fZakl->addRow(QStringLiteral("Prodejnost"), FProdejnost);
    FExclOdberatel = objekt(zakl, "ID_EXCL_ODBERATEL_PRODU", "OBSU");
    // The caption is kept in a member because RefrProdejnost hides it together with its edit; a
    // hidden edit alone would leave the text standing.
    FLblExclOdberatel = new QLabel(QStringLiteral("Excl.odběratel"), zakl);
    fZakl->addRow(FLblExclOdberatel, FExclOdberatel);
    TKDBEdit* puvod = edit(zakl, "ZEME_PUVODU_PRODU");
    puvod->setToolTip(QStringLiteral("Země původu (pro účel intrastatu)"));
    fZakl->addRow(QStringLiteral("Původ"), puvod);
    FLblPreklNazvu = new QLabel(zakl);
    FLblPreklNazvu->setObjectName(QStringLiteral("KLblPreklAngExist"));
    FLblPreklNazvu->setCursor(Qt::PointingHandCursor);
    FLblPreklNazvu->setToolTip(QStringLiteral("Překlad názvu do preferovaného jazyka"));
    // A label has no signal for a plain click, so the release of the mouse is caught in
    // eventFilter.
    FLblPreklNazvu->installEventFilter(this);
    fZakl->addRow(QStringLiteral("Překl.názvu"), FLblPreklNazvu);

    auto* ceny = new QGroupBox(QStringLiteral("Cenové údaje"), detail);
    ceny->setObjectName(QStringLiteral("GrBoxCenaProd"));
    auto* fCeny = new QFormLayout(ceny);
    // The price does not come from the product's row: ZobrazZakladniCenu fills the edit and
    // QueObjektBeforePost hands what it holds to the query.
    FCenaProdejni = new TKEdit(ceny);
    FCenaProdejni->setObjectName(QStringLiteral("EdCenaProdejni"));
    FCenaProdejni->SetUserDataType(k_uCurrency);
    FLblKDatu = new QLabel(ceny);
    FLblKDatu->setObjectName(QStringLiteral("LblKDatu"));
    auto* cena = new QHBoxLayout;
    cena->addWidget(FCenaProdejni, 1);
    // The product into another sale price list, with its first price there.
    FBtnNovyCenik = new QToolButton(ceny);
    FBtnNovyCenik->setObjectName(QStringLiteral("BtnNovyCenik"));
    FBtnNovyCenik->setText(QStringLiteral("Nový ceník"));
    FBtnNovyCenik->setToolTip(QStringLiteral("Zařadit produkt do nového ceníku"));
    connect(FBtnNovyCenik, &QToolButton::clicked, this, [this] { ActNovyCenikExecute(); });
    cena->addWidget(FBtnNovyCenik);
    fCeny->addRow(QStringLiteral("Zákl. prodejní cena"), cena);
    // The price's date under it: beside it, it left the price no room in a
    // narrow window.
    fCeny->addRow(QString(), FLblKDatu);
    // The caption is kept because a manufactured product has an expected production cost here;
    // NastavDruh changes the text, the column stays the same.
    FLblPredpNakCena = new QLabel(QStringLiteral("Předpokládaná nákupní cena"), ceny);
    fCeny->addRow(FLblPredpNakCena, edit(ceny, "CENA_PREDP_NAK_PRODU"));
    auto* provize = new QHBoxLayout;
    provize->addWidget(edit(ceny, "SAZ_PROVIZ_REAL_PRODU"));
    provize->addWidget(edit(ceny, "SAZ_PROVIZ_PROD_PRODU"));
    fCeny->addRow(QStringLiteral("Sazba provize realizátor / prodejce"), provize);

    auto* zaruka = new QGroupBox(QStringLiteral("Záruční údaje"), detail);
    zaruka->setObjectName(QStringLiteral("GrBoxZaruka"));
    auto* fZaruka = new QFormLayout(zaruka);
    fZaruka->addRow(QStringLiteral("Typ záruky"), ciselnik(zaruka, "TYP_ZARUKY_PRODU", "TYP_ZARUK"));
    auto* mesice = new QHBoxLayout;
    mesice->addWidget(edit(zaruka, "MES_ZAR_DOD_PRODU"));
    mesice->addWidget(new QLabel(QStringLiteral("zákaz.:"), zaruka));
    mesice->addWidget(edit(zaruka, "MES_ZAR_ZAK_PRODU"));
    fZaruka->addRow(QStringLiteral("Poč.měs.záruky dodav."), mesice);

    auto* klas = new QGroupBox(QStringLiteral("Klasifikace"), detail);
    klas->setObjectName(QStringLiteral("KGrBoxKlas"));
    auto* fKlas = new QFormLayout(klas);
    fKlas->addRow(QStringLiteral("Způsob zdanění"), ciselnik(klas, "ZPUS_ZDAN_PRODU", "DPH_ZPUSZDAN"));
    fKlas->addRow(QStringLiteral("Specifikace"), ciselnik(klas, "SPEC_PROD_PRODU", "DPH_SPECPROD"));
    fKlas->addRow(QStringLiteral("Cenová skupina"), edit(klas, "KOD_PROSK_PRODU"));
    // The account is not bound to a column. It is filled from the query's Ucet() and written back
    // in QueObjektPostDependent when it differs.
    FEdUcet = new TKEdit(klas);
    FEdUcet->setObjectName(QStringLiteral("EdUcet"));
    FEdUcet->SetButtonVisible(true);
    // The list works on a copy of the text, so leaving it, also by an EAbort, keeps the account as
    // it was typed. A read-only edit does not open the list at all.
    FEdUcet->OnClickButton = [this](QWidget*) {
        QString ucet = FEdUcet->text().trimmed();
        try {
            if (!FEdUcet->ReadOnly() && DejCiselnikProHodnotu(QStringLiteral("TUROZA"), ucet, this))
                FEdUcet->setText(ucet);
        } catch (EAbort&) {
        }
    };
    // The signal comes with Enter as well as with the loss of focus, so an account typed by hand
    // is checked in both cases.
    connect(FEdUcet, &QLineEdit::editingFinished, this, [this] { EdUcetExit(); });
    fKlas->addRow(QStringLiteral("Účet tržeb"), FEdUcet);
    auto* ean = new QHBoxLayout;
    ean->addWidget(edit(klas, "KOD_EAN13_PRODU"), 1);
    FBtnKodEan = new QToolButton(klas);
    FBtnKodEan->setObjectName(QStringLiteral("BtnKodEan"));
    FBtnKodEan->setText(QStringLiteral("…"));
    FBtnKodEan->setToolTip(QStringLiteral("Vygenerovat EAN-kód"));
    // Whether the button shows is decided once, when the form is built; a later change of the
    // setting is seen by a viewer opened after it.
    FBtnKodEan->setVisible(GlobInfoProduktu() && GlobInfoProduktu()->EanPrefix9);
    connect(FBtnKodEan, &QToolButton::clicked, this, [this] { KDBEdKodEANClickButton(); });
    ean->addWidget(FBtnKodEan);
    fKlas->addRow(QStringLiteral("Kód EAN"), ean);
    // The label kind, and the link that prints the product's label of it.
    auto* stitek = new QHBoxLayout;
    stitek->addWidget(ciselnik(klas, "LBL_TYP_PRODU", "PROD_LBL_TYP"), 1);
    FLblTiskStitku = new QPushButton(QStringLiteral("Tisk"), klas);
    FLblTiskStitku->setObjectName(QStringLiteral("KLblTiskStitku"));
    FLblTiskStitku->setFlat(true);
    // The link is offered only where the setup names the path of the label printing.
    FLblTiskStitku->setVisible(GlobInfoProduktu() && !GlobInfoProduktu()->BarCodePrintExpPath.isEmpty());
    connect(FLblTiskStitku, &QPushButton::clicked, this, [this] { KLblTiskStitkuClick(); });
    stitek->addWidget(FLblTiskStitku);
    fKlas->addRow(QStringLiteral("Druh štítku"), stitek);
    auto* povinny = pole(new TKDBCheckBox(klas), "POVINNY_PREDM_PRODU");
    povinny->setText(QStringLiteral("Pov.předm."));
    fKlas->addRow(QString(), povinny);

    FGrBoxSkladProd = new QGroupBox(QStringLiteral("Produkt skladovatelný"), detail);
    FGrBoxSkladProd->setObjectName(QStringLiteral("GrBoxSkladProd"));
    // The box stays hidden until NastavDruh knows the kind, so a product of another kind does not
    // flash it.
    FGrBoxSkladProd->hide();
    VytvorSkladBox();
    FGrBoxNesklProd = PrazdnyBox(detail, "GrBoxNesklProd");
    FGrBoxNesklProd->setTitle(QStringLiteral("Produkt neskladovatelný"));
    FGrBoxHmotProd = PrazdnyBox(detail, "GrBoxHmotProd");
    FGrBoxNehmotProd = PrazdnyBox(detail, "GrBoxNehmotProd");
    FGrBoxFinProd = PrazdnyBox(detail, "GrBoxFinProd");

    // A grid the detail page already has is used further, and both columns of boxes go into one
    // new row under its present rows. A page without a grid gets one.
    auto* mrizka = qobject_cast<QGridLayout*>(detail->layout());
    if (!mrizka)
        mrizka = new QGridLayout(detail);
    const int radek = mrizka->rowCount();
    auto* levy = new QVBoxLayout;
    levy->addWidget(zakl);
    levy->addWidget(zaruka);
    levy->addStretch();
    auto* pravy = new QVBoxLayout;
    // The casts give the list one element type, as the boxes are of different pointer types. All
    // the kinds' boxes stand in the layout at once; a hidden one takes no room, so showing another
    // moves nothing else.
    for (QWidget* box : {static_cast<QWidget*>(ceny), static_cast<QWidget*>(klas), static_cast<QWidget*>(FGrBoxSkladProd),
                         static_cast<QWidget*>(FGrBoxNesklProd), static_cast<QWidget*>(FGrBoxHmotProd),
                         static_cast<QWidget*>(FGrBoxNehmotProd), static_cast<QWidget*>(FGrBoxFinProd)})
        pravy->addWidget(box);
    pravy->addStretch();
    mrizka->addLayout(levy, radek, 0);
    mrizka->addLayout(pravy, radek, 1);
    mrizka->setRowStretch(radek, 1);
    SetPrvniEdit(nazev);
}

void TFmViewProdukt::VytvorZalozky()
{
    FTabShDodavatele = ZalozkaProduktu(PgCtrViewObjct(), "TabShDodavatele", QStringLiteral("Ceníky nákupní"));
    FTabShCenikyProdej = ZalozkaProduktu(PgCtrViewObjct(), "TabShCenikyProdej", QStringLiteral("Ceníky prodejní"));
    FTabShVyroba = ZalozkaProduktu(PgCtrViewObjct(), "TabShVyroba", QStringLiteral("Výroba"));
    FTabShSkladKarty = ZalozkaProduktu(PgCtrViewObjct(), "TabShSkladKarty", QStringLiteral("Skladové karty"));
    FTabShDodavky = ZalozkaProduktu(PgCtrViewObjct(), "TabShDodavky", QStringLiteral("Dodávky"));
    FTabShVyskyt = ZalozkaProduktu(PgCtrViewObjct(), "TabShVyskyt", QStringLiteral("Výskyt v účetnictví"));
    FTabShPredmety = ZalozkaProduktu(PgCtrViewObjct(), "TabShPredmety", QStringLiteral("Předměty"));
    FTabShDalsi = ZalozkaProduktu(PgCtrViewObjct(), "TabShDalsi", QStringLiteral("Další..."));
    // The further sheets are a second tab widget inside the page "Další...". ObnovZalozky
    // therefore asks both widgets which page is in front.
    FPageControlDalsi = new QTabWidget(FTabShDalsi);
    FPageControlDalsi->setObjectName(QStringLiteral("KPageControlDalsi"));
    FTabShDalsi->layout()->addWidget(FPageControlDalsi);
    // The further sheets' contents are made on their first showing.
    VytvorExterniTexty();
    FTabShObrazek = ZalozkaProduktu(FPageControlDalsi, "TabShDalsiObrazek", QStringLiteral("Obrázek"));
    FTabShDalsiAltMJ = ZalozkaProduktu(FPageControlDalsi, "TabShDalsiAltMJ", QStringLiteral("Alternativní m.j."));
    // The accounts are for whom the accounting tabs are shown.
    FTabShUdoUcet = ZalozkaProduktu(FPageControlDalsi, "TabShUdoUcet", QStringLiteral("Účty"));
    // A user object of another type counts as one without the right. The sheet is hidden and not
    // left out, so its pointer stays valid for the comparisons in ObnovZalozky.
    auto* uzivatel = dynamic_cast<TKUserLumra*>(Spojeni().UserLumra());
    FPageControlDalsi->setTabVisible(FPageControlDalsi->indexOf(FTabShUdoUcet),
                                     uzivatel && uzivatel->UcetniZalozkyViditelne());
    FTabShCiziUdaje = ZalozkaProduktu(FPageControlDalsi, "TabShCiziUdaje", QStringLiteral("Cizí údaje"));
    FTabShNadrazene =
        ZalozkaProduktu(FPageControlDalsi, "TabShNadrazeneVyrobky", QStringLiteral("Nadřazené výrobky (kde figuruje)"));
    // A change among the inner sheets takes the same way as one among the outer tabs, and
    // ObnovZalozky loads an inner sheet only when the page holding it is in front.
    connect(FPageControlDalsi, &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozky();
    });
    // The connection is kept because the destructor has to cut it before the tabs are deleted.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozky();
    });
}

// Answers for the outer tabs only: a page that is not among them, such as a further sheet, has the
// index -1 and counts as not visible.
bool TFmViewProdukt::TabViditelna(const QWidget* zalozka) const
{
    return PgCtrViewObjct()->isTabVisible(PgCtrViewObjct()->indexOf(const_cast<QWidget*>(zalozka)));
}

// The class query reads the product's row of TOBJCT and with it the actor
// that Dej_Id_Actor answers (none for 0): no statement of its own. An
// edited row may differ from the stored one: the server answers then.
QString TFmViewProdukt::IdAkteraObjektu() const
{
    TField* akter = FQue->State() == TDataSetState::dsBrowse ? FQue->FindField(QStringLiteral("ID_ACTOR_OBJCT")) : nullptr;
    if (!akter)
        return TFmView::IdAkteraObjektu();
    return akter->IsNull() || akter->AsLargeInt() == 0 ? QString() : akter->AsString();
}

// An empty answer means there is no product to work with: the query is closed or its id is null.
// The frames then get null for the product, and the writes that need an id are left out.
QString TFmViewProdukt::IdProduktu() const
{
    TField* id = FQue->Active() ? FQue->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    return id && !id->IsNull() ? id->AsString() : QString();
}

void TFmViewProdukt::SetAktObj(const TKDatObjekt* objekt)
{
    const QString kod = objekt ? objekt->KodTridy() : QString();
    // Another kind's columns: the row is read again for the new class (when
    // the viewer takes the object: a pinned one, or while it starts).
    const bool nacte = PrebiraObjekt();
    // The class is changed only when the viewer really takes the object, the object has a class
    // and it differs from the query's. Otherwise the open row and the layout stay as they are.
    const bool jinyDruh = nacte && !kod.isEmpty() && kod != FQue->GetKodTridy();
    // The class must be changed on a closed query and before the base takes the object. Going from
    // "OBPDSKHM" to "OBPDNS", the query is closed and given "OBPDNS", the base then takes the
    // product, and NastavDruh at last swaps the stock box for the one of non-stock products.
    if (jinyDruh) {
        FQue->Close();
        FQue->SetKodTridy(kod);
    }
    TFmView::SetAktObj(objekt);
    if (jinyDruh)
        NastavDruh(kod);
}

// The layout of a kind; a product of the same kind keeps it.
void TFmViewProdukt::NastavDruh(const QString& kodTridy)
{
    // Each kind is told by its code. "OBPDSKHMVY" is not the non-stock class, so the stock box,
    // the stock cards and the deliveries show; it begins with "OBPDSKHM", so the box of tangible
    // products shows too; and as a manufactured product it gets the production tab and the caption
    // of the production cost. "OBPDNS" shows its own box and hides those tabs.
    const bool neskladovatelny = kodTridy == Neskladovatelny;
    FGrBoxNesklProd->setVisible(neskladovatelny);
    FGrBoxSkladProd->setVisible(!neskladovatelny);
    QGroupBox* druh = nullptr;
    // The tangible kind is tested by prefix, so manufactured products fall under it; the two other
    // kinds need the exact code. A kind with no box of its own leaves the pointer null.
    if (kodTridy.startsWith(QLatin1String("OBPDSKHM")))
        druh = FGrBoxHmotProd;
    else if (kodTridy == QLatin1String("OBPDSKNH"))
        druh = FGrBoxNehmotProd;
    else if (kodTridy == QLatin1String("OBPDSKFI"))
        druh = FGrBoxFinProd;
    // The box shown before is hidden when the kind changes, also when the new kind has none.
    // Without this two kinds' boxes would stand under each other.
    if (druh != FGrBoxDruhu && FGrBoxDruhu)
        FGrBoxDruhu->hide();
    FGrBoxDruhu = druh;
    if (druh) {
        const TKDatovaTrida* trida = DejDatoveTridy() ? DejDatoveTridy()->DejTriduPodleKodu(kodTridy, false) : nullptr;
        // A class that is not found leaves its code as the caption.
        druh->setTitle(trida ? trida->Nazev() : kodTridy);
        druh->show();
    }
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShSkladKarty), !neskladovatelny);
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShDodavky), !neskladovatelny);
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShVyroba), kodTridy.startsWith(Vyrobek));
    // A manufactured product's internal text is a page of its production tab.
    if (TabShText())
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(TabShText()), !kodTridy.startsWith(Vyrobek));
    FLblPredpNakCena->setText(kodTridy.startsWith(Vyrobek) ? QStringLiteral("Předpokládaná výrobní cena")
                                                           : QStringLiteral("Předpokládaná nákupní cena"));
}

// The base is asked first, so its reasons stand before this one, each on a line of its own. The
// two general classes are refused whatever the base answered; they are compared exactly, so
// "OBPDSKHM" passes though it begins with "OBPDSK".
bool TFmViewProdukt::LzeZalozitObjekt(QString& duvod)
{
    const bool lze = TFmView::LzeZalozitObjekt(duvod);
    const QString kod = FQue->GetKodTridy();
    if (kod != QLatin1String("OBPD") && kod != QLatin1String("OBPDSK"))
        return lze;
    if (!duvod.isEmpty())
        duvod += QStringLiteral("\r\n");
    duvod += QStringLiteral("Nelze zakládat druh produkt nebo skladovatelný produkt");
    return false;
}

void TFmViewProdukt::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    try {
        // The combo is set from the query even during an insert, because the row has just changed
        // and the choice left in the combo belongs to the previous product.
        RefrProdejnost(true);
        TKGlobInfo* glob = GlobInfoProduktu();
        TField* dodavatel = FQue->Active() ? FQue->FindField(QStringLiteral("ID_PRIM_DODAVATEL_PRODU")) : nullptr;
        // The purchase price lists are hidden when the primary supplier is the user's own
        // organization. With no supplier, no global information or a closed query the tab stays.
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShDodavatele),
                                        !(glob && dodavatel && !dodavatel->IsNull() &&
                                          dodavatel->AsString() == glob->IdUserOrgan));
        // A product marked as a template has its occurrence tab hidden.
        TField* sablona = FQue->Active() ? FQue->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShVyskyt), !(sablona && sablona->AsBoolean()));
        // This has to come before the account is shown: it hands the product's account to the
        // query, so Ucet() on the next line answers without asking the server.
        NactiUdajeProduktu();
        FEdUcet->setText(FQue->Ucet());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // The sheets' texts are read again when next shown: a cancelled edit
    // left what was typed in them.
    if (FQue->State() == TDataSetState::dsBrowse && !FPoUlozeniRadku) {
        FIdTextExtRtf.clear();
        FIdTextExtHtm.clear();
    }
    // This stands after the try, so the tab in front turns to the new product even when a value
    // above could not be read.
    ObnovZalozky();
}

// The asterisk stands for a product without a template; it goes to the generators as the key, so
// there can be one for such products too.
QString TFmViewProdukt::SablonaProduktu() const
{
    TField* sablona = FQue->Active() ? FQue->FindField(QStringLiteral("ID_SABLO_OBJCT")) : nullptr;
    return sablona && !sablona->IsNull() && !sablona->AsString().isEmpty() ? sablona->AsString() : QStringLiteral("*");
}

// The code composed in the generator of the product's template; written
// back only while the product is edited.
void TFmViewProdukt::KDBEdKodProduClickButton()
{
    const TKTridaGeneratoru* trida = DejGeneratorKoduProduktu(SablonaProduktu());
    if (!trida)
        return;
    try {
        // The dialog is kept and used again as long as the template leads to the same generator.
        // Another name makes a new one, and reset() deletes the old.
        if (!FGeneratorKodu || FTridaGeneratoru != trida->Nazev) {
            FGeneratorKodu.reset(trida->Vytvor(this));
            FTridaGeneratoru = trida->Nazev;
        }
        // The dialog opens in browsing too, for looking only.
        const bool edituje = VeEditaci(FQue);
        TField* kod = FQue->FieldByName(QStringLiteral("KOD_PRODU"));
        FGeneratorKodu->SetLzeMenit(edituje);
        FGeneratorKodu->SetDataSet(FQue);
        FGeneratorKodu->SetIdSablony(SablonaProduktu());
        FGeneratorKodu->SetKodProduktu(kod->AsString());
        // The state is asked once more after the dialog, since the code may go into the row only
        // while it is edited at that moment.
        if (TKModalRunner::Current().Spust(*FGeneratorKodu) == mrOk && VeEditaci(FQue))
            kod->SetAsString(FGeneratorKodu->GetKodProduktu().trimmed());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBEdKodProduClickButton"));
    }
}

// What the viewer shows beside the row, read in one call: the basic
// price, the translation's mark, the items' sheet
// (a non-stock product has it only for an individual warranty), the
// product's own sales account (handed to the query, which then asks no
// more), the code generator's setting (for the code button) and the stock
// box.
void TFmViewProdukt::NactiUdajeProduktu()
{
    const QString id = IdProduktu();
    TKGlobInfo* glob = GlobInfoProduktu();
    const QString jazyk = glob ? glob->PrefLangPreklNazev.trimmed() : QString();
    // A product without an id gets no call and leaves this null. Every value below then counts as
    // missing, so the same lines clear the form for a new product.
    const TParams* udaje = nullptr;
    if (!id.isEmpty()) {
        // The exclusive customer matters only for a product sold to one customer, kind 'E'; for
        // the others an empty id goes to the call.
        TField* odberatel =
            FQue->DejProdejnost() == u'E' ? FQue->FindField(QStringLiteral("ID_EXCL_ODBERATEL_PRODU")) : nullptr;
        const QString idOdberatele = odberatel && !odberatel->IsNull() ? odberatel->AsString() : QString();
        // The procedure object is made once and serves each further product.
        if (!FProcUdaje) {
            FProcUdaje = std::make_unique<TKSQLQuovaStoredProc>();
            FProcUdaje->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
            FProcUdaje->SetConnection(&Spojeni());
        }
        KUlozeniProduktu::CtiUdajeProhlizece(*FProcUdaje, id, idOdberatele, jazyk);
        // These parameters belong to the procedure object and the next call overwrites them, so
        // they are used only within this method.
        udaje = FProcUdaje->Params();
    }
    // A parameter that is not there and one that is null both come out as a null pointer, so the
    // code below has a single test for a missing value.
    const auto pole = [udaje](const char* jmeno) -> const TParam* {
        const TParam* p = udaje ? udaje->FindParam(QLatin1String(jmeno)) : nullptr;
        return p && !p->IsNull() ? p : nullptr;
    };
    // After a call an empty account is handed over as well, which tells the query that the product
    // has none. Without a call the query keeps what it has.
    if (udaje) {
        const TParam* ucet = pole(KUlozeniProduktu::UdajeProhlizece::Ucet);
        FQue->PrevezmiUcet(ucet ? ucet->AsString() : QString());
    }
    ZobrazZakladniCenu(pole(KUlozeniProduktu::UdajeProhlizece::Cena), pole(KUlozeniProduktu::UdajeProhlizece::CenaOd));
    ZobrazPreklad(!jazyk.isEmpty() && !id.isEmpty(), pole(KUlozeniProduktu::UdajeProhlizece::MaPreklad));
    const TParam* zaruka = pole(KUlozeniProduktu::UdajeProhlizece::TypZaruky);
    // A stock product shows its items in any case. For "OBPDNS" the warranty decides: with "I" the
    // tab shows, with another value or none it is hidden.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShPredmety),
                                    FQue->GetKodTridy() != Neskladovatelny ||
                                        (zaruka && zaruka->AsString() == QLatin1String("I")));
    // A product not yet saved has no call: its generator asks the setting.
    const TParam* generator = pole(KUlozeniProduktu::UdajeProhlizece::Generator);
    FBtnKodGen->setVisible((udaje ? DejGeneratorKoduProduktu(SablonaProduktu(), generator ? generator->AsString() : QString())
                                  : DejGeneratorKoduProduktu(SablonaProduktu())) != nullptr);
    // The null of an unsaved product is passed on, and the stock box then starts empty.
    NactiSkladBox(udaje);
}

// The basic selling price valid today; the list's price start is its hint.
void TFmViewProdukt::ZobrazZakladniCenu(const TParam* cena, const TParam* od)
{
    FLblKDatu->setText(QStringLiteral("(k ") + QDate::currentDate().toString(QStringLiteral("d.M.yyyy")) + u')');
    // An unsaved product shows an empty price, while a saved one without a price shows zero below.
    if (IdProduktu().isEmpty()) {
        FCenaProdejni->VymazHodnotu();
        return;
    }
    FCenaProdejni->SetUserValue(QVariant::fromValue(cena ? cena->AsCurrency() : Currency()));
    const QString napoveda = od ? QStringLiteral("Cena platí od %1")
                                      .arg(od->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm")))
                                : QString();
    FCenaProdejni->setToolTip(napoveda);
    FLblKDatu->setToolTip(napoveda);
}

// "Je" or "Není" by the name's translation into the preferred language;
// hidden without that language or for a product not yet saved.
void TFmViewProdukt::ZobrazPreklad(bool ukaz, const TParam* je)
{
    FLblPreklNazvu->setVisible(ukaz);
    // The caption of the form's row is found through the layout, so it disappears with the value.
    // The cast relies on the label standing in a QFormLayout, as VytvorDetail puts it.
    if (QWidget* popis = static_cast<QFormLayout*>(FLblPreklNazvu->parentWidget()->layout())->labelForField(FLblPreklNazvu))
        popis->setVisible(ukaz);
    if (!ukaz)
        return;
    // A missing answer counts as no translation.
    const bool ma = je && je->AsBoolean();
    FLblPreklNazvu->setText(ma ? QStringLiteral("Je") : QStringLiteral("Není"));
    FLblPreklNazvu->setStyleSheet(ma ? QStringLiteral("color: purple; text-decoration: underline;")
                                     : QStringLiteral("color: red; font-weight: bold; text-decoration: underline;"));
}

// The translation of the name into the preferred language, edited at once.
void TFmViewProdukt::KLblPreklAngExistClick()
{
    PrelozNazev(true);
}

// The name's translations (Ctrl+A in the name while the product is not
// edited); the dialog opens on the list of languages.
void TFmViewProdukt::DbEdNazevProduktuKeyPress()
{
    if (!VeEditaci(FQue))
        PrelozNazev(false);
}

void TFmViewProdukt::PrelozNazev(bool editovatHned)
{
    const QString id = IdProduktu();
    // The translations are kept under the product's id, so a product without one has nothing to
    // open.
    if (id.isEmpty())
        return;
    // The dialog is made on first use and then kept; the column and the product are set anew
    // before each run.
    if (!FPreklad)
        FPreklad = std::make_unique<TPrelozFieldDialog>();
    FPreklad->SetNazevFieldu(QStringLiteral("NAZEV_OBJCT"));
    FPreklad->SetIdObjektu(id);
    FPreklad->Execute(Spojeni(), editovatHned);
    // The product is loaded again after the dialog, so that the mark "Je" or "Není" follows what
    // was done in it.
    NactiDataPoZmeneObjektu();
}

bool TFmViewProdukt::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The click is used up here and does not reach the label or the base.
    if (objekt == FLblPreklNazvu && udalost->type() == QEvent::MouseButtonRelease) {
        KLblPreklAngExistClick();
        return true;
    }
    // While the name is edited the key is let through, so Ctrl+A keeps its usual meaning in the
    // edit. The modifiers are compared as a whole: Ctrl+Shift+A does not open the translations.
    if (objekt == FDbEdNazev && udalost->type() == QEvent::KeyPress && !VeEditaci(FQue)) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->key() == Qt::Key_A && klavesa->modifiers() == Qt::ControlModifier) {
            DbEdNazevProduktuKeyPress();
            return true;
        }
    }
    return TFmView::eventFilter(objekt, udalost);
}

void TFmViewProdukt::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // The account edit stands for the whole detail: while it is null the form is still being
    // built, and there are no controls to switch.
    if (!FEdUcet)
        return;
    // Controls bound to the row are the base's matter. Those filled by hand, the account and the
    // stock box, have to be switched here.
    const bool edituje = VeEditaci(FQue);
    FEdUcet->SetReadOnly(!edituje);
    FDruhSkladu->setEnabled(edituje);
    FUmisteni->SetReadOnly(!edituje);
    for (TKEdit* cislo : FCislaSkladu)
        cislo->SetReadOnly(!edituje);
    // A cancelled edit shows the stock box as stored.
    if (!edituje)
        ZobrazSkladBox(FPuvodniSklad);
    // Frames are made when their tab first shows, so each is tested before use.
    if (FVyroba)
        FVyroba->NastavZdrojTextu(DsObjekt());
    // The accounts frame is writable while the product is edited and shows
    // what is stored once the edit ends.
    if (FUdoUcet && edituje)
        FUdoUcet->Odemkni();
    else if (FUdoUcet)
        FUdoUcet->ZamkniAObnov();
    // With false the combo keeps a choice the user has made during the edit. A forced refresh here
    // would put back the stored kind.
    RefrProdejnost(false);
    RefrExterniTexty();
}

// The value of the combo is replaced when asked for or when the product is not edited. In an edit
// the combo decides what shows, otherwise the query does. With "E" chosen in an edit the exclusive
// customer appears at once; a cancelled edit returns the stored kind and hides the customer again
// if that is not 'E'.
void TFmViewProdukt::RefrProdejnost(bool vynutit)
{
    const bool edituje = VeEditaci(FQue);
    FProdejnost->setEnabled(edituje);
    const QChar prodejnost = FQue->DejProdejnost();
    if (vynutit || !edituje)
        FProdejnost->SetHodnota(QString(prodejnost));
    bool exkluzivni = false;
    if (edituje) {
        exkluzivni = FProdejnost->Hodnota() == QLatin1String("E");
        // A product not for sale has its price set to zero already during the edit, and the save
        // then takes that zero.
        if (FProdejnost->Hodnota() == QLatin1String("N"))
            FCenaProdejni->SetUserValue(QVariant::fromValue(Currency()));
    } else {
        exkluzivni = prodejnost == QLatin1Char('E');
    }
    FExclOdberatel->setVisible(exkluzivni);
    FLblExclOdberatel->setVisible(exkluzivni);
    // The price can be typed only while the product is edited and the query allows it.
    FCenaProdejni->SetReadOnly(!edituje || !FQue->JeZmenaExclOdberatele());
    // A product not for sale has no sale price lists.
    const QString prodejnostNyni = edituje ? FProdejnost->Hodnota() : QString(prodejnost);
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShCenikyProdej), prodejnostNyni != QLatin1String("N"));
}

void TFmViewProdukt::KCoCisProdejnostClick()
{
    const QString hodnota = FProdejnost->Hodnota();
    // An empty choice and "X" are not passed to the query, which keeps its kind. The controls are
    // refreshed all the same, since they follow the combo.
    if (VeEditaci(FQue) && !hodnota.isEmpty() && hodnota != QLatin1String("X"))
        FQue->SetProdejnost(hodnota.at(0));
    RefrProdejnost(false);
}

void TFmViewProdukt::KDBEdKodEANClickButton()
{
    TDbZakl& db = TDbZakl::Current();
    // The checks go from the cheapest to the question: the product must be edited and have no code
    // yet, and only then is the user asked and a number fetched.
    if (!VeEditaci(FQue)) {
        db.ZpravaInfo(QStringLiteral("Generovat EAN-kód nelze, když není prohlížeč ve stavu editace"));
        return;
    }
    TField* ean = FQue->FieldByName(QStringLiteral("KOD_EAN13_PRODU"));
    if (!ean->IsNull() && !ean->AsString().isEmpty()) {
        db.ZpravaInfo(QStringLiteral("Generovat EAN-kód nelze, neboť již u tohoto produktu existuje"));
        return;
    }
    if (db.DotazAnoNe(QStringLiteral("Chcete pro tento produkt vygenerovat EAN-kód ?")) != 6)
        return;
    try {
        // The new code goes only into the row, so it is stored with the product and a cancelled
        // edit drops it.
        ean->SetAsString(KUlozeniProduktu::NovyEan(Spojeni()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBEdKodEANClickButton"));
    }
}

void TFmViewProdukt::KLblTiskStitkuClick()
{
    const TKDatObjekt* produkt = GetAktObj();
    TField* druh = FQue->Active() ? FQue->FindField(QStringLiteral("LBL_TYP_PRODU")) : nullptr;
    // The label kind is read from the open row; without the column an empty kind is passed on.
    if (produkt && !produkt->Id().isEmpty())
        TGlobAkce::Current().TiskStitkuProduktu(*produkt, QString(), 1, druh ? druh->AsString() : QString());
}

// Answers true when the account may stay as it is: the product is not edited, the text is empty,
// or the account is valid. Otherwise the list opens and the edit takes what was picked in it. The
// answer is false even when a valid account was picked, as the typed one was not accepted.
bool TFmViewProdukt::EdUcetExit()
{
    const QString ucet = FEdUcet->text().trimmed();
    if (!VeEditaci(FQue) || ucet.isEmpty())
        return true;
    auto* uzivatel = dynamic_cast<TKUserLumra*>(Spojeni().UserLumra());
    // With no user object of the expected type there is nothing to check against, and the account
    // is let through.
    if (!uzivatel || uzivatel->ValidaceUctu(ucet, QStringLiteral("Zadejte platný účet.")))
        return true;
    // Nothing chosen, or the list left: the account is emptied.
    QString vybrany;
    try {
        vybrany = ucet;
        if (!DejCiselnikProHodnotu(QStringLiteral("TUROZA"), vybrany, this))
            vybrany.clear();
    } catch (EAbort&) {
        vybrany.clear();
    }
    FEdUcet->setText(vybrany);
    return false;
}

// The first part that refuses stops the save, and the later ones are not asked. A frame that has
// not been made is null and has nothing against it. The alternative units and the accounts write
// their own changes in this step, before the product's row is posted.
bool TFmViewProdukt::ZkontrolujUlozeni()
{
    if (!TFmView::ZkontrolujUlozeni())
        return false;
    if (FCenikyNakup && !FCenikyNakup->LzeZmenitAktObj())
        return false;
    if (FAlterJednotky && !FAlterJednotky->UlozZmeny())
        return false;
    if (FUdoUcet && !FUdoUcet->UlozZmeny())
        return false;
    return !FVyroba || FVyroba->ZrusEditaci();
}

void TFmViewProdukt::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // Taxation, goods or service and the warranty start as the lists say.
    VlozVychoziKlice(this, dataSet);
    // The price and the values taken from a supplier's list belong to the previous product. Left
    // here, they would be saved with the new one.
    FCenaProdejni->VymazHodnotu();
    FPrevzate.reset();
}

// A product made from a purchase price list is its supplier's; one made
// from a row of the list's external list takes the row's values.
void TFmViewProdukt::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* cenik = GetMasterObj();
    // The class is compared exactly, so a product made from anything but a purchase price list
    // ends here with the base's prefilling.
    if (!cenik || cenik->KodTridy() != u"OBDMSMCN")
        return;
    const TKDotaz dotaz = KCenikNak::DotazDodavatel(cenik->Id());
    // With no supplier found the answer is 0, which becomes an empty id and leaves the column
    // alone.
    const qint64 idDodavatele = Spojeni().DejSQLInt64(dotaz.Sql, 0, dotaz.Args);
    const QString dodavatel = idDodavatele > 0 ? QString::number(idDodavatele) : QString();
    TField* primarni = FQue->FindField(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"));
    if (primarni && !dodavatel.isEmpty())
        primarni->SetAsString(dodavatel);
    TKZadostOprohlizec* zadost = Zadost();
    // The request may be missing or carry no parameters; both come out as a missing parameter.
    const auto parametr = [&](const char* jmeno) -> const TParam* {
        return zadost && zadost->MaParams() ? zadost->DejParams()->FindParam(QLatin1String(jmeno)) : nullptr;
    };
    const TParam* ext = parametr("ID_EXT_CENIK");
    // The values are taken only when the request names the same list as the master object. A
    // request without that parameter, or one for another list, fills in the supplier and nothing
    // more.
    if (!ext || ext->AsString() != cenik->Id())
        return;
    const auto text = [&](const char* jmeno) {
        const TParam* p = parametr(jmeno);
        return p ? p->AsString() : QString();
    };
    // A missing or null number is kept apart from zero, so that a price of 0 in the list is still
    // taken over.
    const auto cislo = [&](const char* jmeno) {
        const TParam* p = parametr(jmeno);
        return p && !p->IsNull() ? std::optional<double>(p->AsFloat()) : std::nullopt;
    };
    if (const std::optional<double> nakup = cislo("CENA_PREDP_NAK_PRODU"))
        if (TField* pole = FQue->FindField(QStringLiteral("CENA_PREDP_NAK_PRODU")))
            pole->SetAsFloat(*nakup);
    if (const QString popis = text("TEXT_OBJCT"); !popis.isEmpty())
        if (TField* pole = FQue->FindField(QStringLiteral("TEXT_OBJCT")))
            pole->SetAsString(popis);
    // The sale price goes before the recommended one. With no sale price and a recommended price
    // of 120 the edit gets 120; with a sale price of 100 it gets 100 whatever is recommended. A
    // product not for sale gets neither.
    const std::optional<double> prodejni = cislo("CENA_PRODEJNI_PRODU");
    const std::optional<double> cena = prodejni ? prodejni : cislo("CENA_DOPOR_PROD_PRODU");
    if (cena && FQue->DejProdejnost() != u'N')
        FCenaProdejni->SetUserValue(QVariant::fromValue(Currency::FromDouble(*cena)));
    // The supplier's own values wait here for the save: QueObjektAfterPost writes them under the
    // product's id.
    if (!dodavatel.isEmpty())
        FPrevzate = KUlozeniProduktu::TPrevzateUdaje{
            dodavatel, text("KOD_PRODU_CICEN"), text("MER_JED_PRODU"), cislo("MIN_ODBER_CICEN"),
            cislo("BALENI_CICEN"), cislo("CENA_DOPOR_PROD_PRODU")};
}

// A column the query does not have counts as unchanged.
bool TFmViewProdukt::PoleZmeneno(const char* jmeno) const
{
    TField* pole = FQue->FindField(QLatin1String(jmeno));
    return pole && FQue->FieldZmenenPole(pole);
}

// A product without a code is asked about; a code another product holds is
// refused, for a new product and for a changed code alike.
void TFmViewProdukt::QueObjektBeforePost(TDataSet* dataSet)
{
    TDbZakl& db = TDbZakl::Current();
    TField* kod = FQue->FieldByName(QStringLiteral("KOD_PRODU"));
    // This is noted before the post, because afterwards the dataset no longer says whether the row
    // was inserted. QueObjektAfterPost and both offers of price lists rely on it.
    FUkladaNovy = FQue->State() == TDataSetState::dsInsert;
    if (kod->IsNull() || kod->AsString().trimmed().isEmpty()) {
        // Abort() leaves the post with nothing written and the product still in its edit.
        if (db.DotazAnoNe(QStringLiteral("Produkt nemá vyplněný kód, TO NENÍ ROZUMNÉ.\r\nOpravdu jej chcete v tomto "
                                         "stavu uložit?")) != 6)
            Abort();
    } else if (FUkladaNovy || PoleZmeneno("KOD_PRODU")) {
        // An unchanged code is not checked again, so an older product can be saved for another
        // reason. The product's own id goes along with the code.
        const QString chyba = KUlozeniProduktu::KontrolaKodu(Spojeni(), kod->AsString(), IdProduktu());
        if (!chyba.isEmpty()) {
            db.ZpravaVarovani(chyba);
            Abort();
        }
    }
    // Also noted in advance for NabidniProdejniCeniky, since a comparison with the stored values
    // works only before they are replaced.
    FZmenaProdejnosti = FUkladaNovy || PoleZmeneno("ID_EXCL_ODBERATEL_PRODU");
    TField* dodavatel = FQue->FieldByName(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"));
    // An unchanged supplier is kept, a changed one is left empty. If 15 stays 15,
    // NabidniNakupniCeniky finds both equal and offers nothing; if 15 becomes 20, it compares 20
    // with an empty text and goes on.
    FPuvodniDodavatel = FUkladaNovy || PoleZmeneno("ID_PRIM_DODAVATEL_PRODU") ? QString() : dodavatel->AsString();
    TFmView::QueObjektBeforePost(dataSet);
    // An empty edit is told apart from a typed number before its value is asked for, and it goes
    // to the query as a zero price.
    const QVariant cena = FCenaProdejni->text().trimmed().isEmpty() ? QVariant() : FCenaProdejni->UserValue();
    FQue->CenaZaJednotku = cena.isValid() ? cena.value<Currency>() : Currency();
}

void TFmViewProdukt::QueObjektPostDependent(TDataSet* dataSet)
{
    TFmView::QueObjektPostDependent(dataSet);
    // The account is handed over only when it differs from the query's, so a save that leaves it
    // alone does not touch it.
    if (const QString ucet = FEdUcet->text().trimmed(); ucet != FQue->Ucet())
        FQue->SetUcet(ucet);
    // The box is written as a part of the save: an exception from a wrong number fails the whole
    // save.
    UlozSkladBox();
}

namespace {

// The captions of the stock box's numbers and their names in messages,
// in the columns' order.
struct TCisloSkladu {
    // The short text stands beside the edit on the form, the full name appears in the message
    // about a wrong number.
    const char* Popisek;
    const char* Nazev;
};
// The size comes from the list of columns, and the texts are matched by position. A column added
// there without a line here compiles, but its texts stay null.
constexpr std::array<TCisloSkladu, KUlozeniProduktu::CislaSkladProduktu.size()> PopisyCiselSkladu{{
    {"Hmotnost", "Hmotnost"},
    {"Minimum", "Minimum"},
    {"Optimum", "Optimum"},
    {"Maximum", "Maximum"},
    {"Poříz.", "Další náklady pořízení"},
    {"Exped.", "Další náklady expedice"},
}};

// A number of the stock box as typed (a decimal comma or point), none for
// an empty edit.
std::optional<double> CisloSkladu(const QString& text, std::size_t i)
{
    // A typed "12,5" becomes "12.5" and gives 12.5, the same as with a point. An empty text gives
    // no number, which is not the same as 0. A "-3" or "abc" throws with the name of the field and
    // the text as it was typed.
    const QString cislo = QString(text).remove(u' ').replace(u',', u'.');
    if (cislo.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double hodnota = cislo.toDouble(&ok);
    if (!ok || hodnota < 0)
        throw ExceptLumravia(QStringLiteral("%1 \"%2\" není nezáporné číslo.")
                                 .arg(QString::fromUtf8(PopisyCiselSkladu[i].Nazev), text));
    return hodnota;
}

// A null stays an empty text. A number is written the Czech way with at most 12 significant
// digits, so 2.5 shows as "2,5".
QString TextCisla(const TParam* pole)
{
    return pole->IsNull() ? QString() : QLocale(QLocale::Czech).toString(pole->AsFloat(), 'g', 12);
}

TKEdit* EditSkladu(QWidget* box, const QString& jmeno)
{
    auto* edit = new TKEdit(box);
    edit->setObjectName(jmeno);
    return edit;
}

} // namespace

// The stock box: the minimum, optimum and maximum stock in the product's
// unit, the card kind, the further calculation costs per unit, the
// location, the unit's weight and the stock price.
void TFmViewProdukt::VytvorSkladBox()
{
    auto* f = new QFormLayout(FGrBoxSkladProd);
    // The edits are made in the order of the columns, and that order is the index used by the
    // captions, the stored texts and the save. They get their places on the form only below.
    for (std::size_t i = 0; i < FCislaSkladu.size(); ++i)
        FCislaSkladu[i] = EditSkladu(FGrBoxSkladProd, QStringLiteral("EdSklad") + QLatin1String(KUlozeniProduktu::CislaSkladProduktu[i]));
    // The weight, at index 0, has a name of its own; the others are named after their columns.
    FCislaSkladu[0]->setObjectName(QStringLiteral("EdHmotnost"));
    for (std::size_t i = 0; i < FJednotkySkladu.size(); ++i) {
        auto* radek = new QHBoxLayout;
        // The shift by one skips the weight, so the first unit label goes beside "Minimum", which
        // has index 1.
        radek->addWidget(FCislaSkladu[i + 1], 1);
        FJednotkySkladu[i] = new QLabel(FGrBoxSkladProd);
        radek->addWidget(FJednotkySkladu[i]);
        f->addRow(QString::fromUtf8(PopisyCiselSkladu[i + 1].Popisek), radek);
    }
    FDruhSkladu = new TKComboCiselnik(FGrBoxSkladProd);
    FDruhSkladu->setObjectName(QStringLiteral("KCoCisDruhSkladu"));
    FDruhSkladu->SetJmenoCiselniku(QStringLiteral("DRUH_SKL_PRO"));
    f->addRow(QStringLiteral("Druh"), FDruhSkladu);
    auto* naklady = new QHBoxLayout;
    // From index 4 come the costs of purchase and of dispatch, side by side in one row.
    for (std::size_t i = 4; i < FCislaSkladu.size(); ++i) {
        naklady->addWidget(new QLabel(QString::fromUtf8(PopisyCiselSkladu[i].Popisek), FGrBoxSkladProd));
        naklady->addWidget(FCislaSkladu[i], 1);
    }
    f->addRow(QStringLiteral("Další kalk.nákl. na m.j."), naklady);
    FUmisteni = EditSkladu(FGrBoxSkladProd, QStringLiteral("EdUmisteni"));
    FUmisteni->setMaxLength(40);
    f->addRow(QStringLiteral("Umístění"), FUmisteni);
    FLblHmotnost = new QLabel(FGrBoxSkladProd);
    // The weight's caption carries the unit, so its text is set when the product is loaded.
    f->addRow(FLblHmotnost, FCislaSkladu[0]);
    FSklCena = new QLabel(FGrBoxSkladProd);
    FSklCena->setObjectName(QStringLiteral("LblSklCenaHodnota"));
    FLblSklCena = new QLabel(QStringLiteral("Skl.cena"), FGrBoxSkladProd);
    FLblSklCena->setToolTip(QStringLiteral("Skladová cena"));
    f->addRow(FLblSklCena, FSklCena);
}

// The order is fixed: 0 the card kind, 1 the location, from 2 the numbers in the columns' order.
// ZobrazSkladBox, NactiSkladBox and UlozSkladBox use the same positions, and a change has to be
// made in all of them.
QStringList TFmViewProdukt::TextySkladBoxu() const
{
    QStringList texty{FDruhSkladu->Hodnota().trimmed(), FUmisteni->text().trimmed()};
    for (const TKEdit* cislo : FCislaSkladu)
        texty << cislo->text().trimmed();
    return texty;
}

void TFmViewProdukt::ZobrazSkladBox(const QStringList& texty)
{
    // value() answers an empty text for a position that is not there, so the empty list from
    // before the first load simply clears the box.
    FDruhSkladu->SetHodnota(texty.value(0));
    FUmisteni->setText(texty.value(1));
    for (std::size_t i = 0; i < FCislaSkladu.size(); ++i)
        FCislaSkladu[i]->setText(texty.value(int(i) + 2));
}

// The stock box as stored (the product's reading, null for a product not
// yet saved), the unit beside the weight and the stock levels, and the
// stock price where the firm keeps one price and the user may see profits.
void TFmViewProdukt::NactiSkladBox(const TParams* udaje)
{
    const QString id = IdProduktu();
    TField* jednotka = FQue->Active() ? FQue->FindField(QStringLiteral("MER_JED_PRODU")) : nullptr;
    const QString mj = jednotka ? jednotka->AsString().trimmed() : QString();
    // With the unit "ks" the caption reads "Hmotnost [kg/ks]"; without a unit it says "m.j." in
    // its place.
    FLblHmotnost->setText(QStringLiteral("Hmotnost [kg/%1]").arg(mj.isEmpty() ? QStringLiteral("m.j.") : mj));
    for (QLabel* popis : FJednotkySkladu)
        popis->setText(mj);
    // The list gets its full length with empty texts: six numbers make eight positions. A new
    // product whose box was not touched then equals it, and UlozSkladBox writes nothing.
    FPuvodniSklad = QStringList(int(FCislaSkladu.size()) + 2);
    // A non-stock product keeps the empty texts even when the call brought values, as its box is
    // hidden.
    if (udaje && FQue->GetKodTridy() != Neskladovatelny) {
        const auto hodnota = [udaje](const char* jmeno) { return udaje->ParamByName(QLatin1String(jmeno)); };
        FPuvodniSklad[0] = hodnota(KUlozeniProduktu::UdajeProhlizece::DruhSkladu)->AsString().trimmed();
        FPuvodniSklad[1] = hodnota(KUlozeniProduktu::UdajeProhlizece::UmisteniSkladu)->AsString().trimmed();
        for (std::size_t i = 0; i < FCislaSkladu.size(); ++i)
            FPuvodniSklad[int(i) + 2] = TextCisla(hodnota(KUlozeniProduktu::CislaSkladProduktu[i]));
    }
    ZobrazSkladBox(FPuvodniSklad);
    TKGlobInfo* glob = GlobInfoProduktu();
    // The stock price takes a query of its own, which is sent only when the price is going to be
    // shown.
    const bool cena = glob && glob->SklCenaGlobal && !id.isEmpty() && FQue->UkazInfoZisky();
    FLblSklCena->setVisible(cena);
    FSklCena->setVisible(cena);
    if (cena) {
        const TKDotaz dotaz = KUlozeniProduktu::DotazSkladovaCena(id);
        FSklCena->setText(QLocale(QLocale::Czech).toString(Spojeni().DejSQLFloat(dotaz.Sql, 0, dotaz.Args), 'f', 2));
    }
}

// Written in the product's own post: a changed box updates the row, or
// makes it for a product that has none. A number that is no number fails
// the save and keeps the edit.
void TFmViewProdukt::UlozSkladBox()
{
    const QString id = IdProduktu();
    const QStringList texty = TextySkladBoxu();
    // An untouched box is not written, so a product without a stock row does not get an empty one
    // by being saved.
    if (id.isEmpty() || FQue->GetKodTridy() == Neskladovatelny || texty == FPuvodniSklad)
        return;
    KUlozeniProduktu::TSkladProdukt sklad{texty[0], texty[1], {}};
    // All the numbers are converted before the first statement, so a wrong one stops the save with
    // nothing of the box written.
    for (std::size_t i = 0; i < sklad.Cisla.size(); ++i)
        sklad.Cisla[i] = CisloSkladu(texty[int(i) + 2], i);
    const TKDotaz zmen = KUlozeniProduktu::PrikazZmenSkladProdukt(id, sklad);
    // The update says how many rows it met. With 0 the product has no stock row yet, and the same
    // values are inserted.
    if (Spojeni().ProvedSQL(zmen.Sql, zmen.Args) == 0) {
        const TKDotaz vloz = KUlozeniProduktu::PrikazVlozSkladProdukt(id, sklad);
        Spojeni().ProvedSQL(vloz.Sql, vloz.Args);
    }
    // What was saved becomes the stored state. Without this, the end of the edit would bring the
    // old values back through RefrEnabEdit.
    FPuvodniSklad = texty;
}

void TFmViewProdukt::QueObjektAfterPost(TDataSet* dataSet)
{
    {
        // The flag holds just for the base's part of the save and goes back by itself, also when
        // an exception leaves the block.
        const QScopedValueRollback<bool> poUlozeni(FPoUlozeniRadku, true);
        TFmView::QueObjektAfterPost(dataSet);
    }
    const QString id = IdProduktu();
    // The texts are written before ZapomenPosledniObjekt clears the ids by which they are known to
    // belong to this product.
    UlozExterniTexty();
    TField* sablona = FQue->FindField(QStringLiteral("ID_SABLO_OBJCT"));
    // A product that is its own template is a pattern for others and is not offered to any price
    // list.
    const bool jeSablona = sablona && sablona->AsString() == id;
    if (!id.isEmpty() && !jeSablona) {
        try {
            // The values taken from the supplier's list are written before the offers, and for a
            // new product only.
            if (FUkladaNovy && FPrevzate) {
                const TKDotaz udaje = KUlozeniProduktu::PrikazPrevzateCiziUdaje(id, *FPrevzate);
                Spojeni().ProvedSQL(udaje.Sql, udaje.Args);
            }
            NabidniNakupniCeniky(id);
            NabidniProdejniCeniky(id);
        } catch (std::exception& e) {
            // The product is saved; a list that failed leaves it out of that list.
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterPost"));
        }
    }
    // They are dropped only now, because the purchase offer above still reads the recommended
    // price from them.
    FPrevzate.reset();
    RefrProdejnost(false);
    // The save may have changed what the tabs show, so each one loads the product again when it
    // next comes to the front.
    ZapomenPosledniObjekt();
}

// The tabs compare these ids with the product's. An empty one differs from the id of a saved
// product, so the next showing hands the product over anew and does not just refresh. Nothing is
// read here. A tab that gets such an id has to be added to this list.
void TFmViewProdukt::ZapomenPosledniObjekt()
{
    FIdCenikyNakup.clear();
    FIdCenikyProdej.clear();
    FIdSkladKarty.clear();
    FIdVyroba.clear();
    FIdPredmety.clear();
    FIdVyskyt.clear();
    FIdAlterJednotky.clear();
    FIdUdoUcet.clear();
    FIdTextExtRtf.clear();
    FIdTextExtHtm.clear();
}

// A new primary supplier, or a new product's, is offered a price list of
// his own when he has none, and the product goes into each list of his that
// lacks it through the insert dialog.
void TFmViewProdukt::NabidniNakupniCeniky(const QString& idProduktu)
{
    TField* pole = FQue->FieldByName(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"));
    const QString dodavatel = pole->IsNull() ? QString() : pole->AsString();
    // Nothing is offered without a supplier, for a supplier who has not changed on an existing
    // product, or when the supplier is the firm itself.
    if (dodavatel.isEmpty() || (!FUkladaNovy && dodavatel == FPuvodniDodavatel) ||
        KUlozeniProduktu::JeVlastniKontakt(dodavatel))
        return;
    TKSQLConnection& session = Spojeni();
    const TKDotaz pocet = KUlozeniProduktu::DotazPocetNakupnichCeniku(dodavatel);
    // With no list of his the user may found one, and the method ends either way: the new list
    // opens in its own viewer and the product is not put into it here.
    if (session.DejSQLInt(pocet.Sql, 0, pocet.Args) == 0) {
        TKDatObjekt dodavatelObj;
        dodavatelObj.Stabilizuj(dodavatel);
        if (TDbZakl::Current().DotazAnoNe(
                QStringLiteral("U primárního dodavatele \"%1\" neexistuje nákupní ceník.\r\nPřejete si jej založit?")
                    .arg(dodavatelObj.Nazev())) == 6) {
            TKDatObjekt novy;
            novy.SetKodTridy(KCenikNak::KodTridy);
            TKZadostOprohlizec zadost;
            zadost.SetObjekt(&novy);
            zadost.SetRezim(kzp_Novy);
            // The supplier goes as the master object, so the new list is made for him.
            zadost.SetMasterObjekt(&dodavatelObj);
            TGlobAkce::Current().OtevriProhlizec(zadost, nullptr);
        }
        return;
    }
    TKDatObjekt produkt;
    produkt.Stabilizuj(idProduktu);
    // Handed over by the save: the dialog proposes its prices at now.
    produkt.SetCele2(1);
    const std::optional<double> doporucena = FPrevzate ? FPrevzate->CenaDoporuc : std::nullopt;
    // The lists are taken one by one, each with its own dialog. A dialog that is left ends only
    // its own list, and the next one follows.
    for (const QString& idCeniku : KUlozeniProduktu::NakupniCeniky(session, dodavatel)) {
        const TKDotaz je = KCenikNak::DotazJeVCeniku(idCeniku, idProduktu);
        // A product just created cannot stand in a list yet, so the query is spared and it is
        // offered everywhere.
        if (!FUkladaNovy && session.DejSQLBool(je.Sql, false, je.Args))
            continue;
        TKDatObjekt cenik;
        if (!cenik.Stabilizuj(idCeniku))
            continue;
        TFormVlozProduktDoCenNakup dialog(this);
        dialog.SetCenik(&cenik);
        dialog.SetProdukt(&produkt);
        // A recommended price of zero is treated as none and is not proposed.
        if (doporucena && *doporucena != 0)
            dialog.SetCenaDoporucDomaci(Currency::FromDouble(*doporucena));
        dialog.Execute();
    }
}

// A product that became for sale to everybody goes into each sale price
// list for all products that lacks it. The lists are read before the first
// dialog; a dialog left (also after a failure) leaves the product out of
// that list only.
void TFmViewProdukt::NabidniProdejniCeniky(const QString& idProduktu)
{
    // Both have to hold: this save changed whom the product is sold to, and it is now sold to
    // everybody, kind 'B'. Saving an unchanged product therefore does not repeat the offer.
    if (!FZmenaProdejnosti || FQue->DejProdejnost() != u'B')
        return;
    TKDatObjekt produkt;
    produkt.Stabilizuj(idProduktu);
    for (const QString& idCeniku : KUlozeniProduktu::CenikyProVsechny(Spojeni(), idProduktu)) {
        TKDatObjekt cenik;
        if (!cenik.Stabilizuj(idCeniku))
            continue;
        TFormVlozProduktDoCenProdej dialog(this);
        dialog.SetCenik(&cenik);
        dialog.SetProdukt(&produkt);
        // The start of validity chosen last is proposed for the next list. It stays for as long as
        // the viewer is open, so it is ready for the next product too; a dialog that was left does
        // not change it.
        if (FPosledniOdProdej.isValid())
            dialog.SetPlatnostOd(FPosledniOdProdej);
        if (dialog.Execute())
            FPosledniOdProdej = dialog.GetPlatnostOd();
    }
}

void TFmViewProdukt::ActNovyCenikExecute()
{
    const TKDatObjekt* produkt = GetAktObj();
    // Only a product with an id can go into a list; a new one has to be saved first.
    if (!produkt || IdProduktu().isEmpty())
        return;
    // The product is loaded again only after it was put into a list, so that its basic price is up
    // to date.
    if (ZaradDoProdejnihoCeniku(this, *produkt, FPosledniOdProdej))
        NactiDataPoZmeneObjektu();
}

// Loads the tab in front and nothing else, which is why a slow list costs nothing until it is
// looked at. Under "Další..." the inner widget's page decides. The last branch takes the sheets
// not named before it, the two external texts, so a new further sheet needs its own branch above
// it.
void TFmViewProdukt::ObnovZalozky()
{
    QWidget* zalozka = PgCtrViewObjct()->currentWidget();
    if (zalozka == FTabShDodavatele)
        ObnovCenikyNakup();
    else if (zalozka == FTabShCenikyProdej)
        ObnovCenikyProdej();
    else if (zalozka == FTabShVyroba)
        ObnovVyrobu();
    else if (zalozka == FTabShSkladKarty)
        ObnovSkladKarty();
    else if (zalozka == FTabShDodavky)
        ObnovDodavky();
    else if (zalozka == FTabShPredmety)
        ObnovPredmety();
    else if (zalozka == FTabShVyskyt)
        ObnovVyskyt();
    else if (zalozka == FTabShDalsi && FPageControlDalsi->currentWidget() == FTabShDalsiAltMJ)
        ObnovAlterJednotky();
    else if (zalozka == FTabShDalsi && FPageControlDalsi->currentWidget() == FTabShUdoUcet)
        ObnovUdoUcet();
    else if (zalozka == FTabShDalsi && FPageControlDalsi->currentWidget() == FTabShCiziUdaje)
        ObnovCiziUdaje();
    else if (zalozka == FTabShDalsi && FPageControlDalsi->currentWidget() == FTabShNadrazene)
        ObnovNadrazene();
    else if (zalozka == FTabShDalsi && FPageControlDalsi->currentWidget() == FTabShObrazek)
        ObnovObrazek();
    else if (zalozka == FTabShDalsi)
        ObnovExterniText(FPageControlDalsi->currentWidget());
}

// The product's picture, read on each showing of its sheet (the picture
// activities write it apart from the product's row).
void TFmViewProdukt::VytvorObrazek()
{
    FObrazek = new TKDBImage(FTabShObrazek);
    FObrazek->setObjectName(QStringLiteral("DBImageProdu"));
    FObrazek->SetDataField(QStringLiteral("IMAGE_PRODU"));
    FObrazek->SetClearOnDisconnect(true);
    FObrazek->setAlignment(Qt::AlignCenter);
    FTabShObrazek->layout()->addWidget(FObrazek);
    // The picture has a query of its own, apart from the product's row, and the viewer holds both
    // the query and its source.
    FQueObrazek = std::make_unique<TKWQuery>();
    FQueObrazek->SetConnection(&Spojeni());
    FQueObrazek->SetCommandText(KUlozeniProduktu::SqlObrazku);
    FDsObrazek = std::make_unique<TDataSource>();
    FDsObrazek->SetDataSet(FQueObrazek.get());
}

void TFmViewProdukt::ObnovObrazek()
{
    try {
        if (!FObrazek)
            VytvorObrazek();
        // The control is cut off before the query closes and clears itself. For a product without
        // an id the method ends with the picture empty, and so the previous one does not stay.
        FObrazek->SetDataSource(nullptr);
        FQueObrazek->Close();
        const QString id = IdProduktu();
        if (id.isEmpty())
            return;
        FQueObrazek->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(id.toLongLong());
        FQueObrazek->Open();
        // The source is given back only with the query open, and then the picture is read from it.
        FObrazek->SetDataSource(FDsObrazek.get());
        FObrazek->NactiObrazek();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShDalsiObrazekShow"));
    }
}

// The two external texts' sheets beside the notice that a new product must
// be saved first; each sheet's edit is made when it first shows.
void TFmViewProdukt::VytvorExterniTexty()
{
    FTabShTextExtRtf = ZalozkaProduktu(FPageControlDalsi, "TabShDalsiTextExtRtf", QStringLiteral("Text ext. rtf"));
    FTabShTextExtHtm = ZalozkaProduktu(FPageControlDalsi, "TabShDalsiTextExtHtm", QStringLiteral("Text ext. htm"));
    FLblTextExtPoznamka = new QLabel(QStringLiteral("Pro editaci externího textu je nutné nejprve produkt uložit."),
                                     FPageControlDalsi);
    FLblTextExtPoznamka->setObjectName(QStringLiteral("LblTextExtPoznamka"));
    FLblTextExtPoznamka->setStyleSheet(QStringLiteral("color: red;"));
    FLblTextExtPoznamka->hide();
    // The notice goes into the layout of the outer page, under the inner tabs, so one label serves
    // both text sheets.
    FTabShDalsi->layout()->addWidget(FLblTextExtPoznamka);
}

// A sheet reads its text when it shows another product than it holds, or
// again after a save.
void TFmViewProdukt::ObnovExterniText(QWidget* zalozka)
{
    const QString id = IdProduktu();
    if (zalozka == FTabShTextExtRtf && !FTextExtRtf) {
        FTextExtRtf = new TKRichEdit(FTabShTextExtRtf);
        FTextExtRtf->setObjectName(QStringLiteral("RichEdTextExt"));
        FTextExtRtf->setToolTip(QStringLiteral("určen pro tisk externího ceníku"));
        FTabShTextExtRtf->layout()->addWidget(FTextExtRtf);
    } else if (zalozka == FTabShTextExtHtm && !FTextExtHtm) {
        FTextExtHtm = new TKMemo(FTabShTextExtHtm);
        FTextExtHtm->setObjectName(QStringLiteral("MemoTextExtHtm"));
        FTextExtHtm->setToolTip(QStringLiteral("určen pro prezentaci produktu v eShopu"));
        FTabShTextExtHtm->layout()->addWidget(FTextExtHtm);
    }
    // The text is read once for a product. Coming back to the sheet during an edit finds the same
    // id and keeps what was typed; reading it again would throw that away.
    if (zalozka == FTabShTextExtRtf && FIdTextExtRtf != id) {
        FIdTextExtRtf = id;
        // The key "EXTD" here and "EXTH" below are the ones UlozExterniTexty saves under; they
        // have to be changed in both places.
        FTextExtRtf->LoadAsObjClob(id, QStringLiteral("EXTD"));
    } else if (zalozka == FTabShTextExtHtm && FIdTextExtHtm != id) {
        FIdTextExtHtm = id;
        FTextExtHtm->LoadAsObjClob(id, QStringLiteral("EXTH"));
    }
    RefrExterniTexty();
}

void TFmViewProdukt::RefrExterniTexty()
{
    // The notice is missing while the form is still being built, and then there are no sheets to
    // switch either.
    if (!FLblTextExtPoznamka)
        return;
    // Insert and edit are kept apart on purpose: the texts are stored under the product's id, so
    // they open for an existing product only, and an insert shows the notice.
    const bool vklada = FQue->State() == TDataSetState::dsInsert;
    const bool edituje = FQue->State() == TDataSetState::dsEdit;
    QWidget* list = FPageControlDalsi->currentWidget();
    FLblTextExtPoznamka->setVisible(vklada && (list == FTabShTextExtRtf || list == FTabShTextExtHtm));
    if (FTextExtRtf)
        FTextExtRtf->setReadOnly(!edituje);
    if (FTextExtHtm)
        FTextExtHtm->setReadOnly(!edituje);
}

// Only the texts the sheets read for this product are written: a new
// product's are not (its sheets hold no product yet).
void TFmViewProdukt::UlozExterniTexty()
{
    const QString id = IdProduktu();
    if (id.isEmpty())
        return;
    // A matching id also says that the edit exists, because ObnovExterniText makes the edit before
    // it stores the id.
    if (FIdTextExtRtf == id)
        FTextExtRtf->SaveAsObjClob(id, QStringLiteral("EXTD"));
    if (FIdTextExtHtm == id)
        FTextExtHtm->SaveAsObjClob(id, QStringLiteral("EXTH"));
    // The sheets are switched once more to fit the state after the save.
    RefrExterniTexty();
}

void TFmViewProdukt::VytvorNadrazene()
{
    auto* komentar = new QLabel(QStringLiteral("Zde je seznam výrobků, v jejichž kusovnících tento produkt figuruje."),
                                FTabShNadrazene);
    FTabShNadrazene->layout()->addWidget(komentar);
    FQueNadrazene = std::make_unique<TKWQuerySezDO>();
    FQueNadrazene->SetName(QStringLiteral("QueNadrazeneVyrobky"));
    FQueNadrazene->SetConnection(&Spojeni());
    FQueNadrazene->SetKodTridy(QStringLiteral("OBPD"));
    // The subquery brings the parameter IdPol, which ObnovNadrazene sets before each opening.
    FQueNadrazene->NastavPrvniPoddotaz(KUlozeniProduktu::SqlNadrazeneVyrobky);
    FDsNadrazene = std::make_unique<TDataSource>();
    FDsNadrazene->SetDataSet(FQueNadrazene.get());
    auto* mrizka = new TKDBGrid(FTabShNadrazene);
    mrizka->setObjectName(QStringLiteral("DbGrNadrazeneVyrobky"));
    mrizka->SetDataSource(FDsNadrazene.get());
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabShNadrazene->layout()->addWidget(mrizka);
}

void TFmViewProdukt::ObnovNadrazene()
{
    try {
        if (!FQueNadrazene)
            VytvorNadrazene();
        // The list is read at each showing, with no memory of the last product. A product without
        // an id gives 0 as the parameter.
        FQueNadrazene->Close();
        FQueNadrazene->ParamByName(QStringLiteral("IdPol"))->SetAsLargeInt(IdProduktu().toLongLong());
        FQueNadrazene->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNadrazeneVyrobkyRefreshObsahu"));
    }
}

// The contacts' own data: their list beside the frame of the current one.
void TFmViewProdukt::VytvorCiziUdaje()
{
    FQueCiziUdaje = std::make_unique<TKWQuery>();
    FQueCiziUdaje->SetName(QStringLiteral("QueCiziUdaje"));
    FQueCiziUdaje->SetConnection(&Spojeni());
    FQueCiziUdaje->SetCommandText(KUlozeniProduktu::SqlCiziUdaje);
    // The captions are set after each opening, on whatever columns the query then has; one that is
    // missing is passed over. The contact's id stays in the data for searching but is not shown.
    FQueCiziUdaje->AfterOpen = [this](TDataSet*) {
        const std::pair<const char*, const char*> popisy[] = {{"NAZEV_OBJCT", "Kontakt"},
                                                              {"IDENT_PROCI", "Kód"},
                                                              {"MER_JED_PROCI", "M.j."},
                                                              {"MIN_ODBER_PROCI", "Min.odběr"}};
        for (const auto& [pole, popis] : popisy)
            if (TField* f = FQueCiziUdaje->FindField(QLatin1String(pole)))
                f->SetDisplayLabel(QString::fromUtf8(popis));
        if (TField* f = FQueCiziUdaje->FindField(QStringLiteral("ID_SUBJC_PROCI")))
            f->SetVisible(false);
    };
    // Moving in the list turns the frame beside it to the current contact. The first test is
    // needed because the frame is made only further down, after this handler.
    FQueCiziUdaje->AfterScroll = [this](TDataSet*) {
        if (!FCiziUdaje || FQueCiziUdaje->ControlsDisabled())
            return;
        // An empty list gives the frame an empty contact, so the data of the last one do not stay
        // there.
        TField* kontakt = FQueCiziUdaje->IsEmpty() ? nullptr : FQueCiziUdaje->FindField(QStringLiteral("ID_SUBJC_PROCI"));
        FCiziUdaje->SetIdSubjektu(kontakt ? kontakt->AsString() : QString());
        FCiziUdaje->Obnov();
    };
    FDsCiziUdaje = std::make_unique<TDataSource>();
    FDsCiziUdaje->SetDataSet(FQueCiziUdaje.get());
    auto* rozvrh = new QHBoxLayout;
    auto* levy = new QVBoxLayout;
    auto* lista = new QToolBar(FTabShCiziUdaje);
    QAction* novy = lista->addAction(QStringLiteral("Cizí údaje pro nový kontakt"));
    novy->setObjectName(QStringLiteral("KXItemVyberKontakt"));
    novy->setToolTip(QStringLiteral("Výběr kontaktu"));
    connect(novy, &QAction::triggered, this, [this] { VyberKontaktCiziUdaje(); });
    levy->addWidget(lista);
    FMrizkaCiziUdaje = new TKDBGrid(FTabShCiziUdaje);
    FMrizkaCiziUdaje->setObjectName(QStringLiteral("DbGrCiziUdaje"));
    FMrizkaCiziUdaje->SetDataSource(FDsCiziUdaje.get());
    FMrizkaCiziUdaje->setEditTriggers(QAbstractItemView::NoEditTriggers);
    levy->addWidget(FMrizkaCiziUdaje, 1);
    rozvrh->addLayout(levy, 1);
    FCiziUdaje = new TFrameProduktCiziUdaje(FTabShCiziUdaje);
    // After a save the list is read again, and a newly added contact is looked up, so the list
    // stands on the row just made.
    FCiziUdaje->OnPost = [this](QObject*, bool bylInsert, const QString& idSubj, const QString&) {
        FQueCiziUdaje->Refresh();
        if (bylInsert)
            FQueCiziUdaje->Locate(QStringLiteral("ID_SUBJC_PROCI"), idSubj.toLongLong(), {});
    };
    FCiziUdaje->OnDelete = [this](QObject*) { FQueCiziUdaje->Refresh(); };
    rozvrh->addWidget(FCiziUdaje, 1);
    // The cast relies on the page having the vertical layout that ZalozkaProduktu gives it.
    static_cast<QVBoxLayout*>(FTabShCiziUdaje->layout())->addLayout(rozvrh);
}

void TFmViewProdukt::ObnovCiziUdaje()
{
    if (!FCiziUdaje)
        VytvorCiziUdaje();
    const QString id = IdProduktu();
    // The frame gets the product and the right to change before the query opens, so a move to the
    // first row already finds it with the right product.
    FCiziUdaje->SetProdukt(id.isEmpty() ? nullptr : GetAktObj());
    // Changes need a saved product and the user's right to it; for a new one the frame is for
    // reading only.
    FCiziUdaje->SetPravoZmen(!id.isEmpty() && GetAktObj() && GetAktObj()->MaPravo(1));
    FQueCiziUdaje->Close();
    FQueCiziUdaje->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(id.toLongLong());
    FQueCiziUdaje->Open();
}

void TFmViewProdukt::VyberKontaktCiziUdaje()
{
    TKDatObjekt kontakt;
    // Leaving the dialog, or a choice without an id, changes nothing.
    if (TGlobAkce::Current().VyberObjekt(QStringLiteral("OBSUOR"), this, kontakt, QStringLiteral("Výběr kontaktu"), 0,
                                         nullptr) &&
        !kontakt.Id().isEmpty())
        ZalozCiziUdaje(kontakt);
}

void TFmViewProdukt::ZalozCiziUdaje(const TKDatObjekt& kontakt)
{
    try {
        // The frame and its list may not be there yet when this is called; ObnovCiziUdaje makes
        // them and loads the product.
        if (!FCiziUdaje)
            ObnovCiziUdaje();
        const TKDotaz ma = KUlozeniProduktu::DotazMaCiziUdaje(IdProduktu(), kontakt.Id());
        // A contact has its data for a product once. If they are there, the user is told and the
        // list moves to them, and no second record is begun.
        if (Spojeni().DejSQLBool(ma.Sql, false, ma.Args)) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Pro kontakt ") + kontakt.Nazev() +
                                          QStringLiteral(" již údaje existují"));
            FQueCiziUdaje->Locate(QStringLiteral("ID_SUBJC_PROCI"), kontakt.Id().toLongLong(), {});
            return;
        }
        // The contact is set and the frame refreshed before the edit starts, so what is typed
        // belongs to him.
        FCiziUdaje->SetIdSubjektu(kontakt.Id());
        FCiziUdaje->Obnov();
        FCiziUdaje->Edituj();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZalozCiziUdaje"));
    }
}

void TFmViewProdukt::ObnovUdoUcet()
{
    if (!FUdoUcet) {
        FUdoUcet = new TFrameUdoUcet(FTabShUdoUcet);
        FTabShUdoUcet->layout()->addWidget(FUdoUcet);
        // RefrEnabEdit has already run for an edit in progress, when the frame did not exist yet,
        // so the frame is unlocked here.
        if (VeEditaci(FQue))
            FUdoUcet->Odemkni();
    }
    const QString id = IdProduktu();
    // For the same product nothing is read, which keeps changes not yet saved. The end of an edit
    // refreshes the frame through RefrEnabEdit.
    if (id != FIdUdoUcet) {
        FIdUdoUcet = id;
        FUdoUcet->SetProdukt(id.isEmpty() ? nullptr : GetAktObj());
    }
}

void TFmViewProdukt::ObnovAlterJednotky()
{
    if (!FAlterJednotky) {
        FAlterJednotky = new TFrameAlterJednotky(FTabShDalsiAltMJ);
        FTabShDalsiAltMJ->layout()->addWidget(FAlterJednotky);
        // The opening has its counterpart in DoClose, which calls Zavri().
        FAlterJednotky->Otevri();
    }
    const QString id = IdProduktu();
    // Coming back to the sheet with the same product leaves the frame as it is, with the changes
    // that ZkontrolujUlozeni saves later.
    if (id != FIdAlterJednotky) {
        FIdAlterJednotky = id;
        FAlterJednotky->SetProdukt(id.isEmpty() ? nullptr : GetAktObj());
    }
}

void TFmViewProdukt::ObnovCenikyNakup()
{
    if (!FCenikyNakup) {
        FCenikyNakup = new TFrameProduktCenikyNakup(FTabShDodavatele);
        FTabShDodavatele->layout()->addWidget(FCenikyNakup);
        // The settings are read once, when the frame is made; DoClose stores them.
        FCenikyNakup->NactiIni(GetFormProperty());
    }
    TKDatObjekt* produkt = GetAktObj();
    const QString id = IdProduktu();
    if (id != FIdCenikyNakup) {
        FIdCenikyNakup = id;
        // Whether the purchase information may show is set before the product is, so the frame
        // knows it when it loads. Without a product it is off.
        FCenikyNakup->SetUkazInfo(!id.isEmpty() && produkt && produkt->GetInfoNakup());
        FCenikyNakup->SetProdukt(id.isEmpty() ? nullptr : produkt);
    } else {
        FCenikyNakup->Obnov();
    }
}

void TFmViewProdukt::ObnovCenikyProdej()
{
    if (!FCenikyProdej) {
        FCenikyProdej = new TFrameProduktCenikyProdej(FTabShCenikyProdej);
        FTabShCenikyProdej->layout()->addWidget(FCenikyProdej);
        FCenikyProdej->NactiIni(GetFormProperty());
    }
    TKDatObjekt* produkt = GetAktObj();
    const QString id = IdProduktu();
    // Works like the purchase lists, but with the right to the sales information: another product
    // is handed over, the same one only read again.
    if (id != FIdCenikyProdej) {
        FIdCenikyProdej = id;
        FCenikyProdej->SetUkazInfo(!id.isEmpty() && produkt && produkt->GetInfoProdej());
        FCenikyProdej->SetProdukt(id.isEmpty() ? nullptr : produkt);
    } else {
        FCenikyProdej->Obnov();
    }
}

void TFmViewProdukt::ObnovVyrobu()
{
    if (!FVyroba) {
        FVyroba = new TFrameProduktVyroba(FTabShVyroba);
        FTabShVyroba->layout()->addWidget(FVyroba);
        FVyroba->NactiFormProperty(GetFormProperty());
        // The production tab shows the product's text from the viewer's own record; RefrEnabEdit
        // sets the source again when the state changes.
        FVyroba->NastavZdrojTextu(DsObjekt());
    }
    const QString id = IdProduktu();
    if (id != FIdVyroba) {
        FIdVyroba = id;
        // An edit open in the frame belongs to the previous product and is ended before the next
        // one is set.
        FVyroba->ZrusEditaci();
        FVyroba->NastavObjekt(id.isEmpty() ? nullptr : GetAktObj());
    } else {
        FVyroba->ObnovObsah();
    }
}

void TFmViewProdukt::ObnovDodavky()
{
    if (!FRekapitulace) {
        FRekapitulace = new TFrameProduktRekapitulace(FTabShDodavky);
        FTabShDodavky->layout()->addWidget(FRekapitulace);
        FRekapitulace->NactiNastaveni(GetFormProperty());
    }
    const QString id = IdProduktu();
    // No id is remembered here: the product is set and the summary computed at each showing.
    FRekapitulace->SetProdukt(id.isEmpty() ? nullptr : GetAktObj());
    FRekapitulace->Obnov();
}

void TFmViewProdukt::ObnovSkladKarty()
{
    if (!FSkladKarty) {
        FSkladKarty = new TFmManyViewZasobObr(FTabShSkladKarty);
        FTabShSkladKarty->layout()->addWidget(FSkladKarty);
        // The kind of relation and the class are given before PoInicializaci(), and the stored
        // settings are read after it.
        FSkladKarty->SetTypVazby(178);
        FSkladKarty->SetKodTridyAktual(QStringLiteral("OBSLDKSK"));
        FSkladKarty->PoInicializaci();
        FSkladKarty->NactiIni(GetFormProperty());
    }
    const QString id = IdProduktu();
    if (id != FIdSkladKarty) {
        FIdSkladKarty = id;
        // Another product becomes the list's master object; for the same one the list is just read
        // again.
        FSkladKarty->SetMasterObjekt(id.isEmpty() ? nullptr : GetAktObj());
    } else {
        FSkladKarty->RefreshSeznam();
    }
}

void TFmViewProdukt::ObnovPredmety()
{
    if (!FPredmety) {
        FPredmety = new TFmManyViewPredmet(FTabShPredmety);
        FPredmety->setObjectName(QStringLiteral("FrameManyViewPredmet"));
        FTabShPredmety->layout()->addWidget(FPredmety);
        FPredmety->NactiIni(GetFormProperty());
    }
    const QString id = IdProduktu();
    if (id != FIdPredmety) {
        FIdPredmety = id;
        // A new product has no items, so the list gets no master object until the product is
        // saved.
        FPredmety->SetMasterObjekt(id.isEmpty() ? nullptr : GetAktObj());
    } else {
        FPredmety->RefreshSeznam();
    }
}

void TFmViewProdukt::ObnovVyskyt()
{
    if (!FVyskyt) {
        // No column is named here, unlike in the item's viewer, which passes its own; the frame
        // then looks for the product.
        FVyskyt = new TFrameProduktVyskyt(FTabShVyskyt);
        FTabShVyskyt->layout()->addWidget(FVyskyt);
        FVyskyt->NactiNastaveni(GetFormProperty());
    }
    const QString id = IdProduktu();
    if (id != FIdVyskyt) {
        FIdVyskyt = id;
        FVyskyt->SetProdukt(id.isEmpty() ? nullptr : GetAktObj());
    } else {
        FVyskyt->Obnov();
    }
}

void TFmViewProdukt::DoClose(TCloseAction& action)
{
    // Each frame exists only if its tab was shown, so the settings of the others stay as they were
    // stored.
    if (FVyskyt)
        FVyskyt->UlozNastaveni(GetFormProperty());
    if (FCenikyNakup) {
        FCenikyNakup->UlozIni(GetFormProperty());
        // The frame was given the viewer's own object by pointer. It is taken away after the
        // settings are stored and before the base closes the viewer.
        FCenikyNakup->SetProdukt(nullptr);
    }
    if (FCenikyProdej) {
        FCenikyProdej->UlozIni(GetFormProperty());
        FCenikyProdej->SetProdukt(nullptr);
    }
    // Closes what ObnovAlterJednotky opened when it made the frame.
    if (FAlterJednotky)
        FAlterJednotky->Zavri();
    if (FVyroba)
        FVyroba->UlozFormProperty(GetFormProperty());
    if (FRekapitulace)
        FRekapitulace->UlozNastaveni(GetFormProperty());
    TFmView::DoClose(action);
}
