/*
 * Exports the rows of a list to a file, with the columns and their order chosen by the user.
 * SetDataSet fills the two column lists, the buttons move column definitions between them, and
 * Exportuj builds a select from the left list, runs it in a query of its own and passes the result
 * to ExportDataSet. List items carry plain pointers to column definitions, so those have to
 * outlive the items. The file type follows from the path's extension together with the filter last
 * chosen, and both are remembered between runs.
 */
#include "visual/dialogs/FrmExportOpisem.h"

#include "nonvisual/datasets/KSelectExportu.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "platform/Exception.h"
#include "report/DataExport.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The position in this array is the export format, 0 to 4, and the file dialog's filter index is
// one higher. Formats 3 and 4 share an extension, so the filter has to tell them apart.
const char* const Pripony[] = {".tdt", ".txt", ".csv", ".dbf", ".dbf"};
// The filters must keep the order of Pripony, because a filter's position is used to look up its
// extension.
const QString Filtry = QStringLiteral(
    "Interní formát QuovaSQL (*.tdt);;Text ve sloupcích (*.txt);;Text oddělený středníkem (*.csv);;dBase IV (*.dbf);;"
    "FoxPro2 (*.dbf)");

void Zprava(const QString& text, TMsgDlgType typ)
{
    TAppContext::Current().UserInteraction().MessageDlg(text, typ, mbOK);
}

QLabel* Nadpis(const QString& text, QWidget* rodic)
{
    auto* popisek = new QLabel(text, rodic);
    QFont pismo = popisek->font();
    pismo.setBold(true);
    popisek->setFont(pismo);
    return popisek;
}

QPushButton* Tlacitko(QStyle::StandardPixmap obrazek, const QString& jmeno, QWidget* rodic)
{
    auto* tlacitko = new QPushButton(rodic);
    tlacitko->setObjectName(jmeno);
    tlacitko->setIcon(rodic->style()->standardIcon(obrazek));
    return tlacitko;
}

// Gives null for a dataset that is not a TKWQuery, so callers have to check the result.
const TKDatovySlovnik* Slovnik(TDataSet* data)
{
    const auto* query = qobject_cast<TKWQuery*>(data);
    return query ? query->Slovnik : nullptr;
}

} // namespace

// Takes the filter index counted from 1: 3 gives ".csv", while 0 or 6 gives an empty string.
QString PriponaFiltruExportu(int indexFiltru)
{
    return indexFiltru >= 1 && indexFiltru <= 5 ? QString::fromLatin1(Pripony[indexFiltru - 1]) : QString();
}

int IndexFiltruPodlePripony(const QString& cesta, int indexFiltru)
{
    QString kopie = cesta;
    const int format = FormatExportu(kopie, indexFiltru);
    // FormatExportu works on a copy here because it may append an extension. A changed copy means
    // the path had none, and an unknown extension gives -1; in both cases the current filter
    // stays. With "a.csv" and filter 1 the format is 2 and the result is 3.
    if (format < 0 || kopie != cesta)
        return indexFiltru;
    return format + 1;
}

// A known extension wins over the filter, which decides just between the two .dbf formats and for
// a path without an extension. The latter is completed in place: "data" with filter 4 becomes
// "data.dbf" and gives 3, and with filter 0 it becomes "data.csv" and gives 2.
int FormatExportu(QString& cesta, int indexFiltru)
{
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    if (pripona == u"tdt")
        return 0;
    if (pripona == u"txt")
        return 1;
    if (pripona == u"csv")
        return 2;
    if (pripona == u"dbf")
        return indexFiltru == 5 ? 4 : 3;
    // A foreign extension is reported with -1 and the path stays untouched; "data.xls" does not
    // turn into "data.xls.csv".
    if (!pripona.isEmpty())
        return -1;
    const int index = indexFiltru >= 1 && indexFiltru <= 5 ? indexFiltru : 3;
    cesta += PriponaFiltruExportu(index);
    return index - 1;
}

