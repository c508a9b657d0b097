#pragma once

// The shell's registration: the registries the folders above it fill, and
// the shell's own module windows, windows and viewers once there are any.
// The program calls it first, before every other folder's.
void RegistrujShell();
