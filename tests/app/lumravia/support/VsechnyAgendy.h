#pragma once

// Every agenda's registration, in the order the program calls them after
// the shell's and the viewers'.
void RegistrujVsechnyAgendy();
