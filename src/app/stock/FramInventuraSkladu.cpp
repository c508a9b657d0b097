/*
 * Shows and drives one warehouse's stock-taking through a single dataset, two total labels and
 * four actions. SetMasterObjekt is the way in: it finds the part period, binds the query
 * parameters, opens the list and reads both totals. FObdobi is the shared switch: while it is
 * null, the actions and the total refreshes do nothing. The three state-changing actions ask
 * through Potvrd and then send a mode to the server through ProvedRezim. Later reloads go through
 * OtevriSeznam, which relies on the parameters bound earlier and on the list being closed first.
 */
#include "app/stock/FramInventuraSkladu.h"

#include "app/stock/model/KSkladPV.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KLabely.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Second part of the confirmation for taking over the state and for clearing the counts; ending
// the stock-taking asks its own question.
const QString NevratnaOperace = QStringLiteral("Jde o nevratnou operaci.\r\nProvést opravdu tuto činnost ?");
// These are the columns left visible in the grid. The array runs parallel to Titulky: the entry at
// index i takes the title at index i, so both must be extended or reordered together.
const QString Sloupce[] = {QStringLiteral("KOD_PRODU"),           QStringLiteral("NAZEV_OBJCT"),
                           QStringLiteral("ZUST_INV_TEOR_VASKL"), QStringLiteral("ZUST_INV_SKUT_VASKL"),
                           QStringLiteral("CHYBI_VASKL"),         QStringLiteral("PREBYVA_VASKL"),
                           QStringLiteral("JEDN_CENA_VASKL"),     QStringLiteral("OCENENI_INV_TEOR_VASKL"),
                           QStringLiteral("OCENENI_INV_SKUT_VASKL")};
const char* const Titulky[] = {"Kód", "Název", "Teor.zůst.", "Skut.zůstatek", "Chybí", "Přebývá", "Jedn.cena",
                               "Teor.ocenění", "Skut.ocenění"};
// The one column open to editing. It must match its entry in Sloupce exactly, as AfterOpen
// compares the two strings to decide what stays read-only.
const QString Skutecny = QStringLiteral("ZUST_INV_SKUT_VASKL");

// Gives null when the current user object is of another type; Potvrd then counts the question as
// refused.
TKUserLumra* UzivatelInventury()
{
    return dynamic_cast<TKUserLumra*>(DejUzivatele());
}

} // namespace

