/*
 * Shows the inner state of one dataset, FQueInfo, in a tabbed window and lets a developer change
 * it in place. The constructor builds empty pages; DoShow then binds the dataset to FDs, fills the
 * pages and sets the rights, and DoClose gives back the flag that DoShow changed. Value labels are
 * found by a name made of group title and caption, so building and filling share only those texts.
 * Each kind of edit, whether SQL, parameter, field or grid data, has an edit, a cancel and a save
 * command, and SmiLadit decides whether the edit command is enabled.
 */
#include "app/viewers/lists/FrmInfoQuery.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString AnoNe(bool value)
{
    return value ? QStringLiteral("Ano") : QStringLiteral("Ne");
}

// The group is part of the name because captions repeat: "Server|Název" and "Databáze|Název" are
// two different labels. NovaSkupina names labels with it, and Nastav and Hodnota look them up with
// it.
QString JmenoHodnoty(const QString& skupina, const QString& popisek)
{
    return skupina + QLatin1Char('|') + popisek;
}

QString NazevTypu(TFieldType typ)
{
    // The enum's number is the index, so the names must stand in the enum's order: index 3 gives
    // "ftInteger", 5 gives "ftBoolean". A new type has to be added at its own position.
    static const char* const nazvy[] = {
        "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat", "ftCurrency",
        "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc", "ftBlob", "ftMemo",
        "ftGraphic", "ftFmtMemo", "ftFixedChar", "ftWideString", "ftLargeint", "ftVariant", "ftGuid",
        "ftTimeStamp", "ftFMTBcd", "ftWideMemo"};
    const auto i = static_cast<std::size_t>(typ);
    return i < std::size(nazvy) ? QString::fromLatin1(nazvy[i]) : QStringLiteral("???");
}

QString NazevSmeru(TParamType smer)
{
    // Without a default branch the compiler can warn when an enumerator is not handled. The return
    // after the switch serves a number outside the enum.
    switch (smer) {
    case TParamType::ptUnknown: return QStringLiteral("ptUnknown");
    case TParamType::ptInput: return QStringLiteral("ptInput");
    case TParamType::ptOutput: return QStringLiteral("ptOutput");
    case TParamType::ptInputOutput: return QStringLiteral("ptInputOutput");
    case TParamType::ptResult: return QStringLiteral("ptResult");
    }
    return QStringLiteral("???");
}

// Parameter types whose value an edit shows and takes as text.
bool JeTextovyTyp(TFieldType typ)
{
    using enum TFieldType;
    // A type left to the default is not necessarily uneditable: UkazParametr gives ftBoolean a
    // check box, and the remaining ones, such as ftTime or ftMemo, a plain notice.
    switch (typ) {
    case ftString: case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftDate:
    case ftDateTime: case ftWideString: case ftLargeint:
        return true;
    default:
        return false;
    }
}

QString Jmeno(const QObject* objekt)
{
    // A dataset may have no connection, master source or parameter dataset; NactiInfo then shows
    // an empty value instead of failing.
    return objekt ? objekt->objectName() : QString();
}

// Makes a toolbar command whose text and object name are both jmeno; an empty hint falls back to
// the same text. The target is passed as a QObject and cast back on triggering, so it has to be a
// TFormInfoQuery.
QAction* Akce(QToolBar* pruh, QStyle::StandardPixmap ikona, const QString& jmeno, const QString& hint,
              QObject* cil, void (TFormInfoQuery::*obsluha)())
{
    QAction* akce = pruh->addAction(QApplication::style()->standardIcon(ikona), jmeno);
    akce->setObjectName(jmeno);
    akce->setToolTip(hint.isEmpty() ? jmeno : hint);
    // Passing cil as the context object ends the connection when the form is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(akce, &QAction::triggered, cil, [cil, obsluha] { (static_cast<TFormInfoQuery*>(cil)->*obsluha)(); });
    return akce;
}

// An edit command and its cancel share one place: the toolbar shows the
// one that applies.
void Prepni(QAction* editace, QAction* zruseni, bool edituje)
{
    editace->setVisible(!edituje);
    zruseni->setVisible(edituje);
}

} // namespace

// FDs is created in the initializer list because the field edit and the data grid are bound to it
// while their pages are being built.
TFormInfoQuery::TFormInfoQuery(QWidget* owner)
    : TKForm(owner, k_mpsHiWiPos), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormInfoQuery"));
    setWindowTitle(QStringLiteral("Info-Query"));
    resize(720, 560);
    auto* sloupec = new QVBoxLayout(this);
    // Lets the user make the window smaller than the minimum size its contents ask for.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrl"));
    FStranky->addTab(VytvorStrankuInfo(), QStringLiteral("&Info"));
    FStranky->addTab(VytvorStrankuSql(), QStringLiteral("&SQL"));
    FStranky->addTab(VytvorStrankuFieldu(), QStringLiteral("Fieldy"));
    FStranky->addTab(VytvorStrankuDat(), QStringLiteral("Data"));
    FVypis = new QPlainTextEdit(this);
    FVypis->setObjectName(QStringLiteral("MemoDatVyp"));
    FVypis->setReadOnly(true);
    FStranky->addTab(FVypis, QStringLiteral("Datový výpis"));
    sloupec->addWidget(FStranky);
    // Connected only after all pages exist. Adding the first tab already changes the current
    // index, and StrankaZmenena would then reach for field actions that have not been created yet.
    connect(FStranky, &QTabWidget::currentChanged, this, &TFormInfoQuery::StrankaZmenena);
    SetZavirejEsc(true);
}

// Defined here, where TDataSource is a complete type, as the smart pointer needs in order to
// delete it.
TFormInfoQuery::~TFormInfoQuery() = default;

bool TFormInfoQuery::SmiLadit()
{
    // Only the user's own flag: a server's name grants nothing.
    auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // The cast gives null when there is no user or the user is of another class, and the answer is
    // then no.
    return uzivatel && uzivatel->GetVyvojar();
}

