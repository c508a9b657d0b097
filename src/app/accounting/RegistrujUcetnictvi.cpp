#include "app/accounting/RegistrujUcetnictvi.h"

void RegistrujUcetnictvi()
{
    // Nothing of its own to register yet: its combos are placed by the
    // documents' viewers, which register themselves.
}