TFrameInventuraSkladu::TFrameInventuraSkladu(QWidget* owner)
    : QWidget(owner), FSklad(std::make_unique<TKDatObjekt>()), FQueInventura(std::make_unique<TKWQuery>()),
      FDsInventura(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameInventuraSkladu"));
    setWhatsThis(QStringLiteral("OV_FmViewSkladPV_H#Inventura"));
    FActPrevzit = PridejAkci(QStringLiteral("ActPrevzit"), QStringLiteral("Převzít akt. stav jako teor.zůst."),
                             QStringLiteral("Touto volbou\r\n- převezmete stav skladu k datu zahájení inventury do "
                                            "sloupce \"Teor.zůst.\"\r\n- sloupec \"Skut.zůstatek\" přitom zůstane "
                                            "nedotčen."));
    FActVyprazdnit = PridejAkci(QStringLiteral("ActVyprazdnit"), QStringLiteral("Vyprázdnit sloupec se skut. zůst."),
                                QStringLiteral("Touto volbou vymažete všechny hodnoty ve sloupci \"Skut.zůstatek\"."));
    FActTisk = PridejAkci(QStringLiteral("ActTisk"), QStringLiteral("Tisk"),
                          QStringLiteral("Tisk inventury skladu\r\n- formulář pro záznam skutečností\r\n- protokol."));
    FActUkoncit = PridejAkci(QStringLiteral("ActUkoncit"), QStringLiteral("Ukončit inventuru"),
                             QStringLiteral("Při ukončení inventury dojde k\r\n- odstranění inventurních dat (nadále "
                                            "nebudou k dispozici)\r\n- vypnutí karty \"Inventura\" v prohlížeči skladu."));
    // The results of the actions are dropped here; they serve callers that run the methods
    // directly.
    connect(FActPrevzit, &QAction::triggered, this, [this] { ActPrevzitExecute(); });
    connect(FActVyprazdnit, &QAction::triggered, this, [this] { ActVyprazdnitExecute(); });
    connect(FActTisk, &QAction::triggered, this, [this] { ActTiskExecute(); });
    connect(FActUkoncit, &QAction::triggered, this, [this] { ActUkoncitExecute(); });

    FLbObdobi = new QLabel(this);
    FLbObdobi->setObjectName(QStringLiteral("LbObdobi"));
    FLbTeoreticke = new TKLabel(this);
    FLbTeoreticke->setObjectName(QStringLiteral("LbTeoretickeOceneni"));
    FLbSkutecne = new TKLabel(this);
    FLbSkutecne->setObjectName(QStringLiteral("LbSkutecneOceneni"));
    FChbNeprazdne = new QCheckBox(QStringLiteral("Zobrazit pouze neprázdné záznamy"), this);
    FChbNeprazdne->setObjectName(QStringLiteral("ChbNeprazdne"));
    // The handler is also the public setter, so a click and a call from code end in the same
    // reload.
    connect(FChbNeprazdne, &QCheckBox::toggled, this, [this](bool jen) { SetJenNeprazdne(jen); });

    auto* hlavicka = new QGridLayout;
    hlavicka->addWidget(new QLabel(QStringLiteral("Inventura ke konci"), this), 0, 0);
    hlavicka->addWidget(FLbObdobi, 0, 1);
    hlavicka->addWidget(new QLabel(QStringLiteral("Teoretické ocenění"), this), 1, 0);
    hlavicka->addWidget(FLbTeoreticke, 1, 1);
    hlavicka->addWidget(new QLabel(QStringLiteral("Skutečné ocenění"), this), 2, 0);
    hlavicka->addWidget(FLbSkutecne, 2, 1);
    hlavicka->addWidget(FChbNeprazdne, 2, 3);
    hlavicka->setColumnStretch(2, 1);
    auto* tlacitka = new QHBoxLayout;
    for (QAction* akce : {FActPrevzit, FActVyprazdnit, FActTisk, FActUkoncit}) {
        auto* tlacitko = new QToolButton(this);
        // The button takes its text, hint and enabled state from the action, so changing the
        // action is enough.
        tlacitko->setDefaultAction(akce);
        tlacitko->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tlacitka->addWidget(tlacitko);
    }
    tlacitka->addStretch();

    FQueInventura->setObjectName(QStringLiteral("QueInventura"));
    FQueInventura->SetConnection(DejKSQLConnection());
    // Only the text is set here. IdSkladu and DucobInv are bound in SetMasterObjekt, and the list
    // must not be opened before that.
    FQueInventura->SetCommandText(TKInventuraSkladu::SqlSeznam());
    // Each count posted changes the counted value of the whole warehouse.
    FQueInventura->AfterPost = [this](TDataSet*) { RefreshSkutecneOceneni(); };
    // Runs at each opening, so the settings also hold after the reloads made by the actions and
    // the filter.
    FQueInventura->AfterOpen = [this](TDataSet* dataSet) {
        // At i = 3 the name is ZUST_INV_SKUT_VASKL: the field gets the title "Skut.zůstatek" and
        // stays writable. At i = 0 KOD_PRODU becomes "Kód" and read-only. A column the query does
        // not return is skipped.
        for (std::size_t i = 0; i < std::size(Sloupce); ++i)
            if (TField* pole = dataSet->FindField(Sloupce[i])) {
                pole->SetDisplayLabel(QString::fromUtf8(Titulky[i]));
                pole->SetReadOnly(Sloupce[i] != Skutecny);
            }
        // Fields outside Sloupce are hidden but remain in the dataset, where code can still read
        // them.
        for (TField* pole : dataSet->Fields())
            pole->SetVisible(std::find(std::begin(Sloupce), std::end(Sloupce), pole->FieldName()) != std::end(Sloupce));
    };
    // Cards come from the warehouse, never from the list.
    FQueInventura->BeforeInsert = [](TDataSet*) { Abort(); };
    FDsInventura->SetDataSet(FQueInventura.get());
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridInventura"));
    FGrid->SetDataSource(FDsInventura.get());
    FGrid->Model()->SetEditInPlace(true);
    // Typing, a double click or the edit key starts the entry of a count; merely moving to a cell
    // does not.
    FGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                           | QAbstractItemView::EditKeyPressed);
    // Evaluated when a print asks for its heading, so it takes the warehouse and period valid at
    // that moment. Without a period the date part is empty.
    FQueInventura->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = TKInventuraSkladu::Nadpis(FSklad->Nazev(),
                                         FObdobi ? DateTimeToStr(FObdobi->DtEnd) : QString());
    };
    FQueInventura->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = JenNeprazdne() ? QStringLiteral("Pouze neprázdné záznamy") : QString();
    };

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addLayout(hlavicka);
    rozvrh->addLayout(tlacitka);
    rozvrh->addWidget(FGrid, 1);
}