// Builds a titled group with one row per caption and an empty label for each value. The title
// doubles as the group's object name, by which Skupina finds it. Callers may add rows of their
// own, since the layout is a QFormLayout.
QGroupBox* TFormInfoQuery::NovaSkupina(QWidget* rodic, const QString& nazev, const QStringList& popisky)
{
    auto* skupina = new QGroupBox(nazev, rodic);
    skupina->setObjectName(nazev);
    auto* radky = new QFormLayout(skupina);
    for (const QString& popisek : popisky) {
        auto* hodnota = new QLabel(skupina);
        hodnota->setObjectName(JmenoHodnoty(nazev, popisek));
        hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
        radky->addRow(popisek, hodnota);
    }
    return skupina;
}

QWidget* TFormInfoQuery::VytvorStrankuInfo()
{
    // Created without a parent: the scroll area takes it over in setWidget, and the tab widget
    // later takes over the scroll area.
    auto* plocha = new QWidget;
    auto* mrizka = new QGridLayout(plocha);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("Server"), {QStringLiteral("Název"), QStringLiteral("Aplikace")}), 0, 0);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("Databáze"),
                                  {QStringLiteral("Název"), QStringLiteral("Uživatel"), QStringLiteral("Má transakci")}), 1, 0);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("SQLQuovaDataSet"),
                                  {QStringLiteral("Název"), QStringLiteral("Typ DataSetu"), QStringLiteral("DataSetField"),
                                   QStringLiteral("MasterSource"), QStringLiteral("ParamDataSet"),
                                   QStringLiteral("PrimaryKey"), QStringLiteral("Filtr"), QStringLiteral("Filtrováno"),
                                   QStringLiteral("Order"), QStringLiteral("Ordered")}), 2, 0);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("Limity"), {QStringLiteral("Počet otevřených kurzorů")}), 3, 0);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("KWQuery"),
                                  {QStringLiteral("Je stabilní"), QStringLiteral("Přip. datový slovník"),
                                   QStringLiteral("DisableCtrlsOnRefr"), QStringLiteral("Kod Třídy"),
                                   QStringLiteral("Setříděno podle"), QStringLiteral("Nadpis tisku"),
                                   QStringLiteral("Popis filtru v tisku")}), 0, 1);
    // Covers rows 1 and 2 of the right column, so this long group stands beside two groups on the
    // left.
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("KWQuerySezDO"),
                                  {QStringLiteral("Master objekt"), QStringLiteral("Master Typ vazby"),
                                   QStringLiteral("Vazba objektu"), QStringLiteral("Aktualní vazba"),
                                   QStringLiteral("Název propojení"), QStringLiteral("Filtr FullText"),
                                   QStringLiteral("Filtr Kontext"), QStringLiteral("Filtr Uživatelský"),
                                   QStringLiteral("Filtr Panel"), QStringLiteral("Filtr Vyhled.složka"),
                                   QStringLiteral("Vzorek")}), 1, 1, 2, 1);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("KWQueryTisk"),
                                  {QStringLiteral("ID tiskové sestavy"), QStringLiteral("Název dotazu"),
                                   QStringLiteral("Název pohledu"), QStringLiteral("Jméno filtru"),
                                   QStringLiteral("Jméno sortu")}), 3, 1);
    mrizka->addWidget(NovaSkupina(plocha, QStringLiteral("KWQueryTrida"),
                                  {QStringLiteral("ID objektu"), QStringLiteral("Název objektu"),
                                   QStringLiteral("ID scénáře")}), 4, 1);
    // The empty row 5 takes up the spare height, which keeps the groups together at the top.
    mrizka->setRowStretch(5, 1);
    auto* svitek = new QScrollArea;
    svitek->setObjectName(QStringLiteral("TabShInfo"));
    svitek->setWidgetResizable(true);
    // The name TabShInfo sits on the scroll area, not on the inner widget, because the scroll area
    // is what the tab widget holds as the page.
    svitek->setWidget(plocha);
    return svitek;
}

// Builds the page with the command text on top, and the parameter list and the chosen parameter
// below it. Nothing is loaded here; DoShow fills the text and the list, and UkazParametr the
// details.
QWidget* TFormInfoQuery::VytvorStrankuSql()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TabShSQL"));
    auto* sloupec = new QVBoxLayout(stranka);
    auto* pruh = new QToolBar(stranka);
    pruh->setObjectName(QStringLiteral("KXBarSQL"));
    FActEditSQL = Akce(pruh, QStyle::SP_FileDialogDetailedView, QStringLiteral("ActEditSQL"),
                       QStringLiteral("Editovat dotaz"), this, &TFormInfoQuery::ActEditSQLExecute);
    FActCancelSQL = Akce(pruh, QStyle::SP_DialogCancelButton, QStringLiteral("ActCancelSQL"), QString(), this,
                         &TFormInfoQuery::ActCancelSQLExecute);
    FActPostSQL = Akce(pruh, QStyle::SP_DialogSaveButton, QStringLiteral("ActPostSQL"), QStringLiteral("Uložit dotaz"),
                       this, &TFormInfoQuery::ActPostSQLExecute);
    sloupec->addWidget(pruh);
    FSql = new QPlainTextEdit(stranka);
    FSql->setObjectName(QStringLiteral("MeSQLText"));
    FSql->setReadOnly(true);
    sloupec->addWidget(FSql, 2);
    auto* dole = new QHBoxLayout;
    FParametry = new QListWidget(stranka);
    FParametry->setObjectName(QStringLiteral("LiBxParams"));
    // The row number sent by the signal is dropped, as LiBxParamsClick reads the current row from
    // the list itself.
    connect(FParametry, &QListWidget::currentRowChanged, this, [this] { LiBxParamsClick(); });
    dole->addWidget(FParametry, 1);
    auto* parametr = NovaSkupina(stranka, QStringLiteral("Parametr"),
                                 {QStringLiteral("Data type:"), QStringLiteral("Param type:")});
    auto* pruhParametru = new QToolBar(parametr);
    pruhParametru->setObjectName(QStringLiteral("KXBarParams"));
    FActEditParamValue = Akce(pruhParametru, QStyle::SP_FileDialogDetailedView, QStringLiteral("ActEditParamValue"),
                              QString(), this, &TFormInfoQuery::ActEditParamValueExecute);
    FActCancelParamValue = Akce(pruhParametru, QStyle::SP_DialogCancelButton, QStringLiteral("ActCancelParamValue"),
                                QString(), this, &TFormInfoQuery::ActCancelParamValueExecute);
    FActPostParamValue = Akce(pruhParametru, QStyle::SP_DialogSaveButton, QStringLiteral("ActPostParamValue"),
                              QString(), this, &TFormInfoQuery::ActPostParamValueExecute);
    // A lasting, empty place for the value control. The control is deleted and made again for each
    // chosen parameter, because its class depends on the parameter's type, while this form row
    // stays where it is.
    FMistoHodnoty = new QWidget(parametr);
    new QHBoxLayout(FMistoHodnoty);
    FMistoHodnoty->layout()->setContentsMargins(0, 0, 0, 0);
    // The cast relies on NovaSkupina having given the group a QFormLayout.
    auto* radky = static_cast<QFormLayout*>(parametr->layout());
    radky->addRow(QStringLiteral("Value:"), FMistoHodnoty);
    radky->addRow(pruhParametru);
    dole->addWidget(parametr, 2);
    sloupec->addLayout(dole, 1);
    // Both pairs start out of editing, with the edit command visible and its cancel hidden.
    Prepni(FActEditSQL, FActCancelSQL, false);
    Prepni(FActEditParamValue, FActCancelParamValue, false);
    return stranka;
}

