/*
 * Lets the user lay out the columns of a new price list table, then creates that table with its
 * import description. The tree widget is the only store of the columns: the edit controls show its
 * current row, and Sloupce() reads the rows back when the table is made. FEdituje and FNovy hold
 * the editing state, and NastavAkce turns them and the selected row into enabled controls, so it
 * has to run after each change of either flag. SetKodCeniku must be called before "Založit",
 * because the SQL and the description are built from FKod.
 */
#include "app/stock/FrmDialogNovyExtCenik.h"

#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FrmDialogPopisImportu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"
#include "report/ImportDat.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The first member is the SQL type, kept as the combo's item data and written into the tree's
// second column; the second is the caption. UkazRadek looks a row's type up by exact text, so a
// fixed column's type has to be spelled as here to be found. CHAR stands without its length, which
// comes from the spin box.
const std::pair<const char*, const char*> TypySloupcu[] = {{"BIT", "Ano/ne"}, {"INT", "Celé číslo (4b)"},
    {"NUMERIC(14,2)", "Peníze"}, {"CHAR", "Řetězec"}, {"CLOB", "Text"}};

// The fixed columns: the first two may change their length only.
constexpr int PevnychSloupcu = 8;

} // namespace

TFormDialogNovyExtCenik::TFormDialogNovyExtCenik(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogNovyExtCenik"));
    setWindowTitle(QStringLiteral("Založení nového externího ceníku"));
    SetHelpKeyword(QStringLiteral("FormDialogNovyExtCenik_H"));
    SetPosition(TPosition::poOwnerFormCenter);
    // The actions have to exist before the toolbar is filled, since Akce() finds them by name
    // among the form's children.
    VytvorAkce();
    auto* hlavni = new QVBoxLayout(this);
    auto* vysvetleni = new QLabel(
        QStringLiteral("Pro nový externí ceník se v Lumravii vytvoří tabulka se sloupci KÓD, NÁZEV a CENA. Do této tabulky "
                       "budou přeneseny údaje ze souboru s ceníkem. Pokud chcete ze souboru do Lumravie přenést další "
                       "údaje, nadefinujte pro ně odpovídající sloupce."),
        this);
    vysvetleni->setWordWrap(true);
    hlavni->addWidget(vysvetleni);
    auto* skupina = new QGroupBox(QStringLiteral("Sloupce"), this);
    auto* sloupce = new QVBoxLayout(skupina);
    auto* nastroje = new QToolBar(skupina);
    nastroje->addAction(Akce("ActFieldsIns"));
    // One item edits the row, or cancels the editing.
    auto* editace = nastroje->addAction(QStringLiteral("Editovat"));
    editace->setObjectName(QStringLiteral("TlbEditCancel"));
    // The item asks FEdituje at the moment of the click, so one button serves both directions;
    // NastavAkce changes its caption to match.
    connect(editace, &QAction::triggered, this, [this] {
        FEdituje ? ActFieldsCancelExecute() : ActFieldsEditExecute();
    });
    nastroje->addAction(Akce("ActFieldsSave"));
    nastroje->addAction(Akce("ActFieldsDelete"));
    sloupce->addWidget(nastroje);
    FSeznam = new QTreeWidget(skupina);
    FSeznam->setObjectName(QStringLiteral("ListViewFlds"));
    FSeznam->setRootIsDecorated(false);
    FSeznam->setHeaderLabels({QStringLiteral("Technický název"), QStringLiteral("Datový typ")});
    for (const KCenikNakExterni::TSloupec& s : KCenikNakExterni::PevneSloupce())
        new QTreeWidgetItem(FSeznam, {s.Nazev, s.Typ});
    FSeznam->setColumnWidth(0, 220);
    // Connected after the fixed rows are in. The handler also uses editors and a button created
    // further down, so no row may be made current before the constructor's end.
    connect(FSeznam, &QTreeWidget::currentItemChanged, this, [this] {
        UkazRadek();
        NastavAkce();
    });
    sloupce->addWidget(FSeznam, 1);
    auto* edity = new QFormLayout;
    FEdNazev = new QLineEdit(skupina);
    FEdNazev->setObjectName(QStringLiteral("EdTechNazev"));
    // Technical names: upper case letters, digits and underscores.
    FEdNazev->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][A-Za-z0-9_]{0,30}")),
                                                           FEdNazev));
    // textEdited comes only from the user's typing, not from setText, so writing the upper case
    // text back does not call this handler again.
    connect(FEdNazev, &QLineEdit::textEdited, this, [this](const QString& text) {
        FEdNazev->setText(text.toUpper());
    });
    // Only a new row takes the name over at once. For an existing row the tree keeps the old name
    // until "Uložit", which is what lets a cancelled edit get it back.
    connect(FEdNazev, &QLineEdit::editingFinished, this, [this] {
        if (FNovy && FSeznam->currentItem())
            FSeznam->currentItem()->setText(0, FEdNazev->text());
    });
    edity->addRow(QStringLiteral("Tech. název"), FEdNazev);
    auto* typ = new QHBoxLayout;
    FCmbTyp = new QComboBox(skupina);
    FCmbTyp->setObjectName(QStringLiteral("CmbDatovyTyp"));
    for (const auto& [hodnota, popis] : TypySloupcu)
        FCmbTyp->addItem(QString::fromUtf8(popis), QString::fromLatin1(hodnota));
    FCmbTyp->setCurrentIndex(FCmbTyp->findData(QStringLiteral("CHAR")));
    FSpinDelka = new QSpinBox(skupina);
    FSpinDelka->setObjectName(QStringLiteral("SpinDelka"));
    FSpinDelka->setRange(1, 4000);
    // A length makes sense for CHAR alone, so the spin box is hidden for the other types.
    connect(FCmbTyp, &QComboBox::currentIndexChanged, this,
            [this] { FSpinDelka->setVisible(FCmbTyp->currentData().toString() == u"CHAR"); });
    typ->addWidget(FCmbTyp, 1);
    typ->addWidget(FSpinDelka);
    edity->addRow(QStringLiteral("Datový typ"), typ);
    sloupce->addLayout(edity);
    hlavni->addWidget(skupina, 1);
    auto* tlacitka = new QHBoxLayout;
    auto* napoveda = new QPushButton(QStringLiteral("Nápověda"), this);
    connect(napoveda, &QPushButton::clicked, this, [this] {
        if (TKHelp* help = TAppContext::Current().Find<TKHelp>())
            help->ZobrazTema(HelpKeyword());
    });
    tlacitka->addWidget(napoveda);
    tlacitka->addStretch();
    FBtnZalozit = new QPushButton(QStringLiteral("Založit"), this);
    FBtnZalozit->setObjectName(QStringLiteral("BtnZalozit"));
    FBtnZalozit->setToolTip(
        QStringLiteral("Založit tabulku v Lumravii podle uvedeného\r\npopisu a nadefinovat předpis pro přenos dat"));
    connect(FBtnZalozit, &QPushButton::clicked, this, [this] {
        if (BtnZalozitClick())
            done(mrOk);
    });
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    SetCancelButton(storno);
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    tlacitka->addWidget(FBtnZalozit);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    // All controls exist by now, so the handler of the row change can run. The two calls below set
    // the starting state even if the selection sends no signal.
    FSeznam->setCurrentItem(FSeznam->topLevelItem(0));
    UkazRadek();
    NastavAkce();
    resize(560, 520);
}

