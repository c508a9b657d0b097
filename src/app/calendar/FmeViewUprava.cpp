/*
 * Shows and edits one product modification (class "OBPCUP") and its tabs of related requests,
 * requesters and the resulting HTML document. The constructor prepares the query, then builds the
 * bound controls of the detail tab, then the extra tabs. Loading a record switches the single or
 * multiple requester layout, fills the controls that are not bound to a column and refreshes the
 * tab in front; a change of tab goes through the same refresh. The lists are made on first showing
 * and remember the id of their master, so an unchanged record does not set the master again. On
 * saving, the chosen data class is turned back into its code.
 */
#include "app/calendar/FmeViewUprava.h"

#include "app/calendar/KTridaVeci.h"
#include "app/calendar/model/DotazyProcesnichObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KWQueryProces.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One code serves the form, its query, the viewer's registration and the properties box, so a
// change here reaches all of them.
const QString TridaUpravy = QStringLiteral("OBPCUP");
// The relation type that ties a requester to the modification; the list on the requesters tab is
// fixed to it.
constexpr int RoleZadavatele = 159;

// Asks for the current database object at each call and keeps no copy of it.
TDbZakl& DbUpravy()
{
    return TDbZakl::Current();
}

TKSQLConnection& SessionUpravy()
{
    return DbUpravy().WDbLumravia();
}

} // namespace

// The query is set on the form before VytvorDetail, because the controls made there take their
// columns through the form's data source. The tabs come after it.
TFmViewUprava::TFmViewUprava(QWidget* owner) : TFmView(owner, TridaUpravy, true, true, BohatyText())
{
    setObjectName(QStringLiteral("FmViewUprava"));
    FQuery = new TKWQueryUprava(nullptr);
    PripravDotaz(*this, FQuery, TridaUpravy, "QueObjUprava", FEdNazev);
    FQuery->OnViceStranChange = [this](TKWQueryUprava*) { QueObjUpravaViceStranChange(); };
    SetQueObjekt(FQuery);
    VytvorDetail();
    FTabShPozad = VytvorTab("TabShSouvisiPozad", QStringLiteral("Související požadavky"));
    FTabShZadavatele = VytvorTab("TabShZadavatele", QStringLiteral("Zadavatelé"));
    FTabShHtml = VytvorTab("TabShHtml", QStringLiteral("Dokument s výsledkem"));
    FWeb = new TLumraHTMLEditor(FTabShHtml);
    FWeb->setObjectName(QStringLiteral("WebVysledek"));
    FTabShHtml->layout()->addWidget(FWeb);
    // Hidden until a record marked as having several requesters is loaded or the mark is changed;
    // QueObjUpravaViceStranChange then decides.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShZadavatele), false);
    // Connected after the tabs are in place, so that building them cannot call PriZmeneZalozky on
    // a half-made form. The connection is kept for the destructor.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { PriZmeneZalozky(); });
    resize(size().expandedTo(QSize(900, 660)));
}

TFmViewUprava::~TFmViewUprava()
{
    // The base destructor deletes the tab widget, which can still emit currentChanged while its
    // pages go. Without the disconnect the lambda would run PriZmeneZalozky on members that are
    // already destroyed.
    disconnect(FZmenaZalozky);
}

void TFmViewUprava::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewUprava(vlastnik); };
    RegistrujProhlizec(TridaUpravy, QStringLiteral("TFmViewUprava"), QStringLiteral("Prohlížeč úpravy produktu"), trida,
                       false, 0);
}

// Puts a new empty page just before the TabShSouvisi page. Its index is looked up at each call, so
// pages keep the order of the calls: with TabShSouvisi at 3, three calls give pages 3, 4 and 5 and
// move it to 6.
QWidget* TFmViewUprava::VytvorTab(const char* jmeno, const QString& titulek)
{
    auto* z = new QWidget(PgCtrViewObjct());
    z->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(z))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(PgCtrViewObjct()->indexOf(TabShSouvisi()), z, titulek);
    return z;
}

