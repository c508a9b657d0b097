#pragma once

// The viewers folder's registration: the generic viewer, the fallback
// summary frame and the default folder view; the agendas register their own. The program calls it after the shell's.
void RegistrujProhlizece();
