/*
 * Runs a statement through a dataset that is open for the lifetime of a TKCteni object. Both
 * constructors end in Otevri, which binds the arguments by NastavParametry and opens the dataset;
 * the destructor closes it and gives back its row planning. PrvniText and NactiKodyANazvy build on
 * this and copy the texts out before the reader goes.
 */
#include "nonvisual/framework/KCteni.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

// FVlastni is declared before FData, so the dataset exists when its pointer is taken.
TKCteni::TKCteni(TKSQLConnection* session, const QString& sql, const TKSQLArgs& args)
    : FVlastni(std::make_unique<TSQLQuovaDataSet>())
    , FData(FVlastni.get())
    , FVsechnyRadkyPred(false)
{
    FData->SetConnection(session);
    Otevri(sql, args);
}

// The planning flag is read here, before Otevri switches it on; later the borrowed dataset's own
// value would be lost.
TKCteni::TKCteni(TSQLQuovaDataSet& scratch, const QString& sql, const TKSQLArgs& args)
    : FData(&scratch)
    , FVsechnyRadkyPred(scratch.AllRows())
{
    Otevri(sql, args);
}

TKCteni::~TKCteni()
{
    FData->Close();
    FData->SetAllRows(FVsechnyRadkyPred);
}

void NastavParametry(TSQLQuovaDataSet& data, const TKSQLArgs& args)
{
    // Parameters of an earlier statement would otherwise stay in a scratch dataset that is used
    // again.
    data.Params()->Clear();
    for (const TKSQLArg& arg : args) {
        TParam* param = data.Params()->CreateParam(TFieldType::ftUnknown, arg.Name, TParamType::ptInput);
        if (arg.Value.isNull()) {
            // A null value keeps its kind: an untyped null is refused by the driver.
            param->SetDataType(arg.KernelType == KT_INT64     ? TFieldType::ftLargeint
                               : arg.KernelType == KT_BOOLEAN ? TFieldType::ftBoolean
                               : arg.KernelType == KT_DATE    ? TFieldType::ftDate
                                                              : TFieldType::ftString);
            param->Clear();
        } else if (arg.KernelType == KT_INT64)
            param->SetAsLargeInt(arg.Value.toLongLong());
        else if (arg.KernelType == KT_BOOLEAN)
            param->SetAsBoolean(arg.Value.toBool());
        else if (arg.KernelType == KT_DATE)
            param->SetAsDate(arg.Value.toDate());
        else
            param->SetAsString(arg.Value.toString());
    }
}

void TKCteni::Otevri(const QString& sql, const TKSQLArgs& args)
{
    // A scratch dataset may still be open on its last statement, so it is closed before the text
    // and the parameters change.
    FData->Close();
    FData->SetCommandText(sql);
    NastavParametry(*FData, args);
    FData->SetAllRows(true);
    try {
        FData->Open();
    } catch (...) {
        // A constructor that throws runs no destructor.
        FData->SetAllRows(FVsechnyRadkyPred);
        throw;
    }
}

QString PrvniText(TKSQLConnection* session, const QString& sql, const TKSQLArgs& args)
{
    TKCteni cteni(session, sql, args);
    TDataSet& data = cteni.Data();
    // No row gives an empty text without touching the fields.
    return data.Eof() ? QString() : data.Fields()[0]->AsString();
}

std::vector<TKKodNazev> NactiKodyANazvy(TKSQLConnection& session, const TKDotaz& dotaz)
{
    std::vector<TKKodNazev> radky;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        radky.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString()});
    return radky;
}
