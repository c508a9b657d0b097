/*
 * Shows and edits the properties of one object on tabbed pages: summary, general data, rights,
 * template users, logo and index words. NastavObjekt sets the object; FormShow then chooses the
 * visible tabs, reads the general record and refreshes the current page, while the other pages are
 * filled through ObnovStranku when the user turns to them. One helper button serves the pages in
 * turn, as RefrTlacitka ties it to the current page's action. Unsaved work is settled by
 * MuzeZavrit, which guards both closing and paging through a list with Listuj.
 */
#include "app/viewers/properties/FrmObjektDetail.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "app/viewers/properties/FramObjLoga.h"
#include "app/viewers/properties/FramObjPrava.h"
#include "app/viewers/properties/FramPravaObjNastaveni.h"
#include "app/viewers/properties/FramPravaSablony.h"
#include "app/viewers/properties/FrmZobrazPrava.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString NelzeUlozit = QStringLiteral("Nelze změny ve vlastnictví uložit.");

// A label whose double click copies its text (the id and the number).
class TKopirovatelnyLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { QApplication::clipboard()->setText(text()); }
};

TKLabelOdkazNaObjekt* Odkaz(const char* jmeno, QWidget* rodic)
{
    auto* odkaz = new TKLabelOdkazNaObjekt(rodic);
    odkaz->setObjectName(QLatin1String(jmeno));
    odkaz->SetTypOdkazu(tooNazev);
    return odkaz;
}

} // namespace