// The AfterPost handler captures this frame and runs a query, so it is detached before the list
// closes. A post made during closing then no longer recalculates the total of a frame that is
// going away.
TFrameInventuraSkladu::~TFrameInventuraSkladu()
{
    FQueInventura->AfterPost = nullptr;
    FQueInventura->Close();
}

QAction* TFrameInventuraSkladu::PridejAkci(const QString& jmeno, const QString& text, const QString& napoveda)
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(jmeno);
    // The hint is more than a tooltip: Potvrd puts it at the head of the question, so rewording it
    // also changes what the user confirms.
    akce->setToolTip(napoveda);
    return akce;
}

// Gives 0 without a period. Both total queries return earlier in that case, so the 0 does not
// reach them.
int TFrameInventuraSkladu::Ducob() const
{
    return FObdobi ? FObdobi->Idi : 0;
}

// Everything shown is cleared before the new warehouse is looked at, so each early return leaves
// an empty frame and not the previous warehouse's data. An exception is reported here and does not
// reach the caller.
void TFrameInventuraSkladu::SetMasterObjekt(const TKDatObjekt* sklad)
{
    try {
        FQueInventura->Close();
        FLbTeoreticke->clear();
        FLbSkutecne->clear();
        FLbObdobi->clear();
        FObdobi = nullptr;
        // The frame keeps its own object because the id and name are needed later, in questions,
        // commands and prints, when the caller's pointer may no longer be valid.
        if (sklad)
            FSklad->Assign(sklad);
        else
            FSklad->Vymaz();
        if (!sklad || sklad->Id().isEmpty())
            return;
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz dotaz = TKInventuraSkladu::DotazObdobi(sklad->Id());
        const int idi = session.DejSQLInt(dotaz.Sql, 0, dotaz.Args);
        auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
        // Anything not above 0 means the warehouse has no stock-taking period. The pointer then
        // stays null, the list stays closed and the actions are without effect. The period comes
        // from the global list and is not owned by the frame.
        FObdobi = idi > 0 && glob ? glob->SeznamObdobi()->DejDilciObdobiIdi(idi) : nullptr;
        if (!FObdobi)
            return;
        FLbObdobi->setText(FObdobi->Nazev);
        // Both parameters must be set before OtevriSeznam; the actions and the filter reopen the
        // list with the same values.
        FQueInventura->ParamByName(QStringLiteral("IdSkladu"))->SetAsLargeInt(sklad->Id().toLongLong());
        FQueInventura->ParamByName(QStringLiteral("DucobInv"))->SetAsInteger(FObdobi->Idi);
        OtevriSeznam();
        RefreshTeoretickeOceneni();
        RefreshSkutecneOceneni();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetMasterObjekt"));
    }
}

// Expects the list closed and its parameters bound. The filter text and its switch are both taken
// from the check box before opening, so the first rows shown already respect the choice.
void TFrameInventuraSkladu::OtevriSeznam()
{
    FQueInventura->SetFilter(JenNeprazdne() ? TKInventuraSkladu::FiltrNeprazdne() : QString());
    FQueInventura->SetFilteredValue(JenNeprazdne());
    FQueInventura->Open();
}

