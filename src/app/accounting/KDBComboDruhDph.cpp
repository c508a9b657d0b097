/*
 * Filters a list of kinds held in memory by four parameters and binds the selected kind's number
 * to an integer field. Parameter changes pass through Nastav, which normalises the set, and Napln,
 * which rebuilds the items and selects the field's value again. The Dej methods answer from the
 * loaded kind that Vybrany finds, not from the item's text, and return an empty string when it
 * finds none.
 */
#include "app/accounting/KDBComboDruhDph.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

TKDBComboDruhDph::TKDBComboDruhDph(QWidget* parent, TKSQLConnection* session)
    : TKLookupCombo(parent), FSession(session ? session : DejKSQLConnection())
{
    MarkDataAware();
    SetStyle(csDropDownList);
    DataLink().OnDataChange = [this] { NactiZField(); };
    DataLink().OnUpdateData = [this] { UlozDoFieldu(); };
    // Loads only the source list; the filtered items appear once parameters are set.
    FDruhy.Nacti(*FSession);
}

void TKDBComboDruhDph::SetTypPlneni(const QString& value)
{
    TKParametryDruhuDph p = FParametry;
    p.TypPlneni = value;
    Nastav(p);
}

void TKDBComboDruhDph::SetStat(const QString& value)
{
    TKParametryDruhuDph p = FParametry;
    p.Stat = value;
    Nastav(p);
}

void TKDBComboDruhDph::SetIdiDphObdobi(int value)
{
    TKParametryDruhuDph p = FParametry;
    p.IdiDphObdobi = value;
    Nastav(p);
}

void TKDBComboDruhDph::SetOblastSidla(const QString& value)
{
    TKParametryDruhuDph p = FParametry;
    p.OblastSidla = value;
    Nastav(p);
}

// Sets all four parameters with at most one refill, whereas the single setters refill on each
// call, even for an unchanged value.
void TKDBComboDruhDph::NastavParametry(const QString& typPlneni, const QString& stat, int idiDphObdobi,
                                       const QString& oblastSidla)
{
    // Nastav stores the parameters normalised, so the new set must be normalised too before the
    // comparison below means anything.
    const TKParametryDruhuDph p = TKDruhyDph::Normalizuj({typPlneni, stat, idiDphObdobi, oblastSidla});
    // An empty list is filled even when the parameters match, which covers a first call whose
    // values equal the defaults.
    if (count() > 0 && p == FParametry)
        return;
    Nastav(p);
}

void TKDBComboDruhDph::Nastav(const TKParametryDruhuDph& parametry)
{
    FParametry = TKDruhyDph::Normalizuj(parametry);
    Napln();
}

void TKDBComboDruhDph::Napln()
{
    ++FPocetNaplneni;
    clear();
    for (const TKDruhDph* druh : FDruhy.Vyhovujici(FParametry))
        PridejPolozku(QString::number(druh->Idi), druh->Nazev);
    // Clearing lost the selection, but the field still holds the value to restore.
    NactiZField();
}

void TKDBComboDruhDph::NactiZField()
{
    TField* field = Field();
    if (!field || field->AsString().isEmpty()) {
        VyberTise(-1);
        return;
    }
    const QString hodnota = field->AsString();
    if (Hodnoty().contains(hodnota)) {
        SetHodnota(hodnota);
        return;
    }
    const TDataSetState stav = DejStavDat();
    const bool edituje = stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
    VyberTise(-1);
    // In a writable record being edited, a kind outside the filter is left unselected rather than
    // offered as an item; the field itself is not touched here.
    if (edituje && !field->ReadOnly())
        return;
    // Browsing a kind the filter leaves out: named as the server names it.
    const TKDotaz d = TKDruhyDph::DotazNazvu(field->AsInteger());
    PridejPolozku(hodnota, FSession->DejSQLStr(d.Sql, QString(), d.Args));
    SetHodnota(hodnota);
}

void TKDBComboDruhDph::UlozDoFieldu()
{
    if (Field())
        Field()->SetAsInteger(HodnotaAsInt());
}

const TKDruhDph* TKDBComboDruhDph::Vybrany() const
{
    const QString hodnota = Hodnota();
    if (hodnota.isEmpty())
        return nullptr;
    const TKDruhDph* druh = FDruhy.Najdi(hodnota.toInt());
    // The list can hold a kind added by NactiZField only for display, so the filter is tested
    // again. Such a kind shows its name in the combo while DejUcet and the others return empty
    // strings.
    return druh && TKDruhyDph::Vyhovuje(*druh, FParametry) ? druh : nullptr;
}

QString TKDBComboDruhDph::DejNazev() const
{
    const TKDruhDph* d = Vybrany();
    return d ? d->Nazev : QString();
}

QString TKDBComboDruhDph::DejUcet() const
{
    const TKDruhDph* d = Vybrany();
    return d ? d->Ucet : QString();
}

QString TKDBComboDruhDph::DejStranu() const
{
    const TKDruhDph* d = Vybrany();
    return d ? d->Strana() : QString();
}

QString TKDBComboDruhDph::DejCisloRadku() const
{
    const TKDruhDph* d = Vybrany();
    return d ? d->CRadku : QString();
}

QString TKDBComboDruhDph::DejUcetDal() const
{
    const TKDruhDph* d = Vybrany();
    return d ? d->UcetDal : QString();
}

QString TKDBComboDruhDph::DejUcetMD() const
{
    const TKDruhDph* d = Vybrany();
    return d ? d->UcetMd : QString();
}