TFrmObjektDetail::TFrmObjektDetail(QWidget* owner)
    : TKForm(owner), FObjekt(std::make_unique<TKDatObjekt>()), FQueWords(std::make_unique<TKWQuery>()),
      FDsWords(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrmObjektDetail"));
    setWindowTitle(QStringLiteral("Vlastnosti souboru/objektu: "));
    SetPosition(TPosition::poOwnerFormCenter);
    FQueWords->SetName(QStringLiteral("QueWords"));
    FQueWords->SetConnection(&Session());
    // IdObjct has no value yet; ObnovRejstrik sets it before each opening, so the words are not
    // read until the index page is refreshed.
    FQueWords->SetCommandText(QStringLiteral(
        "SELECT ID_WORDS, TEXT_WORDS, TRIDA_WORDS FROM TWORDS WHERE ID_WORDS = :IdObjct ORDER BY TEXT_WORDS"));
    FDsWords->SetDataSet(FQueWords.get());

    FActZmenitVlast = new QAction(QStringLiteral("Změnit &vlastníka"), this);
    FActZmenitVlast->setObjectName(QStringLiteral("ActZmenitVlast"));
    connect(FActZmenitVlast, &QAction::triggered, this, [this] { ActZmenitVlastExecute(); });
    FActUlozitVlastnika = new QAction(QStringLiteral("Uložit vla&stníka"), this);
    FActUlozitVlastnika->setObjectName(QStringLiteral("ActUlozitVlastnika"));
    FActUlozitVlastnika->setToolTip(QStringLiteral("Uložit vlastníka"));
    connect(FActUlozitVlastnika, &QAction::triggered, this, [this] { ActUlozitVlastnikaExecute(); });

    auto* rozvrh = new QVBoxLayout(this);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrl"));
    FStranky->setMinimumSize(350, 320);
    FStrSouhrn = new QWidget(FStranky);
    FStrSouhrn->setObjectName(QStringLiteral("TabShFramRP"));
    new QVBoxLayout(FStrSouhrn);
    FStranky->addTab(FStrSouhrn, QStringLiteral("Název třídy"));
    VytvorObecne();
    // These pages start with a layout only; the matching Obnov method adds the frame on the first
    // visit. Two of them carry the same title, and FormShow shows just one of the pair.
    FStrPravaNastaveni = PridejStranku("TabShPrava", QStringLiteral("Práva"));
    FStrPrava = PridejStranku("TabShPravaAlter", QStringLiteral("Práva"));
    FStrPravaSablona = PridejStranku("TabShPravaSablona", QStringLiteral("Práva uživ. k šabl."));
    FStrLoga = PridejStranku("TabShLoga", QStringLiteral("Logo"));
    VytvorRejstrik();
    rozvrh->addWidget(FStranky, 1);

    auto* tlacitka = new QHBoxLayout;
    FBtnPomocne = new QPushButton(this);
    FBtnPomocne->setObjectName(QStringLiteral("BtnPomocne"));
    FBtnZobrPrava = new QPushButton(QStringLiteral("Přehled p&ráv"), this);
    FBtnZobrPrava->setObjectName(QStringLiteral("BtnZobrPrava"));
    FBtnZobrPrava->setToolTip(QStringLiteral("Zobrazit dialog s přehledem práv"));
    connect(FBtnZobrPrava, &QPushButton::clicked, this, [this] { BtnZobrPravaClick(); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    // Saves nothing itself; unsaved changes are the business of MuzeZavrit.
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    FBtnStorno = new QPushButton(QStringLiteral("Storno"), this);
    FBtnStorno->setObjectName(QStringLiteral("btnStorno"));
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { BtnStornoClick(); });
    SetCancelButton(FBtnStorno);
    tlacitka->addWidget(FBtnPomocne);
    tlacitka->addWidget(FBtnZobrPrava);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(FBtnStorno);
    rozvrh->addLayout(tlacitka);
    FStranky->setCurrentWidget(FStrSouhrn);
    // Connected only after the tabs exist and the first one is selected. Otherwise adding tabs
    // would already call PgCtrlChange, with no object set and the dialog half built.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { PgCtrlChange(); });
    resize(395, 419);
}

TFrmObjektDetail::~TFrmObjektDetail()
{
    // The grid is a child widget and is destroyed after this class's own members, so the query is
    // closed while grid, data source and query all still exist.
    FQueWords->Close();
}

void TFrmObjektDetail::VytvorObecne()
{
    FStrObecne = new QWidget(FStranky);
    FStrObecne->setObjectName(QStringLiteral("TabShObecne"));
    auto* mrizka = new QGridLayout(FStrObecne);
    FIkona = new QLabel(FStrObecne);
    FIkona->setFixedSize(34, 34);
    FNazev = new QLabel(FStrObecne);
    FNazev->setObjectName(QStringLiteral("LbNazev"));
    QFont tucne = FNazev->font();
    tucne.setBold(true);
    FNazev->setFont(tucne);
    FNazev->setWordWrap(true);
    mrizka->addWidget(FIkona, 0, 0);
    mrizka->addWidget(FNazev, 0, 1, 1, 2);
    int radek = 1;
    // Adds one captioned row and moves radek on. A single value spans columns 1 and 2; with a
    // second widget each gets one column, as for the owner, whose link and editor share a row and
    // take turns in NastavRezimVlastnika. Rows placed without this helper must advance radek
    // themselves.
    const auto pridej = [&](const QString& popis, QWidget* hodnota, QWidget* druha = nullptr) {
        auto* label = new QLabel(popis, FStrObecne);
        mrizka->addWidget(label, radek, 0);
        mrizka->addWidget(hodnota, radek, 1, 1, druha ? 1 : 2);
        if (druha)
            mrizka->addWidget(druha, radek, 2);
        ++radek;
        return label;
    };
    FDruh = new QLabel(FStrObecne);
    FDruh->setObjectName(QStringLiteral("LbDruh"));
    pridej(QStringLiteral("Druh:"), FDruh);
    FId = new TKopirovatelnyLabel(FStrObecne);
    FId->setObjectName(QStringLiteral("LbId"));
    FIdPopis = pridej(QStringLiteral("Id:"), FId);
    FCislo = new TKopirovatelnyLabel(FStrObecne);
    FCislo->setObjectName(QStringLiteral("LbCislo"));
    pridej(QStringLiteral("Číslo objektu:"), FCislo);
    FVytvoreno = new TKLabel(FStrObecne);
    FVytvoreno->setObjectName(QStringLiteral("LbVytvoreno"));
    pridej(QStringLiteral("Vytvořeno:"), FVytvoreno);
    FZmeneno = new TKLabel(FStrObecne);
    FZmeneno->setObjectName(QStringLiteral("LbZmeneno"));
    pridej(QStringLiteral("Změněno:"), FZmeneno);
    FAutor = Odkaz("LbAutor", FStrObecne);
    pridej(QStringLiteral("Autor:"), FAutor);
    FPredloha = new QLabel(QStringLiteral("<není>"), FStrObecne);
    FPredloha->setObjectName(QStringLiteral("LblPredloha"));
    // The text may contain angle brackets, as "<není>" does, and automatic detection could take
    // them for markup.
    FPredloha->setTextFormat(Qt::PlainText);
    // A plain QLabel has no click signal, so eventFilter watches its mouse release.
    FPredloha->installEventFilter(this);
    auto* sablona = new TKLabel(QStringLiteral("Šablona:"), FStrObecne);
    sablona->setObjectName(QStringLiteral("LbPredloha"));
    // Two handlers with nearly the same name meet in this row: a click on the caption goes to
    // LbPredlohaClick and changes the template, while a click on the value goes to
    // LblPredlohaClick and opens it. The caption gets its handler only for a top administrator.
    if (Uzivatel().GetTopAdmin()) {
        sablona->setToolTip(QStringLiteral("Jako TopAdmin máte právo změnit šablonu"));
        sablona->SetColorLabelTyp(cltObjectLink);
        sablona->OnClick = [this](QWidget*) { LbPredlohaClick(); };
    }
    mrizka->addWidget(sablona, radek, 0);
    mrizka->addWidget(FPredloha, radek++, 1, 1, 2);
    FVlastnik = Odkaz("LbVlastnik", FStrObecne);
    FEdVlastnik = new TKEditObjekt(FStrObecne);
    FEdVlastnik->setObjectName(QStringLiteral("EdVlastnik"));
    FEdVlastnik->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    // The owner is required in every case; whether the group is required depends on the object and
    // is set in NactiZaznam.
    FEdVlastnik->SetPovinny(true);
    pridej(QStringLiteral("Vlastníkem je uživatel:"), FVlastnik, FEdVlastnik);
    FSkupina = Odkaz("LbSkupina", FStrObecne);
    FEdSkupina = new TKEditObjekt(FStrObecne);
    FEdSkupina->setObjectName(QStringLiteral("EdSkupina"));
    FEdSkupina->SetKodTridy(QStringLiteral("OBSUGR"));
    pridej(QStringLiteral("Vlastníkem je skupina:"), FSkupina, FEdSkupina);
    FDalsiPrava = new TKLabel(QStringLiteral("další v kartě Práva"), FStrObecne);
    FDalsiPrava->setObjectName(QStringLiteral("KLbDalsiPrava"));
    FDalsiPrava->SetColorLabelTyp(cltObjectLink);
    FDalsiPrava->OnClick = [this](QWidget*) { KLbDalsiPravaClick(); };
    mrizka->addWidget(FDalsiPrava, radek++, 1, 1, 2);
    auto* jazyk = new TKLabel(QStringLiteral("Jazyk objektu"), FStrObecne);
    FJazyk = new TKLabel(FStrObecne);
    FJazyk->setObjectName(QStringLiteral("LbJazyk"));
    FJazyk->SetColorLabelTyp(cltObjectLink);
    FJazyk->OnClick = [this](QWidget*) { LbJazykClick(); };
    mrizka->addWidget(jazyk, radek, 0);
    mrizka->addWidget(FJazyk, radek++, 1, 1, 2);
    FVelikost = new TKLabel(FStrObecne);
    FVelikost->setObjectName(QStringLiteral("LbVelikost"));
    pridej(QStringLiteral("Velikost:"), FVelikost);
    // radek is now the first free row, and its stretch keeps the rows above together at the top.
    mrizka->setRowStretch(radek, 1);
    mrizka->setColumnStretch(1, 1);
    FStranky->addTab(FStrObecne, QStringLiteral("Obecné"));
}

QWidget* TFrmObjektDetail::PridejStranku(const char* jmeno, const QString& titulek)
{
    auto* strana = new QWidget(FStranky);
    strana->setObjectName(QLatin1String(jmeno));
    // Constructed with the page as parent, the layout installs itself there, and the Obnov methods
    // later reach it through layout().
    new QVBoxLayout(strana);
    FStranky->addTab(strana, titulek);
    return strana;
}

void TFrmObjektDetail::VytvorRejstrik()
{
    FStrRejstrik = new QWidget(FStranky);
    FStrRejstrik->setObjectName(QStringLiteral("TabShIndexNazvu"));
    auto* rozvrh = new QVBoxLayout(FStrRejstrik);
    auto* poznamka = new QLabel(QStringLiteral("Přehled slov uložených ve fulltextovém rejstříku určeném pro "
                                               "vyhledávání, lze modifikovat nebo i doplnit"),
                                FStrRejstrik);
    poznamka->setWordWrap(true);
    rozvrh->addWidget(poznamka);
    FGridSlova = new TKDBGrid(FStrRejstrik);
    FGridSlova->setObjectName(QStringLiteral("GridSlova"));
    FGridSlova->SetDataSource(FDsWords.get());
    rozvrh->addWidget(FGridSlova, 1);
    FActDelTwords = new QAction(QStringLiteral("Smazat slovo v indexu"), FGridSlova);
    FActDelTwords->setObjectName(QStringLiteral("ActDelTwords"));
    FActDelTwords->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The shortcut works only while the grid or a child of it has the focus, so Ctrl+Delete on the
    // other pages does not touch the index.
    FActDelTwords->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FGridSlova->addAction(FActDelTwords);
    connect(FActDelTwords, &QAction::triggered, this, [this] { ActDelTwordsExecute(); });
    FStranky->addTab(FStrRejstrik, QStringLiteral("Rejstřík"));
}

bool TFrmObjektDetail::MaSouhrn(const QString& kodTridy)
{
    // Both conditions count: "OBSL" plus two more characters has length 6 and gets no summary
    // page, while a longer code with the same beginning does.
    const bool slozka = kodTridy.startsWith(QLatin1String("OBSL")) && kodTridy.size() == 6;
    return !slozka && kodTridy != QLatin1String("OBSUGR");
}

// Changes only the state of the dialog and its title. The pages still show the previous object
// until FormShow runs, as Listuj does right after this call.
void TFrmObjektDetail::NastavObjekt(const TKDatObjekt& objekt)
{
    FObjekt->Assign(&objekt);
    const QString id = FObjekt->GetIdObjektu();
    // An empty id is answered without asking the server.
    FSablona = !id.isEmpty()
               && Session().DejSQLBool(QStringLiteral("SET :Result = (SELECT SABLONA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                                       false, {SQLArgId(QStringLiteral("Id"), id)});
    setWindowTitle(QStringLiteral("Vlastnosti souboru/objektu: ") + FObjekt->Nazev());
    // Makes ObnovPravaSablony read the list again for the new object instead of keeping the
    // previous one's.
    FPravaSablonyNacteny = false;
}

bool TFrmObjektDetail::JeSablona() const
{
    return FSablona;
}

// The mode steers the owner group: 0 hides its editor and skips saving it, 2 makes the group
// mandatory unless the object is a template, and with other values it may stay empty. An unknown
// class counts as 0.
quint8 TFrmObjektDetail::RezimSkupiny() const
{
    const TKDatovaTrida* trida = Trida(FObjekt->KodTridy());
    return trida ? trida->RezimSkupiny() : 0;
}

int TFrmObjektDetail::DejRezimVlastnika() const
{
    // isVisibleTo asks whether an editor would show if its page did, so the answer stays right
    // while another tab is in front; isVisible would then give false.
    return FEdVlastnik->isVisibleTo(FStrObecne) || FEdSkupina->isVisibleTo(FStrObecne) ? 2 : 1;
}

void TFrmObjektDetail::DoShow()
{
    TKForm::DoShow();
    FormShow();
}

// Runs on the first display, after ownership is saved and after paging to another object, so each
// step has to bear repetition.
void TFrmObjektDetail::FormShow()
{
    const QString kod = FObjekt->KodTridy();
    const bool souhrn = MaSouhrn(kod);
    FStranky->setTabVisible(FStranky->indexOf(FStrSouhrn), souhrn);
    if (souhrn) {
        // Created once and then handed each further object.
        if (!FCache) {
            FCache = std::make_unique<TFrameRPcache>(true, 3);
            FCache->SetRodic(FStrSouhrn);
            FCache->SetSmiOtevritProhlizec(false);
        }
        FCache->ZobrazObjekt(FObjekt.get());
        FStranky->setTabText(FStranky->indexOf(FStrSouhrn), Session().DejNazevTridy(kod, 1));
    } else if (FStranky->currentWidget() == FStrSouhrn) {
        // The summary tab has just been hidden and must not remain the current one.
        FStranky->setCurrentWidget(FStrObecne);
    }
    // The two rights tabs exclude each other; StrankaPrav later relies on exactly one being
    // visible.
    const bool naostro = TDbZakl::Current().GlobInfo().PravaNaostro;
    FStranky->setTabVisible(FStranky->indexOf(FStrPravaNastaveni), naostro);
    FStranky->setTabVisible(FStranky->indexOf(FStrPrava), !naostro);
    FStranky->setTabVisible(FStranky->indexOf(FStrPravaSablona), FSablona);
    if (!FStranky->isTabVisible(FStranky->currentIndex()))
        FStranky->setCurrentWidget(FStrObecne);
    const bool vyvojar = Uzivatel().PravaAdmin() & kua_Vyvojar;
    FIdPopis->setVisible(vyvojar);
    FId->setVisible(Uzivatel().PravaAdmin() != 0);
    // A failed read is reported here, and if the handler returns, the mode and the page are still
    // set up below.
    try {
        NactiZaznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjAfterScroll"));
    }
    // This is also how edit mode ends after a successful save: ActUlozitVlastnikaExecute calls
    // FormShow and does not reset the mode itself.
    NastavRezimVlastnika(1);
    // Needed when paging to another object leaves the same tab in front, because currentChanged is
    // then not emitted.
    ObnovStranku(FStranky->currentWidget());
}

// The summary and general pages match no branch here, as FormShow fills them itself.
void TFrmObjektDetail::ObnovStranku(QWidget* strana)
{
    if (strana == FStrPrava)
        ObnovPrava();
    else if (strana == FStrPravaNastaveni)
        ObnovPravaNastaveni();
    else if (strana == FStrPravaSablona)
        ObnovPravaSablony();
    else if (strana == FStrLoga)
        ObnovLoga();
    else if (strana == FStrRejstrik)
        ObnovRejstrik();
}

// The general record through the class query, as every viewer reads it.
void TFrmObjektDetail::NactiZaznam()
{
    TKWQueryTrida query;
    query.SetConnection(&Session());
    query.SetKodTridy(FObjekt->KodTridy());
    query.SetIdObjektu(FObjekt->GetIdObjektu());
    query.Open();
    // Reads from the open query, so the query must stay open until the last field, the size, has
    // been taken.
    const auto pole = [&](const char* jmeno) { return query.FieldByName(QLatin1String(jmeno)); };
    const QString id = FObjekt->GetIdObjektu();
    FNazev->setText(pole("NAZEV_OBJCT")->AsString());
    FDruh->setText(pole("TRIDA_OBJCT")->AsString());
    FId->setText(id);
    FCislo->setText(pole("CISLO_OBJCT")->AsString());
    FVytvoreno->SetDatumCas(FromQDateTime(pole("DAT_CREATE_OBJCT")->AsDateTime()));
    FZmeneno->SetDatumCas(FromQDateTime(pole("DAT_MODIF_OBJCT")->AsDateTime()));
    FAutor->SetIdObjektu(pole("ID_AUTOR_OBJCT")->AsString());
    // These two fields hold the stored ownership. UlozVlastnika and UlozSkupinu compare with them
    // to detect a change and log them as the old values.
    FIdOwnUsr = pole("ID_OWNUSR_OBJCT")->AsString();
    FIdOwnGrp = pole("ID_OWNGRP_OBJCT")->AsString();
    FVlastnik->SetIdObjektu(FIdOwnUsr);
    FSkupina->SetIdObjektu(FIdOwnGrp);
    FEdVlastnik->SetIdObjektu(FIdOwnUsr);
    FEdSkupina->SetIdObjektu(FIdOwnGrp);
    // Same condition as the check in ActUlozitVlastnikaExecute; the two must stay in step, or the
    // editor would demand something other than the save does.
    FEdSkupina->SetPovinny(RezimSkupiny() == 2 && !FSablona);
    FPredloha->setText(query.DejPopisPredlohy());
    FIdSablony = FSablona ? QString() : pole("ID_SABLO_OBJCT")->AsString();
    // An id whose object is not found is dropped. The value then gets no underline and an arrow
    // cursor, and LblPredlohaClick does nothing.
    if (!FIdSablony.isEmpty()
        && !Session().DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                                 false, {SQLArgId(QStringLiteral("Id"), FIdSablony)}))
        FIdSablony.clear();
    QFont pismo = FPredloha->font();
    pismo.setUnderline(!FIdSablony.isEmpty());
    FPredloha->setFont(pismo);
    FPredloha->setCursor(FIdSablony.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    const int velikost = pole("SIZE_OBJCT")->AsInteger();
    FVelikost->SetVelikost(velikost);
    pismo = FVelikost->font();
    // The limit itself is still plain: 1024 is shown normally, 1025 in bold.
    pismo.setBold(velikost > 1024);
    FVelikost->setFont(pismo);
    // The link to the rights page appears only if at least one further right exists for the
    // object.
    FDalsiPrava->setVisible(Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TOBPRV WHERE "
                                                               "ID_OBJCT_OBPRV = :<Id)"),
                                                0, {SQLArgId(QStringLiteral("Id"), id)})
                            > 0);
    FJazyk->setText(Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT l.NAZEV_LANGS FROM TOBJCT o JOIN TLANGS l ON l.LANG_LANGS = "
                       "o.LANG_LANGS_OBJCT WHERE o.ID_OBJCT = :<Id)"),
        {}, {SQLArgId(QStringLiteral("Id"), id)}));
    query.Close();
}