// The total comes from its own query over the warehouse and period, not from the grid rows, so the
// filter on non-empty records does not change it. A failure is reported and the label is not
// updated.
void TFrameInventuraSkladu::RefreshTeoretickeOceneni()
{
    if (!FObdobi)
        return;
    try {
        const TKDotaz dotaz = TKInventuraSkladu::DotazTeoretickeOceneni(FSklad->Id(), Ducob());
        FLbTeoreticke->SetCastka(DejKSQLConnection()->DejSQLCurrency(dotaz.Sql, Currency(), dotaz.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshTeoretickeOceneni"));
    }
}

// Called after each posted count as well as after loading and clearing, since each of these can
// change the counted value.
void TFrameInventuraSkladu::RefreshSkutecneOceneni()
{
    if (!FObdobi)
        return;
    try {
        const TKDotaz dotaz = TKInventuraSkladu::DotazSkutecneOceneni(FSklad->Id(), Ducob());
        FLbSkutecne->SetCastka(DejKSQLConnection()->DejSQLCurrency(dotaz.Sql, Currency(), dotaz.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshSkutecneOceneni"));
    }
}

// Only the answer 6 counts as consent; any other answer, or no suitable user object, gives false.
// The warehouse id and name go along with the question.
bool TFrameInventuraSkladu::Potvrd(const QAction* akce, const QString& text) const
{
    TKUserLumra* user = UzivatelInventury();
    return user && user->MsgConfirm(akce->toolTip() + QStringLiteral("\r\n\r\n") + text, FSklad->Id(), 3, 0,
                                    kve_Stredni, FSklad->Nazev()) == 6;
}

// Sends the mode (RESTART, CLEAR or END) for the current warehouse. The exception ends here as
// false, so the callers skip their reload after a failed command. The parameter rutina only names
// the action in the error report.
bool TFrameInventuraSkladu::ProvedRezim(const QString& rezim, const QString& rutina)
{
    try {
        const TKDotaz prikaz = TKInventuraSkladu::Prikaz(FSklad->Id(), rezim);
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
        return false;
    }
}

bool TFrameInventuraSkladu::ActPrevzitExecute()
{
    // The order matters: without a period nobody is asked, and without consent nothing is sent to
    // the server.
    if (!FObdobi || !Potvrd(FActPrevzit, NevratnaOperace) || !ProvedRezim(QStringLiteral("RESTART"), QStringLiteral("ActPrevzitExecute")))
        return false;
    // Closing first makes the opening run the query again and fetch what the server has changed.
    // Only the theoretical total is read anew, as this action leaves the counts alone.
    FQueInventura->Close();
    OtevriSeznam();
    RefreshTeoretickeOceneni();
    return true;
}

bool TFrameInventuraSkladu::ActVyprazdnitExecute()
{
    if (!FObdobi || !Potvrd(FActVyprazdnit, NevratnaOperace)
        || !ProvedRezim(QStringLiteral("CLEAR"), QStringLiteral("ActVyprazdnitExecute")))
        return false;
    FQueInventura->Close();
    OtevriSeznam();
    // Clearing touches the counted column only, so the theoretical total needs no new query.
    RefreshSkutecneOceneni();
    return true;
}

bool TFrameInventuraSkladu::ActUkoncitExecute()
{
    // The chain stops at the first false, so END is sent only with a period present and after
    // consent.
    return FObdobi && Potvrd(FActUkoncit, QStringLiteral("Máte vše vytištěno a opravdu chcete inveturu ukončit ?"))
           && ProvedRezim(QStringLiteral("END"), QStringLiteral("ActUkoncitExecute"));
}

quint8 TFrameInventuraSkladu::ActTiskExecute()
{
    if (!FObdobi)
        return 0;
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Výběr tiskové sestavy pro inventuru skladu"));
    volba.SetRadioGroupTitle(QStringLiteral("Upřesněte typ tisku"));
    // The letter after the bar is the code of the item: F is preselected below, and the first
    // character of the selected code goes to Tiskni.
    volba.SetItems({QStringLiteral("Inventura - formulář pro záznam skutečnosti|F"), QStringLiteral("Inventura - protokol|P")});
    volba.SetSelectedItem(QStringLiteral("F"));
    // A cancelled dialog prints nothing. The test for an empty choice must stay, because at(0) may
    // not be called on an empty string.
    if (!volba.Execute() || volba.SelectedItem().isEmpty())
        return 0;
    TKWQueryTisk dotaz(nullptr);
    return Tiskni(volba.SelectedItem().at(0), dotaz, true);
}

quint8 TFrameInventuraSkladu::Tiskni(QChar druh, TKWQueryTisk& dotaz, bool zobrazitDialog)
{
    try {
        dotaz.SetConnection(DejKSQLConnection());
        // Only 'P' picks the protocol; any other letter falls to the form.
        dotaz.SetIdDefPrint(druh == u'P' ? QStringLiteral("417791") : QStringLiteral("86909"));
        dotaz.SetPrnID(FSklad->Id());
        return dotaz.Tiskni(nullptr, true, QString(), nullptr, zobrazitDialog);
    } catch (std::exception& e) {
        // Reported under the action's name even when the print was called directly with a given
        // query.
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskExecute"));
        return 0;
    }
}

void TFrameInventuraSkladu::SetJenNeprazdne(bool jen)
{
    // Setting the check box fires toggled, which calls this method again with the box already
    // matching. For example, with the box clear, a call with true sets it and returns, while the
    // nested call does the reload. Without the return the list would be loaded twice.
    if (FChbNeprazdne->isChecked() != jen) {
        FChbNeprazdne->setChecked(jen);
        return;
    }
    // With the list closed there is nothing to reload; the box is read at the next opening.
    if (!FQueInventura->Active())
        return;
    try {
        FQueInventura->Close();
        OtevriSeznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ChbNeprazdneClick"));
    }
}

bool TFrameInventuraSkladu::JenNeprazdne() const
{
    return FChbNeprazdne->isChecked();
}
