#pragma once

// The shell's registration: the registries the folders above it fill.
// The program calls it first, before every other folder's.
void RegistrujShell();