// Mode 1 shows the links, mode 2 the editors. The field is set first because RefrTlacitka and
// NastavNapovedu, called at the end, both read it.
void TFrmObjektDetail::NastavRezimVlastnika(int rezim)
{
    FRezimVlastnika = rezim;
    const bool edituje = rezim == 2;
    FEdVlastnik->setVisible(edituje);
    // In a class with group mode 0 the editing view shows neither the group's link nor its editor.
    FEdSkupina->setVisible(edituje && RezimSkupiny() != 0);
    FVlastnik->setVisible(!edituje);
    FSkupina->setVisible(!edituje);
    RefrTlacitka();
    NastavNapovedu();
}

void TFrmObjektDetail::RefrTlacitka()
{
    // Without a known class both ownership actions stay disabled; with one, the mode enables
    // exactly one of them.
    const bool maTridu = Trida(FObjekt->KodTridy());
    FActZmenitVlast->setEnabled(maTridu && FRezimVlastnika == 1);
    FActUlozitVlastnika->setEnabled(maTridu && FRezimVlastnika == 2);
    QWidget* strana = FStranky->currentWidget();
    QAction* akce = nullptr;
    // A page whose frame is not built yet yields no action, so the button is hidden. That is why
    // the methods that build the rights frames call this one again afterwards.
    if (strana == FStrObecne)
        akce = FRezimVlastnika == 2 ? FActUlozitVlastnika : FActZmenitVlast;
    else if ((strana == FStrPrava || strana == FStrPravaNastaveni) && FFramePrava)
        akce = FFramePrava->ActUlozit();
    else if (strana == FStrPravaSablona && FFramePravaSablony)
        akce = FFramePravaSablony->ActUlozit();
    // The button follows one action at a time.
    FBtnPomocne->disconnect();
    // disconnect() on the button cuts only the signals it sends; the changed signals arriving from
    // the actions must be cut one by one. If connections piled up, three refreshes of a page would
    // make one click trigger its action three times, and a page already left would still steer the
    // button.
    for (QAction* a : {FActZmenitVlast, FActUlozitVlastnika, FFramePrava ? FFramePrava->ActUlozit() : nullptr,
                       FFramePravaSablony ? FFramePravaSablony->ActUlozit() : nullptr})
        if (a)
            disconnect(a, nullptr, FBtnPomocne, nullptr);
    FBtnZobrPrava->setVisible(strana != FStrLoga);
    FBtnPomocne->setVisible(akce);
    if (akce) {
        FBtnPomocne->setText(akce->text());
        // The state is copied once here and then kept current through the changed signal, so the
        // button turns on as soon as the user edits a rights string.
        FBtnPomocne->setEnabled(akce->isEnabled());
        connect(FBtnPomocne, &QPushButton::clicked, akce, &QAction::trigger);
        connect(akce, &QAction::changed, FBtnPomocne, [this, akce] { FBtnPomocne->setEnabled(akce->isEnabled()); });
    }
}

