#pragma once

// The products' registration: the products module window and the summary of
// a product. The program calls it after the viewers'.
void RegistrujProdukty();
