#pragma once

// The groupware's registration: the workgroup and documents module windows
// and the summaries of a document, a request, a work item and a product
// modification. The program calls it after the viewers'.
void RegistrujSkupinovouPraci();