// Builds the page with the field list on the left and the chosen field on the right: its value,
// its properties and its data dictionary entry.
QWidget* TFormInfoQuery::VytvorStrankuFieldu()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TabShFieldy"));
    auto* rozdel = new QHBoxLayout(stranka);
    FFieldy = new QListWidget(stranka);
    FFieldy->setObjectName(QStringLiteral("LiBxFields"));
    connect(FFieldy, &QListWidget::currentRowChanged, this, [this] { LiBxFieldsClick(); });
    rozdel->addWidget(FFieldy);
    auto* vpravo = new QVBoxLayout;
    auto* pruh = new QToolBar(stranka);
    pruh->setObjectName(QStringLiteral("KXBarField"));
    FActViewField = Akce(pruh, QStyle::SP_FileDialogContentsView, QStringLiteral("ActViewField"), QString(), this,
                         &TFormInfoQuery::ActViewFieldExecute);
    pruh->addSeparator();
    FActEditField = Akce(pruh, QStyle::SP_FileDialogDetailedView, QStringLiteral("ActEditField"), QString(), this,
                         &TFormInfoQuery::ActEditFieldExecute);
    FActCancelField = Akce(pruh, QStyle::SP_DialogCancelButton, QStringLiteral("ActCancelField"), QString(), this,
                           &TFormInfoQuery::ActCancelFieldExecute);
    FActPostField = Akce(pruh, QStyle::SP_DialogSaveButton, QStringLiteral("ActPostField"), QString(), this,
                         &TFormInfoQuery::ActPostFieldExecute);
    vpravo->addWidget(pruh);
    FHodnotaFieldu = new TKDBEdit(stranka);
    FHodnotaFieldu->setObjectName(QStringLiteral("DBEdtFieldValue"));
    // Only the data source is set here. The column follows from the list selection, in
    // LiBxFieldsClick.
    FHodnotaFieldu->SetDataSource(FDs.get());
    vpravo->addWidget(FHodnotaFieldu);
    vpravo->addWidget(NovaSkupina(stranka, QStringLiteral("GroupBox1"),
                                  {QStringLiteral("FieldName:"), QStringLiteral("DataType:"), QStringLiteral("Data size:"),
                                   QStringLiteral("EditMask:"), QStringLiteral("Can modify:"), QStringLiteral("Read only:"),
                                   QStringLiteral("IsNull:"), QStringLiteral("Visible:"), QStringLiteral("Tag:")}));
    QGroupBox* slovnik = NovaSkupina(stranka, QStringLiteral("Datový slovník"),
                                     {QStringLiteral("Název tech.:"), QStringLiteral("Název:"), QStringLiteral("Titulek:"),
                                      QStringLiteral("Label:"), QStringLiteral("Hint:"), QStringLiteral("Typ:"),
                                      QStringLiteral("Šířka:"), QStringLiteral("Maska:"), QStringLiteral("Číselník:"),
                                      QStringLiteral("Výchozí:"), QStringLiteral("Povinný:"), QStringLiteral("Log. změny:")});
    // A fixed warning that UkazSlovnik shows or hides, depending on whether the dictionary and the
    // dataset agree on the type.
    auto* rozpor = new QLabel(QStringLiteral("Rozpor s DS !"), slovnik);
    rozpor->setObjectName(QStringLiteral("LblRozporDS"));
    rozpor->setStyleSheet(QStringLiteral("color: red"));
    static_cast<QFormLayout*>(slovnik->layout())->addRow(rozpor);
    vpravo->addWidget(slovnik);
    vpravo->addStretch(1);
    rozdel->addLayout(vpravo, 2);
    Prepni(FActEditField, FActCancelField, false);
    return stranka;
}

