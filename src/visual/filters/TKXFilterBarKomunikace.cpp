/*
 * Binds an opportunity combo and a user combo to the parameters OBCHOD_TYP and ID_OBCHOD. The type
 * is stored as a name, and TypyObchodu translates between that name and the combo's index in both
 * directions. Each transfer ends its work on the controls with PovolResitele, so the user combo
 * follows the chosen type.
 */
#include "visual/filters/TKXFilterBarKomunikace.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/filters/KPrvkyFiltru.h"

#include <QComboBox>

namespace {

// The combo's items in the order of the frame's radio buttons.
const QStringList& TypyObchodu()
{
    // The position here is the combo index: "všechny" at index 1 is stored as RbVse. A moved or
    // added entry needs the same change in addItems and in the limits used below.
    static const QStringList typy{QStringLiteral("RbAktual"), QStringLiteral("RbVse"), QStringLiteral("RbNerozlis")};
    return typy;
}

} // namespace

TKXFilterBarKomunikace::TKXFilterBarKomunikace(QWidget* parent) : TKXFilterBar(parent) {}

void TKXFilterBarKomunikace::VytvorPolozky()
{
    PridejPopisek(QStringLiteral("Obch. příležitost"));
    FComboObchod = new QComboBox(this);
    FComboObchod->setObjectName(QStringLiteral("ComboObchod"));
    FComboObchod->addItems({QStringLiteral("Aktuální"), QStringLiteral("všechny"), QStringLiteral("Bez omezení")});
    FComboObchod->setMinimumWidth(90);
    connect(FComboObchod, &QComboBox::activated, this, &TKXFilterBarKomunikace::DoVisualToParams);
    addWidget(FComboObchod);
    // An empty text still gives a label of two spaces, which serves as a gap between the pairs.
    PridejPopisek(QString());
    PridejPopisek(QStringLiteral("Řeší"));
    FComboResitel = ComboUzivatelu(this);
    FComboResitel->setObjectName(QStringLiteral("ComboResitel"));
    FComboResitel->setMinimumWidth(120);
    connect(FComboResitel, &QComboBox::activated, this, &TKXFilterBarKomunikace::DoVisualToParams);
    addWidget(FComboResitel);
    TKXFilterBar::VytvorPolozky();
}

void TKXFilterBarKomunikace::PovolResitele()
{
    // Indexes 0 and 1 leave the user selectable; index 2, "Bez omezení", disables the combo but
    // keeps its user.
    FComboResitel->setEnabled(FComboObchod->currentIndex() < 2);
}

void TKXFilterBarKomunikace::ParamsToVisual()
{
    const int index = TypyObchodu().indexOf(GetParams()->DejParam(QStringLiteral("OBCHOD_TYP"))->Value().toString());
    // An unknown or empty name gives -1 and is shown as "Bez omezení".
    FComboObchod->setCurrentIndex(index < 0 ? 2 : index);
    FComboResitel->SetIdUzivatele(GetParams()->DejParam(QStringLiteral("ID_OBCHOD"))->Value().toString());
    PovolResitele();
}

void TKXFilterBarKomunikace::VisualToParams()
{
    // With no current item the index is -1, and value() falls back to RbNerozlis.
    GetParams()->DejParam(QStringLiteral("OBCHOD_TYP"))->SetValue(TypyObchodu().value(FComboObchod->currentIndex(),
                                                                                       TypyObchodu().last()));
    const QString id = FComboResitel->IdUzivatele();
    // No chosen user is stored as "0", not as an empty text.
    GetParams()->DejParam(QStringLiteral("ID_OBCHOD"))->SetValue(id.isEmpty() ? QStringLiteral("0") : id);
    PovolResitele();
    TKXFilterBar::VisualToParams();
}
