/*
 * Holds the one process-wide set of window slots, built with empty slots on the first call.
 */
#include "app/viewers/dialogs/KOknaObjektu.h"

TOknaObjektu& TOknaObjektu::Current()
{
    static TOknaObjektu okna;
    return okna;
}
