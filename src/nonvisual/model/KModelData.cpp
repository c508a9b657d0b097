#include "nonvisual/model/KModelData.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

void Otevri(TSQLQuovaDataSet& data, const QString& sql)
{
    data.Close();
    data.SetCommandText(sql);
    data.Open();
}

} // namespace

TKCteni::TKCteni(TKSQLConnection* session, const QString& sql)
    : FVlastni(std::make_unique<TSQLQuovaDataSet>())
    , FData(FVlastni.get())
{
    FData->SetConnection(session);
    Otevri(*FData, sql);
}

TKCteni::TKCteni(TSQLQuovaDataSet& scratch, const QString& sql) : FData(&scratch)
{
    Otevri(*FData, sql);
}

TKCteni::~TKCteni()
{
    FData->Close();
}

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

QChar SloupecZnak(const TDataSet& data, const char* sloupec)
{
    const QString text = SloupecText(data, sloupec);
    return text.isEmpty() ? QChar() : text.at(0);
}
