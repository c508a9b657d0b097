/*
 * Shows one link between two objects, found by its ID, and lets the user edit its row in TVAZBY.
 * ZobrazVazbu loads the row into FQueVazba, to which the controls are bound through FDsVazba, then
 * the link's type and the classes of both objects decide the detail frame, the visible pages and
 * whether editing is offered. Editing runs from ActionEditExecute to a save or a cancel, and
 * RefreshActions derives the state of buttons and actions from the dataset's state and the current
 * page. Leaving a page or closing first passes through UkonciEditaci or the detail frame's own
 * save, either of which can refuse. The address supplement of type 200 is kept in a separate table
 * and outside data binding, so it has its own change flag, FDoplnekZmenen.
 */
#include "app/viewers/links/FramVazba.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/base/TKActCinnostObjct.h"
#include "app/viewers/links/FramCenPodm.h"
#include "app/viewers/links/FramElAdrVychozi.h"
#include "app/viewers/links/FramVazbaDetailASM.h"
#include "app/viewers/links/FramVazbaDetailAVI.h"
#include "app/viewers/links/FramVazbaDetailKCP.h"
#include "app/viewers/links/FramVazbaDetailOBX.h"
#include "app/viewers/links/FramVazbaDetailOPO.h"
#include "app/viewers/links/FramVazbaDetailVEP.h"
#include "app/viewers/lists/FrmInfoQuery.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool JeTopAdmin()
{
    return TDbZakl::Current().UserLumra().GetTopAdmin();
}

// The link row with both objects, their classes and the link's actuality
// (0 overdue, 1 current, 2 valid, 3 invalid).
// The link row with both objects, their classes and the link's actuality
// (0 overdue, 1 current, 2 valid, 3 invalid; no validity end is valid for
// ever); the other tables' columns are sub-selects, so the row of TVAZBY
// stays editable.
const char* const SqlVazba =
    "SELECT (SELECT NAZEV_TRIDY FROM TTRIDY WHERE KOD_TRIDY = TRIDA_A_VAZBY) AS NAZEV_A_TRIDY, "
    "(SELECT NAZEV_TRIDY FROM TTRIDY WHERE KOD_TRIDY = TRIDA_B_VAZBY) AS NAZEV_B_TRIDY, "
    "(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY) AS NAZEV_A_OBJCT, "
    "(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_B_VAZBY) AS NAZEV_B_OBJCT, "
    "(SELECT TYP_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY) AS TYP_A, "
    "(SELECT TYP_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_B_VAZBY) AS TYP_B, "
    "(SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY) AS CISLO_A, "
    "(SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_B_VAZBY) AS CISLO_B, "
    "CASE WHEN CURRENT_TIMESTAMP < coalesce(DT_VALID_VAZBY, 'infinity') AND DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP "
    "AND DT_ACTUAL_END_VAZBY IS NULL AND DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP THEN 0 "
    "WHEN CURRENT_TIMESTAMP < coalesce(DT_VALID_VAZBY, 'infinity') AND DT_ACTUAL_START_VAZBY < CURRENT_TIMESTAMP "
    "AND (DT_ACTUAL_END_VAZBY IS NULL OR DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP) THEN 1 "
    "WHEN CURRENT_TIMESTAMP < coalesce(DT_VALID_VAZBY, 'infinity') THEN 2 ELSE 3 END AS STAT_AKT_VAZBY, "
    "(SELECT NAZEV_ROLES FROM TROLES WHERE ID_ROLES = ID_ROLES_VAZBY) AS NAZEV_ROLES, "
    "(SELECT NAZEV_A_ROLES FROM TROLES WHERE ID_ROLES = ID_ROLES_VAZBY) AS NAZEV_A_ROLES, "
    "(SELECT NAZEV_B_ROLES FROM TROLES WHERE ID_ROLES = ID_ROLES_VAZBY) AS NAZEV_B_ROLES, "
    "(SELECT DT_CONTROL_SIDE_ROLES FROM TROLES WHERE ID_ROLES = ID_ROLES_VAZBY) AS DT_CONTROL_SIDE_ROLES, "
    "(SELECT HELP_ROLES FROM TROLES WHERE ID_ROLES = ID_ROLES_VAZBY) AS HELP_ROLES, "
    "(SELECT POPIS_ROLES FROM TROLES WHERE ID_ROLES = ID_ROLES_VAZBY) AS POPIS_ROLES, TVAZBY.* "
    "FROM TVAZBY WHERE ID_VAZBY = :PAR_ID_VAZBY";

const char* const NeexistujiciVazba = "Pokus o zobrazení informací o neexistujícím propojení.\n"
                                      "Nejspíš bylo toto propojení před okamžikem někým smazáno.";

// The parent widget owns the button; the caller keeps the pointer only to change its state later.
QPushButton* Tlacitko(const char* jmeno, const QString& text, const QString& napoveda, QWidget* rodic)
{
    auto* tlacitko = new QPushButton(text, rodic);
    tlacitko->setObjectName(QLatin1String(jmeno));
    tlacitko->setToolTip(napoveda);
    return tlacitko;
}

// Makes a control of type T bound to one field of the data source. T needs a constructor taking a
// parent, SetDataSource and SetDataField; the parent widget owns the result.
template <class T>
T* Pole(const char* jmeno, TDataSource* zdroj, const char* pole, QWidget* rodic)
{
    auto* control = new T(rodic);
    control->setObjectName(QLatin1String(jmeno));
    control->SetDataSource(zdroj);
    control->SetDataField(QLatin1String(pole));
    return control;
}

} // namespace

// Type 165 is the only one that also needs the class of side B: with "obdmsmcp" in either case it
// gives CenPodm, with another class ASM. A type not listed, such as 5, gives Zadny, and
// ZobrazVazbu then shows the frame's own panels instead of a detail frame.
TDruhDetailuVazby DruhDetailuVazby(int idRoles, const QString& tridaB)
{
    switch (idRoles) {
    case 102: return TDruhDetailuVazby::OBX;
    case 131: return TDruhDetailuVazby::OPO;
    case 165:
        return tridaB.compare(QLatin1String("OBDMSMCP"), Qt::CaseInsensitive) == 0 ? TDruhDetailuVazby::CenPodm
                                                                                   : TDruhDetailuVazby::ASM;
    case 171: return TDruhDetailuVazby::AVI;
    case 179: return TDruhDetailuVazby::KCP;
    case 186: return TDruhDetailuVazby::VEP;
    default: return TDruhDetailuVazby::Zadny;
    }
}

