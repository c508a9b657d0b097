#pragma once

// The orders' registration: the summaries of a contract, an order to a
// supplier and a payment order. The program calls it after the viewers'.
void RegistrujObjednavky();
