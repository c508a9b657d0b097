#pragma once

// The contacts' registration: the recapitulation frame that the viewers'
// contact lists show. The program calls it after the viewers'.
void RegistrujKontakty();