// Creates the form's actions from a table of name, caption, hint and method. The names are what
// Akce() searches for, so renaming one here means changing its callers too.
void TFormDialogNovyExtCenik::VytvorAkce()
{
    const struct {
        const char* Jmeno;
        const char* Titulek;
        const char* Napoveda;
        void (TFormDialogNovyExtCenik::*Provedeni)();
    } akce[] = {
        {"ActFieldsIns", "Vložit nový", "Vložit nový sloupec", &TFormDialogNovyExtCenik::ActFieldsInsExecute},
        {"ActFieldsEdit", "Editovat", "Editovat sloupec", &TFormDialogNovyExtCenik::ActFieldsEditExecute},
        {"ActFieldsCancel", "Zrušit změny", "Zrušit změny", &TFormDialogNovyExtCenik::ActFieldsCancelExecute},
        {"ActFieldsSave", "Uložit", "Uložit sloupec", &TFormDialogNovyExtCenik::ActFieldsSaveExecute},
        {"ActFieldsDelete", "Smazat", "Smazat sloupec", &TFormDialogNovyExtCenik::ActFieldsDeleteExecute},
    };
    for (const auto& a : akce) {
        auto* polozka = new QAction(QString::fromUtf8(a.Titulek), this);
        polozka->setObjectName(QLatin1String(a.Jmeno));
        polozka->setToolTip(QString::fromUtf8(a.Napoveda));
        // The method pointer is copied into the lambda because the table is a local variable and
        // is gone when the action is triggered.
        connect(polozka, &QAction::triggered, this, [this, p = a.Provedeni] { (this->*p)(); });
        addAction(polozka);
    }
}

