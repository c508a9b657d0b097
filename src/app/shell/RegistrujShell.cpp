/*
 * Calls TRegistryShellu::Current() for its effect alone and discards the result.
 */
#include "app/shell/RegistrujShell.h"

#include "app/shell/start/DmDbZakl.h"

void RegistrujShell()
{
    TRegistryShellu::Current();
}
