#pragma once

// The shell's registration: the registries the folders above it fill.
// The program calls it first, before every other folder's.
void RegistrujShell();
// The shell's agenda module windows: accounting documents, workgroup
// agenda, calendar, contacts, fixed assets, products, payroll, documents
// and support, under their module codes. The program calls it right after
// RegistrujShell; a test that registers a window of its own under one of
// these codes leaves it out.
void RegistrujModulyAgend();