// Searches the form's direct children only, so it does not find "TlbEditCancel", which belongs to
// the toolbar. An unknown name gives null, and the callers here use the result unchecked.
QAction* TFormDialogNovyExtCenik::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno), Qt::FindDirectChildrenOnly);
}

// Each showing starts at the first column, unless an edit is in progress: moving the current row
// then would make "Uložit" write the editors into another row.
void TFormDialogNovyExtCenik::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    if (!FEdituje)
        FSeznam->setCurrentItem(FSeznam->topLevelItem(0));
}

// Index of the current row, or -1 with none. The index alone tells fixed columns (0 to 7) from the
// user's (8 and up), so the fixed rows must stay first.
int TFormDialogNovyExtCenik::Vybrany() const
{
    return FSeznam->currentItem() ? FSeznam->indexOfTopLevelItem(FSeznam->currentItem()) : -1;
}

// Copies the current row into the editors. An empty type, as a freshly inserted row has, leaves
// the type combo at its previous choice.
void TFormDialogNovyExtCenik::UkazRadek()
{
    const QTreeWidgetItem* radek = FSeznam->currentItem();
    if (!radek)
        return;
    FEdNazev->setText(radek->text(0));
    const QString typ = radek->text(1);
    if (typ.startsWith(QLatin1String("CHAR"))) {
        FCmbTyp->setCurrentIndex(FCmbTyp->findData(QStringLiteral("CHAR")));
        // For "CHAR(12)" the bracket is at 4, so od is 5; the closing one is at 7, and two
        // characters from 5 give 12. The spin box limits the value to 1 to 4000.
        const int od = typ.indexOf(u'(') + 1;
        FSpinDelka->setValue(typ.mid(od, typ.indexOf(u')') - od).toInt());
    } else if (!typ.isEmpty())
        FCmbTyp->setCurrentIndex(FCmbTyp->findData(typ));
    FSpinDelka->setVisible(FCmbTyp->currentData().toString() == u"CHAR");
}

// Derives the state of all actions and editors from FEdituje and the selected row. While a row is
// edited, inserting, deleting and "Založit" are off, so the table cannot be created from a
// half-edited list.
void TFormDialogNovyExtCenik::NastavAkce()
{
    const int i = Vybrany();
    Akce("ActFieldsIns")->setEnabled(!FEdituje);
    FBtnZalozit->setEnabled(!FEdituje);
    // Rows 0 and 1 and rows from 8 up can be edited; rows 2 to 7 cannot.
    Akce("ActFieldsEdit")->setEnabled(!FEdituje && (i > PevnychSloupcu - 1 || (i >= 0 && i < 2)));
    Akce("ActFieldsCancel")->setEnabled(FEdituje);
    Akce("ActFieldsSave")->setEnabled(FEdituje);
    Akce("ActFieldsDelete")->setEnabled(!FEdituje && i > PevnychSloupcu - 1);
    // This search goes through all descendants, since the switch is a child of the toolbar. It
    // stays enabled during an edit because it then cancels.
    if (auto* prepinac = findChild<QAction*>(QStringLiteral("TlbEditCancel"))) {
        prepinac->setText(FEdituje ? QStringLiteral("Zrušit změny") : QStringLiteral("Editovat"));
        prepinac->setEnabled(FEdituje || Akce("ActFieldsEdit")->isEnabled());
    }
    // Name and type open only for the user's own column. On rows 0 and 1 just the length can be
    // changed.
    const bool vlastni = FEdituje && i > PevnychSloupcu - 1;
    FEdNazev->setReadOnly(!vlastni);
    FCmbTyp->setEnabled(vlastni);
    FSpinDelka->setEnabled(FEdituje);
    // The tree is locked during an edit, so the current row remains the one that saving or
    // cancelling acts on.
    FSeznam->setEnabled(!FEdituje);
}

void TFormDialogNovyExtCenik::ActFieldsInsExecute()
{
    auto* radek = new QTreeWidgetItem(FSeznam, {QStringLiteral("NOVY_SLOUPEC"), QString()});
    FSeznam->setCurrentItem(radek);
    FEdituje = true;
    FNovy = true;
    FSpinDelka->setValue(12);
    // Needed although selecting the row has already called it: at that time FEdituje was still
    // false.
    NastavAkce();
    FEdNazev->setFocus();
    FEdNazev->selectAll();
}

// Nothing is copied aside for a cancel, as the row itself keeps the old values until saving.
void TFormDialogNovyExtCenik::ActFieldsEditExecute()
{
    if (Vybrany() < 0)
        return;
    FEdituje = true;
    FNovy = false;
    NastavAkce();
    FEdNazev->setFocus();
}

