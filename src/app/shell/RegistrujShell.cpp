#include "app/shell/RegistrujShell.h"

#include "app/shell/DmDbZakl.h"

void RegistrujShell()
{
    TRegistryShellu::Current();
}