// Builds the page with the dataset's rows. The grid shares FDs with the field edit, so both pages
// work on the same current record.
QWidget* TFormInfoQuery::VytvorStrankuDat()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TabShData"));
    auto* sloupec = new QVBoxLayout(stranka);
    auto* pruh = new QToolBar(stranka);
    pruh->setObjectName(QStringLiteral("KXDbBarData"));
    FActRefresh = Akce(pruh, QStyle::SP_BrowserReload, QStringLiteral("Obnovit"), QStringLiteral("Znovu načíst datový zdroj"),
                       this, &TFormInfoQuery::ActRefreshExecute);
    FActDataEdit = Akce(pruh, QStyle::SP_FileDialogDetailedView, QStringLiteral("Editace"), QString(), this,
                        &TFormInfoQuery::ActDataEditExecute);
    FActDataCancel = Akce(pruh, QStyle::SP_DialogCancelButton, QStringLiteral("Zrušit editaci"), QString(), this,
                          &TFormInfoQuery::ActDataCancelExecute);
    FActDataSave = Akce(pruh, QStyle::SP_DialogSaveButton, QStringLiteral("Uložit"), QString(), this,
                        &TFormInfoQuery::ActDataSaveExecute);
    sloupec->addWidget(pruh);
    FMrizka = new TKDBGrid(stranka);
    FMrizka->setObjectName(QStringLiteral("KDBGridData"));
    FMrizka->SetDataSource(FDs.get());
    // Cells cannot be opened for typing until ActDataEditExecute allows it.
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sloupec->addWidget(FMrizka);
    Prepni(FActDataEdit, FActDataCancel, false);
    return stranka;
}

QGroupBox* TFormInfoQuery::Skupina(const QString& nazev) const
{
    // Gives null for an unknown title, and the callers here use the result unchecked. A title
    // changed in the page builders must be changed at those calls too.
    return findChild<QGroupBox*>(nazev);
}

QString TFormInfoQuery::Hodnota(const QString& skupina, const QString& popisek) const
{
    // An unknown group or caption gives an empty text, the same as a label without a value.
    const auto* label = findChild<QLabel*>(JmenoHodnoty(skupina, popisek));
    return label ? label->text() : QString();
}

// Writes one value into its label. A pair that matches no label is passed over silently, so a
// caption misspelled here or in the page builders shows up only as an empty row. With hint set,
// the text is repeated as a tooltip, which helps with long filter expressions.
void TFormInfoQuery::Nastav(const QString& skupina, const QString& popisek, const QString& text, bool hint)
{
    if (auto* label = findChild<QLabel*>(JmenoHodnoty(skupina, popisek))) {
        label->setText(text);
        if (hint)
            label->setToolTip(text);
    }
}

// Loads the window from FQueInfo each time it is shown; without a dataset the pages stay as they
// were built. Lists are cleared before filling, so showing the window again does not double their
// items.
void TFormInfoQuery::DoShow()
{
    TKForm::DoShow();
    if (!FQueInfo)
        return;
    FDs->SetDataSet(FQueInfo);
    if (auto* dotaz = qobject_cast<TKWQuery*>(FQueInfo)) {
        // The original flag is put aside before it may be overwritten, since DoClose restores it
        // from here.
        FVseEditovatelne = dotaz->VseEditovatelne;
        // A developer edits every field while the window is open.
        if (SmiLadit())
            dotaz->VseEditovatelne = true;
    }
    setWindowTitle(QStringLiteral("Informace o Dotazu : ") + FQueInfo->objectName());
    NactiInfo();
    NactiSkupinyTrid();
    FSql->setPlainText(FQueInfo->CommandText());
    FParametry->clear();
    for (int i = 0; i < FQueInfo->Params()->Count(); ++i)
        FParametry->addItem(FQueInfo->Params()->Items(i)->Name());
    // Choosing the first row runs LiBxParamsClick, which creates the value control. NastavPrava
    // below examines that control, so the parameters have to be loaded before it is called.
    if (FParametry->count() > 0)
        FParametry->setCurrentRow(0);
    FFieldy->clear();
    for (int i = 0; i < FQueInfo->FieldCount(); ++i)
        FFieldy->addItem(FQueInfo->Fields()[i]->FieldName());
    // Makes NaplnVypis build the listing afresh for this showing.
    FVypisNaplnen = false;
    NastavPrava();
    // Called directly because showing the window need not change the tab, and without a change no
    // signal arrives. It sets the shortcuts and prepares the page that is already open.
    StrankaZmenena(FStranky->currentIndex());
    RefrAct();
}

// Everything starts read-only; only a developer gets the edit commands.
void TFormInfoQuery::NastavPrava()
{
    const bool smi = SmiLadit();
    FActEditSQL->setEnabled(smi);
    FActDataEdit->setEnabled(smi);
    // A QLabel as the value control marks a type that cannot be edited, and a null pointer means
    // no parameter is chosen. In both cases the command stays disabled, even for a developer.
    FActEditParamValue->setEnabled(smi && FHodnotaParametru && !qobject_cast<QLabel*>(FHodnotaParametru));
    // Saving becomes possible only once the matching edit command has been run.
    for (QAction* ulozeni : {FActPostSQL, FActPostParamValue, FActDataSave})
        ulozeni->setEnabled(false);
}

void TFormInfoQuery::DoClose(TCloseAction& action)
{
    // The dataset outlives this window in its owner's hands, so the editing right lent in DoShow
    // is taken back. Datasets that are not a TKWQuery have no such flag and are passed over.
    if (auto* dotaz = qobject_cast<TKWQuery*>(FQueInfo); dotaz && dotaz->VseEditovatelne != FVseEditovatelne)
        dotaz->VseEditovatelne = FVseEditovatelne;
    TKForm::DoClose(action);
}

