#pragma once

// The accounting documents' registration: the document filter with its
// frame. The program calls it after the viewers'.
void RegistrujDoklady();
