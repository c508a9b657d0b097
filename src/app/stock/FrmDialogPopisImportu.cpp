/*
 * Loads the stored import description of one price list into controls and writes it back as text
 * on saving. SetKodCeniku must come before Execute: it sets the code and table name used for
 * saving and fills the controls through Ukaz. Popis() goes the other way, building and checking a
 * description from the controls, and BtnUlozitClick stores its text.
 */
#include "app/stock/FrmDialogPopisImportu.h"

#include "app/stock/model/KCenikNakExterni.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/Exception.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Captions for the enum values. The combos keep the value as item data, so the order here affects
// only what the user sees and which entry is first, the one Ukaz falls back to.
const std::pair<TTypImportu, const char*> TypyImportu[] = {{TTypImportu::Text, "Text ve sloupcích"},
    {TTypImportu::Csv, "Středníkem oddělené hodnoty"}, {TTypImportu::DBase4, "DBF z dBase IV"},
    {TTypImportu::FoxPro2, "DBF z FoxPro2"}, {TTypImportu::Xlsx, "Sešit Excelu"}};
const std::pair<TKodovaniImportu, const char*> KodovaniImportu[] = {{TKodovaniImportu::Windows1250, "Windows-1250"},
    {TKodovaniImportu::Cp852, "CP852 (Latin 2)"}, {TKodovaniImportu::Kamenicky, "Kamenický"},
    {TKodovaniImportu::Utf8, "UTF-8"}};

} // namespace

TFormDialogPopisImportu::TFormDialogPopisImportu(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogPopisImportu"));
    setWindowTitle(QStringLiteral("Popis převodu dat"));
    SetPosition(TPosition::poOwnerFormCenter);
    auto* hlavni = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    auto* soubor = new QHBoxLayout;
    FEdSoubor = new QLineEdit(this);
    FEdSoubor->setObjectName(QStringLiteral("EdSoubor"));
    auto* vyber = new QToolButton(this);
    vyber->setText(QStringLiteral("··"));
    // Opens at the path now in the field and changes only that field; the type, code page and
    // columns stay as set.
    connect(vyber, &QToolButton::clicked, this, [this] {
        QFileDialog dialog(this, QStringLiteral("Otevřít externí ceník..."), FEdSoubor->text());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
            FEdSoubor->setText(dialog.selectedFiles().constFirst());
    });
    soubor->addWidget(FEdSoubor, 1);
    soubor->addWidget(vyber);
    formular->addRow(QStringLiteral("Soubor"), soubor);
    FCmbTyp = new QComboBox(this);
    FCmbTyp->setObjectName(QStringLiteral("CmbTyp"));
    for (const auto& [typ, nazev] : TypyImportu)
        FCmbTyp->addItem(QString::fromUtf8(nazev), int(typ));
    formular->addRow(QStringLiteral("Typ souboru"), FCmbTyp);
    FCmbKodovani = new QComboBox(this);
    FCmbKodovani->setObjectName(QStringLiteral("CmbKodovani"));
    for (const auto& [kodovani, nazev] : KodovaniImportu)
        FCmbKodovani->addItem(QString::fromUtf8(nazev), int(kodovani));
    formular->addRow(QStringLiteral("Kódová stránka"), FCmbKodovani);
    FSpinHlavicka = new QSpinBox(this);
    FSpinHlavicka->setObjectName(QStringLiteral("SpinHlavicka"));
    FSpinHlavicka->setRange(0, 99);
    formular->addRow(QStringLiteral("Řádků hlavičky"), FSpinHlavicka);
    FCmbOddelovac = new QComboBox(this);
    FCmbOddelovac->setObjectName(QStringLiteral("CmbOddelovac"));
    FCmbOddelovac->addItem(QStringLiteral("čárka (12,50)"), QChar(u','));
    FCmbOddelovac->addItem(QStringLiteral("tečka (12.50)"), QChar(u'.'));
    formular->addRow(QStringLiteral("Desetinný oddělovač"), FCmbOddelovac);
    hlavni->addLayout(formular);
    // Starts without rows. Ukaz creates one for each column of the description, and the user has
    // no control here for adding or removing them.
    FSloupce = new QTableWidget(0, 3, this);
    FSloupce->setObjectName(QStringLiteral("TabSloupce"));
    FSloupce->setHorizontalHeaderLabels(
        {QStringLiteral("Sloupec tabulky"), QStringLiteral("Pozice v souboru (0 nečíst)"), QStringLiteral("Šířka znaků")});
    FSloupce->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    hlavni->addWidget(FSloupce, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("BtnUlozit"));
    ulozit->setDefault(true);
    // The dialog closes only after a successful write. After an error it stays open with the
    // user's input.
    connect(ulozit, &QPushButton::clicked, this, [this] {
        if (BtnUlozitClick())
            done(mrOk);
    });
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    SetCancelButton(storno);
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    resize(620, 480);
}

