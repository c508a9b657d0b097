/*
 * Lists the objects of one class and exchanges the selection for an object id, an object or a
 * field value. A new class code or a changed filter expression leads to NaplnItems(), which
 * remembers the id to show, reads the items through CtiObjektyTridy() and selects that id again
 * through ZvolId(). The id "0" stands for "<neurčeno>" inside the list only; callers see an empty
 * id. The data-aware variant takes the id to show from its field.
 */
#include "visual/controls/KComboObjekt.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektyTridy.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/data/TField.h"

namespace {

const QString NeurcenoId = QStringLiteral("0");

} // namespace

TKComboObjekt::TKComboObjekt(QWidget* parent)
    : TKLookupCombo(parent), FFilterKontext(std::make_unique<TKFilter>()), FObjekt(std::make_unique<TKDatObjekt>())
{
}

TKComboObjekt::~TKComboObjekt() = default;

void TKComboObjekt::Loaded()
{
    SetStyle(csDropDownList);
    NaplnItems();
}

void TKComboObjekt::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    try {
        // The lookup comes first: if it raises, FTrida and FKodTridy both keep their old values
        // and still belong together.
        FTrida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), value, true);
        FKodTridy = value;
        NaplnItems();
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("SetKodTridy"), QString());
        throw;
    }
}

void TKComboObjekt::SetFilterKontext(const TKFilter* value)
{
    // Kept as text because Assign() overwrites the filter in place; comparing afterwards avoids a
    // needless read from the database.
    const QString puvodni = FFilterKontext->Vyraz();
    if (value)
        FFilterKontext->Assign(value);
    else
        FFilterKontext->Vymaz(false);
    if (FFilterKontext->Vyraz() != puvodni)
        NaplnItems();
}

QString TKComboObjekt::IDObjektu() const
{
    const QString id = Hodnota();
    return id == NeurcenoId ? QString() : id;
}

void TKComboObjekt::SetIDObjektu(const QString& value)
{
    // An empty value becomes "0" in an optional combo. That never equals the empty IDObjektu(), so
    // "<neurčeno>" is selected and Click() runs even when it was selected before.
    const QString id = value.isEmpty() && !FPovinny ? NeurcenoId : value;
    if (id == IDObjektu())
        return;
    const int index = id.isEmpty() ? -1 : findData(id);
    VyberTise(index);
    update();
    Click();
}

TKDatObjekt* TKComboObjekt::GetObjekt()
{
    const QString id = IDObjektu();
    // The loaded object is reused while the id stays the same. The combo owns it and refills the
    // same instance for another id, so a pointer a caller has kept then shows the new object.
    if (FObjekt->Id() != id || id.isEmpty()) {
        FObjekt->Clear();
        if (!id.isEmpty())
            FObjekt->Stabilizuj(id);
    }
    return FObjekt.get();
}

void TKComboObjekt::NaplnItems()
{
    // Has to be read before clear() drops the selection.
    const QString zobrazit = IdKZobrazeni();
    clear();
    TKSQLConnection* session = DejKSQLConnection();
    if (FKodTridy.isEmpty() || !FTrida || !session || !session->Connected())
        return;
    try {
        if (!FPovinny)
            PridejPolozku(NeurcenoId, QStringLiteral("<neurčeno>"));
        CtiObjektyTridy(*session, *FTrida, FKodTridy, FOptions, FFilterKontext->Vyraz(),
                        [this](const QString& id, const QString& nazev) { PridejPolozku(id, nazev); });
        // Comes after all items are added, since the id is searched among them. A failed read
        // skips it.
        ZvolId(zobrazit);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnItems"));
    }
}

TKVazbaDat TKComboObjekt::DejDataset() const
{
    // A DataFieldHelp name replaces the base answer entirely; if the dictionary doesn't know it,
    // the binding is empty.
    if (FDataFieldHelp.isEmpty())
        return TKLookupCombo::DejDataset();
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    TWbField* wb = slovnik ? slovnik->DejField(FDataFieldHelp) : nullptr;
    return wb ? TKVazbaDat{2, nullptr, nullptr, wb} : TKVazbaDat{};
}

TKDBComboObjekt::TKDBComboObjekt(QWidget* parent) : TKComboObjekt(parent)
{
    MarkDataAware();
    DataLink().OnDataChange = [this] { SetIDObjektu(Field() ? Field()->AsString() : QString()); };
    // "<neurčeno>" is written as an empty string, not as "0".
    DataLink().OnUpdateData = [this] { Field()->SetAsString(IDObjektu()); };
}

QString TKDBComboObjekt::IdKZobrazeni() const
{
    // The field wins over the selection, so an id missing from the old list appears once a refill
    // brings it.
    return Field() ? Field()->AsString() : IDObjektu();
}
