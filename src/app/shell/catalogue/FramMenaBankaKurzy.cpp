/*
 * Puts a currency label above a bank's rate list and hides the rows of other currencies. The list
 * does the reading, editing and saving; this frame holds the currency and sets row visibility
 * again in Zuz after each step that may have refilled the grid. Hidden rows stay in the grid and
 * take part in saving.
 */
#include "app/shell/catalogue/FramMenaBankaKurzy.h"

#include "app/shell/catalogue/FramKurzMeny.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The list connected its own save to the same button in its constructor. Qt calls slots in the
// order of connection, so Zuz runs after the save and the new read.
TFrameMenaBankaKurzy::TFrameMenaBankaKurzy(QWidget* parent)
    : QWidget(parent), FLblMena(new QLabel(this)), FKurzy(new TFrameKurzMeny(this))
{
    setObjectName(QStringLiteral("FrameMenaBankaKurzy"));
    FLblMena->setObjectName(QStringLiteral("LblMena"));
    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(FLblMena);
    vrstva->addWidget(FKurzy);
    // The list is read again after a save: keep it narrowed.
    connect(FKurzy->BtnUlozit(), &QPushButton::clicked, this, [this] { Zuz(); });
    resize(420, 300);
}

void TFrameMenaBankaKurzy::Pripojit(TKSQLConnection& session)
{
    FKurzy->Pripojit(session);
    Zuz();
}

void TFrameMenaBankaKurzy::Odpojit()
{
    FKurzy->Odpojit();
}

void TFrameMenaBankaKurzy::SetBanka(const QString& idBanky, bool centralni)
{
    FKurzy->SetBanka(idBanky, centralni);
    Zuz();
}

void TFrameMenaBankaKurzy::SetMena(const QString& mena)
{
    FMena = mena.trimmed().toUpper();
    FLblMena->setText(FMena.isEmpty() ? QStringLiteral("Kurzy všech měn") : QStringLiteral("Kurzy měny ") + FMena);
    Zuz();
}

bool TFrameMenaBankaKurzy::DataUlozena() const
{
    // Looks at hidden rows too, so a change can be pending that the narrowed list does not show.
    return !FKurzy->MaNeulozeneZmeny();
}

int TFrameMenaBankaKurzy::PocetKurzu() const
{
    int pocet = 0;
    const QTableWidget* mrizka = FKurzy->Mrizka();
    for (int r = 0; r < mrizka->rowCount(); ++r)
        pocet += mrizka->isRowHidden(r) ? 0 : 1;
    return pocet;
}

// A row being added (no currency typed yet) stays visible.
void TFrameMenaBankaKurzy::Zuz()
{
    QTableWidget* mrizka = FKurzy->Mrizka();
    for (int r = 0; r < mrizka->rowCount(); ++r) {
        const QTableWidgetItem* mena = mrizka->item(r, 0);
        const QString text = mena ? mena->text().trimmed().toUpper() : QString();
        // With FMena "EUR", a row with "usd" is hidden, while " eur" and an empty cell stay
        // visible.
        mrizka->setRowHidden(r, !FMena.isEmpty() && !text.isEmpty() && text != FMena);
    }
}
