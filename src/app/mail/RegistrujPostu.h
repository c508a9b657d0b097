#pragma once

// The mail's registration: the summary of an e-mail. The program calls it
// after the viewers'.
void RegistrujPostu();