// Builds the detail tab and sets the members that loading, RefrEnabEdit and the version actions
// use later, so it has to run before any of them. The helper lambdas hold a reference to the local
// "pole" and must not outlive this method.
void TFmViewUprava::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    const TPoleProhlizece pole(zdroj);
    const auto svaz = [&pole](auto* prvek, const char* jmeno, const char* sloupec) {
        return pole.Svaz(prvek, jmeno, sloupec);
    };
    const auto objekt = [&pole](QWidget* rodic, const char* jmeno, const char* sloupec, const char* trida) {
        return pole.Objekt(rodic, jmeno, sloupec, trida);
    };
    const auto ciselnik = [&pole](QWidget* rodic, const char* jmeno, const char* sloupec, const char* nazev) {
        return pole.Ciselnik(rodic, jmeno, sloupec, nazev);
    };
    auto* rozvrh = new QGridLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    FEdNazev = svaz(new TKDBEdit(hlavicka), "DBEdNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), FEdNazev);
    form->addRow(QString(), svaz(new TKDBEdit(hlavicka), "DBEdNazevExt", "NAZEV_EXT_OBJCT"));
    auto* hromadna = svaz(new TKDBCheckBox(hlavicka), "KDBChBoxViceStran", "VICE_STRAN_UPRAV");
    hromadna->setText(QStringLiteral("Hromadná (více zadav.)"));
    form->addRow(hromadna);
    form->addRow(QStringLiteral("Referent následující etapy"),
                 objekt(hlavicka, "DBEdObjRefNext", "ID_REFET_NEXT_OBJCT", "OBSUOSUZ"));
    rozvrh->addWidget(hlavicka, 0, 0);

    FZadavatel = new TKBoxAdresa(detail);
    FZadavatel->setObjectName(QStringLiteral("BoxZadavatel"));
    FZadavatel->setTitle(QStringLiteral("Zadavatel"));
    FZadavatel->SetKodTridy(QStringLiteral("OBSU"));
    FZadavatel->SetRezim(k_raKomplet);
    FZadavatel->SetDataSource(zdroj);
    FZadavatel->SetDataFieldSubjc(QStringLiteral("ID_ZADAVATEL_UPRAV"));
    // This box and FGrpVice below it take rows 1 and 2 of the same column; one of them is shown at
    // a time, according to the several requesters mark.
    rozvrh->addWidget(FZadavatel, 1, 0);
    FGrpVice = new QGroupBox(detail);
    FGrpVice->setObjectName(QStringLiteral("GrpViceZadavatelu"));
    auto* vice = new QLabel(QStringLiteral("Jediný zadavatel nemá smysl. Seznam zadavatelů je k dispozici v kartě "
                                           "\"Zadavatelé\""),
                            FGrpVice);
    vice->setWordWrap(true);
    (new QVBoxLayout(FGrpVice))->addWidget(vice);
    FGrpVice->hide();
    rozvrh->addWidget(FGrpVice, 2, 0);

    auto* lide = new QGroupBox(detail);
    auto* formLidi = new QFormLayout(lide);
    formLidi->addRow(QStringLiteral("Vložil"), objekt(lide, "EdObjVlozil", "ID_AUTOR_OBJCT", "OBSUOSUZ"));
    formLidi->addRow(QStringLiteral("Zodpovídá"), objekt(lide, "EdObjZodpovida", "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    formLidi->addRow(QStringLiteral("Skupina"), objekt(lide, "EdObjSkupina", "ID_OWNGRP_OBJCT", "OBSUGR"));
    formLidi->addRow(QStringLiteral("Vytvořeno"), svaz(new TKDBEdit(lide), "DBEdVytvoreno", "DAT_CREATE_OBJCT"));
    // The helper supplies the two controls added below and is not refreshed by itself here:
    // loading calls its NaZmenuZaznamu and RefrEnabEdit its NastavEditaci.
    FVec = std::make_unique<TKTridaVeci>(lide, *this, QStringLiteral("ID_VEC_UPRAV"));
    FVec->SetNabizetOtevrene(true);
    formLidi->addRow(QStringLiteral("Týká se"), FVec->KDBEdObjTykaSe());
    formLidi->addRow(QStringLiteral("věci"), FVec->KLoCoTridaVeci());
    // Not bound to a column: the edit holds the id of a class object, while the row stores the
    // class code in KOD_SMTRI_UPRAV. Loading translates the code to the id and QueObjektBeforePost
    // the id to the code.
    FEdTrida = new TKEditObjekt(lide);
    FEdTrida->setObjectName(QStringLiteral("EdObjTrida"));
    FEdTrida->SetKodTridy(QStringLiteral("OBSMTR"));
    formLidi->addRow(QStringLiteral("a třídy"), FEdTrida);
    // Spans rows 0 to 2 beside the three boxes of the first column. The properties box in column 2
    // spans rows 0 and 1, which leaves row 2 there for the box of further data.
    rozvrh->addWidget(lide, 0, 1, 3, 1);

    auto* vlastnosti = new TKBoxProcProperty(detail);
    vlastnosti->setObjectName(QStringLiteral("BoxVlastnosti"));
    vlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    vlastnosti->SetKodTridy(TridaUpravy);
    vlastnosti->SetDataSource(zdroj);
    rozvrh->addWidget(vlastnosti, 0, 2, 2, 1);

    auto* dalsi = new QGroupBox(detail);
    auto* formDalsi = new QFormLayout(dalsi);
    formDalsi->addRow(QStringLiteral("Naše číslo"), NaseCislo(dalsi, *this));
    formDalsi->addRow(QStringLiteral("Priorita zad."), ciselnik(dalsi, "KDBCoCisPrioritaZad", "PRIORITA_UPRAV", "PRIORITA5"));
    formDalsi->addRow(QStringLiteral("Priorita naše"),
                      ciselnik(dalsi, "KDBCoCisPrioritaNase", "PRIORITA_ZODPOVED_OBJCT", "PRIORITA5"));
    formDalsi->addRow(QStringLiteral("Obtížnost"), ciselnik(dalsi, "KDBCoCisObtiznost", "OBTIZNOST_UPRAV", "OBTIZNOST5"));
    formDalsi->addRow(QStringLiteral("Předp. čas"), svaz(new TKDBEditTime(dalsi), "KDBEdCasPredp", "CAS_PREDP_PROCS"));
    formDalsi->addRow(QStringLiteral("Skut.čas"), svaz(new TKDBEditTime(dalsi), "KDBEdCasSkut", "CAS_SKUT_UPRAV"));
    auto* provoz = svaz(new TKDBDateTimePicker(dalsi), "KDBDatePicProvoz", "DO_PROVOZU_DATUM_UPRAV");
    provoz->SetTruncTime(true);
    provoz->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    formDalsi->addRow(QStringLiteral("Do provozu"), provoz);
    FEdVerze = svaz(new TKDBEdit(dalsi), "DBEdVeVerzi", "DO_PROVOZU_VERZE_UPRAV");
    FActZapamatovat = new QAction(QStringLiteral("Zapamatovat verzi pro příští použití"), this);
    FActZapamatovat->setObjectName(QStringLiteral("KXItmZapamatovatVeVerzi"));
    FActNacist = new QAction(QStringLiteral("Použít zapamatovanou verzi"), this);
    FActNacist->setObjectName(QStringLiteral("KXItmNacistVeVerzi"));
    connect(FActZapamatovat, &QAction::triggered, this, [this] { KXItmZapamatovatVeVerziClick(); });
    connect(FActNacist, &QAction::triggered, this, [this] { KXItmNacistVeVerziClick(); });
    // With this policy Qt builds the context menu from the widget's own actions, so the two
    // version actions take the place of the usual edit menu.
    FEdVerze->setContextMenuPolicy(Qt::ActionsContextMenu);
    FEdVerze->addActions({FActZapamatovat, FActNacist});
    formDalsi->addRow(QStringLiteral("Ve verzi"), FEdVerze);
    FEdDokument = objekt(dalsi, "EdObjDokument", "ID_VYSL_DOC_UPRAV", "OBDMBE");
    // Another document shows at once.
    FEdDokument->OnUserChange = [this](QWidget*) { TabShHtmlRefreshObsahu(false); };
    // Both events may report the same change; the second call then finds the id already shown and
    // returns without reading the document again.
    FEdDokument->OnChangeOnExit = [this](QWidget*) { TabShHtmlRefreshObsahu(false); };
    formDalsi->addRow(QStringLiteral("HTML dokument"), FEdDokument);
    rozvrh->addWidget(dalsi, 2, 2);
    rozvrh->addWidget(BoxStavuProcesu(detail, *this), 3, 0);
    // Row 4 is empty and takes the spare height, which keeps the boxes above it together. The
    // columns share the width roughly 2:3:2, so 700 pixels come out near 200, 300 and 200.
    rozvrh->setRowStretch(4, 1);
    rozvrh->setColumnStretch(0, 2);
    rozvrh->setColumnStretch(1, 3);
    rozvrh->setColumnStretch(2, 2);
    SetPrvniEdit(FEdNazev);
}

// ---- Several requesters -----------------------------------------------------------

void TFmViewUprava::QueObjUpravaViceStranChange()
{
    // Runs from the query's event and after each load, as another record may differ in the mark.
    // Hiding the requesters tab while it is in front makes Qt choose another one, which in turn
    // runs PriZmeneZalozky.
    const bool vice = FQuery->JeViceStran();
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShZadavatele), vice);
    FZadavatel->setVisible(!vice);
    FGrpVice->setVisible(vice);
}