// Builds three lines, one for each right. With true, true, false they read "Právo číst: Ano",
// "Právo editovat: Ano" and "Právo mazat: Ne".
QString TextPravVazby(bool cist, bool editovat, bool mazat)
{
    const auto ano = [](bool pravo) { return pravo ? QStringLiteral("Ano") : QStringLiteral("Ne"); };
    return QStringLiteral("Právo číst: ") + ano(cist) + QStringLiteral("\nPrávo editovat: ") + ano(editovat) +
           QStringLiteral("\nPrávo mazat: ") + ano(mazat);
}

// The order of construction matters: the datasets and data sources come first because the controls
// are bound to them as they are made, and the actions come before the buttons, which copy their
// captions and tooltips. RefreshActions comes last, since it touches nearly all of these.
TFrameVazba::TFrameVazba(QWidget* parent)
    : QFrame(parent),
      FQueVazba(std::make_unique<TKWQuery>()),
      FDsVazba(std::make_unique<TDataSource>()),
      FQueEladr(std::make_unique<TKWQuery>()),
      FDsEladr(std::make_unique<TDataSource>()),
      FAvizo(std::make_unique<TKActCinnostAvizovatObjct>())
{
    setObjectName(QStringLiteral("FrameVazba"));
    FQueVazba->SetName(QStringLiteral("QueVazba"));
    FQueVazba->SetConnection(&Session());
    FQueVazba->SetCommandText(QLatin1String(SqlVazba));
    // Turns the answer yes, no or cancel into the dataset's decision about unsaved data.
    // ActionSaveExecute posts with PostWithoutAsking instead, as there the user has already asked
    // for the save.
    FQueVazba->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Nejsou uložená data. Uložit?")));
    };
    FQueVazba->BeforePost = [this](TDataSet*) { QueVazbaBeforePost(); };
    FDsVazba->SetDataSet(FQueVazba.get());
    FQueEladr->SetName(QStringLiteral("QueEladr"));
    FQueEladr->SetConnection(&Session());
    FQueEladr->SetCommandText(
        QStringLiteral("SELECT TYP_ELADR, ADR_ELADR, POZNAMKA_ELADR, UTAJENI_ELADR, LOCAL_ELADR, ID_AUTOR_ELADR "
                       "FROM TELADR WHERE ID_VAZBY_ELADR = :IdVazby ORDER BY PORADI_ELADR"));
    FDsEladr->SetDataSet(FQueEladr.get());
    FAvizo->SetCaption(QString());

    VytvorAkce();
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(VytvorHlavicku());
    FKPgCtr = new QTabWidget(this);
    FKPgCtr->setObjectName(QStringLiteral("KPgCtr"));
    FKPgCtr->addTab(VytvorZakladni(), QStringLiteral("Základní údaje"));
    FKPgCtr->addTab(VytvorDoplnujici(), QStringLiteral("Doplňující údaje"));
    FTabEladr = new QWidget(this);
    FTabEladr->setObjectName(QStringLiteral("TabShEladr"));
    FDbGrEladr = new TKDBGrid(FTabEladr);
    FDbGrEladr->setObjectName(QStringLiteral("DbGrEladr"));
    FDbGrEladr->SetDataSource(FDsEladr.get());
    (new QVBoxLayout(FTabEladr))->addWidget(FDbGrEladr);
    FKPgCtr->addTab(FTabEladr, QStringLiteral("Spoje této vazby"));
    FTabSpojeSubjc = new QWidget(this);
    FTabSpojeSubjc->setObjectName(QStringLiteral("TabShSpojeSubjc"));
    FKPgCtr->addTab(FTabSpojeSubjc, QStringLiteral("Výchozí adresy"));
    // Qt sends currentChanged when the new page is already current, so FStranka keeps the last
    // accepted page. It tells which page is being left and where to go back when leaving is
    // refused. Connecting after most pages are added also keeps the signal of the first added page
    // away from this handler.
    connect(FKPgCtr, &QTabWidget::currentChanged, this, [this](int stranka) {
        if (stranka == FStranka)
            return;
        if (!PredZmenouStranky(FStranka)) {
            // Signals are blocked so that going back to the old page is not announced as one more
            // page change.
            const QSignalBlocker blokuj(FKPgCtr);
            FKPgCtr->setCurrentIndex(FStranka);
            return;
        }
        FStranka = stranka;
        // The contacts are read when their page is opened, not together with the link. Without a
        // link there is no ID to ask for, so the query is left alone.
        if (FKPgCtr->widget(stranka) == FTabEladr && !FIdVazby.isEmpty()) {
            FQueEladr->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(FIdVazby.toLongLong());
            FQueEladr->RefrNeboOtevri();
        }
        if (FKPgCtr->widget(stranka) == FTabSpojeSubjc)
            ObnovVychoziAdresy();
        RefreshActions();
    });
    rozvrh->addWidget(FKPgCtr, 1);
    rozvrh->addWidget(VytvorTlacitka());
    RefreshActions();
}

// The body runs before the members and before the child controls, which the QWidget base deletes
// last. The datasets are therefore closed and taken off their data sources while all of them still
// exist, and the order in which the members are destroyed does not matter.
TFrameVazba::~TFrameVazba()
{
    ZavriVazbu();
    FDsVazba->SetDataSet(nullptr);
    FDsEladr->SetDataSet(nullptr);
}

// Must run before VytvorTlacitka, which reads the texts of these actions and connects its buttons
// to them. The helper stores each new action in the member passed by reference.
void TFrameVazba::VytvorAkce()
{
    const auto akce = [this](QAction*& cil, const char* jmeno, const QString& text, const QString& napoveda,
                             const QString& klavesa, void (TFrameVazba::*obsluha)()) {
        cil = new QAction(text, this);
        cil->setObjectName(QLatin1String(jmeno));
        cil->setToolTip(napoveda);
        cil->setShortcut(QKeySequence(klavesa));
        // The shortcut works only while the focus is in this frame or in one of its children, so
        // two frames in one window do not compete for F2 or Ctrl+S. Qt needs the action added to
        // the frame for this, hence addAction below.
        cil->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(cil, &QAction::triggered, this, obsluha);
        addAction(cil);
    };
    akce(FActionEdit, "ActionEdit", QStringLiteral("Editovat"), QStringLiteral("Editovat vazbu"),
         QStringLiteral("F2"), &TFrameVazba::ActionEditExecute);
    akce(FActionCancel, "ActionCancel", QStringLiteral("Zrušit"), QStringLiteral("Zrušit změny"),
         QStringLiteral("Ctrl+Backspace"), &TFrameVazba::ActionCancelExecute);
    akce(FActionSave, "ActionSave", QStringLiteral("Uložit"), QStringLiteral("Uložit změny"), QStringLiteral("Ctrl+S"),
         &TFrameVazba::ActionSaveExecute);
    akce(FActionPrava, "ActionPrava", QStringLiteral("Práva"), QStringLiteral("Práva uživatele k propojení"), QString(),
         &TFrameVazba::ActionPravaExecute);
}

