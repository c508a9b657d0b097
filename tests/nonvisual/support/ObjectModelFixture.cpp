#include "nonvisual/support/ObjectModelFixture.h"

#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"

void ObjectModelFixture::SetUp()
{
    MasterSessionFixture::SetUp();
    if (HasFatalFailure())
        return;
    TKSessionContext::Current().SetSession(session.get());
    lumraUser = new TKUserLumra(session.get());
    lumraUser->SetConnection(session.get());
    lumraUser->DatoveTridy()->Inicializace();
    auto* globInfo = new TKGlobInfo(session.get());
    session->SetGlobInfo(globInfo);
    auto* slovnik = new TKDatovySlovnik(globInfo);
    slovnik->SetConnection(session.get());
    globInfo->SetDatovySlovnik(slovnik);
    slovnik->TypyVazeb()->Nacti();
}
