#pragma once

// What the main client registers before its start: every folder's
// registrations, lowest first, and the filter frames. The gallery calls it
// too, so its viewers find what they find in the client.
void RegistrujKlienta();
// The agendas' registrations alone, in the same order (after the shell's
// and the viewers'): the tests of the program's parts together.
void RegistrujAgendy();