// True for a row with several requesters that is still being inserted. It has no stored object yet
// to which requesters could be linked, so both the entry to their tab and the save ask this first.
bool TFmViewUprava::JeNovaHromadna() const
{
    return FQuery->State() == TDataSetState::dsInsert && FQuery->JeViceStran();
}

// ---- Loading and the state of the controls ----------------------------------------

QString TFmViewUprava::KodTridyDat() const
{
    // A closed query or a missing column gives an empty code, the same as an empty value, so
    // callers have one case to handle.
    const TField* kod = FQuery->Active() ? FQuery->FindField(QStringLiteral("KOD_SMTRI_UPRAV")) : nullptr;
    return kod ? kod->AsString().trimmed() : QString();
}

void TFmViewUprava::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    QueObjUpravaViceStranChange();
    // A failure here is reported and goes no further, so the tab in front is still refreshed
    // below.
    try {
        // The data class by its code; a missing one shows the root class.
        FEdTrida->SetIdObjektu(IdTridyDat(SessionUpravy(), FQuery->Active() ? KodTridyDat() : QString()));
        FVec->NaZmenuZaznamu(SessionUpravy(), FQuery->FindField(QStringLiteral("ID_VEC_UPRAV")));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // Moving to another record leaves the same tab in front and Qt sends no signal, so the refresh
    // has to be called directly.
    PriZmeneZalozky();
}

