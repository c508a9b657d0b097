#include "app/viewers/RegistrujProhlizece.h"

void RegistrujProhlizece()
{
}
