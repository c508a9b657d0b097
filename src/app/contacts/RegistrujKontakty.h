#pragma once

// The contacts' registration: the contacts module window, the summaries of a
// contact, a distribution list, a letter and a phone call, and the
// recapitulation frame that the viewers' contact lists show. The program
// calls it after the viewers'.
void RegistrujKontakty();