// On the general page the keyword depends on the ownership mode as well, so this is called both on
// a tab change and from NastavRezimVlastnika.
void TFrmObjektDetail::NastavNapovedu()
{
    QWidget* strana = FStranky->currentWidget();
    if (strana == FStrSouhrn)
        SetHelpKeyword(QStringLiteral("FrmObjektDetail_H#PRVNI"));
    else if (strana == FStrObecne)
        SetHelpKeyword(FRezimVlastnika == 2 ? QStringLiteral("FUN_PristupPrava_H#VLASTNICTVI")
                                            : QStringLiteral("FrmObjektDetail_H#OBECNE"));
    else if (strana == FStrPravaNastaveni)
        SetHelpKeyword(QStringLiteral("FrmObjektDetail_H"));
    else if (strana == FStrPrava)
        SetHelpKeyword(QStringLiteral("FrmObjektDetail_H#PRAVA"));
    else if (strana == FStrPravaSablona)
        SetHelpKeyword(QStringLiteral("FrmObjektDetail_H#PRAVA_SABLONY"));
    else if (strana == FStrLoga)
        SetHelpKeyword(QStringLiteral("FrmObjektDetail_H#LOGA"));
    else
        SetHelpKeyword(QStringLiteral("FrmObjektDetail_H#REJSTRIK"));
}