void TFmViewUprava::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    const bool edituje = JeVEditaci(FQuery);
    // The controls of FVec and the class edit are switched here explicitly. Using the remembered
    // version writes into the row and needs editing; remembering one just reads the text, so that
    // action is left alone.
    FVec->NastavEditaci(edituje);
    FEdTrida->setReadOnly(!edituje);
    FActNacist->setEnabled(edituje);
}

void TFmViewUprava::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    VlozVychoziKlice(this, dataSet);
}

void TFmViewUprava::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    TField* pole = PredvyplnZMastera(*this, QStringLiteral("ID_ZADAVATEL_UPRAV"), *FVec, QStringLiteral("ID_VEC_UPRAV"));
    // An empty result leaves the setting for the prefilled link as it is; a value, true or false,
    // replaces it.
    if (const std::optional<bool> propojit = PropojitSMasterem(pole))
        SetPredvyplnitVazbu(*propojit);
}

void TFmViewUprava::QueObjektBeforePost(TDataSet* dataSet)
{
    // The question comes up when three things meet: the row is new, it is marked for several
    // requesters and a single requester is filled in. Saving an existing row, or a new one with no
    // requester, goes on without it. An answer other than Yes aborts before the base class's
    // handler and before the class code is written.
    const TField* zadavatel = FQuery->FindField(QStringLiteral("ID_ZADAVATEL_UPRAV"));
    if (JeNovaHromadna() && zadavatel && !zadavatel->IsNull()
        && DbUpravy().DotazAnoNe(QStringLiteral("Ukládáte Úpravu produktu jako hromadnou přímo z režimu zakládání nové Úpravy "
                                          "produktu.\r\nPůvodně vyplněný zadavatel na kartě Detail se nepřenese na kartu "
                                          "Zadavatelé.\r\nOpravdu uložit?"))
               != mrYes)
        Abort();
    TFmView::QueObjektBeforePost(dataSet);
    // The leading :: is needed: the member function of the same name hides the free one, which
    // takes a session and an object id.
    const QString kod = ::KodTridyDat(SessionUpravy(), FEdTrida->IdObjektu());
    // The column is not left empty: with no class chosen, or one without a code, "OB" is stored.
    if (TField* pole = FQuery->FindField(QStringLiteral("KOD_SMTRI_UPRAV")))
        pole->SetAsString(kod.isEmpty() ? QStringLiteral("OB") : kod);
}