// The grid has four columns. Row 0 holds the link's type and its actuality, row 1 the panel of
// side A in columns 0 and 1 and that of side B in columns 2 and 3; columns 1 and 3 take the spare
// width equally.
QWidget* TFrameVazba::VytvorHlavicku()
{
    auto* hlavicka = new QWidget(this);
    hlavicka->setObjectName(QStringLiteral("PanelTop"));
    FPanelTop = hlavicka;
    auto* mrizka = new QGridLayout(hlavicka);
    FLblPropojeni = new QLabel(QStringLiteral("Propojení typu:"), hlavicka);
    FLblPropojeni->setObjectName(QStringLiteral("LblPropojeni"));
    FLblNazevRole = Pole<TKDBText>("DBTxtNazevRole", FDsVazba.get(), "NAZEV_ROLES", hlavicka);
    FLblAktualnost = new QLabel(QStringLiteral("Aktuálnost vazby"), hlavicka);
    FLblAktualnost->setObjectName(QStringLiteral("LblAktualnost"));
    mrizka->addWidget(FLblPropojeni, 0, 0);
    mrizka->addWidget(FLblNazevRole, 0, 1);
    mrizka->addWidget(FLblAktualnost, 0, 2, 1, 2);
    // Builds one side from its letter, which becomes part of the control and field names. For "B"
    // in column 2 the panel is PanelTopRight and the fields are NAZEV_B_TRIDY, NAZEV_B_OBJCT,
    // CISLO_B and NAZEV_B_ROLES, so the aliases in SqlVazba must keep this pattern.
    const auto strana = [&](int sloupec, const char* strana, QLabel*& nazev) {
        const QString s = QLatin1String(strana);
        auto* panel = new QWidget(hlavicka);
        panel->setObjectName(QStringLiteral("PanelTop") + (s == u'A' ? QStringLiteral("Left") : QStringLiteral("Right")));
        auto* formular = new QFormLayout(panel);
        formular->addRow(Pole<TKDBText>(qPrintable(QStringLiteral("DBNazevTrida") + s), FDsVazba.get(),
                                        qPrintable(QStringLiteral("NAZEV_%1_TRIDY").arg(s)), panel));
        nazev = Pole<TKDBText>(qPrintable(QStringLiteral("DBNazevObjct") + s), FDsVazba.get(),
                               qPrintable(QStringLiteral("NAZEV_%1_OBJCT").arg(s)), panel);
        nazev->setStyleSheet(QStringLiteral("color: navy"));
        formular->addRow(QStringLiteral("Název"), nazev);
        formular->addRow(QStringLiteral("Číslo"), Pole<TKDBText>(qPrintable(QStringLiteral("DBCislo") + s),
                                                                 FDsVazba.get(),
                                                                 qPrintable(QStringLiteral("CISLO_") + s), panel));
        formular->addRow(QStringLiteral("Propojení"),
                         Pole<TKDBText>(qPrintable(QStringLiteral("DBPropojeni") + s), FDsVazba.get(),
                                        qPrintable(QStringLiteral("NAZEV_%1_ROLES").arg(s)), panel));
        mrizka->addWidget(panel, 1, sloupec, 1, 2);
    };
    strana(0, "A", FNazevA);
    strana(2, "B", FNazevB);
    mrizka->setColumnStretch(1, 1);
    mrizka->setColumnStretch(3, 1);
    return hlavicka;
}

// This page must stay the first one added: RefreshActions, PredZmenouStranky and
// ZobrazVychoziAdresy find it as widget(0), not through a member.
QWidget* TFrameVazba::VytvorZakladni()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TabShZakladni"));
    auto* formular = new QFormLayout(stranka);
    formular->addRow(QStringLiteral("Komentář k propojení"),
                     Pole<TKDBMemo>("KDBRichEdit", FDsVazba.get(), "POZNAMKA_VAZBY", stranka));
    formular->addRow(QStringLiteral("Autor"),
                     Pole<TKDBTextOdkazem>("DBTxtOdkazAutor", FDsVazba.get(), "ID_AUTOR_VAZBY", stranka));
    formular->addRow(QStringLiteral("Vlastník"),
                     Pole<TKDBTextOdkazem>("DBTxtOdkazVlastnik", FDsVazba.get(), "ID_VLASTNIK_VAZBY", stranka));
    formular->addRow(QStringLiteral("Datum vzniku"),
                     Pole<TKDBText>("DBTxtDatVzniku", FDsVazba.get(), "DT_CREATE_VAZBY", stranka));
    FKonecPlatnosti = Pole<TKDBDateTimePicker>("KDbDtPickKonecPlatnosti", FDsVazba.get(), "DT_VALID_VAZBY", stranka);
    formular->addRow(QStringLiteral("Konec platnosti"), FKonecPlatnosti);
    // Puts two pickers on one row, both bound to the same field, one for the date and one for the
    // time. For "DatPoc" they are named KDbDtPickDatPocD and KDbDtPickDatPocT; a lock set on the
    // field concerns both.
    const auto datumCas = [&](const QString& titulek, const char* jmeno, const char* pole, TKDBDateTimePicker*& datum,
                              TKDBDateTimePicker*& cas) {
        auto* radek = new QWidget(stranka);
        auto* vodorovne = new QHBoxLayout(radek);
        vodorovne->setContentsMargins(0, 0, 0, 0);
        datum = Pole<TKDBDateTimePicker>(qPrintable(QStringLiteral("KDbDtPick%1D").arg(QLatin1String(jmeno))),
                                         FDsVazba.get(), pole, radek);
        cas = Pole<TKDBDateTimePicker>(qPrintable(QStringLiteral("KDbDtPick%1T").arg(QLatin1String(jmeno))),
                                       FDsVazba.get(), pole, radek);
        cas->SetKind(dtkTime);
        vodorovne->addWidget(datum);
        vodorovne->addWidget(cas);
        formular->addRow(titulek, radek);
    };
    datumCas(QStringLiteral("Datum počátku"), "DatPoc", "DT_ACTUAL_START_VAZBY", FPocD, FPocT);
    datumCas(QStringLiteral("Předpokl. ukončení"), "PredpoklUkonc", "DT_LIMIT_END_VAZBY", FPredpoklD, FPredpoklT);
    datumCas(QStringLiteral("Skutečné ukončení"), "SkutUkonc", "DT_ACTUAL_END_VAZBY", FSkutD, FSkutT);
    FCasovaOsa = Pole<TKDBCheckBox>("KDBCheckBoxCasovaOsa", FDsVazba.get(), "ACTUAL_VAZBY", stranka);
    FCasovaOsa->setText(QStringLiteral("Zobrazit v časové ose"));
    formular->addRow(FCasovaOsa);
    return stranka;
}

