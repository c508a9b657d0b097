/*
 * Offers the codes and names of a table code list and hands the chosen code back to the caller.
 * DejCiselnikProHodnotu() drives it: it checks the table, creates the window, optionally narrows
 * the rows, locates the present value and runs the window. NactiSeznam() fills the list and is
 * repeated after a new selection or after editing. The buttons meet in done(), which picks up the
 * current row's code unless the value is being cleared. Editors are registered by table name in a
 * registry shared by all windows.
 */
#include "visual/dialogs/TFormCiselnikProHodnotu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KTabulkoveCiselniky.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QHash<QString, TFormCiselnikProHodnotu::TEditace>& Editace()
{
    // Created on first use, so an editor can be registered during static initialisation regardless
    // of the order in which source files are initialised.
    static QHash<QString, TFormCiselnikProHodnotu::TEditace> editace;
    return editace;
}

} // namespace

void TFormCiselnikProHodnotu::RegistrujEditaci(const QString& tabulka, TEditace editace)
{
    // Upper-casing the key makes the table name case-insensitive; the lookups do the same. A
    // second registration for a table replaces the first.
    Editace().insert(tabulka.toUpper(), std::move(editace));
}

bool TFormCiselnikProHodnotu::ZnaTabulku(const QString& tabulka)
{
    return DejTabulkovyCiselnik(tabulka) != nullptr;
}

TFormCiselnikProHodnotu::TFormCiselnikProHodnotu(const QString& tabulka, TKSQLConnection* session, QWidget* parent)
    : QDialog(parent), FHledat(new QLineEdit(this)), FSeznam(new QTableWidget(0, 2, this)), FTabulka(tabulka),
      FSession(session)
{
    const TKTabulkovyCiselnik* t = DejTabulkovyCiselnik(tabulka);
    setWindowTitle(t ? QString::fromUtf8(t->Nazev) : tabulka);
    resize(420, 460);
    FSeznam->setHorizontalHeaderLabels({QStringLiteral("Kód"), QStringLiteral("Název")});
    FSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    FSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    FSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSeznam->horizontalHeader()->setStretchLastSection(true);
    FSeznam->verticalHeader()->hide();
    NactiSeznam();
    auto* tlacitka = new QDialogButtonBox(this);
    tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* vymazat = tlacitka->addButton(QStringLiteral("Vymazat"), QDialogButtonBox::ResetRole);
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    // The button is decided once, at construction, so the editor must be registered before the
    // window is created.
    if (Editace().contains(tabulka.toUpper())) {
        QPushButton* editace = tlacitka->addButton(QStringLiteral("Editace číselníku"), QDialogButtonBox::ActionRole);
        editace->setObjectName(QStringLiteral("BtnEditace"));
        connect(editace, &QPushButton::clicked, this, [this] {
            // Qt does not support exceptions leaving a slot, so a failure of the editor or of the
            // reload is reported here.
            try {
                Edituj();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("EditaceCiselniku"));
            }
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FHledat);
    layout->addWidget(FSeznam);
    layout->addWidget(tlacitka);
    // textEdited reacts to typing but not to setText(), so code that fills the field has to call
    // Vyhledej() itself.
    connect(FHledat, &QLineEdit::textEdited, this, &TFormCiselnikProHodnotu::Vyhledej);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TFormCiselnikProHodnotu::Potvrd);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with the reset role triggers neither accepted nor rejected and needs its own
    // connection.
    connect(vymazat, &QPushButton::clicked, this, &TFormCiselnikProHodnotu::Vymaz);
    connect(FSeznam, &QTableWidget::cellDoubleClicked, this, &TFormCiselnikProHodnotu::Potvrd);
}

void TFormCiselnikProHodnotu::NactiSeznam()
{
    // Clearing first makes the method repeatable, and an unknown table or a missing connection
    // leaves an empty list.
    FSeznam->setRowCount(0);
    const TKTabulkovyCiselnik* t = DejTabulkovyCiselnik(FTabulka);
    if (!t || !FSession)
        return;
    const auto radky =
        FVyber.Sql.isEmpty() ? NactiTabulkovyCiselnik(*FSession, *t) : NactiKodyANazvy(*FSession, FVyber);
    for (const auto& [kod, nazev] : radky) {
        const int radek = FSeznam->rowCount();
        FSeznam->insertRow(radek);
        FSeznam->setItem(radek, 0, new QTableWidgetItem(kod));
        FSeznam->setItem(radek, 1, new QTableWidgetItem(nazev));
    }
}

void TFormCiselnikProHodnotu::SetVyber(const TKDotaz& vyber)
{
    FVyber = vyber;
    NactiSeznam();
}

void TFormCiselnikProHodnotu::Edituj()
{
    // For a table without an editor value() gives an empty function, which the test below catches.
    const auto editace = Editace().value(FTabulka.toUpper());
    if (!editace)
        return;
    const int radek = FSeznam->currentRow();
    // With no current row the typed text serves as the code, for instance one the user did not
    // find and wants to add.
    const QString kod = radek >= 0 ? FSeznam->item(radek, 0)->text() : FHledat->text();
    editace(this, kod);
    // The reload drops the rows together with the selection, so the code is located again
    // afterwards.
    NactiSeznam();
    Vyhledej(kod);
}

void TFormCiselnikProHodnotu::Vyhledej(const QString& text)
{
    for (int radek = 0; radek < FSeznam->rowCount(); ++radek) {
        // The first match in list order wins: with codes 10, 120, 12 the text "12" selects 120.
        // Empty text matches the first row, and without a match the current row stays.
        if (FSeznam->item(radek, 0)->text().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
            FSeznam->selectRow(radek);
            return;
        }
    }
}

void TFormCiselnikProHodnotu::Potvrd()
{
    done(mrOk);
}

void TFormCiselnikProHodnotu::Vymaz()
{
    // Must be set before done(), which would otherwise demand a current row. FHodnota is assigned
    // only there, so it stays empty.
    FVymazat = true;
    done(mrOk);
}

void TFormCiselnikProHodnotu::done(int vysledek)
{
    // A confirmation takes the current row; without one the window stays.
    if (vysledek == mrOk && !FVymazat) {
        const int radek = FSeznam->currentRow();
        if (radek < 0)
            return;
        FHodnota = FSeznam->item(radek, 0)->text();
    }
    QDialog::done(vysledek);
}

bool DejCiselnikProHodnotu(const QString& tabulka, QString& hodnota, QWidget* parent, const TKDotaz& vyber)
{
    if (!TFormCiselnikProHodnotu::ZnaTabulku(tabulka)) {
        ZobrazZpravu(QStringLiteral("DejCiselnik - asi není definován LookUp číselník"));
        return false;
    }
    TFormCiselnikProHodnotu okno(tabulka, DejKSQLConnection(), parent);
    // Comes before the locating below, because SetVyber() reloads the rows and would lose the
    // selected one.
    if (!vyber.Sql.isEmpty())
        okno.SetVyber(vyber);
    okno.EditHledat()->setText(hodnota);
    okno.Vyhledej(hodnota);
    // Abort() leaves the function before the assignment, so a cancelled choice does not touch
    // hodnota.
    if (TKModalRunner::Current().Spust(okno) != mrOk)
        Abort();
    hodnota = okno.Hodnota();
    return true;
}