// FTabulka is derived from the code and not taken from the stored text, so a later save puts the
// derived table name into the description.
void TFormDialogPopisImportu::SetKodCeniku(const QString& kod)
{
    FKod = kod;
    FTabulka = KCenikNakExterni::NazevTabulky(kod);
    const TKDotaz dotaz = KCenikNakExterni::DotazPopis(kod);
    const QString text = PrvniText(DejKSQLConnection(), dotaz.Sql, dotaz.Args);
    Ukaz(CtiPopisImportu(KCenikNakExterni::NazevPopisu(kod), text));
}

// Fills the controls from a description, replacing the rows shown before. Popis() relies on the
// three cells made here for each row.
void TFormDialogPopisImportu::Ukaz(const TPopisImportu& popis)
{
    FEdSoubor->setText(popis.Soubor);
    // findData gives -1 for a value not offered, and qMax turns that into 0, the first entry, so a
    // choice is always selected and Popis() has data to read. The code page below works the same
    // way.
    FCmbTyp->setCurrentIndex(qMax(0, FCmbTyp->findData(int(popis.Typ))));
    FCmbKodovani->setCurrentIndex(qMax(0, FCmbKodovani->findData(int(popis.Kodovani))));
    FSpinHlavicka->setValue(popis.RadkuHlavicky);
    // Index 1 is the dot as added in the constructor. Any other character selects the comma.
    FCmbOddelovac->setCurrentIndex(popis.DesetinnyOddelovac == u'.' ? 1 : 0);
    FSloupce->setRowCount(int(popis.Sloupce.size()));
    for (int i = 0; i < int(popis.Sloupce.size()); ++i) {
        auto* nazev = new QTableWidgetItem(popis.Sloupce[i].Nazev);
        // The name ties the row to a column of the table, so only position and width can be
        // edited.
        nazev->setFlags(nazev->flags() & ~Qt::ItemIsEditable);
        FSloupce->setItem(i, 0, nazev);
        FSloupce->setItem(i, 1, new QTableWidgetItem(QString::number(popis.Sloupce[i].Pozice)));
        FSloupce->setItem(i, 2, new QTableWidgetItem(QString::number(popis.Sloupce[i].Sirka)));
    }
}

// Builds the description from the controls and throws at the first row with a wrong number, so a
// partly valid description never reaches the caller.
TPopisImportu TFormDialogPopisImportu::Popis() const
{
    TPopisImportu popis;
    popis.Typ = TTypImportu(FCmbTyp->currentData().toInt());
    popis.Soubor = FEdSoubor->text();
    popis.Tabulka = FTabulka;
    popis.Kodovani = TKodovaniImportu(FCmbKodovani->currentData().toInt());
    popis.RadkuHlavicky = FSpinHlavicka->value();
    popis.DesetinnyOddelovac = FCmbOddelovac->currentData().toChar();
    for (int i = 0; i < FSloupce->rowCount(); ++i) {
        TSloupecImportu sloupec;
        sloupec.Nazev = FSloupce->item(i, 0)->text();
        bool pozice = false;
        bool sirka = false;
        // toInt reports through its flag whether the whole text was a number: " 3 " gives 3 after
        // trimming, while "3a" or an empty cell fails.
        sloupec.Pozice = FSloupce->item(i, 1)->text().trimmed().toInt(&pozice);
        sloupec.Sirka = FSloupce->item(i, 2)->text().trimmed().toInt(&sirka);
        // Zero passes for both values; as a position it means that the column is not read from the
        // file.
        if (!pozice || !sirka || sloupec.Pozice < 0 || sloupec.Sirka < 0)
            throw Exception(QStringLiteral("Sloupec %1: pozice i šířka musí být celá nezáporná čísla.").arg(sloupec.Nazev));
        popis.Sloupce.push_back(sloupec);
    }
    return popis;
}

// Popis() is called inside the try block, so a wrong number in the grid ends in the same handler
// as a failed write, and nothing is stored.
bool TFormDialogPopisImportu::BtnUlozitClick()
{
    try {
        const QString text = TextPopisuImportu(Popis());
        DejKSQLConnection()->ProvedSQL(KCenikNakExterni::SqlUlozPopis(FKod),
                                       {SQLArgText(QStringLiteral("Definice"), text)});
        // Set only once the SQL has run without an exception; Execute takes it as proof of the
        // write.
        FUlozeno = true;
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnUlozitClick"));
        return false;
    }
}

bool TFormDialogPopisImportu::Execute()
{
    // Cleared so that a save from an earlier showing of the same dialog does not count for this
    // one. The result needs both mrOk and a write made during this run.
    FUlozeno = false;
    return TKModalRunner::Current().Spust(*this) == mrOk && FUlozeno;
}
