#include "nonvisual/model/KObjektovyModel.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"

TKDatoveTridy* DejDatoveTridy()
{
    return TAppContext::Current().Find<TKDatoveTridy>();
}

TKDatovySlovnik* DejDatovySlovnik()
{
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return glob ? glob->DatovySlovnik() : nullptr;
}

TKTypyVazeb* DejTypyVazeb()
{
    TKDatovySlovnik* slovnik = DejDatovySlovnik();
    return slovnik ? slovnik->TypyVazeb() : nullptr;
}
