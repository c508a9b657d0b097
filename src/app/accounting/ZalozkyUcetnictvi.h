#pragma once

// Accounting's tabs in the viewers of the agendas above it: a contact's
// bank accounts, an organisation's closer determination and a contact's
// payment calendar, a receivable under collection of a databox, a
// contact's pairable documents and its accounts and margins on its
// finance page.
void RegistrujZalozkyUcetnictvi();