void TFrmObjektDetail::PgCtrlChange()
{
    // Must come first: it may build the frame whose action RefrTlacitka then ties to the button.
    ObnovStranku(FStranky->currentWidget());
    RefrTlacitka();
    NastavNapovedu();
}

void TFrmObjektDetail::ObnovPrava()
{
    if (!FFramePrava) {
        FFramePrava = new TFrameObjPrava(FStrPrava);
        FStrPrava->layout()->addWidget(FFramePrava);
    }
    TAppContext::Current().UserInteraction().BeginWaitCursor();
    try {
        // Read again on each visit, so rights strings edited but not saved are replaced by the
        // stored ones when the user returns to the page.
        FFramePrava->SetAktObj(FObjekt.get());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShPravaAlterRefreshObsahu"));
    }
    // Placed behind the catch, so a handled failure also gives the normal cursor back.
    TAppContext::Current().UserInteraction().EndWaitCursor();
    RefrTlacitka();
}

void TFrmObjektDetail::ObnovPravaNastaveni()
{
    if (!FFramePravaNastaveni) {
        FFramePravaNastaveni = new TFramePravaObjNastaveni(FStrPravaNastaveni);
        FStrPravaNastaveni->layout()->addWidget(FFramePravaNastaveni);
        // Points to the frame inside the new one, which remains its owner. RefrTlacitka,
        // BtnStornoClick and MuzeZavrit can thus treat both kinds of rights page alike.
        FFramePrava = FFramePravaNastaveni->FramePrava();
    }
    TAppContext::Current().UserInteraction().BeginWaitCursor();
    try {
        FFramePravaNastaveni->SetAktObj(FObjekt.get());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShPravaRefreshObsahu"));
    }
    TAppContext::Current().UserInteraction().EndWaitCursor();
    RefrTlacitka();
}