void TFormInfoQuery::NactiInfo()
{
    // The connection may be null. The values read from it are then empty, and the transaction row
    // says "Ne".
    auto* spojeni = FQueInfo->Connection();
    Nastav(QStringLiteral("Server"), QStringLiteral("Název"), spojeni ? spojeni->ServerName() : QString());
    Nastav(QStringLiteral("Server"), QStringLiteral("Aplikace"), spojeni ? spojeni->Application() : QString());
    Nastav(QStringLiteral("Databáze"), QStringLiteral("Název"), Jmeno(spojeni));
    Nastav(QStringLiteral("Databáze"), QStringLiteral("Uživatel"), spojeni ? spojeni->UserName() : QString());
    Nastav(QStringLiteral("Databáze"), QStringLiteral("Má transakci"), AnoNe(spojeni && spojeni->InTransaction()));
    const QString sada = QStringLiteral("SQLQuovaDataSet");
    Nastav(sada, QStringLiteral("Název"), FQueInfo->objectName());
    // Only dsctTable is told apart; every other command type is shown as dsctQuery.
    Nastav(sada, QStringLiteral("Typ DataSetu"),
           FQueInfo->CommandType() == TSQLQuovaCmdType::dsctTable ? QStringLiteral("dsctTable") : QStringLiteral("dsctQuery"));
    Nastav(sada, QStringLiteral("DataSetField"), QString());
    Nastav(sada, QStringLiteral("MasterSource"), Jmeno(FQueInfo->MasterSource()));
    Nastav(sada, QStringLiteral("ParamDataSet"), Jmeno(FQueInfo->ParamDataSet()));
    Nastav(sada, QStringLiteral("PrimaryKey"), FQueInfo->PrimaryKey());
    Nastav(sada, QStringLiteral("Filtr"), FQueInfo->Filter(), true);
    Nastav(sada, QStringLiteral("Filtrováno"), AnoNe(FQueInfo->Filtered()));
    Nastav(sada, QStringLiteral("Order"), FQueInfo->Order(), true);
    Nastav(sada, QStringLiteral("Ordered"), AnoNe(FQueInfo->Ordered()));
    // This figure is asked of the application's main connection, which need not be the one the
    // dataset uses.
    TSQLQuovaConnection* hlavni = DejKSQLConnection();
    Nastav(QStringLiteral("Limity"), QStringLiteral("Počet otevřených kurzorů"),
           hlavni ? QString::number(hlavni->GetServerInfo(19)) : QString());
}

// The groups of the dataset's own kinds; the others are hidden.
void TFormInfoQuery::NactiSkupinyTrid()
{
    // The casts in this method are independent tests, not alternatives, so a dataset shows the
    // groups of its base classes as well. A TKWQuerySezDO, being also a TKWQuery, fills both of
    // those groups.
    auto* dotaz = qobject_cast<TKWQuery*>(FQueInfo);
    Skupina(QStringLiteral("KWQuery"))->setVisible(dotaz);
    if (dotaz) {
        const QString s = QStringLiteral("KWQuery");
        Nastav(s, QStringLiteral("Je stabilní"), AnoNe(dotaz->Stabilizovano));
        Nastav(s, QStringLiteral("Přip. datový slovník"), AnoNe(dotaz->Slovnik));
        // The caption speaks of disabling while the flag speaks of allowing, hence the negation:
        // RefrPovolen true is shown as "Ne".
        Nastav(s, QStringLiteral("DisableCtrlsOnRefr"), AnoNe(!dotaz->RefrPovolen));
        Nastav(s, QStringLiteral("Kod Třídy"), dotaz->GetKodTridy());
        Nastav(s, QStringLiteral("Setříděno podle"), DejPopisSetrideni(dotaz));
        Nastav(s, QStringLiteral("Nadpis tisku"), dotaz->TiskSestNadpis());
        Nastav(s, QStringLiteral("Popis filtru v tisku"), dotaz->TiskSestFiltPopis());
    }
    auto* seznam = qobject_cast<TKWQuerySezDO*>(FQueInfo);
    Skupina(QStringLiteral("KWQuerySezDO"))->setVisible(seznam);
    if (seznam) {
        const QString s = QStringLiteral("KWQuerySezDO");
        Nastav(s, QStringLiteral("Master objekt"), seznam->MasterIdObjct());
        Nastav(s, QStringLiteral("Master Typ vazby"), QString::number(seznam->MasterTypVazby()));
        Nastav(s, QStringLiteral("Vazba objektu"), seznam->DejIdVazby());
        const TKVazba* vazba = seznam->DejVazbu();
        Nastav(s, QStringLiteral("Aktualní vazba"), vazba ? vazba->Id() : QString());
        Nastav(s, QStringLiteral("Název propojení"), seznam->NazevPropojeni());
        // A generic lambda, so it accepts whatever pointer type a filter is held by. A filter that
        // is not set gives an empty text.
        const auto vyraz = [](const auto& filtr) { return filtr ? filtr->Vyraz() : QString(); };
        Nastav(s, QStringLiteral("Filtr FullText"), vyraz(seznam->FilterFullTxt), true);
        Nastav(s, QStringLiteral("Filtr Kontext"), vyraz(seznam->FilterKontext), true);
        Nastav(s, QStringLiteral("Filtr Uživatelský"), vyraz(seznam->FilterUziv), true);
        Nastav(s, QStringLiteral("Filtr Panel"), vyraz(seznam->FilterPanel), true);
        Nastav(s, QStringLiteral("Filtr Vyhled.složka"), vyraz(seznam->FilterVyhlSlozky), true);
        Nastav(s, QStringLiteral("Vzorek"), seznam->HledanyText, true);
    }
    auto* tisk = qobject_cast<TKWQueryTisk*>(FQueInfo);
    Skupina(QStringLiteral("KWQueryTisk"))->setVisible(tisk);
    if (tisk) {
        const QString s = QStringLiteral("KWQueryTisk");
        Nastav(s, QStringLiteral("ID tiskové sestavy"), tisk->IdDefPrint());
        Nastav(s, QStringLiteral("Název dotazu"), tisk->GetNazevDotazu());
        Nastav(s, QStringLiteral("Název pohledu"), tisk->GetNazevPohledu());
        Nastav(s, QStringLiteral("Jméno filtru"), tisk->PopisFiltru);
        Nastav(s, QStringLiteral("Jméno sortu"), tisk->PopisTrideni);
    }
    auto* trida = qobject_cast<TKWQueryTrida*>(FQueInfo);
    Skupina(QStringLiteral("KWQueryTrida"))->setVisible(trida);
    if (trida) {
        const QString s = QStringLiteral("KWQueryTrida");
        Nastav(s, QStringLiteral("ID objektu"), trida->GetIdObjektu());
        Nastav(s, QStringLiteral("Název objektu"), trida->NazevObjektu(), true);
        Nastav(s, QStringLiteral("ID scénáře"), trida->IdScenar());
    }
}