// Holds the panels for links without a detail frame. VytvorDetail hides them and inserts its frame
// at the top of this page's layout, which it casts to QVBoxLayout, so the kind of layout must not
// change here alone.
QWidget* TFrameVazba::VytvorDoplnujici()
{
    FTabDoplnujici = new QWidget(this);
    FTabDoplnujici->setObjectName(QStringLiteral("TabShDoplnujici"));
    auto* rozvrh = new QVBoxLayout(FTabDoplnujici);
    FPnlPZA = new QWidget(FTabDoplnujici);
    FPnlPZA->setObjectName(QStringLiteral("PnlPZA"));
    auto* pza = new QFormLayout(FPnlPZA);
    FEdAdrPrij = new QLabel(FPnlPZA);
    FEdAdrPrij->setObjectName(QStringLiteral("EdAdrPrij"));
    pza->addRow(QStringLiteral("Adresa příjemce"), FEdAdrPrij);
    FPnlDoplnekAdr = new QWidget(FTabDoplnujici);
    FPnlDoplnekAdr->setObjectName(QStringLiteral("PnlDoplnekAdr"));
    auto* doplnek = new QFormLayout(FPnlDoplnekAdr);
    FMemoDoplnekAdr = new TKMemo(FPnlDoplnekAdr);
    FMemoDoplnekAdr->setObjectName(QStringLiteral("KMemoDoplnekAdr"));
    FMemoDoplnekAdr->setToolTip(QStringLiteral("Doplněk adresy Odesílatele / Adresáta"));
    // textChanged is also sent when the program sets the text, not just when the user types;
    // ZobrazDoplnujici therefore clears the flag after it fills the memo.
    connect(FMemoDoplnekAdr, &QPlainTextEdit::textChanged, this, [this] { FDoplnekZmenen = true; });
    doplnek->addRow(QStringLiteral("Doplněk adresy"), FMemoDoplnekAdr);
    FPnlKoment = new QWidget(FTabDoplnujici);
    FPnlKoment->setObjectName(QStringLiteral("PnlKoment"));
    auto* koment = new QVBoxLayout(FPnlKoment);
    koment->addWidget(new QLabel(QStringLiteral("Textový popis druhu propojení"), FPnlKoment));
    // The type's description is shown here; it is kept with the types.
    FPopisRoles = Pole<TKDBMemo>("KDBRichEd", FDsVazba.get(), "POPIS_ROLES", FPnlKoment);
    FPopisRoles->SetReadOnly(true);
    koment->addWidget(FPopisRoles);
    FPnlKoment->hide();
    for (QWidget* panel : {FPnlPZA, FPnlDoplnekAdr, FPnlKoment})
        rozvrh->addWidget(panel);
    rozvrh->addStretch();
    return FTabDoplnujici;
}

QWidget* TFrameVazba::VytvorTlacitka()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PnlButtons"));
    auto* rozvrh = new QHBoxLayout(panel);
    FBtnEdit = Tlacitko("KBitBtnEdit", FActionEdit->text(), FActionEdit->toolTip(), panel);
    // One button serves for both editing and cancelling. The state is read at the click, and
    // RefreshActions gives the button the text of the matching action.
    connect(FBtnEdit, &QPushButton::clicked, this, [this] {
        (Edituje() ? FActionCancel : FActionEdit)->trigger();
    });
    FBtnSave = Tlacitko("KBitBtnSave", FActionSave->text(), FActionSave->toolTip(), panel);
    connect(FBtnSave, &QPushButton::clicked, FActionSave, &QAction::trigger);
    FBtnPrev = Tlacitko("BtnPrev", QStringLiteral("<"), QStringLiteral("Přechod na minulý záznam propojení"), panel);
    connect(FBtnPrev, &QPushButton::clicked, this, [this] {
        if (OnPredchozi)
            OnPredchozi();
    });
    FBtnNext = Tlacitko("BtnNext", QStringLiteral(">"), QStringLiteral("Přechod na následující záznam propojení"), panel);
    connect(FBtnNext, &QPushButton::clicked, this, [this] {
        if (OnDalsi)
            OnDalsi();
    });
    FBtnPrava = Tlacitko("KBitBtnPrava", FActionPrava->text(), FActionPrava->toolTip(), panel);
    connect(FBtnPrava, &QPushButton::clicked, FActionPrava, &QAction::trigger);
    FBtnAvi = Tlacitko("KBitBtnAvi", QStringLiteral("Avízo"), QStringLiteral("Avízovat propojení"), panel);
    connect(FBtnAvi, &QPushButton::clicked, this, [this] { FAvizo->Execute(); });
    FBtnClose = Tlacitko("BtnClose", QStringLiteral("Zavřít"), QStringLiteral("Zavřít prohlížeč propojení"), panel);
    connect(FBtnClose, &QPushButton::clicked, this, [this] { window()->close(); });
    for (QPushButton* tlacitko : {FBtnEdit, FBtnSave, FBtnPrev, FBtnNext, FBtnPrava, FBtnAvi})
        rozvrh->addWidget(tlacitko);
    rozvrh->addStretch();
    rozvrh->addWidget(FBtnClose);
    // Both stay hidden until ZobrazVazbu finds that the owner has set OnPredchozi or OnDalsi.
    FBtnPrev->hide();
    FBtnNext->hide();
    return panel;
}