// ---- Version memory ---------------------------------------------------------------

void TFmViewUprava::KXItmZapamatovatVeVerziClick()
{
    // Taken from the edit and not from the field, so a version just typed counts too and the row
    // need not be in editing. Text of spaces alone is trimmed to nothing and ends with the
    // message.
    const QString verze = FEdVerze->text().trimmed();
    if (verze.isEmpty()) {
        DbUpravy().UserLumra().MsgError(QStringLiteral("Není co ukládat"), QString(), 0, kve_Stredni, QString());
        return;
    }
    try {
        ZapamatujVerzi(SessionUpravy(), verze);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItmZapamatovatVeVerziClick"));
    }
}

void TFmViewUprava::KXItmNacistVeVerziClick()
{
    TField* pole = FQuery->FindField(QStringLiteral("DO_PROVOZU_VERZE_UPRAV"));
    // The field can be written while the row is edited or inserted; the check holds even if the
    // action's enabled state lags behind the query.
    if (!pole || !JeVEditaci(FQuery))
        return;
    try {
        // Goes through the field, so the bound edit shows the version and it is saved with the
        // row. It replaces whatever was there.
        pole->SetAsString(ZapamatovanaVerze(SessionUpravy()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItmNacistVeVerziClick"));
    }
}

// ---- The tabs ---------------------------------------------------------------------

void TFmViewUprava::PriZmeneZalozky()
{
    // Refreshes the tab in front and leaves the others until they are shown, so hidden lists cost
    // no queries. A page not named here needs nothing.
    QWidget* karta = PgCtrViewObjct()->currentWidget();
    if (karta == FTabShPozad)
        TabShSouvisiPozadRefreshObsahu();
    else if (karta == FTabShZadavatele) {
        TabShZadavateleEnter();
        TabShZadavateleRefreshObsahu();
    } else if (karta == FTabShHtml)
        TabShHtmlRefreshObsahu(false);
}

void TFmViewUprava::TabShSouvisiPozadRefreshObsahu()
{
    try {
        // The list is made on the first showing and gets the form's properties, the same ones
        // DoClose saves its settings to.
        if (!FPozadavky)
            FPozadavky = TFmManyViewObjct::NaZalozce(
                FTabShPozad, QStringLiteral("FmeManyViewPozad"),
                [](TFmManyViewObjct& seznam) { seznam.SetKodTridyAktual(QStringLiteral("OBDMPO")); }, GetFormProperty());
        const QString id = FQuery->State() == TDataSetState::dsInsert ? QString() : GetAktObj()->Id();
        // Returning to the tab with object 15 still loaded finds 15 remembered and does nothing;
        // loading object 16 sets the new master. A row being inserted has an empty id and clears
        // the master each time, so no earlier record's requests stay listed.
        if (id != FMasterPozadavku || id.isEmpty()) {
            FMasterPozadavku = id;
            FPozadavky->SetMasterObjekt(id.isEmpty() ? nullptr : GetAktObj());
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShSouvisiPozadRefreshObsahu"));
    }
}

void TFmViewUprava::TabShZadavateleEnter()
{
    if (JeNovaHromadna())
        DbUpravy().ZpravaInfo(QStringLiteral("Dokud nebude úprava uložena, nelze vkládat zadavatele.\r\n\r\n"
                                       "Přejděte na kartu %1, vyplňte potřebné údaje a uložte.")
                            .arg(PgCtrViewObjct()->tabText(PgCtrViewObjct()->indexOf(TabShDetail()))));
}

void TFmViewUprava::TabShZadavateleRefreshObsahu()
{
    try {
        if (!FZadavatele)
            FZadavatele = TFmManyViewObjct::NaZalozce(
                FTabShZadavatele, QStringLiteral("FmManyViewZadavatele"),
                [](TFmManyViewObjct& seznam) {
                    seznam.SetKodTridyAktual(QStringLiteral("OBSU"));
                    seznam.SetTypVazby(RoleZadavatele);
                    seznam.SetTypVazbyMenitelny(false);
                },
                GetFormProperty());
        // After the final check the requesters stay as they are.
        const TField* finalni = FQuery->FindField(QStringLiteral("FINAL_CTR_UPRAV"));
        const bool menit = !finalni || !finalni->AsBoolean();
        FZadavatele->SetPovolitNovePropojeni(menit);
        FZadavatele->SetPovolitOdstraneniPropojeni(menit);
        const QString id = FQuery->State() == TDataSetState::dsInsert ? QString() : GetAktObj()->Id();
        if (id != FMasterZadavatelu || id.isEmpty()) {
            FMasterZadavatelu = id;
            FZadavatele->SetMasterObjekt(id.isEmpty() ? nullptr : GetAktObj());
        } else {
            // Unlike the requests tab, the same master still rereads the list, so that requesters
            // linked or removed in the meantime show.
            FZadavatele->RefreshSeznam();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShZadavateleRefreshObsahu"));
    }
}

void TFmViewUprava::TabShHtmlRefreshObsahu(bool vynutit)
{
    // The shown id is remembered so that tab changes and repeated events do not read the same
    // document again; vynutit reads it anyway, for a text changed under the same id.
    const QString id = FEdDokument->IdObjektu();
    if (!vynutit && id == FZobrazenyDokument)
        return;
    FZobrazenyDokument = id;
    QString html;
    // After a failed read html stays empty, so the editor is cleared and does not keep the
    // previous document under the new id.
    try {
        html = HtmlDokumentu(SessionUpravy(), id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiHtml"));
    }
    FWeb->SetHtmlText(html);
}

void TFmViewUprava::DoClose(TCloseAction& action)
{
    // Either list is null when its tab was not shown. The others save their settings and let go of
    // the master, which is the form's current object, before the base class closes the form.
    for (TFmManyViewObjct* seznam : {FZadavatele, FPozadavky})
        if (seznam) {
            seznam->UlozIni(GetFormProperty());
            seznam->SetMasterObjekt(nullptr);
        }
    TFmView::DoClose(action);
}
