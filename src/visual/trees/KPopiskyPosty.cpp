/*
 * Each caption depends only on the flag passed in, so callers that pass the same flag get the same
 * words.
 */
#include "visual/trees/KPopiskyPosty.h"

QString PopisekInBoxu(bool vlastniVzhled)
{
    return vlastniVzhled ? QStringLiteral("Došlá pošta") : QStringLiteral("Inbox");
}

QString PopisekDataboxu(bool vlastniVzhled)
{
    return vlastniVzhled ? QStringLiteral("Uživatelské složky") : QStringLiteral("Databox");
}

QString PopisekKomunikace(bool vlastniVzhled)
{
    return vlastniVzhled ? QStringLiteral("Pošta") : QStringLiteral("Komunikace");
}
