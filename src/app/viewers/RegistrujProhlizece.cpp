#include "app/viewers/RegistrujProhlizece.h"

#include "app/shell/DmDbZakl.h"
#include "app/viewers/FmeViewObjct.h"
#include "app/viewers/KOtviracProhlizecu.h"

void RegistrujProhlizece()
{
    TRegistryShellu::Current().CreateProhlizec = &CreateProhlizec;
    TFmViewObjct::Registruj();
}