TParam* TFormInfoQuery::VybranyParametr() const
{
    // The row is -1 when nothing is chosen. It is also checked against the dataset's present
    // count, because the list was filled in DoShow and the parameters may have changed since. With
    // three parameters, rows 0 to 2 are valid and anything else gives null.
    const int i = FParametry->currentRow();
    return FQueInfo && i >= 0 && i < FQueInfo->Params()->Count() ? FQueInfo->Params()->Items(i) : nullptr;
}

void TFormInfoQuery::LiBxParamsClick()
{
    // Deleting the widget also takes it out of its layout. The pointer must be cleared at once,
    // because the other methods test it to learn what control is present, and with no parameter
    // chosen it stays null.
    delete FHodnotaParametru;
    FHodnotaParametru = nullptr;
    if (TParam* parametr = VybranyParametr())
        UkazParametr(parametr);
}

// Chooses the control by data type: a line edit for types written as text, a check box for
// ftBoolean, a notice for the rest. The control starts locked, and ActEditParamValueExecute
// unlocks it.
void TFormInfoQuery::UkazParametr(TParam* parametr)
{
    Nastav(QStringLiteral("Parametr"), QStringLiteral("Param type:"), NazevSmeru(parametr->ParamType()));
    Nastav(QStringLiteral("Parametr"), QStringLiteral("Data type:"), NazevTypu(parametr->DataType()));
    bool lzeEditovat = SmiLadit();
    if (JeTextovyTyp(parametr->DataType())) {
        auto* edit = new QLineEdit(parametr->AsString(), FMistoHodnoty);
        edit->setReadOnly(true);
        FHodnotaParametru = edit;
    } else if (parametr->DataType() == TFieldType::ftBoolean) {
        auto* box = new QCheckBox(parametr->AsString(), FMistoHodnoty);
        box->setChecked(parametr->AsBoolean());
        box->setEnabled(false);
        FHodnotaParametru = box;
    } else {
        FHodnotaParametru = new QLabel(QStringLiteral("Nad tímto sloupcem nelze vyhledávat!"), FMistoHodnoty);
        // There is nothing to edit in a notice, so not even a developer gets the command.
        lzeEditovat = false;
    }
    // All three kinds carry the same object name, so the control can be found without knowing the
    // parameter's type.
    FHodnotaParametru->setObjectName(QStringLiteral("HodnotaParametru"));
    FMistoHodnoty->layout()->addWidget(FHodnotaParametru);
    FActEditParamValue->setEnabled(lzeEditovat);
    FActPostParamValue->setEnabled(false);
}

void TFormInfoQuery::ActEditParamValueExecute()
{
    // Each kind is locked in its own way: a line edit by read-only, which still lets the text be
    // selected and copied, and a check box by being disabled.
    if (auto* edit = qobject_cast<QLineEdit*>(FHodnotaParametru))
        edit->setReadOnly(false);
    else if (auto* box = qobject_cast<QCheckBox*>(FHodnotaParametru))
        box->setEnabled(true);
    Prepni(FActEditParamValue, FActCancelParamValue, true);
    FActCancelParamValue->setEnabled(true);
    FActPostParamValue->setEnabled(true);
}

// The common end of saving and cancelling: it locks the control again and brings the edit command
// back. It does not touch the value, so the callers settle that first.
void TFormInfoQuery::UkonciEditaciParametru()
{
    if (auto* edit = qobject_cast<QLineEdit*>(FHodnotaParametru))
        edit->setReadOnly(true);
    else if (auto* box = qobject_cast<QCheckBox*>(FHodnotaParametru))
        box->setEnabled(false);
    Prepni(FActEditParamValue, FActCancelParamValue, false);
    FActEditParamValue->setEnabled(SmiLadit());
    FActPostParamValue->setEnabled(false);
}

// Writes the control's value into the parameter of the dataset. The dataset is not reopened here,
// so the rows already loaded stay as they are.
void TFormInfoQuery::ActPostParamValueExecute()
{
    TParam* parametr = VybranyParametr();
    if (!parametr)
        return;
    if (auto* box = qobject_cast<QCheckBox*>(FHodnotaParametru))
        parametr->SetAsBoolean(box->isChecked());
    else if (auto* edit = qobject_cast<QLineEdit*>(FHodnotaParametru))
        parametr->SetValue(edit->text());
    else
        TDbZakl::Current().ZpravaInfo(QStringLiteral("S tímhle typem si nevím rady :(("));
    UkonciEditaciParametru();
}

void TFormInfoQuery::ActCancelParamValueExecute()
{
    if (FQueInfo && (FQueInfo->State() == TDataSetState::dsEdit || FQueInfo->State() == TDataSetState::dsInsert))
        FQueInfo->Cancel();
    // The parameter still holds its old value, because typing changes only the control until the
    // save command runs. That value is therefore the source for undoing the text.
    if (auto* edit = qobject_cast<QLineEdit*>(FHodnotaParametru); edit && VybranyParametr())
        edit->setText(VybranyParametr()->AsString());
    UkonciEditaciParametru();
}

void TFormInfoQuery::ActEditSQLExecute()
{
    // With no command text there is nothing to edit, and the commands stay as they are.
    if (FSql->toPlainText().isEmpty())
        return;
    FSql->setReadOnly(false);
    Prepni(FActEditSQL, FActCancelSQL, true);
    FActPostSQL->setEnabled(true);
}

void TFormInfoQuery::ActPostSQLExecute()
{
    // The order matters: the dataset is closed, gets the new command and is opened to run it. If
    // Open throws, the lines after it are skipped, so the text stays editable and the save command
    // enabled for another try.
    FQueInfo->Close();
    FQueInfo->SetCommandText(FSql->toPlainText());
    FQueInfo->Open();
    FSql->setReadOnly(true);
    Prepni(FActEditSQL, FActCancelSQL, false);
    FActPostSQL->setEnabled(false);
}

void TFormInfoQuery::ActCancelSQLExecute()
{
    // The typed text lives only in the editor until it is saved, so reading the command back from
    // the dataset discards it.
    FSql->setPlainText(FQueInfo->CommandText());
    FSql->setReadOnly(true);
    Prepni(FActEditSQL, FActCancelSQL, false);
    FActPostSQL->setEnabled(false);
}