// An inserted row counts as edited too. A closed dataset is in neither state and gives false, so
// this may be asked before a link is loaded.
bool TFrameVazba::Edituje() const
{
    const TDataSetState stav = FQueVazba->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

// Loads another link into the same frame. It does not ask about unsaved changes, so a caller that
// may have an edit open should go through LzeZavrit first.
void TFrameVazba::ZobrazVazbu(const QString& idVazby)
{
    // The detail frame belongs to the previous link, so it is closed and deleted before the ID and
    // the row change under it.
    UvolniDetail();
    FIdVazby = idVazby;
    FBtnNext->setVisible(bool(OnDalsi));
    FBtnPrev->setVisible(bool(OnPredchozi));
    FQueVazba->Close();
    FQueVazba->ParamByName(QStringLiteral("PAR_ID_VAZBY"))->SetAsLargeInt(idVazby.toLongLong());
    FQueVazba->Open();
    // The link may have been deleted since the caller read its ID. The type is set to 0 so that no
    // branch for a particular type, such as the supplement of type 200, runs on the old value;
    // RefreshActions then finds no row and turns editing off.
    if (FQueVazba->IsEmpty()) {
        TDbZakl::Current().ZpravaVarovani(QString::fromUtf8(NeexistujiciVazba));
        FIdRoles = 0;
        RefreshActions();
        return;
    }
    const QString tridaA = FQueVazba->FieldByName(QStringLiteral("TRIDA_A_VAZBY"))->AsString();
    const QString tridaB = FQueVazba->FieldByName(QStringLiteral("TRIDA_B_VAZBY"))->AsString();
    FIdRoles = FQueVazba->FieldByName(QStringLiteral("ID_ROLES_VAZBY"))->AsInteger();
    const TDruhDetailuVazby druh = DruhDetailuVazby(FIdRoles, tridaB);
    // Exactly one of the two fills the supplementary page: a detail frame for the types that have
    // one, or the frame's own panels for the rest.
    if (druh == TDruhDetailuVazby::Zadny)
        ZobrazDoplnujici(FIdRoles);
    else
        VytvorDetail(druh);
    NastavStranky(tridaA, tridaB);
    // The actual end of a stage's responsibility is the process's matter.
    FSkutD->setEnabled(FIdRoles != 136);
    FSkutT->setEnabled(FIdRoles != 136);
    NastavAktualnost(FQueVazba->FieldByName(QStringLiteral("STAT_AKT_VAZBY"))->AsInteger());
    FNazevA->setToolTip(QStringLiteral("ID: ") + FQueVazba->FieldByName(QStringLiteral("ID_A_VAZBY"))->AsString());
    FNazevB->setToolTip(QStringLiteral("ID: ") + FQueVazba->FieldByName(QStringLiteral("ID_B_VAZBY"))->AsString());
    FLblPropojeni->setToolTip(QStringLiteral("ID_ROLES: %1, ID_VAZBY: %2").arg(FIdRoles).arg(idVazby));
    const QString napoveda = FQueVazba->FieldByName(QStringLiteral("HELP_ROLES"))->AsString();
    // The hand cursor and the underline show that a click on the type's name opens its help text.
    // Both are also set back for a type without help, because the label is reused for the next
    // link.
    FLblNazevRole->setCursor(napoveda.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QFont pismo = FLblNazevRole->font();
    pismo.setUnderline(!napoveda.isEmpty());
    FLblNazevRole->setFont(pismo);
    // The label was made as a TKDBText in VytvorHlavicku, which is what the cast relies on. The
    // help text is captured by value, so the click does not depend on the dataset being open, and
    // each loaded link replaces the handler.
    static_cast<TKDBText*>(FLblNazevRole)->OnClick = [napoveda](QWidget*) {
        if (!napoveda.isEmpty())
            TDbZakl::Current().ZpravaInfo(napoveda);
    };
    PripravAvizo(FIdRoles);
    // Must be known before RefreshActions below, which offers editing only when it is true.
    FEditacePovolena = SmiEditovatPodleTypu(FIdRoles, tridaA, tridaB);
    // If the address page is already current, no page change follows that would refresh it, so it
    // is given the new link here.
    if (FKPgCtr->currentWidget() == FTabSpojeSubjc)
        ObnovVychoziAdresy();
    RefreshActions();
}

// The address frame is created at the first need and then kept; later calls only hand it the
// current link. The page owns it.
void TFrameVazba::ObnovVychoziAdresy()
{
    if (FIdVazby.isEmpty())
        return;
    if (!FFrameElAdrVychozi) {
        FFrameElAdrVychozi = new TFrameElAdrVychozi(FTabSpojeSubjc, Session());
        auto* rozvrh = new QVBoxLayout(FTabSpojeSubjc);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        rozvrh->addWidget(FFrameElAdrVychozi);
    }
    FFrameElAdrVychozi->SetIdVazby(FIdVazby);
}

// Expects that UvolniDetail has already removed the previous detail frame, because FDetail is
// simply overwritten. Zadny leaves it null, which other methods read as "no detail frame".
void TFrameVazba::VytvorDetail(TDruhDetailuVazby druh)
{
    FPnlKoment->hide();
    FPnlPZA->hide();
    FPnlDoplnekAdr->hide();
    switch (druh) {
    case TDruhDetailuVazby::OBX: FDetail = new TFrameVazbaDetailOBX(FTabDoplnujici); break;
    case TDruhDetailuVazby::OPO: FDetail = new TFrameVazbaDetailOPO(FTabDoplnujici); break;
    case TDruhDetailuVazby::ASM: FDetail = new TFrameVazbaDetailASM(FTabDoplnujici); break;
    case TDruhDetailuVazby::CenPodm: FDetail = new TFrameCenPodm(FTabDoplnujici); break;
    case TDruhDetailuVazby::AVI: FDetail = new TFrameVazbaDetailAVI(FTabDoplnujici); break;
    case TDruhDetailuVazby::KCP: FDetail = new TFrameVazbaDetailKCP(FTabDoplnujici); break;
    case TDruhDetailuVazby::VEP: FDetail = new TFrameVazbaDetailVEP(FTabDoplnujici); break;
    case TDruhDetailuVazby::Zadny: return;
    }
    // Index 0 with a stretch of 1 places the frame above the hidden panels and gives it the free
    // height.
    static_cast<QVBoxLayout*>(FTabDoplnujici->layout())->insertWidget(0, FDetail, 1);
    FDetail->NactiDetail(FIdVazby.toLongLong());
}

// Shows the type's description for each type, the recipient's address for type 5 and the address
// supplement for type 200. The tables TVAPZA and TVAOAP are keyed by the link's own ID.
// ActionCancelExecute calls it again to restore the stored supplement.
void TFrameVazba::ZobrazDoplnujici(int idRoles)
{
    FPnlKoment->show();
    FPnlPZA->setVisible(idRoles == 5);
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), FIdVazby)};
    if (idRoles == 5)
        FEdAdrPrij->setText(
            Session().DejSQLStr(QStringLiteral("SET :RESULT = (SELECT ADR_PRIJ_VAPZA FROM TVAPZA WHERE ID_VAPZA = :<Id)"),
                                QString(), id));
    FPnlDoplnekAdr->setVisible(idRoles == 200);
    if (idRoles == 200) {
        FMemoDoplnekAdr->setPlainText(Session().DejSQLStr(
            QStringLiteral("SET :RESULT = (SELECT DOPL_ADR_VAOAP FROM TVAOAP WHERE ID_VAOAP = :<Id)"), QString(), id));
        // Filling the memo has just set the flag through textChanged. Without clearing it, merely
        // showing the link would count as an unsaved change and UkonciEditaci would save it.
        FDoplnekZmenen = false;
    }
}

