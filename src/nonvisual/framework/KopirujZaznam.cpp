#include "nonvisual/framework/KopirujZaznam.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <exception>

namespace {

bool JePoleMemo(const TField* pole)
{
    return pole->DataType() == TFieldType::ftMemo || pole->DataType() == TFieldType::ftWideMemo;
}

void PrenesHodnoty(const QVariantList& zdroj, TDataSet* cil)
{
    for (int i = 0; i < zdroj.size(); ++i) {
        TField* pole = cil->Fields()[i];
        if (JePoleMemo(pole)) {
            if (pole->AsString().isEmpty())
                pole->SetAsString(zdroj.at(i).toString());
        } else if (!zdroj.at(i).isNull() && pole->IsNull()) {
            pole->SetValue(zdroj.at(i));
        }
    }
}

} // namespace

bool KopirujZaznam(TDataSet* zdroj, TDataSet* cil, const QStringList& jmena, const QVariantList& hodnoty,
    bool zapsat)
{
    QVariantList puvodni;
    for (int i = 0; i < zdroj->FieldCount(); ++i)
        puvodni.append(zdroj->Fields()[i]->Value());
    try {
        cil->Insert();
        PrenesHodnoty(puvodni, cil);
        for (int j = 0; j < jmena.size() && j < hodnoty.size(); ++j)
            if (!jmena.at(j).isEmpty())
                cil->FieldByName(jmena.at(j))->SetValue(hodnoty.at(j));
        if (zapsat)
            cil->Post();
        return true;
    } catch (const std::exception&) {
        // A half-made copy must not stay in the target.
        if (cil->State() == TDataSetState::dsInsert)
            cil->Cancel();
        return false;
    }
}
