/*
 * Shows a report's filter parameters and, in modes 1 and 2, lets its stored definition row and
 * query text be edited. NactiDefinici fills the controls from the database, SetRezim chooses the
 * visible tabs, and ObnovAkce sets the actions from the mode and the two edit states: FEditace for
 * the row, FDotazZmenen for the query. Saving and cancelling clear these states, and CloseQuery
 * asks while either is set. TKPrintDefDialog runs load, mode, window and sending of values in that
 * order, and ZeptejSeNaDefiniciTisku decides whether a report needs the dialog at all.
 */
#include "visual/report/FrmPrintDefDialog.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "nonvisual/queries/KDefiniceSestav.h"
#include "report/KDefiniceTisku.h"
#include "report/Presentation.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/report/FramDefParams.h"
#include "visual/report/FrmExportDefDialog.h"
#include "visual/report/KPoleDefinice.h"
#include "visual/style/KBarvy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each entry keeps its stored value as item data beside the visible text; NastavIndex and
// UlozRadek work with that data, not with the position.
QComboBox* Vyber(QWidget* parent, const QString& jmeno, const std::vector<std::pair<QVariant, QString>>& polozky)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(jmeno);
    for (const auto& [hodnota, text] : polozky)
        combo->addItem(text, hodnota);
    return combo;
}

void NastavIndex(QComboBox* combo, const QVariant& hodnota)
{
    // findData gives -1 for a value the list lacks, and max turns that into 0, the first entry. A
    // Typ of 4 selects the second entry, a Typ of 7 the first.
    combo->setCurrentIndex(std::max(0, combo->findData(hodnota)));
}

} // namespace