// The contacts page needs a pair of OBSUOS and OBSUOR in either order; the address page needs
// exactly one side under OBSU. For OBSUOSUZ with OBSUOR the contacts page shows and the address
// page does not, as both sides are OBSU. For OBKOEM with OBSUOR it is the other way round.
void TFrameVazba::NastavStranky(const QString& tridaA, const QString& tridaB)
{
    const bool osobaOrganizace = (ZacinaNa("OBSUOS", tridaA) && ZacinaNa("OBSUOR", tridaB)) ||
                                 (ZacinaNa("OBSUOR", tridaA) && ZacinaNa("OBSUOS", tridaB));
    FKPgCtr->setTabVisible(FKPgCtr->indexOf(FTabEladr), osobaOrganizace);
    FKPgCtr->setTabVisible(FKPgCtr->indexOf(FTabSpojeSubjc), ZacinaNa("OBSU", tridaA) != ZacinaNa("OBSU", tridaB));
}

// The array's order follows STAT_AKT_VAZBY from SqlVazba: 1 gives "Aktuální" in blue. A number
// outside 0 to 3 is clamped to keep the index inside the array, so 7 would show as 3, "Neplatné"
// in grey.
void TFrameVazba::NastavAktualnost(int stav)
{
    static const std::pair<const char*, const char*> stavy[] = {
        {"red", "Naléhavé"}, {"blue", "Aktuální"}, {"black", "Platné"}, {"grey", "Neplatné"}};
    const auto& [barva, text] = stavy[std::clamp(stav, 0, 3)];
    FLblAktualnost->setText(QStringLiteral("Aktuálnost propojení: ") + QString::fromUtf8(text));
    FLblAktualnost->setStyleSheet(QStringLiteral("color: ") + QLatin1String(barva));
}

// Prepares the notice when the link is shown, not at the click: the button only executes FAvizo,
// which by then has to hold the link and its two objects.
void TFrameVazba::PripravAvizo(int idRoles)
{
    // A notice is itself a relation; it is not noticed again.
    FBtnAvi->setVisible(idRoles != 171);
    if (idRoles == 171)
        return;
    TKVazba vazba(&Session());
    if (!vazba.Stabilizuj(FIdVazby))
        return;
    FAvizo->SetAktVazba(&vazba);
    TKDatObjekt objektA;
    TKDatObjekt objektB;
    if (objektA.Stabilizuj(vazba.IdA(), QString(), false))
        FAvizo->SetAktObjekt(&objektA);
    if (objektB.Stabilizuj(vazba.IdB(), QString(), false))
        FAvizo->SetAktProtiObj(&objektB);
}

// Editing is the rule of the link's type; the server's right is asked when
// the edit begins. A mail in a mailbox (4, 5) is the partner's.
bool TFrameVazba::SmiEditovatPodleTypu(int idRoles, const QString& tridaA, const QString& tridaB)
{
    // Other types pass here at once. That only offers the edit; ActionEditExecute still asks the
    // server for the right to write.
    if (idRoles != 4 && idRoles != 5)
        return true;
    QString partner;
    QString tridaPartnera;
    // The partner is the object opposite the mail. If both sides are OBKOEM, the first branch wins
    // and B is the partner; if neither is, the rule does not apply and editing is offered.
    if (ZacinaNa("OBKOEM", tridaA)) {
        partner = FQueVazba->FieldByName(QStringLiteral("ID_B_VAZBY"))->AsString();
        tridaPartnera = tridaB;
    } else if (ZacinaNa("OBKOEM", tridaB)) {
        partner = FQueVazba->FieldByName(QStringLiteral("ID_A_VAZBY"))->AsString();
        tridaPartnera = tridaA;
    } else {
        return true;
    }
    if (JeTopAdmin())
        return true;
    // From here the partner decides. For class OBSUDL the right must be exactly "W"; a partner of
    // class OBSUOSUZ who is the logged-in user passes without a further question; for the rest the
    // session is asked for write access to the partner object.
    if (tridaPartnera.compare(QLatin1String("OBSUDL"), Qt::CaseInsensitive) == 0)
        return Session().DejTypPravaVadlu(partner) == QLatin1String("W");
    if (tridaPartnera.compare(QLatin1String("OBSUOSUZ"), Qt::CaseInsensitive) == 0 && partner == Session().LoginId())
        return true;
    return Session().PravoObjctUziv(partner, TKSQLConnection::PristupZapis, QString());
}

// Sets every action and button afresh from the present state, so it can be called at any time and
// in any number. Whatever changes the dataset's state, the page or the loaded link has to call it
// afterwards, or the buttons keep the old state.
void TFrameVazba::RefreshActions()
{
    const bool edituje = Edituje();
    QWidget* stranka = FKPgCtr->currentWidget();
    const bool nacteno = FQueVazba->Active() && !FQueVazba->IsEmpty();
    // Editing is offered on the basic page, and on the supplementary page only without a detail
    // frame and then just to a top administrator or when the supplement panel is shown.
    // isVisibleTo asks about the panel relative to its page, so the answer does not depend on the
    // whole window being visible.
    const bool lzeEditovat =
        nacteno && FEditacePovolena &&
        (stranka == FKPgCtr->widget(0) ||
         (stranka == FTabDoplnujici && !FDetail && (JeTopAdmin() || FPnlDoplnekAdr->isVisibleTo(FTabDoplnujici))));
    const bool adresy = stranka == FTabSpojeSubjc;
    // The edit action stays enabled during an edit, even where a new one could not begin; code
    // that starts editing must therefore test Edituje() as well.
    FActionEdit->setEnabled(lzeEditovat || edituje);
    FActionCancel->setEnabled(edituje);
    FActionSave->setEnabled(edituje);
    for (QAction* akce : {FActionEdit, FActionCancel, FActionSave})
        akce->setVisible(!adresy);
    FBtnEdit->setVisible(!adresy);
    FBtnSave->setVisible(!adresy);
    FBtnSave->setEnabled(edituje);
    QAction* edit = edituje ? FActionCancel : FActionEdit;
    FBtnEdit->setText(edit->text());
    FBtnEdit->setToolTip(edit->toolTip());
    FBtnEdit->setEnabled(edit->isEnabled());
    // The memo is not bound to the dataset, so its lock has to follow the editing state by hand.
    FMemoDoplnekAdr->setReadOnly(!edituje);
    // Moving to another link, the rights, the notice and closing by the button are off during an
    // edit, so the user has to save or cancel first.
    for (QWidget* w : {static_cast<QWidget*>(FBtnPrev), static_cast<QWidget*>(FBtnNext),
                       static_cast<QWidget*>(FBtnPrava), static_cast<QWidget*>(FBtnAvi),
                       static_cast<QWidget*>(FBtnClose)})
        w->setEnabled(!edituje);
    FActionPrava->setEnabled(!edituje && nacteno);
}