TFormExportOpisem::TFormExportOpisem(QWidget* owner)
    : TKForm(owner), FExport(new QListWidget(this)), FNeexport(new QListWidget(this)),
      FBtnRight(Tlacitko(QStyle::SP_ArrowRight, QStringLiteral("BtnRight"), this)),
      FBtnLeft(Tlacitko(QStyle::SP_ArrowLeft, QStringLiteral("BtnLeft"), this)),
      FBtnUp(Tlacitko(QStyle::SP_ArrowUp, QStringLiteral("BtnUp"), this)),
      FBtnDown(Tlacitko(QStyle::SP_ArrowDown, QStringLiteral("BtnDown"), this)), FPath(new QLineEdit(this)),
      FOtevrit(new QCheckBox(QStringLiteral("Otevřít soubor s exportovanými daty v asociované aplikaci"), this)),
      FPrekladInteger(new QCheckBox(QStringLiteral("Překládat numerické identifikátory"), this)),
      FPrekladCiselnik(new QCheckBox(QStringLiteral("Překládat číselníkové hodnoty"), this)),
      FPrekladOstatni(new QCheckBox(QStringLiteral("Překládat vše ostatní"), this)),
      FBtnExport(new QPushButton(QStringLiteral("Exportovat"), this)), FStBar(new QStatusBar(this))
{
    setObjectName(QStringLiteral("FormExportOpisem"));
    setWindowTitle(QStringLiteral("Export tabulky"));
    SetPosition(TPosition::poOwnerFormCenter);
    setFixedWidth(425);
    resize(425, 586);
    FExport->setObjectName(QStringLiteral("LiBoExport"));
    FNeexport->setObjectName(QStringLiteral("LiBoNeexport"));
    FPath->setObjectName(QStringLiteral("EdPath"));
    FOtevrit->setObjectName(QStringLiteral("ChBoxOtevrit"));
    FPrekladInteger->setObjectName(QStringLiteral("KChBoxPrekladInteger"));
    FPrekladCiselnik->setObjectName(QStringLiteral("KChBoxPrekladCiselnik"));
    FPrekladOstatni->setObjectName(QStringLiteral("KChBoxPrekladOstatni"));
    FBtnExport->setObjectName(QStringLiteral("BtnExport"));
    FStBar->setObjectName(QStringLiteral("StBar"));
    // The window keeps its width: no grip in its corner.
    FStBar->setSizeGripEnabled(false);
    for (QListWidget* seznam : {FExport, FNeexport})
        seznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QCheckBox* preklad : {FPrekladInteger, FPrekladCiselnik, FPrekladOstatni})
        preklad->setChecked(true);

    auto* sloupec = new QVBoxLayout(this);
    // The window's size is its own (fixed width): the layout only fills it.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    auto* seznamy = new QHBoxLayout;
    auto* levy = new QVBoxLayout;
    levy->addWidget(Nadpis(QStringLiteral("Exportovat"), this));
    levy->addWidget(FExport, 1);
    auto* tlacitka = new QVBoxLayout;
    tlacitka->addStretch();
    for (QPushButton* tlacitko : {FBtnUp, FBtnRight, FBtnLeft, FBtnDown})
        tlacitka->addWidget(tlacitko);
    tlacitka->addStretch();
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(Nadpis(QStringLiteral("Neexportovat"), this));
    pravy->addWidget(FNeexport, 1);
    seznamy->addLayout(levy, 1);
    seznamy->addLayout(tlacitka);
    seznamy->addLayout(pravy, 1);
    sloupec->addLayout(seznamy, 1);
    sloupec->addWidget(new QLabel(QStringLiteral("Cílový soubor"), this));
    auto* cesta = new QHBoxLayout;
    auto* vyber = new QToolButton(this);
    vyber->setText(QStringLiteral("··"));
    cesta->addWidget(FPath, 1);
    cesta->addWidget(vyber);
    sloupec->addLayout(cesta);
    for (QCheckBox* box : {FOtevrit, FPrekladInteger, FPrekladCiselnik, FPrekladOstatni})
        sloupec->addWidget(box);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(FBtnExport);
    sloupec->addLayout(dole);
    sloupec->addWidget(FStBar);

    connect(FBtnRight, &QPushButton::clicked, this, [this] { BtnRightClick(); });
    connect(FBtnLeft, &QPushButton::clicked, this, [this] { BtnLeftClick(); });
    connect(FBtnUp, &QPushButton::clicked, this, [this] { BtnUpClick(); });
    connect(FBtnDown, &QPushButton::clicked, this, [this] { BtnDownClick(); });
    connect(vyber, &QToolButton::clicked, this, [this] { EdPathClickButton(); });
    connect(FPath, &QLineEdit::textChanged, this, [this] { NastavTlacitka(); });
    connect(FExport, &QListWidget::itemClicked, this, [this] { Ukaz(FExport); });
    connect(FNeexport, &QListWidget::itemClicked, this, [this] { Ukaz(FNeexport); });
    // The window closes only after a successful export; after a failure it stays open with the
    // settings as they were.
    connect(FBtnExport, &QPushButton::clicked, this, [this] {
        if (Exportuj())
            done(mrOk);
    });
    // The opening of the finished file is held in a member, so it can be replaced from outside; it
    // returns whether the file could be opened.
    OnOtevriSoubor = [](const QString& soubor) { return QDesktopServices::openUrl(QUrl::fromLocalFile(soubor)); };
    NastavTlacitka();
}