void TFormDialogNovyExtCenik::ActFieldsCancelExecute()
{
    FEdituje = false;
    // A row that was never saved disappears; an existing one was not touched, and UkazRadek
    // reloads the editors from it.
    if (FNovy)
        delete FSeznam->currentItem();
    FNovy = false;
    UkazRadek();
    NastavAkce();
}

void TFormDialogNovyExtCenik::ActFieldsSaveExecute()
{
    QTreeWidgetItem* radek = FSeznam->currentItem();
    if (!radek)
        return;
    radek->setText(0, FEdNazev->text());
    const QString typ = FCmbTyp->currentData().toString();
    // The reverse of UkazRadek: CHAR with 12 in the spin box becomes "CHAR(12)", other types are
    // stored as they are in the combo.
    radek->setText(1, typ == u"CHAR" ? QStringLiteral("CHAR(%1)").arg(FSpinDelka->value()) : typ);
    FEdituje = false;
    FNovy = false;
    NastavAkce();
}

void TFormDialogNovyExtCenik::ActFieldsDeleteExecute()
{
    QTreeWidgetItem* radek = FSeznam->currentItem();
    // Checks the index again besides the disabled action, because the method is public and can be
    // called directly. Row 7 is refused, row 8 is the first that may go.
    if (!radek || Vybrany() < PevnychSloupcu)
        return;
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("smazat field ") + radek->text(0) + u'?') == mrYes)
        delete radek;
    NastavAkce();
}

// Returns the columns in the order of the rows, fixed ones first, including any row still being
// edited.
std::vector<KCenikNakExterni::TSloupec> TFormDialogNovyExtCenik::Sloupce() const
{
    std::vector<KCenikNakExterni::TSloupec> sloupce;
    for (int i = 0; i < FSeznam->topLevelItemCount(); ++i)
        sloupce.push_back({FSeznam->topLevelItem(i)->text(0), FSeznam->topLevelItem(i)->text(1)});
    return sloupce;
}

// Asks for the file first, so that cancelling or an unknown type ends before anything is written
// to the database. Then it creates and protects the table, stores a proposed description and opens
// its editor.
bool TFormDialogNovyExtCenik::BtnZalozitClick()
{
    namespace E = KCenikNakExterni;
    TDbZakl& zakl = TDbZakl::Current();
    try {
        QFileDialog dialog(this, QStringLiteral("Otevřít externí ceník..."));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QStringList filtry = FiltrySouboruImportu();
        dialog.setNameFilters(filtry);
        // Preselects the third filter, so the list has to hold at least three.
        dialog.selectNameFilter(filtry.at(2));
        if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("Není určen zdrojový soubor s externím ceníkem - import se neprovede."));
            return false;
        }
        const QString soubor = dialog.selectedFiles().constFirst();
        // The function takes the filter's number counted from one: the preselected filter at index
        // 2 is passed as 3, and a filter not in the list as 0.
        const int typ = TypSouboruImportu(int(filtry.indexOf(dialog.selectedNameFilter())) + 1, soubor);
        if (typ == 0) {
            zakl.ZpravaInfo(QStringLiteral("Neznámý typ souboru - import se neprovede."));
            return false;
        }
        TKSQLConnection& session = *DejKSQLConnection();
        const std::vector<E::TSloupec> sloupce = Sloupce();
        session.SQLExecute(E::SqlZalozTabulku(FKod, sloupce));
        const TKDotaz ochrana = E::DotazChranTabulku(FKod);
        session.ProvedSQL(ochrana.Sql, ochrana.Args);
        session.SQLExecute(E::SqlZalozPopis(FKod));
        const QString text = TextPopisuImportu(
            NovyPopisImportu(TTypImportu(typ), soubor, E::NazevTabulky(FKod), E::Nazvy(sloupce)));
        // The proposal is stored before the editor opens, because its SetKodCeniku reads the
        // description back from the database.
        session.ProvedSQL(E::SqlUlozPopis(FKod), {SQLArgText(QStringLiteral("Definice"), text)});
        // Saved as proposed counts too: the user accepted the description.
        TFormDialogPopisImportu editor(this);
        editor.SetKodCeniku(FKod);
        if (!editor.Execute()) {
            zakl.ZpravaVarovani(QStringLiteral("Popis převodu dat nebyl uložen - import nelze provést"));
            return false;
        }
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnZalozitClick"));
        return false;
    }
}

// mrOk comes from the "Založit" button only after BtnZalozitClick returned true.
bool TFormDialogNovyExtCenik::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}
