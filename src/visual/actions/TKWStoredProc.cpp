/*
 * Runs the stored procedure through the base class, then looks for a True function result and
 * shows FTextOK, through the user object when there is one and directly otherwise.
 */
#include "visual/actions/TKWStoredProc.h"

#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TParams.h"

namespace {

const QString JmenoVysledku = QStringLiteral("__RESULT__");

} // namespace

TKWStoredProc::TKWStoredProc(TComponent* owner) : TKSQLQuovaStoredProc(owner)
{
    SetOptions(TSQLQuovaSSOption::ssoAutoParams);
}

// The function's result parameter, its name taken in upper case, holds True.
bool TKWStoredProc::VysledekPravda()
{
    TParams* params = Params();
    for (int i = 0; i < params->Count(); ++i) {
        const TParam* param = (*params)[i];
        if (param->Name().toUpper() == JmenoVysledku)
            return !param->IsNull() && param->AsBoolean();
    }
    // A procedure without the result parameter counts as not True.
    return false;
}

void TKWStoredProc::Execute()
{
    // The call comes first, because VysledekPravda reads what it left in the parameters.
    TKSQLQuovaStoredProc::Execute();
    if (FTextOK.isEmpty() || !VysledekPravda())
        return;
    if (TKBaseUser* user = DejUzivatele())
        user->MsgInfo(FTextOK, QString(), 0, 0, FVaznost, QString());
    else
        ZobrazZpravu(FTextOK);
}
