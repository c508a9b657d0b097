#pragma once

// The accounting documents' registration: the documents module window,
// the summaries of the documents and of the document books, the document
// filter with its frame and the viewers of the document books (bank
// accounts, cash desks, warehouses). The program calls it after the viewers'.
void RegistrujDoklady();
