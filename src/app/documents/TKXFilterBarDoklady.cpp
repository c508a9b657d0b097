/*
 * Sets up the quick bar by handing the base class three entries, each made of a caption, a check
 * name and a state name; the constructor body itself adds nothing.
 */
#include "app/documents/TKXFilterBarDoklady.h"

TKXFilterBarDoklady::TKXFilterBarDoklady(QWidget* parent)
    : TKXFilterBarZaskrtnuti({{QStringLiteral("Vystaveno"), QStringLiteral("CheckVystaven"),
                               QStringLiteral("VYSTAVEN_CHBSTATE")},
                              {QStringLiteral("Zaúčtováno"), QStringLiteral("CheckZauctovan"),
                               QStringLiteral("ZAUCTOVAN_CHBSTATE")},
                              {QStringLiteral("Vyrovnáno"), QStringLiteral("CheckVyrovnan"),
                               QStringLiteral("VYROVNAN_CHBSTATE")}},
                             parent)
{
}