TField* TFormInfoQuery::DejVybranyField() const
{
    // Works like VybranyParametr: -1 or a row past the present field count gives null. The check
    // matters after the SQL was changed, since the new command may return fewer fields than the
    // list shows.
    const int i = FFieldy->currentRow();
    return FQueInfo && i >= 0 && i < FQueInfo->FieldCount() ? FQueInfo->Fields()[i] : nullptr;
}

void TFormInfoQuery::LiBxFieldsClick()
{
    TField* field = DejVybranyField();
    // With no field chosen, the labels keep the values of the previous one.
    if (!field)
        return;
    // Binds the edit to the chosen column. From here on it follows the dataset's current record by
    // itself, while the labels below are a snapshot taken at the moment of choosing.
    FHodnotaFieldu->SetDataField(field->FieldName());
    RefrAct();
    const QString s = QStringLiteral("GroupBox1");
    Nastav(s, QStringLiteral("FieldName:"), field->FieldName());
    Nastav(s, QStringLiteral("DataType:"), NazevTypu(field->DataType()));
    Nastav(s, QStringLiteral("Data size:"), QString::number(field->Size()));
    Nastav(s, QStringLiteral("EditMask:"), field->EditMask());
    // Both have to allow it: a writable field in a dataset that cannot be modified still gives
    // "Ne".
    Nastav(s, QStringLiteral("Can modify:"), AnoNe(!field->ReadOnly() && FQueInfo->CanModify()));
    Nastav(s, QStringLiteral("Read only:"), AnoNe(field->ReadOnly()));
    Nastav(s, QStringLiteral("IsNull:"), AnoNe(field->IsNull()));
    Nastav(s, QStringLiteral("Visible:"), AnoNe(field->Visible()));
    Nastav(s, QStringLiteral("Tag:"), QString::number(field->Tag()));
    UkazSlovnik(*field);
}

// Shows what the data dictionary knows about the field, which is looked up by field name. The
// whole group is hidden for a field whose Tag is 0.
void TFormInfoQuery::UkazSlovnik(const TField& field)
{
    QGroupBox* skupina = Skupina(QStringLiteral("Datový slovník"));
    if (field.Tag() == 0) {
        skupina->hide();
        return;
    }
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TWbField* zaznam = slovnik ? slovnik->DejField(field.FieldName()) : nullptr;
    if (!zaznam)
        return;
    skupina->show();
    const QString s = QStringLiteral("Datový slovník");
    Nastav(s, QStringLiteral("Název tech.:"), zaznam->NazevTech, true);
    Nastav(s, QStringLiteral("Název:"), zaznam->Nazev);
    Nastav(s, QStringLiteral("Titulek:"), zaznam->Titulek);
    Nastav(s, QStringLiteral("Label:"), zaznam->Label);
    Nastav(s, QStringLiteral("Hint:"), zaznam->Hint, true);
    Nastav(s, QStringLiteral("Typ:"), DejNazevDbTypu(zaznam->TypSloupce));
    // The dictionary's column type is first converted to a field type, so that like is compared
    // with like. The red warning appears when, say, the dictionary leads to ftInteger and the
    // dataset delivers ftString.
    findChild<QLabel*>(QStringLiteral("LblRozporDS"))->setVisible(DbTypNaFieldType(zaznam->TypSloupce) != field.DataType());
    Nastav(s, QStringLiteral("Šířka:"), QString::number(zaznam->Sirka));
    Nastav(s, QStringLiteral("Maska:"), zaznam->Maska);
    Nastav(s, QStringLiteral("Číselník:"), zaznam->Ciselnik);
    Nastav(s, QStringLiteral("Výchozí:"), zaznam->DefaultValue);
    Nastav(s, QStringLiteral("Povinný:"), AnoNe(zaznam->GetPovinny()));
    Nastav(s, QStringLiteral("Log. změny:"), AnoNe(zaznam->GetLogovat()));
}

// Derives the field commands from the dataset's state, so it has to be called after each step that
// may change that state. In dsBrowse a developer sees an enabled edit command; in dsEdit or
// dsInsert the cancel takes its place and saving is enabled. A missing dataset counts as inactive,
// which disables all three.
void TFormInfoQuery::RefrAct()
{
    const TDataSetState stav = FQueInfo ? FQueInfo->State() : TDataSetState::dsInactive;
    const bool edituje = stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
    Prepni(FActEditField, FActCancelField, edituje);
    FActEditField->setEnabled(stav == TDataSetState::dsBrowse && SmiLadit());
    FActCancelField->setEnabled(edituje);
    FActPostField->setEnabled(edituje);
}

void TFormInfoQuery::ActEditFieldExecute()
{
    TField* field = DejVybranyField();
    if (!field)
        return;
    // Kept from before the edit begins, as ActPostFieldExecute compares against it.
    FHodnotaPriEditaci = field->AsString();
    FQueInfo->Edit();
    FHodnotaFieldu->setFocus();
    RefrAct();
}

void TFormInfoQuery::ActPostFieldExecute()
{
    TField* field = DejVybranyField();
    if (!field)
        return;
    // Leaving the edit hands its text over to the field.
    FFieldy->setFocus();
    // Read after the focus has moved, so it already contains what the user typed, and before Post,
    // which may bring back another value.
    const QString predUlozenim = field->AsString();
    FQueInfo->Post();
    const QString poUlozeni = field->AsString();
    // Warns only when the user did change the value and saving returned the old one. From "10"
    // changed to "12", a result of "10" after Post gives the warning and "12" does not; a value
    // left at "10" is not reported either.
    if (predUlozenim != FHodnotaPriEditaci && poUlozeni == FHodnotaPriEditaci)
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Pozor, hodnota se neuložila!\r\nTento sloupec je zřejmě vypočtený..."));
    RefrAct();
}