// Read once per object: pending changes survive leaving the page.
void TFrmObjektDetail::ObnovPravaSablony()
{
    if (!FFramePravaSablony) {
        FFramePravaSablony = new TFramePravaSablony(FStrPravaSablona);
        FStrPravaSablona->layout()->addWidget(FFramePravaSablony);
    }
    if (!FPravaSablonyNacteny) {
        try {
            FFramePravaSablony->SetObjekt(FObjekt.get());
            FFramePravaSablony->Nacti();
            // Set only after a complete read; after a failure the next visit tries again.
            FPravaSablonyNacteny = true;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TabShPravaSablonaRefreshObsahu"));
        }
    }
    RefrTlacitka();
}

void TFrmObjektDetail::ObnovLoga()
{
    if (!FFrameLoga) {
        FFrameLoga = new TFrameObjLoga(FStrLoga);
        FStrLoga->layout()->addWidget(FFrameLoga);
        RefrTlacitka();
    }
    // Read on each visit without loss, because the logo frame writes its changes at once and holds
    // nothing pending.
    try {
        FFrameLoga->SetObjekt(FObjekt.get());
        FFrameLoga->Nacti();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShLogaRefreshObsahu"));
    }
}

void TFrmObjektDetail::ObnovRejstrik()
{
    // Closed before the parameter changes and then reopened, so the grid gets the words of the
    // current object. An id text that is not a number would become 0.
    FQueWords->Close();
    FQueWords->ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(FObjekt->GetIdObjektu().toLongLong());
    FQueWords->Open();
}

QWidget* TFrmObjektDetail::StrankaPrav() const
{
    return FStranky->isTabVisible(FStranky->indexOf(FStrPravaNastaveni)) ? FStrPravaNastaveni : FStrPrava;
}

void TFrmObjektDetail::KLbDalsiPravaClick()
{
    // The tab change runs PgCtrlChange, which fills the page.
    FStranky->setCurrentWidget(StrankaPrav());
}

void TFrmObjektDetail::LblPredlohaClick()
{
    if (!FIdSablony.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(FIdSablony, this, false);
}

bool TFrmObjektDetail::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only listens; the event still goes on to the base class and is not swallowed
    // here.
    if (watched == FPredloha && event->type() == QEvent::MouseButtonRelease)
        LblPredlohaClick();
    return TKForm::eventFilter(watched, event);
}

