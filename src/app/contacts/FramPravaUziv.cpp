/*
 * Builds a heading with the user's name and one checkbox for each column in the flag table. The
 * checkboxes are bound to the data source passed in, so their values come from its row, while
 * SetUzivatel and Obnov deal with the heading alone. A further flag needs only a new line in the
 * table.
 */
#include "app/contacts/FramPravaUziv.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KCheckBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The flags of a user the frame shows.
const std::pair<const char*, const char*> FlagyPravUzivatele[] = {
    {"INTERNI_UZIVA", "Interní uživatel"},
    {"TOP_ADMIN_UZIVA", "Vrcholový administrátor"},
    {"GRPUSR_ADMIN_UZIVA", "Administrátor skupin a uživatelů"},
    {"MAIL_ADMIN_UZIVA", "Administrátor pošty"},
    {"ACCOUNT_ADMIN_UZIVA", "Administrátor účetnictví"},
    {"PRINT_ADMIN_UZIVA", "Administrátor tisků"},
    {"SABL_ADMIN_UZIVA", "Administrátor šablon"}};

} // namespace

TFramePravaUziv::TFramePravaUziv(QWidget* parent, TDataSource* zdroj) : QFrame(parent)
{
    setObjectName(QStringLiteral("FramePravaUziv"));
    auto* rozvrh = new QVBoxLayout(this);
    FNazev = new QLabel(this);
    FNazev->setObjectName(QStringLiteral("LblUzivatel"));
    rozvrh->addWidget(FNazev);
    for (const auto& [sloupec, popis] : FlagyPravUzivatele) {
        auto* flag = new TKDBCheckBox(this);
        flag->setObjectName(QLatin1String("DBCheck") + QLatin1String(sloupec));
        // The descriptions have accented letters and are decoded as UTF-8; the column names are
        // plain ASCII, for which Latin-1 is enough.
        flag->setText(QString::fromUtf8(popis));
        flag->SetDataSource(zdroj);
        flag->SetDataField(QLatin1String(sloupec));
        rozvrh->addWidget(flag);
    }
    rozvrh->addStretch();
}

TFramePravaUziv::~TFramePravaUziv() = default;

void TFramePravaUziv::SetUzivatel(const TKDatObjekt& uzivatel)
{
    // A fresh object for each user, so nothing of the previous one remains in the copy.
    FUzivatel = std::make_unique<TKDatObjekt>();
    FUzivatel->Assign(&uzivatel);
    Obnov();
}

void TFramePravaUziv::Obnov()
{
    // Before the first SetUzivatel there is no copy, and the heading is left blank.
    FNazev->setText(FUzivatel ? QStringLiteral("Práva uživatele ") + FUzivatel->Nazev() : QString());
}
