#include "nonvisual/model/KModelData.h"

#include "platform/data/TField.h"

QString SloupecText(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

int SloupecInt(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsInteger();
}

bool SloupecBool(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsBoolean();
}

TDateTime SloupecDatum(const TDataSet& data, const char* sloupec)
{
    return FromQDateTime(data.FieldByName(QLatin1String(sloupec))->AsDateTime());
}

QChar SloupecZnak(const TDataSet& data, const char* sloupec)
{
    const QString text = SloupecText(data, sloupec);
    return text.isEmpty() ? QChar() : text.at(0);
}