// The server lets only a top administrator change the template.
void TFrmObjektDetail::LbPredlohaClick()
{
    try {
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(FObjekt->KodTridy());
        TFormVolbaSablony volba(this);
        // The order matters: the dialog is shown only if its preparation succeeded, and the
        // request is examined only after it was confirmed. A result other than kzp_ZeSablony
        // changes nothing.
        if (!volba.Priprav(zadost) || !volba.Zobraz(zadost) || zadost.GetRezim() != kzp_ZeSablony)
            return;
        const QString nova = zadost.Sablona()->Id();
        // Read from the server instead of taking FIdSablony, which is empty for templates and for
        // a template id without an object. The comparison and the log entry need the value really
        // stored.
        const QString stara = Session().DejSQLStr(
            QStringLiteral("SET :Result = (SELECT ID_SABLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"), {},
            {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
        if (nova == stara)
            return;
        Session().ProvedSQL(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = :<Sablona WHERE ID_OBJCT = :<Id"),
                            {SQLArgId(QStringLiteral("Sablona"), nova), SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
        // Follows the UPDATE, so a change that ended in an exception leaves no log entry.
        Session().ZalogujHodnotu(FObjekt->GetIdObjektu(), QStringLiteral("ID_SABLO_OBJCT"), stara, nova,
                                 QStringLiteral("Změna šablony"));
        NactiZaznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LbPredlohaClick"));
    }
}

void TFrmObjektDetail::ActZmenitVlastExecute()
{
    TDbZakl& db = TDbZakl::Current();
    // Compares with the owner as last read by NactiZaznam or saved here, so the user learns of the
    // refusal before editing anything.
    if (!Uzivatel().GetTopAdmin() && FIdOwnUsr != Session().LoginId()) {
        db.ZpravaInfo(QStringLiteral("Nelze měnit vlastníka objektu.\r\nToto právo má pouze aktuální vlastník nebo "
                                     "TOP administrátor."),
                      FObjekt->GetIdObjektu(), FObjekt->Nazev());
        return;
    }
    if (!Trida(FObjekt->KodTridy())) {
        db.ZpravaInfo(QStringLiteral("U datové třídy %1 nelze měnit vlastníka.").arg(QStringLiteral("???")));
        return;
    }
    // Has to precede the focus choice, because it decides whether the group editor is visible.
    NastavRezimVlastnika(2);
    // An empty group is the likelier gap to fill, so it gets the focus first; otherwise the owner
    // does.
    if (FEdSkupina->isVisibleTo(FStrObecne) && FEdSkupina->IdObjektu().isEmpty())
        FEdSkupina->setFocus();
    else
        FEdVlastnik->setFocus();
}

// The server refuses the change unless the user owns the object or is the
// top administrator; the dialog only asks first.
void TFrmObjektDetail::UlozSkupinu(const QString& id)
{
    // An unchanged group causes neither an UPDATE nor a log entry.
    if (id == FIdOwnGrp)
        return;
    // An empty id can arrive here if the group is optional or the object is a template, hence the
    // argument that allows for null. The owner in UlozVlastnika uses the plain one, as its caller
    // has already refused an empty id.
    Session().ProvedSQL(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = :<Grp WHERE ID_OBJCT = :<Id"),
                        {SQLArgIdNebNull(QStringLiteral("Grp"), id), SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
    Session().ZalogujHodnotu(FObjekt->GetIdObjektu(), QStringLiteral("ID_OWNGRP_OBJCT"), FIdOwnGrp, id, objectName());
    // Moves on only after the change and its log entry succeeded; before that the field still
    // supplies the old value for the log.
    FIdOwnGrp = id;
}

void TFrmObjektDetail::UlozVlastnika(const QString& id)
{
    if (id == FIdOwnUsr)
        return;
    Session().ProvedSQL(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = :<Usr WHERE ID_OBJCT = :<Id"),
                        {SQLArgId(QStringLiteral("Usr"), id), SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
    Session().ZalogujHodnotu(FObjekt->GetIdObjektu(), QStringLiteral("ID_OWNUSR_OBJCT"), FIdOwnUsr, id, objectName());
    // From here on this is the stored owner, so saving the same choice again does nothing.
    FIdOwnUsr = id;
}

void TFrmObjektDetail::ActUlozitVlastnikaExecute()
{
    TDbZakl& db = TDbZakl::Current();
    try {
        if (Trida(FObjekt->KodTridy())) {
            const quint8 skupiny = RezimSkupiny();
            const QString skupina = FEdSkupina->IdObjektu();
            // Returning here leaves the dialog in mode 2, and MuzeZavrit therefore still sees the
            // ownership as unsaved.
            if (skupiny == 2 && skupina.isEmpty() && !FSablona) {
                db.ZpravaVarovani(QStringLiteral("Není určena skupina, která objekt vlastní.\r\n") + NelzeUlozit,
                                  FObjekt->GetIdObjektu(), FObjekt->Nazev());
                return;
            }
            const QString vlastnik = FEdVlastnik->IdObjektu();
            if (vlastnik.isEmpty()) {
                db.ZpravaVarovani(QStringLiteral("Není určen uživatel, který objekt vlastní.\r\n") + NelzeUlozit,
                                  FObjekt->GetIdObjektu(), FObjekt->Nazev());
                return;
            }
            // The group goes first. An owner who hands the object to somebody else no longer owns
            // it after the second statement, and the server would then refuse him the group
            // change.
            if (skupiny != 0)
                UlozSkupinu(skupina);
            UlozVlastnika(vlastnik);
            // The overview window, if it was opened before, lets go of the object after the
            // ownership was saved; BtnZobrPravaClick hands it over again.
            if (FZobrazPrava)
                FZobrazPrava->SetAktObjekt(nullptr);
        }
        // Rereads the record and returns to mode 1. An exception above skips this, so the editors
        // stay open with the user's choice.
        FormShow();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozitVlastnikaExecute"));
    }
}

void TFrmObjektDetail::LbJazykClick()
{
    try {
        QString kod = Session().DejSQLStr(QStringLiteral("SET :Result = (SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE "
                                                         "ID_OBJCT = :<Id)"),
                                          {}, {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu())});
        // kod goes in as the current language and carries the chosen one afterwards; a cancelled
        // code list leaves the object unchanged.
        if (!DejCiselnikProHodnotu(QStringLiteral("TLANGS"), kod, this))
            return;
        // The server checks the write right and the code list.
        Session().ProvedSQL(QStringLiteral("CALL Nastav_Jazyk_Objektu(:<Id, :<Jazyk)"),
                            {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu()), SQLArgText(QStringLiteral("Jazyk"), kod)});
        NactiZaznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnJazykClick"));
    }
}

void TFrmObjektDetail::BtnZobrPravaClick()
{
    if (FObjekt->GetIdObjektu().isEmpty())
        return;
    TAppContext::Current().UserInteraction().BeginWaitCursor();
    // Created on the first click and reused later, but it gets the current object each time, since
    // Listuj may have changed it meanwhile.
    if (!FZobrazPrava)
        FZobrazPrava = new TFormZobrazPrava(this);
    FZobrazPrava->SetAktObjekt(FObjekt.get());
    TAppContext::Current().UserInteraction().EndWaitCursor();
    ZobrazFormular(FZobrazPrava, true);
}

void TFrmObjektDetail::ActDelTwordsExecute()
{
    // Without a current row there is no word to delete, so the question is not asked either.
    if (!FQueWords->Active() || FQueWords->IsEmpty())
        return;
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat toto slovo z vyhledávacího indexu?"),
                                      FObjekt->GetIdObjektu(), FObjekt->Nazev())
        != mrYes)
        return;
    try {
        // The word comes from the row on which the grid's query stands, so it must be read before
        // ObnovRejstrik reopens that query.
        Session().ProvedSQL(QStringLiteral("CALL Smaz_Slovo_Objektu(:<Id, :<Slovo)"),
                            {SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu()),
                             SQLArgText(QStringLiteral("Slovo"), FQueWords->FieldByName(QStringLiteral("TEXT_WORDS"))->AsString())});
        ObnovRejstrik();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelTwordsExecute"));
    }
}

void TFrmObjektDetail::BtnStornoClick()
{
    // Ownership editing and changed rights strings are given up first, so MuzeZavrit finds neither
    // of them pending. The template's pending set is not reset here.
    NastavRezimVlastnika(1);
    if (FFramePrava)
        FFramePrava->ActUlozit()->setEnabled(false);
    done(mrCancel);
}

// Asks about ownership, rights strings and template users in this order and stops at the first
// refusal. What was saved by an earlier answer stays saved even if a later question is cancelled.
bool TFrmObjektDetail::MuzeZavrit()
{
    TDbZakl& db = TDbZakl::Current();
    if (FRezimVlastnika == 2) {
        switch (db.DotazAnoNeStorno(QStringLiteral("Máte rozpracované vlastnictví k objektu. Chcete změny uložit?"),
                                    FObjekt->GetIdObjektu(), FObjekt->Nazev())) {
        case mrYes:
            ActUlozitVlastnikaExecute();
            break;
        case mrNo:
            NastavRezimVlastnika(1);
            break;
        default:
            break;
        }
        // Success is judged by the state, not by the answer: a cancelled question and a save that
        // failed both leave mode 2 and keep the dialog open.
        if (FRezimVlastnika != 1)
            return false;
    }
    if (FFramePrava && FFramePrava->ActUlozit()->isEnabled()) {
        switch (db.DotazAnoNeStorno(QStringLiteral("Byla změněna práva k tomuto objektu. Chcete změny uložit?"),
                                    FObjekt->GetIdObjektu(), FObjekt->Nazev())) {
        case mrYes:
            FFramePrava->ActUlozit()->trigger();
            break;
        case mrNo:
            FFramePrava->ActUlozit()->setEnabled(false);
            break;
        default:
            break;
        }
        // Same principle: the action is disabled only by a successful save or by giving the edits
        // up.
        if (FFramePrava->ActUlozit()->isEnabled())
            return false;
    }
    // If the template page was not opened, its frame does not exist and nothing can be pending
    // there.
    return !FFramePravaSablony || FFramePravaSablony->MuzeZavrit();
}

bool TFrmObjektDetail::CloseQuery()
{
    // The questions are asked only if the base class agrees to close.
    return TKForm::CloseQuery() && MuzeZavrit();
}

void TFrmObjektDetail::Listuj(int smer)
{
    // MuzeZavrit stands last, so without an active list the user is not asked about changes for a
    // move that cannot happen.
    if (!FSeznam || !FSeznam->Active() || !MuzeZavrit())
        return;
    FSeznam->MoveBy(smer);
    // If the list has no current object after the move, the dialog stays with the one it shows.
    if (!FSeznam->AktObjekt)
        return;
    NastavObjekt(*FSeznam->AktObjekt);
    FormShow();
}

void TFrmObjektDetail::keyPressEvent(QKeyEvent* event)
{
    // Page Down moves by 1 and Page Up by -1. Both keys end here and do not reach the base class,
    // even without a list.
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        Listuj(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
    TKForm::keyPressEvent(event);
}

void ZobrazVlastnostiObjektu(QWidget* vlastnik, const TKDatObjekt& objekt, TKWQuerySezDO* seznam)
{
    if (objekt.GetIdObjektu().isEmpty())
        return;
    // The dialog lives on the stack, so ZobrazFormular must not return before it is closed.
    // Without an owner the active window takes that part.
    TFrmObjektDetail dialog(vlastnik ? vlastnik : QApplication::activeWindow());
    dialog.NastavObjekt(objekt);
    // May be null; the paging keys then do nothing.
    dialog.SetSeznam(seznam);
    ZobrazFormular(&dialog, true);
}

// For callers that know only the id: class and name are fetched from the server first. No list is
// passed, so this way in offers no paging.
void ZobrazVlastnostiObjektu(QWidget* vlastnik, const QString& idObjct)
{
    TKDatObjekt objekt;
    objekt.SetIdObjektu(idObjct);
    objekt.SetKodTridy(Session().DejTriduObjektu(idObjct));
    objekt.SetNazev(Session().DejNazevObjektu(idObjct));
    ZobrazVlastnostiObjektu(vlastnik, objekt, nullptr);
}