TFormExportOpisem::~TFormExportOpisem() = default;

void TFormExportOpisem::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    // Without a settings store the path and the filter keep their current values. The default
    // filter 3 is the semicolon-separated text.
    if (TKIniFile* ini = GetFormProperty()) {
        const QString sekce = QStringLiteral("TFormExportOpisem");
        FPath->setText(ini->ReadString(sekce, QStringLiteral("LAST_PATH"), QString()));
        FFilterIndex = ini->ReadInteger(sekce, QStringLiteral("LAST_FORMAT"), 3);
    }
}

void TFormExportOpisem::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty()) {
        const QString sekce = QStringLiteral("TFormExportOpisem");
        ini->WriteString(sekce, QStringLiteral("LAST_PATH"), FPath->text());
        ini->WriteInteger(sekce, QStringLiteral("LAST_FORMAT"), FFilterIndex);
    }
}

void TFormExportOpisem::Pridej(QListWidget* seznam, const TWbField* pole)
{
    auto* polozka = new QListWidgetItem(pole->Label.isEmpty() ? pole->NazevTech : pole->Label, seznam);
    // The definition's address travels through the item as an integer, and Pole turns it back with
    // the same type. The item does not own the definition. A column without a label shows its
    // technical name.
    polozka->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(pole)));
    polozka->setToolTip(pole->Hint);
}

// The row must exist, as the item is used without a check.
const TWbField* TFormExportOpisem::Pole(const QListWidget* seznam, int radek) const
{
    return reinterpret_cast<const TWbField*>(seznam->item(radek)->data(Qt::UserRole).value<quintptr>());
}

bool TFormExportOpisem::SeznamTridy() const
{
    return JeSeznamTridy(FDataSet);
}

