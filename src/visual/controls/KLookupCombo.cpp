/*
 * Keeps each item's value as the item's data beside the visible caption, so a selection by code
 * searches the data and not the text. Setting a value goes through the virtual SetHodnotaPolozky,
 * which the data-bound combo extends to report the change to its data link. The fillings clear the
 * list and add their pairs through PridejPolozku, with numbers stored as text.
 */
#include "visual/controls/KLookupCombo.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"

namespace {

struct TObdobi {
    const char* Popis;
    int Dnu;
};

constexpr TObdobi Obdobi[] = {
    {"Den", 1},        {"Týden", 7},      {"2 týdny", 14},   {"Měsíc", 30},    {"3 měsíce", 90},
    {"6 měsíců", 180}, {"9 měsíců", 270}, {"Rok", 365},      {"2 Roky", 730},  {"3 Roky", 1095},
    {"5 let", 1825},   {"7 let", 2555},   {"10 let", 3650},  {"15 let", 5475}, {"<neomezeno>", 9999},
};

} // namespace

TKLookupCombo::TKLookupCombo(QWidget* parent) : TLumraCustomComboBox(parent, csDropDownList) {}

void TKLookupCombo::PridejPolozku(const QString& hodnota, const QString& popis)
{
    addItem(popis, hodnota);
}

QString TKLookupCombo::GetHodnota() const
{
    return currentIndex() < 0 ? QString() : itemData(currentIndex()).toString();
}

void TKLookupCombo::SetHodnotaPolozky(const QString& value)
{
    // An empty value becomes -1 without a search, so an item stored with an empty value is not
    // selected this way.
    const int index = value.isEmpty() ? -1 : findData(value);
    if (!value.isEmpty() && index < 0)
        return;
    VyberTise(index);
    ZapomenTextPriVstupu();
}

QStringList TKLookupCombo::Hodnoty() const
{
    QStringList hodnoty;
    for (int i = 0; i < count(); ++i)
        hodnoty << itemData(i).toString();
    return hodnoty;
}

void TKLookupCombo::Click()
{
    if (OnClick)
        OnClick(this);
}

void TKLookupCombo::Change()
{
    Click();
    TLumraCustomComboBox::Change();
}

int TKLookupCombo::HodnotaAsInt() const
{
    const QString hodnota = Hodnota();
    if (hodnota.isEmpty())
        return 0;
    // Text such as "12a" or a number beyond the range of int leaves ok false and raises, so it is
    // not mistaken for the 0 of an empty value.
    bool ok = false;
    const int cislo = hodnota.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(hodnota));
    return cislo;
}

void TKLookupCombo::NaplnObdobi()
{
    clear();
    for (const TObdobi& o : Obdobi)
        PridejPolozku(QString::number(o.Dnu), QString::fromUtf8(o.Popis));
}

void TKLookupCombo::NaplnObjektyTridy(const QString& kodTridy, const QString& filtr, bool vynutit,
                                      const QString& popisPrazdne)
{
    // The empty choice counts as an item too: a combo holding just that one is not read again
    // without vynutit.
    if (count() > 0 && !vynutit)
        return;
    clear();
    if (!popisPrazdne.isEmpty())
        PridejPolozku(QStringLiteral("0"), QLatin1Char('<') + popisPrazdne + QLatin1Char('>'));
    try {
        TKWQuerySezDO seznam;
        seznam.SetConnection(DejKSQLConnection());
        seznam.SetKodTridy(kodTridy);
        seznam.SetFilterVybPole(filtr);
        seznam.Open();
        TField* nazev = seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"));
        TField* id = seznam.FieldByName(QStringLiteral("ID_OBJCT"));
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            PridejPolozku(id->AsString(), nazev->AsString());
    } catch (std::exception& e) {
        // What was read so far stays.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnObjektyTridy"));
    }
}

// ---- the object of a class in a field

TKDBObjLookupCombo::TKDBObjLookupCombo(QWidget* parent) : TKLookupCombo(parent)
{
    MarkDataAware();
    // The base version is called by name, because the override would mark the link modified and
    // turn the mere display of a record into a change. Without a field the selection is cleared.
    DataLink().OnDataChange = [this] { TKLookupCombo::SetHodnotaPolozky(Field() ? Field()->AsString() : QString()); };
    DataLink().OnUpdateData = [this] { Field()->SetAsString(Hodnota()); };
}

void TKDBObjLookupCombo::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    FKodTridy = value;
    // The fill is forced, as the items of the former class must go. The link is reset after it,
    // since clearing dropped the selection and the field's id can be found only among the new
    // items.
    NaplnObjektyTridy(value, QString(), true, QString());
    DataLink().Reset();
}

void TKDBObjLookupCombo::SetHodnotaPolozky(const QString& value)
{
    TKLookupCombo::SetHodnotaPolozky(value);
    if (Field())
        DataLink().Modified();
}
