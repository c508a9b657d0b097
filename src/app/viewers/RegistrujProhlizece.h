#pragma once

// The viewers folder's registration: viewers by class code, summary
// frames by class. The program calls it after the shell's.
void RegistrujProhlizece();