void TFormInfoQuery::ActCancelFieldExecute()
{
    // The edit is cancelled while the focus is still in the control. Moving the focus first would
    // hand the typed text to the field, as it does when saving.
    FQueInfo->Cancel();
    FFieldy->setFocus();
    RefrAct();
}

// Opens a viewer on the object that describes the chosen field. The field's name is turned into an
// object id, the object is loaded, and a request for the viewer is put together from it.
void TFormInfoQuery::ActViewFieldExecute()
{
    // Exceptions serve as the common way out: no field, no object found, no viewer created, or an
    // error thrown by one of the calls all end in the same message.
    try {
        const TField* field = DejVybranyField();
        if (!field)
            throw std::runtime_error("no field");
        const QString id = TDbZakl::Current().WDbLumravia().DejIdSmKom(QStringLiteral("OBSMFL"), field->FieldName());
        // Declared before the request that points to it, so it is destroyed after the request.
        TKDatObjekt objekt;
        if (id.isEmpty() || !objekt.Stabilizuj(id))
            throw std::runtime_error("no field object");
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&objekt);
        zadost.SetDataSource(FDs.get());
        zadost.SetRezim(kzp_Zobrazit);
        zadost.SetPredatZadost(2);
        if (!CreateProhlizec(nullptr, zadost))
            throw std::runtime_error("no viewer");
    } catch (const std::exception&) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Není vybraný žádný field!"));
    }
    RefrAct();
}

void TFormInfoQuery::ActDataEditExecute()
{
    // Lets a cell be opened by a double click or the edit key. The dataset is put into editing as
    // well, as the grid setting alone would not change its state.
    FMrizka->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    FQueInfo->Edit();
    Prepni(FActDataEdit, FActDataCancel, true);
    FActDataSave->setEnabled(true);
}

void TFormInfoQuery::ActDataCancelExecute()
{
    // The grid is locked before the changes are dropped, so no new cell editor can be opened
    // meanwhile.
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FQueInfo->Cancel();
    Prepni(FActDataEdit, FActDataCancel, false);
    FActDataSave->setEnabled(false);
}

void TFormInfoQuery::ActDataSaveExecute()
{
    // Post goes first. If it throws, the grid stays open for typing and the cancel and save
    // commands remain, so the user can correct the record or give it up.
    FQueInfo->Post();
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Prepni(FActDataEdit, FActDataCancel, false);
    FActDataSave->setEnabled(false);
}

void TFormInfoQuery::ActRefreshExecute()
{
    // Refreshes the dataset itself, not a copy, so other controls attached to it see the new rows
    // too.
    FQueInfo->Refresh();
}

// Prepares a page as it comes up. Pages are recognised by object name and not by index, so
// reordering the tabs does no harm, but renaming a page has to be repeated here.
void TFormInfoQuery::StrankaZmenena(int index)
{
    QWidget* stranka = FStranky->widget(index);
    const bool fieldy = stranka && stranka->objectName() == QLatin1String("TabShFieldy");
    // F2 and Ctrl+S belong to the field page alone. Clearing them elsewhere keeps a key press on
    // the SQL or data page from starting or saving a field edit that is out of sight.
    FActEditField->setShortcut(fieldy ? QKeySequence(Qt::Key_F2) : QKeySequence());
    FActPostField->setShortcut(fieldy ? QKeySequence(QStringLiteral("Ctrl+S")) : QKeySequence());
    // The index is -1 when there is no current tab, and widget then gives null. The shortcuts
    // above have been cleared by that time.
    if (!stranka)
        return;
    if (stranka->objectName() == QLatin1String("TabShSQL") || stranka->objectName() == QLatin1String("TabShData")) {
        NastavPrava();
    } else if (fieldy) {
        // The dataset may have entered or left editing on the data page, so the field commands are
        // worked out again.
        RefrAct();
    } else if (stranka == FVypis) {
        // The listing is built only when its page is first opened, which spares the work when
        // nobody looks at it.
        NaplnVypis();
    }
}

// Builds the text listing of all fields with the values of the current record. It is made once per
// showing of the window: FVypisNaplnen stops a second run until DoShow clears it, so a later move
// to another record does not change the text.
void TFormInfoQuery::NaplnVypis()
{
    if (FVypisNaplnen || !FQueInfo)
        return;
    FVypisNaplnen = true;
    // The heading names nine items, in the same order in which the values are joined below. An
    // item added to one has to be added to the other.
    QStringList radky{QStringLiteral("Jméno fieldu: ; Datový typ: ; Šířka: ; Hodnota: ; Výchozí hodnota: ; "
                                     "Povinný: ; Číselník: ; Název: ; Hint: ")};
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    for (int i = 0; i < FQueInfo->FieldCount(); ++i) {
        const TField* field = FQueInfo->Fields()[i];
        const TWbField* z = slovnik ? slovnik->DejField(field->FieldName()) : nullptr;
        // A field without a dictionary entry gives an empty line instead of being left out, so
        // entry i of the field list always stands at position i + 1 of radky, after the heading.
        radky << (z ? QStringList{z->NazevTech, DejNazevDbTypu(z->TypSloupce), QString::number(z->Sirka),
                                  field->AsString(), z->DefaultValue, AnoNe(z->GetPovinny()), z->Ciselnik, z->Nazev,
                                  z->Hint}
                          .join(QStringLiteral(" ; "))
                    : QString());
    }
    FVypis->setPlainText(radky.join(QLatin1Char('\n')));
}

void TFormInfoQuery::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    // Restores the width of the field list. The present width is the default, so when nothing is
    // stored the list keeps its size. Without a property store, nothing is changed.
    if (TKIniFile* ini = GetFormProperty())
        FFieldy->setFixedWidth(ini->ReadInteger(QStringLiteral("TFormInfoQuery"), QStringLiteral("LiBxFields_Width"),
                                                FFieldy->width()));
}

void TFormInfoQuery::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    // The section and key have to match those in NactiFormProperty, or the saved width would not
    // be found again.
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteInteger(QStringLiteral("TFormInfoQuery"), QStringLiteral("LiBxFields_Width"), FFieldy->width());
}