void TFormExportOpisem::SetDataSet(TDataSet* dataSet)
{
    // The lists are emptied before FVlastniPole, because their items may point to definitions that
    // it owns.
    FExport->clear();
    FNeexport->clear();
    FVlastniPole.clear();
    FTrideni.clear();
    FDataSet = dataSet;
    if (!dataSet)
        return;
    const TKDatovySlovnik* slovnik = Slovnik(dataSet);
    for (TField* field : dataSet->Fields()) {
        // Fields of other kinds than fkData are not offered in either list.
        if (field->FieldKind() != TFieldKind::fkData)
            continue;
        const TWbField* pole = DejWbField(field);
        if (!pole) {
            // A field unknown to the dictionary gets a definition of its own, with the field name
            // in all its texts. It is held by unique_ptr, so its address in the list item stays
            // valid while the vector grows.
            auto vlastni = std::make_unique<TWbField>();
            vlastni->NazevTech = vlastni->Nazev = vlastni->Label = vlastni->Hint = field->FieldName();
            pole = FVlastniPole.emplace_back(std::move(vlastni)).get();
        }
        Pridej(FExport, pole);
    }
    if (SeznamTridy() && slovnik) {
        // The cast relies on SeznamTridy() having confirmed the dataset's kind.
        auto* seznam = static_cast<TKWQuerySezDO*>(dataSet);
        TKSQLConnection* session = KConnection(seznam);
        // The complete column list of the class comes as text separated by commas. Without a
        // connection it is empty and the right list gets nothing from it.
        const QStringList komplet = session ? SeznamFielduKomplet(*session, seznam->GetKodTridy()).split(u',', Qt::SkipEmptyParts)
                                            : QStringList();
        for (const QString& nazev : komplet) {
            const QString jmeno = nazev.trimmed();
            // Columns the dataset already has are not added again, so the right list receives the
            // remaining columns of the class.
            if (dataSet->FindField(jmeno))
                continue;
            if (const TWbField* pole = slovnik->DejField(jmeno))
                Pridej(FNeexport, pole);
            else
                Zprava(QStringLiteral("Neznámý sloupec >\n") + jmeno + QStringLiteral("<\n(TFormExportOpisem.SetDataSet)"),
                    TMsgDlgType::mtInformation);
        }
    }
    if (const auto* query = qobject_cast<TSQLQuovaDataSet*>(dataSet); query && query->Ordered()) {
        // Strips the direction from each sort item to leave the bare column name: "Nazev DESC,
        // Datum" gives "Nazev" and "Datum". BtnRightClick uses these names to hold such columns in
        // the export.
        static const QRegularExpression desc(QStringLiteral("\\s+DESC\\s*$"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& polozka : query->Order().split(u','))
            FTrideni << QString(polozka).remove(desc).trimmed();
    }
    // Filling the lists sends no signal that is connected here, so the buttons have to be updated
    // by hand.
    NastavTlacitka();
}

void TFormExportOpisem::NastavTlacitka()
{
    FBtnExport->setEnabled(FExport->count() > 0 && !FPath->text().isEmpty());
    FBtnLeft->setEnabled(FNeexport->count() > 0);
    FBtnRight->setEnabled(FExport->count() > 0);
}

// Moves the selected items except those named in zustanou and appends them to the end of the other
// list, in their order.
void TFormExportOpisem::Presun(QListWidget* odkud, QListWidget* kam, const QStringList& zustanou)
{
    for (int i = 0; i < odkud->count();) {
        const TWbField* pole = Pole(odkud, i);
        if (odkud->item(i)->isSelected() && !zustanou.contains(pole->NazevTech, Qt::CaseInsensitive)) {
            // The row number does not advance after a removal, because the next item has moved
            // into that row. takeItem hands over ownership, so the old item is deleted and a new
            // one is made from the definition read above.
            delete odkud->takeItem(i);
            Pridej(kam, pole);
        } else {
            ++i;
        }
    }
    NastavTlacitka();
}

// Columns used for sorting stay behind while the rest of the selection moves. With three selected
// and one of them in the sort order, two move and the third is named in the message.
void TFormExportOpisem::BtnRightClick()
{
    QStringList odmitnute;
    for (int i = 0; i < FExport->count(); ++i)
        if (const TWbField* pole = Pole(FExport, i);
            FExport->item(i)->isSelected() && FTrideni.contains(pole->NazevTech, Qt::CaseInsensitive))
            odmitnute << (pole->Hint.isEmpty() ? pole->NazevTech : pole->Hint);
    Presun(FExport, FNeexport, FTrideni);
    if (odmitnute.isEmpty())
        return;
    Zprava((odmitnute.size() == 1
                ? QStringLiteral("Tento sloupec nelze přesunout, protože je použit ve výrazu pro setřídění:\n\n")
                : QStringLiteral("Tyto sloupce nelze přesunout, protože jsou použity ve výrazu pro setřídění:\n\n"))
            + odmitnute.join(u'\n'),
        TMsgDlgType::mtInformation);
}

// Nothing holds a column back in this direction, so the list of those that stay is empty.
void TFormExportOpisem::BtnLeftClick()
{
    Presun(FNeexport, FExport, {});
}

// Moves the current row by one place; without a current row or at the end of the list it does
// nothing. The order matters because SestavSelect and Titulky both follow it.
void TFormExportOpisem::Vymen(int posun)
{
    const int radek = FExport->currentRow();
    const int cil = radek + posun;
    if (radek < 0 || cil < 0 || cil >= FExport->count())
        return;
    QListWidgetItem* polozka = FExport->takeItem(radek);
    // The target index holds for both directions after the item is taken out: in A, B, C, moving A
    // down leaves B, C, and inserting at 1 gives B, A, C.
    FExport->insertItem(cil, polozka);
    // The old selection is dropped so that just the moved row ends up selected and the button can
    // be pressed repeatedly.
    FExport->clearSelection();
    FExport->setCurrentRow(cil);
}

void TFormExportOpisem::BtnUpClick()
{
    Vymen(-1);
}

void TFormExportOpisem::BtnDownClick()
{
    Vymen(1);
}

void TFormExportOpisem::Ukaz(const QListWidget* seznam)
{
    const int radek = seznam->currentRow();
    if (radek < 0)
        return;
    const TWbField* pole = Pole(seznam, radek);
    const auto* uzivatel = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    FStBar->showMessage(uzivatel && uzivatel->GetVyvojar() ? pole->Hint : pole->NazevTech + QStringLiteral(", ") + pole->Hint);
}

void TFormExportOpisem::EdPathClickButton()
{
    QFileDialog dialog(this, QStringLiteral("Export tabulky"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filtry = Filtry.split(QStringLiteral(";;"));
    dialog.setNameFilters(filtry);
    QString nazev = FPath->text().isEmpty() ? QStringLiteral("lumra_export") : FPath->text();
    if (!FPath->text().isEmpty()) {
        // A path typed by hand may have another extension than the filter last chosen, so the
        // filter is first brought into line with it.
        FFilterIndex = IndexFiltruPodlePripony(nazev, FFilterIndex);
        // Removes an extension of three letters, so that changing the filter does not leave the
        // old one in the name: "data.csv" is offered as "data".
        if (nazev.size() >= 4 && nazev.at(nazev.size() - 4) == u'.')
            nazev.chop(4);
    }
    dialog.selectFile(nazev);
    // The index is turned to count from 0; one out of range falls back to the third filter,
    // semicolon-separated text.
    dialog.selectNameFilter(filtry.value(FFilterIndex - 1, filtry.at(2)));
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    // The filter is found by its whole text, which tells the two .dbf filters apart, and stored
    // counted from 1 again.
    FFilterIndex = int(filtry.indexOf(dialog.selectedNameFilter())) + 1;
    QString soubor = dialog.selectedFiles().constFirst();
    const QString pripona = PriponaFiltruExportu(FFilterIndex);
    // The comparison ignores case: with the .csv filter "data" becomes "data.csv" and "data.CSV"
    // stays.
    if (!soubor.endsWith(pripona, Qt::CaseInsensitive))
        soubor += pripona;
    FPath->setText(soubor);
}

// Packs the three checkboxes into bits 1, 2 and 4: all checked gives 7, the first and the last
// alone give 5.
int TFormExportOpisem::Preklady() const
{
    return (FPrekladInteger->isChecked() ? 1 : 0) | (FPrekladCiselnik->isChecked() ? 2 : 0)
        | (FPrekladOstatni->isChecked() ? 4 : 0);
}

// Returns the statement's text and leaves its parameters in cil, so the two have to be used
// together, as Exportuj does. The columns come in the order of the left list.
QString TFormExportOpisem::SestavSelect(TKWQuery& cil)
{
    const quint8 volby = quint8(Preklady());
    const bool komplet = SeznamTridy();
    QStringList sloupce;
    for (int i = 0; i < FExport->count(); ++i)
        sloupce << Pole(FExport, i)->DejSloupecSelectu(!komplet, false, false, volby);
    return SelectExportuSeznamu(FDataSet, sloupce, cil);
}

// Walks the left list in the same order as SestavSelect, so each title belongs to the column at
// the same position. The list must not change between the two calls.
QStringList TFormExportOpisem::Titulky() const
{
    QStringList titulky;
    for (int i = 0; i < FExport->count(); ++i)
        titulky << FExport->item(i)->text();
    return titulky;
}

// Gives the text alone; the parameters are discarded with the local query.
QString TFormExportOpisem::SelectExportu()
{
    TKWQuery parametry;
    return SestavSelect(parametry);
}

// Returns true once the file is written, even if it could not be opened afterwards. Problems found
// on the way are reported here, so the caller just decides whether to close.
bool TFormExportOpisem::Exportuj()
{
    try {
        TKWQuery parametry;
        const QString text = SestavSelect(parametry);
        if (text.isEmpty()) {
            Zprava(QStringLiteral("Není co exportovat!"), TMsgDlgType::mtWarning);
            return false;
        }
        QString cesta = FPath->text();
        // The file type is settled before the query is opened, so an unsupported extension costs
        // no work on the server. The path may gain an extension here, and the completed form is
        // written back to the field.
        const int format = FormatExportu(cesta, FFilterIndex);
        if (format < 0) {
            Zprava(QStringLiteral("Soubor typu „.%1“ export tabulky zapsat neumí. Zvolte příponu .csv (text oddělený "
                                  "středníkem), .txt (text ve sloupcích), .dbf (dBase) nebo .tdt (interní formát), "
                                  "nebo typ souboru v dialogu pro výběr souboru.")
                       .arg(QFileInfo(cesta).suffix()),
                TMsgDlgType::mtWarning);
            FPath->setFocus();
            return false;
        }
        FPath->setText(cesta);
        // The statement's text first: setting it makes its parameters anew.
        TKWQuery data;
        // The export opens a query of its own on the list's connection, so it is not the list's
        // dataset that gets read through.
        data.SetConnection(static_cast<TSQLQuovaDataSet*>(FDataSet)->Connection());
        data.SetCommandText(text);
        data.Params()->Assign(parametry.Params());
        data.Open();
        try {
            // Both .dbf formats, 3 and 4, are written with 852 and the others with 1250. The
            // format number is cast straight to TExportFormat, so the numbers from FormatExportu
            // have to match that enum.
            ExportDataSet(&data, cesta, TExportFormat(format), format >= 3 ? 852 : 1250, Titulky());
        } catch (const Exception& e) {
            Zprava(e.Message(), TMsgDlgType::mtError);
            return false;
        }
        data.Close();
        // With the checkbox off the success message is the sole sign of completion. With it on,
        // the opened file serves as that sign, and a message appears only if the opening fails.
        if (!FOtevrit->isChecked())
            Zprava(QStringLiteral("Vyexportováno!"), TMsgDlgType::mtInformation);
        else if (!OnOtevriSoubor || !OnOtevriSoubor(cesta))
            Zprava(QStringLiteral("Vyexportováno. Soubor ") + cesta + QStringLiteral(" se nepodařilo otevřít."),
                TMsgDlgType::mtWarning);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnExportClick"));
        return false;
    }
}
