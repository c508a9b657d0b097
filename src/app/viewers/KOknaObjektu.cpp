/*
 * Holds the program-wide set of object window hooks, created on first use.
 */
#include "app/viewers/KOknaObjektu.h"

TOknaObjektu& TOknaObjektu::Current()
{
    static TOknaObjektu okna;
    return okna;
}