TFormPrintDefDialog::TFormPrintDefDialog(QWidget* owner)
    : TKForm(owner), FTitulek(new QLabel(this)), FStranky(new QTabWidget(this)), FParametry(new TFrameDefParams(this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormPrintDefDialog"));
    setWindowTitle(QStringLiteral("Parametry tiskové sestavy"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetHelpKeyword(QStringLiteral("FUN_TiskVystupy_H#Parametry"));
    FTitulek->setObjectName(QStringLiteral("KDBTxtNazev"));
    FStranky->setObjectName(QStringLiteral("KPgCtrlPrintDef"));
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno->setObjectName(QStringLiteral("BtnCancel"));

    auto* sloupec = new QVBoxLayout(this);
    auto* titulek = new QHBoxLayout;
    titulek->addWidget(new QLabel(QStringLiteral("Název "), this));
    titulek->addWidget(FTitulek, 1);
    sloupec->addLayout(titulek);
    // This tab must stay the first one: SetRezim, NactiDefinici and PouzijParametry address it as
    // index 0, while the others are found by their widgets.
    FStranky->addTab(FParametry, QStringLiteral("Parametry filtru"));
    FStranky->addTab(VytvorDefParam(), QStringLiteral("Def.param."));
    FStranky->addTab(VytvorDefiniciSestavy(), QStringLiteral("Definice sestavy"));
    FStranky->addTab(VytvorDotaz(), QStringLiteral("Dotaz"));
    sloupec->addWidget(FStranky, 1);
    // Cancel drops what is being edited before it closes the window, so
    // closing asks nothing.
    connect(FStorno, &QPushButton::clicked, this, [this] { ZrusEditaci(); });
    auto* tlacitka = new QHBoxLayout;
    // Qt runs the slots of a signal in the order they were connected, so ZrusEditaci, connected
    // above, comes before anything connected to the button from here on.
    PridejOkZrusit(*this, *tlacitka, FOk, FStorno);
    sloupec->addLayout(tlacitka);
    // The actions must exist before SetRezim, which ends in ObnovAkce and uses them there.
    // NastavEditaci likewise needs the controls of the pages built above.
    VytvorAkce();
    NastavEditaci(false);
    SetRezim(0);
    resize(560, 440);
}

QWidget* TFormPrintDefDialog::VytvorDefParam()
{
    FStrankaDefParam = new QWidget(this);
    auto* rozdeleni = new QSplitter(Qt::Vertical, FStrankaDefParam);
    FMemoParametry = MemoDefinice(rozdeleni, QStringLiteral("KDBMemoFiltrParams"));
    FMemoPravo = MemoDefinice(rozdeleni, QStringLiteral("KDBMemoPravo"));
    rozdeleni->addWidget(FMemoParametry);
    rozdeleni->addWidget(FMemoPravo);
    auto* sloupec = new QVBoxLayout(FStrankaDefParam);
    sloupec->addWidget(rozdeleni);
    // Remembers that the user changed the parameter definition, so that saving can offer to
    // rebuild the parameter controls. Filling from the database is left out through FPlneni.
    connect(FMemoParametry, &QPlainTextEdit::textChanged, this, [this] {
        if (!FPlneni)
            FParametryZmeneny = true;
    });
    return FStrankaDefParam;
}

QWidget* TFormPrintDefDialog::VytvorDefiniciSestavy()
{
    FStrankaDefinice = new QWidget(this);
    QWidget* p = FStrankaDefinice;
    FNazev = EditDefinice(p, QStringLiteral("KDBEditNazev"), 100);
    FDotaz = EditDefinice(p, QStringLiteral("KDBEditDotaz"), 31);
    FPohled = EditDefinice(p, QStringLiteral("KDBEditPohled"), 31);
    FId = EditDefinice(p, QStringLiteral("KDBEditId"), 34);
    // The id is for display only; UlozRadek writes the row under FIdDefPr, not under this text.
    FId->setReadOnly(true);
    FKlasifikace = EditDefinice(p, QStringLiteral("KDBEditKlasifikace"), 7);
    FOrientace = Vyber(p, QStringLiteral("KDBComboOrientace"),
                       {{QStringLiteral("S"), QStringLiteral("Na výšku")}, {QStringLiteral("V"), QStringLiteral("Na šířku")}});
    FTyp = Vyber(p, QStringLiteral("KDBComboTyp"),
                 {{3, QStringLiteral("Přehled")}, {4, QStringLiteral("Doklad")}, {5, QStringLiteral("Speciál")}});
    // The item data is the stored output number plus one, which leaves 0 free for an output that
    // is not set. NactiRadek adds the one and UlozRadek takes it off.
    FVystup = Vyber(p, QStringLiteral("KDBComboVystup"),
                    {{0, QStringLiteral("<není určeno>")}, {1, QStringLiteral("Na tiskárnu")},
                     {2, QStringLiteral("Na obrazovku")}, {3, QStringLiteral("Do souboru")}});
    FOriginal = new QCheckBox(QStringLiteral("Originál"), p);
    FOriginal->setObjectName(QStringLiteral("KDBCheckOriginal"));
    FDostupna = new QCheckBox(QStringLiteral("Dostupná"), p);
    FDostupna->setObjectName(QStringLiteral("KDBCheckDostupna"));
    FPopis = MemoDefinice(p, QStringLiteral("KDBRichPopis"));

    auto* dotaz = new QHBoxLayout;
    dotaz->addWidget(FDotaz, 1);
    auto* editaceDotazu = new QPushButton(QStringLiteral("Editace dotazu"), p);
    editaceDotazu->setObjectName(QStringLiteral("BtnDefiniceDotaz"));
    dotaz->addWidget(editaceDotazu);
    connect(editaceDotazu, &QPushButton::clicked, this, [this] {
        // Pressing the button already counts as a change of the query: saving becomes possible and
        // closing asks, even before a key is typed.
        FDotazZmenen = true;
        ObnovAkce();
        FStranky->setCurrentWidget(FStrankaDotaz);
    });
    auto* zaskrtnuti = new QHBoxLayout;
    zaskrtnuti->addWidget(FOriginal);
    zaskrtnuti->addWidget(FDostupna);
    zaskrtnuti->addStretch(1);

    auto* formular = new QFormLayout(p);
    formular->addRow(QStringLiteral("Název"), FNazev);
    formular->addRow(QStringLiteral("Dotaz"), dotaz);
    formular->addRow(QStringLiteral("Pohled"), FPohled);
    formular->addRow(QStringLiteral("ID"), FId);
    formular->addRow(QStringLiteral("Orientace"), FOrientace);
    formular->addRow(QStringLiteral("Typ"), FTyp);
    formular->addRow(QStringLiteral("Výstup"), FVystup);
    formular->addRow(QString(), zaskrtnuti);
    formular->addRow(QStringLiteral("Klasifikace"), FKlasifikace);
    formular->addRow(QStringLiteral("Popis"), FPopis);
    return FStrankaDefinice;
}

QWidget* TFormPrintDefDialog::VytvorDotaz()
{
    FStrankaDotaz = new QWidget(this);
    FMemoDotaz = MemoDefinice(FStrankaDotaz, QStringLiteral("MemoDotaz"));
    FMemoDotaz->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FMemoDotaz->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* sloupec = new QVBoxLayout(FStrankaDotaz);
    sloupec->addWidget(FMemoDotaz);
    connect(FMemoDotaz, &QPlainTextEdit::textChanged, this, [this] {
        // Only the first change by the user matters. It enables saving and recolours the memo;
        // later ones find the flag set and return.
        if (FPlneni || FDotazZmenen)
            return;
        FDotazZmenen = true;
        ObnovAkce();
    });
    return FStrankaDotaz;
}

void TFormPrintDefDialog::VytvorAkce()
{
    auto akce = [this](const QString& jmeno, const QKeySequence& klavesa, void (TFormPrintDefDialog::*metoda)()) {
        auto* a = new QAction(this);
        a->setObjectName(jmeno);
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WindowShortcut);
        // The actions sit in no menu here; adding them to the form is what makes their shortcuts
        // work, anywhere in its window.
        addAction(a);
        connect(a, &QAction::triggered, this, metoda);
        return a;
    };
    FActEditDef = akce(QStringLiteral("ActEditDef"), QKeySequence(Qt::Key_F2), &TFormPrintDefDialog::ActEditDefExecute);
    FActSaveDef = akce(QStringLiteral("ActSaveDef"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       &TFormPrintDefDialog::ActSaveDefExecute);
    FActAdmin = akce(QStringLiteral("ActAdmin"), QKeySequence(Qt::CTRL | Qt::Key_A), &TFormPrintDefDialog::ActAdminExecute);
}

void TFormPrintDefDialog::NactiDefinici(const QString& idDefPr)
{
    if (FNacteno && idDefPr == FIdDefPr)
        return;
    // The order matters. NactiRadek reads by FIdDefPr and sets FMaParametry; SetRezim shows the
    // parameter tab only when FNacteno and FMaParametry both hold; the frame is then built only if
    // that tab is visible.
    FIdDefPr = idDefPr;
    NactiRadek();
    FNacteno = true;
    FDefiniceZmenena = false;
    FDotazZmenen = false;
    FParametryZmeneny = false;
    NastavEditaci(false);
    SetRezim(FRezim);
    if (FStranky->isTabVisible(0))
        FParametry->SetDefinice(FMemoParametry->toPlainText());
    // The window takes the size of the new controls before it is made.
    ensurePolished();
    layout()->activate();
}

void TFormPrintDefDialog::NactiRadek()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    // The text handlers take no notice while this is set, so filling the memos does not mark the
    // definition as changed.
    FPlneni = true;
    // A row that is not found gives a default one, so the controls do not keep the values of the
    // report before.
    const TKRadekDefinice r = NactiRadekDefinice(*session, FIdDefPr).value_or(TKRadekDefinice());
    FNazev->setText(r.Nazev);
    FTitulek->setText(FNazev->text());
    FDotaz->setText(r.Dotaz);
    FPohled->setText(r.Pohled);
    FId->setText(r.Id);
    FKlasifikace->setText(r.Klasifikace);
    FMemoParametry->setPlainText(r.Parametry);
    FMemoPravo->setPlainText(r.Pravo);
    FPopis->setPlainText(r.Popis);
    NastavIndex(FOrientace, r.Orientace);
    NastavIndex(FTyp, r.Typ);
    // Shifts the stored number to the item data: 0 becomes 1, "Na tiskárnu", and 2 becomes 3, "Do
    // souboru". A missing value and -1 both give 0, "<není určeno>", and lower numbers are held at
    // 0 too.
    NastavIndex(FVystup, r.Vystup ? std::max(0, *r.Vystup + 1) : 0);
    FOriginal->setChecked(r.Original);
    FDostupna->setChecked(r.Dostupna);
    FMaParametry = r.MaParametry;
    // The stored query's whole text, however long.
    FMemoDotaz->setPlainText(FDotaz->text().isEmpty() ? QString()
                                                      : TextObjektuSestavy(*session, FDotaz->text(), KategorieDotazu));
    FPlneni = false;
}

int TFormPrintDefDialog::IndexStranky(QWidget* stranka) const
{
    return FStranky->indexOf(stranka);
}

void TFormPrintDefDialog::SetRezim(int rezim)
{
    FRezim = rezim;
    // The parameter tab depends on the loaded report and not on the mode, so it is set for every
    // value of rezim.
    FStranky->setTabVisible(0, FNacteno && FMaParametry);
    if (rezim == 0 || rezim == 1 || rezim == 2) {
        const bool definice = rezim != 0;
        for (QWidget* stranka : {FStrankaDefParam, FStrankaDefinice, FStrankaDotaz})
            FStranky->setTabVisible(IndexStranky(stranka), definice);
        // Entering mode 1 or 2 brings the definition page to the front, also when the same mode is
        // set again after a save.
        if (definice)
            FStranky->setCurrentWidget(FStrankaDefinice);
    }
    ObnovAkce();
}

void TFormPrintDefDialog::ObnovAkce()
{
    FActEditDef->setEnabled(FRezim != 0 && !FEditace);
    // Either kind of change is enough to save: a row opened for editing or a query text marked as
    // changed.
    FActSaveDef->setEnabled(FRezim != 0 && (FEditace || FDotazZmenen));
    const auto* globInfo = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    if (!globInfo)
        return;
    QPalette paleta = FMemoDotaz->palette();
    // The background of the query memo shows whether its text is marked as changed. Without the
    // global settings the colour stays as it was.
    paleta.setColor(QPalette::Base, BarvaZCisla(static_cast<quint32>(FDotazZmenen ? globInfo->ColorEditabled
                                                                                  : globInfo->ColorNonEdit)));
    FMemoDotaz->setPalette(paleta);
}

// Switches the row's controls only. The query memo and the id field are not touched, and callers
// refresh the actions themselves through ObnovAkce or SetRezim.
void TFormPrintDefDialog::NastavEditaci(bool editace)
{
    FEditace = editace;
    for (QLineEdit* edit : {FNazev, FDotaz, FPohled, FKlasifikace})
        edit->setReadOnly(!editace);
    for (QPlainTextEdit* memo : {FMemoParametry, FMemoPravo, FPopis})
        memo->setReadOnly(!editace);
    // Combo boxes and check boxes have no read-only state, so they are disabled; the text fields
    // above stay selectable for copying.
    for (QWidget* w : std::initializer_list<QWidget*>{FOrientace, FTyp, FVystup, FOriginal, FDostupna})
        w->setEnabled(editace);
}

void TFormPrintDefDialog::ActEditDefExecute()
{
    // The method is public, so it checks the mode itself and does not rely on the action being
    // disabled.
    if (FRezim == 0 || FEditace)
        return;
    NastavEditaci(true);
    ObnovAkce();
}

void TFormPrintDefDialog::ActAdminExecute()
{
    const auto* uzivatel = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    // Modes 1 and 2 show the same tabs; the difference is kept in FRezim and read through Rezim().
    SetRezim(uzivatel && uzivatel->GetVyvojarskyRezim() ? 2 : 1);
}

// Checks the query's syntax first and stores the text only if it passes. On a refusal the query
// page comes to the front and FDotazZmenen stays set, so the text still counts as unsaved.
bool TFormPrintDefDialog::UlozDotaz()
{
    TKSQLConnection* session = DejKSQLConnection();
    // The translator's message tells where the text went wrong.
    if (!session->OverSyntaxiSQL(FMemoDotaz->toPlainText(), true)) {
        FStranky->setCurrentWidget(FStrankaDotaz);
        Signalize();
        return false;
    }
    UlozDotazSestavy(*session, FDotaz->text(), FMemoDotaz->toPlainText());
    FDotazZmenen = false;
    return true;
}

void TFormPrintDefDialog::UlozRadek()
{
    TKRadekDefinice r;
    r.Id = FIdDefPr;
    r.Nazev = FNazev->text();
    r.Dotaz = FDotaz->text();
    r.Pohled = FPohled->text();
    r.Typ = FTyp->currentData().toInt();
    r.Orientace = FOrientace->currentData().toString();
    // The reverse of the shift in NactiRadek: "Na tiskárnu" has data 1 and is passed on as 0,
    // "<není určeno>" as -1, which loads as the same entry again.
    r.Vystup = FVystup->currentData().toInt() - 1;
    r.Original = FOriginal->isChecked();
    r.Dostupna = FDostupna->isChecked();
    r.Klasifikace = FKlasifikace->text();
    r.Parametry = FMemoParametry->toPlainText();
    r.Pravo = FMemoPravo->toPlainText();
    r.Popis = FPopis->toPlainText();
    UlozRadekDefinice(*DejKSQLConnection(), r);
    // Worked out from the text just saved, since the row is not read again; a text of blanks alone
    // counts as no parameters.
    FMaParametry = !FMemoParametry->toPlainText().trimmed().isEmpty();
    NastavEditaci(false);
    // Stays set when the window is later cancelled, because the row has been written by then.
    FDefiniceZmenena = true;
}

void TFormPrintDefDialog::ActSaveDefExecute()
{
    if (FRezim == 0)
        return;
    try {
        // The query goes first, and a refused one ends the whole save: the row is not written and
        // stays in editing.
        if (FDotazZmenen && !UlozDotaz())
            return;
        if (FEditace) {
            UlozRadek();
            // The save may have added or removed the parameters, so the visibility of their tab is
            // worked out again.
            SetRezim(FRezim);
            // Rebuilding replaces the parameter controls, so the user is asked. After No the flag
            // stays set and the next save of the row asks again.
            if (FParametryZmeneny
                && TAppContext::Current().UserInteraction().MessageDlg(
                       QStringLiteral("Znovu vygenerovat parametry filtru podle definice?"),
                       TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
                FParametry->SetDefinice(FMemoParametry->toPlainText());
                FParametryZmeneny = false;
            }
        }
    } catch (std::exception& e) {
        // If UlozRadek throws before its end, FEditace is still set, so the definition counts as
        // unsaved and CloseQuery keeps the window open.
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormPrintDefDialog.ActSaveDefExecute"));
    }
    ObnovAkce();
}

void TFormPrintDefDialog::ZrusEditaci()
{
    // The controls go back to the row and the query as they are stored.
    if (FEditace || FDotazZmenen)
        NactiRadek();
    // Comes after the reload, because the test above needs FEditace and FDotazZmenen as they were
    // during editing.
    NastavEditaci(false);
    FDotazZmenen = false;
    ObnovAkce();
}

bool TFormPrintDefDialog::CloseQuery()
{
    if (!TKForm::CloseQuery())
        return false;
    if (!FEditace && !FDotazZmenen)
        return true;
    switch (TAppContext::Current().UserInteraction().MessageDlg(
        QStringLiteral("Definice sestavy je rozeditována. Uložit nyní?"), TMsgDlgType::mtConfirmation,
        mbYes | mbNo | mbCancel)) {
    case mrYes:
        // A save that was refused keeps the window and what was typed.
        ActSaveDefExecute();
        // ActSaveDefExecute returns nothing, so the two states tell whether the save succeeded;
        // one still set means it was refused or failed.
        return !FEditace && !FDotazZmenen;
    case mrNo:
        ZrusEditaci();
        return true;
    default:
        return false;
    }
}

void TFormPrintDefDialog::PouzijParametry()
{
    // A hidden parameter tab means the report has no parameters, so there is nothing to send.
    if (FStranky->isTabVisible(0))
        FParametry->UlozParametry();
}

TKPrintDefDialog::TKPrintDefDialog(TComponent* owner) : TComponent(owner) {}

TKPrintDefDialog::~TKPrintDefDialog() = default;

bool TKPrintDefDialog::Execute(bool zobrazit)
{
    if (!FForm)
        FForm = std::make_unique<TFormPrintDefDialog>();
    FForm->NactiDefinici(FIdDefPr);
    // Loading used the mode the form had before; the caller's mode is applied once the report's
    // data is there.
    FForm->SetRezim(Rezim);
    const bool dale = !zobrazit || ZobrazFormular(FForm.get(), true) == mrOk;
    // Taken over whatever the answer was: the user may have saved the definition and then
    // cancelled the print.
    FDefiniceZmenena = FForm->DefiniceZmenena();
    if (dale) {
        // Lets waiting events, such as repaints after the window closed, run before the values are
        // sent.
        QCoreApplication::processEvents();
        FForm->PouzijParametry();
    }
    return dale;
}

// The dialog lives only for this call, so the report is read afresh each time. The Ctrl branch
// opens it even for a report without parameters; on the other path such a report returns true at
// once and definiceZmenena keeps the caller's value.
bool ZeptejSeNaDefiniciTisku(const QString& idDefPr, bool zobrazit, bool& definiceZmenena)
{
    const auto* uzivatel = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    const bool konfigurator = uzivatel && (uzivatel->GetTopAdmin() || uzivatel->GetVyvojarskyRezim());
    TKPrintDefDialog dialog;
    dialog.SetIdDefPr(idDefPr);
    // queryKeyboardModifiers asks the window system for the keys held at this moment, where
    // keyboardModifiers would give the state of the last event received.
    if (konfigurator && zobrazit && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier))
        dialog.Rezim = uzivatel->GetVyvojarskyRezim() ? 2 : 1;
    else if (!SestavaMaParametry(idDefPr))
        return true;
    const bool dale = dialog.Execute(zobrazit);
    definiceZmenena = dialog.DefiniceZmenena();
    return dale;
}
