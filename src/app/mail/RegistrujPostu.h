#pragma once

// The mail's registration: the summary of an e-mail, the activities
// "Přílohy", "Možnosti odeslání" and "Adresáti z otevřených kontaktů" of
// mails, and the window of the
// shell's command "Konfigurace mail-systému". The program calls it after the
// viewers'.
void RegistrujPostu();