// Locks the date fields for the coming edit. Both end dates also need a start: with zamceno false
// and an empty start, the start and the validity end can be changed, while the two ends stay
// locked until PriZmenePocatku sees a start. FZamceno keeps the choice for that method.
void TFrameVazba::NastavZamceniDat(bool zamceno)
{
    FZamceno = zamceno;
    const bool bezPocatku = FQueVazba->FieldByName(QStringLiteral("DT_ACTUAL_START_VAZBY"))->IsNull();
    for (const char* pole : {"DT_ACTUAL_START_VAZBY", "DT_VALID_VAZBY", "ACTUAL_VAZBY"})
        FQueVazba->FieldByName(QLatin1String(pole))->SetReadOnly(zamceno);
    for (const char* pole : {"DT_LIMIT_END_VAZBY", "DT_ACTUAL_END_VAZBY"})
        FQueVazba->FieldByName(QLatin1String(pole))->SetReadOnly(zamceno || bezPocatku);
}

void TFrameVazba::ActionEditExecute()
{
    try {
        if (!FEditacePovolena || FQueVazba->IsEmpty())
            return;
        // The server is asked at each edit, as the rights may have changed since the link was
        // loaded. False is the default answer, so a missing result refuses the edit.
        if (!Session().DejSQLBool(QStringLiteral("SET :RESULT = Pravo_Vazba(:<IdVazby, 'W', '', false)"), false,
                                  {SQLArgId(QStringLiteral("IdVazby"), FIdVazby)})) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nemáte právo editovat toto propojení"));
            return;
        }
        // With side "A" and type 136 the dates get locked; with side "A" and type 165 they stay
        // open, as they do for a side that is neither A nor B.
        const QString strana = FQueVazba->FieldByName(QStringLiteral("DT_CONTROL_SIDE_ROLES"))->AsString();
        // Another object controls the dates, except of the types whose dates are the link's own.
        NastavZamceniDat((strana == QLatin1String("A") || strana == QLatin1String("B")) && FIdRoles != 165 &&
                         FIdRoles != 202);
        FQueVazba->Edit();
        TField* pocatek = FQueVazba->FieldByName(QStringLiteral("DT_ACTUAL_START_VAZBY"));
        // The handlers stay on the fields after the edit ends, so a handler may also be called
        // outside an edit; PriZmeneKoncePlatnosti tests for that.
        pocatek->OnChange = [this](TField*) { PriZmenePocatku(); };
        FQueVazba->FieldByName(QStringLiteral("DT_VALID_VAZBY"))->OnChange = [this](TField*) {
            PriZmeneKoncePlatnosti();
        };
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActionEditExecute"));
    }
    RefreshActions();
}

// Keeps the rule that a link without a start has no end. Clearing the start clears and locks both
// ends; entering one unlocks them unless FZamceno holds, and leaves their values as they are.
void TFrameVazba::PriZmenePocatku()
{
    TField* pocatek = FQueVazba->FieldByName(QStringLiteral("DT_ACTUAL_START_VAZBY"));
    for (const char* jmeno : {"DT_LIMIT_END_VAZBY", "DT_ACTUAL_END_VAZBY"}) {
        TField* pole = FQueVazba->FieldByName(QLatin1String(jmeno));
        if (pocatek->IsNull()) {
            // The field may still be read-only from an earlier call, so it is unlocked before
            // clearing and its final lock is set below.
            pole->SetReadOnly(false);
            pole->Clear();
        }
        pole->SetReadOnly(FZamceno || pocatek->IsNull());
    }
}

// A validity end moved back pulls the dates that lie after it back to it.
void TFrameVazba::PriZmeneKoncePlatnosti()
{
    if (!Edituje())
        return;
    TField* konec = FQueVazba->FieldByName(QStringLiteral("DT_VALID_VAZBY"));
    if (konec->IsNull())
        return;
    // With the validity end moved to day 10, an actual end on day 12 becomes day 10, while an
    // expected end on day 8 and a start on day 3 stay. Empty dates stay empty.
    const QDateTime novy = konec->AsDateTime();
    for (const char* jmeno : {"DT_ACTUAL_END_VAZBY", "DT_LIMIT_END_VAZBY", "DT_ACTUAL_START_VAZBY"}) {
        TField* pole = FQueVazba->FieldByName(QLatin1String(jmeno));
        if (!pole->IsNull() && pole->AsDateTime() > novy) {
            // The date is moved even where the user may not change it, so the lock is lifted for
            // the write and then put back as it was.
            const bool jenCteni = pole->ReadOnly();
            pole->SetReadOnly(false);
            pole->SetAsDateTime(novy);
            pole->SetReadOnly(jenCteni);
        }
    }
}

// Applies the rule of PriZmenePocatku once more before the row is written. It is needed for a link
// whose start was empty from the beginning: its start never changed, so that handler never ran.
void TFrameVazba::QueVazbaBeforePost()
{
    if (!FQueVazba->FieldByName(QStringLiteral("DT_ACTUAL_START_VAZBY"))->IsNull())
        return;
    for (const char* jmeno : {"DT_LIMIT_END_VAZBY", "DT_ACTUAL_END_VAZBY"}) {
        TField* pole = FQueVazba->FieldByName(QLatin1String(jmeno));
        pole->SetReadOnly(false);
        pole->Clear();
    }
}

// The link row and the address supplement go in one transaction.
void TFrameVazba::ActionSaveExecute()
{
    try {
        if (FIdRoles == 200 && FPnlDoplnekAdr->isVisibleTo(FTabDoplnujici)) {
            TKSQLConnection& session = Session();
            session.StartTransaction();
            try {
                // The supplement can be changed with no edit open on the row, so the row is posted
                // only when it is being edited. If either write fails, the rollback takes back
                // both.
                if (Edituje())
                    FQueVazba->PostWithoutAsking();
                // The first save inserts the supplement and later ones overwrite it, because its
                // key is the link's ID. The text is stored without white space at its ends.
                session.ProvedSQL(QStringLiteral("INSERT INTO TVAOAP (ID_VAOAP, DOPL_ADR_VAOAP) VALUES (:<Id, :<DoplAdr) "
                                                 "ON CONFLICT (ID_VAOAP) DO UPDATE SET DOPL_ADR_VAOAP = :<DoplAdr"),
                                  {SQLArgId(QStringLiteral("Id"), FIdVazby),
                                   SQLArgText(QStringLiteral("DoplAdr"), FMemoDoplnekAdr->toPlainText().trimmed())});
                session.Commit();
            } catch (...) {
                // The exception is passed on after the rollback: the outer handlers report it,
                // except EAbort, which ends the save quietly.
                session.Rollback();
                throw;
            }
            // Cleared only after the commit, so a failed save leaves the supplement marked as
            // changed.
            FDoplnekZmenen = false;
        } else if (Edituje()) {
            FQueVazba->PostWithoutAsking();
        }
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActionSaveExecute"));
    }
    RefreshActions();
}

// Cancel restores only the fields of the dataset. The supplement's memo is not bound to it, so for
// type 200 its text is read again from the database, which also clears the change flag.
void TFrameVazba::ActionCancelExecute()
{
    FQueVazba->Cancel();
    if (FIdRoles == 200)
        ZobrazDoplnujici(FIdRoles);
    RefreshActions();
}

// Asks the server separately for reading, writing and deleting, through the same function that
// ActionEditExecute uses before an edit.
void TFrameVazba::ActionPravaExecute()
{
    const auto pravo = [this](const char* typ) {
        return Session().DejSQLBool(QStringLiteral("SET :RESULT = Pravo_Vazba(:<IdVazby, :<Typ, '', false)"), false,
                                    {SQLArgId(QStringLiteral("IdVazby"), FIdVazby),
                                     SQLArgText(QStringLiteral("Typ"), QLatin1String(typ))});
    };
    TDbZakl::Current().ZpravaInfo(TextPravVazby(pravo("R"), pravo("W"), pravo("D")));
}

// Returns true when the page or the window may be left. With neither an open edit nor a changed
// supplement there is nothing to settle.
bool TFrameVazba::UkonciEditaci()
{
    if (!Edituje() && !FDoplnekZmenen)
        return true;
    if (FQueVazba->Modified() || FDoplnekZmenen) {
        // Type 200 is saved without a question, since the dataset's question would cover only the
        // row and not the supplement. If the row is still being edited afterwards, the save failed
        // and the user stays.
        if (FIdRoles == 200) {
            ActionSaveExecute();
            return !Edituje();
        }
        // The question decides: saved, discarded (cancelled) or staying.
        try {
            // EAbort is swallowed because the dataset's state already tells the outcome: still
            // editing means staying, anything else means the page may be left.
            FQueVazba->Post();
        } catch (EAbort&) {
        }
        RefreshActions();
        return !Edituje();
    }
    // An edit opened without any change is dropped without a question.
    FQueVazba->Cancel();
    return true;
}

// Settles the page being left, given by its index. A detail frame saves its own data; the basic
// page and the plain supplementary page go through UkonciEditaci; the contacts and address pages
// can always be left. EAbort counts as a refusal.
bool TFrameVazba::PredZmenouStranky(int zStranky)
{
    QWidget* stranka = FKPgCtr->widget(zStranky);
    try {
        if (stranka == FTabDoplnujici && FDetail)
            return FDetail->UlozDetail();
        if (stranka == FKPgCtr->widget(0) || stranka == FTabDoplnujici)
            return UkonciEditaci();
    } catch (EAbort&) {
        return false;
    }
    return true;
}

void TFrameVazba::PriZobrazeni()
{
    RefreshActions();
}

bool TFrameVazba::LzeZavrit()
{
    // Moves the focus off the field being edited, so that a control which hands over its value on
    // losing focus does so before the changes are checked.
    FKPgCtr->setFocus();
    try {
        if (!UkonciEditaci())
            return false;
        // Both the link row and the detail frame must agree; the detail is not asked to save once
        // the row has refused.
        return !FDetail || FDetail->UlozDetail();
    } catch (EAbort&) {
        return false;
    }
}

// The detail is closed before it is deleted, and the pointer is cleared because RefreshActions,
// PredZmenouStranky and LzeZavrit test it. With no detail this does nothing, so it can be called
// repeatedly.
void TFrameVazba::UvolniDetail()
{
    if (!FDetail)
        return;
    FDetail->ZavriDetail();
    delete FDetail;
    FDetail = nullptr;
}

// Closes without asking or saving, so LzeZavrit has to come first where changes matter. The
// destructor calls it too, which is harmless after an earlier call.
void TFrameVazba::ZavriVazbu()
{
    UvolniDetail();
    FQueVazba->Close();
    FQueEladr->Close();
}

// Turns the frame into a view of the default addresses alone. The header and the first two pages
// are not shown again by this class, so a frame used this way stays in that form.
void TFrameVazba::ZobrazVychoziAdresy(const QString& idVazby)
{
    FPanelTop->hide();
    // A hidden page still sizes the page control unless it is ignored.
    for (QWidget* stranka : {FKPgCtr->widget(0), FTabDoplnujici}) {
        FKPgCtr->setTabVisible(FKPgCtr->indexOf(stranka), false);
        stranka->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    // The link is loaded before the page is chosen, because NastavStranky decides there whether
    // the address page is visible for these two classes.
    ZobrazVazbu(idVazby);
    FKPgCtr->setCurrentWidget(FTabSpojeSubjc);
    // The page may have become current while the others were hidden.
    RefreshActions();
}

// Shows the link's row in a modal information window. The window borrows the frame's own query,
// and it is gone by the time this method returns.
void TFrameVazba::ActDataObjektu()
{
    TFormInfoQuery okno(this);
    okno.SetQueInfo(FQueVazba.get());
    TKModalRunner::Current().Spust(okno);
}

// A double click starts editing under the same conditions as the edit action. Edituje() is tested
// too because that action stays enabled during an edit.
void TFrameVazba::mouseDoubleClickEvent(QMouseEvent* event)
{
    QFrame::mouseDoubleClickEvent(event);
    if (FActionEdit->isEnabled() && !Edituje())
        ActionEditExecute();
}
