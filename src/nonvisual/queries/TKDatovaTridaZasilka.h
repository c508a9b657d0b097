#pragma once

#include "nonvisual/model/TKDatovaTrida.h"

// The data class of e-mails (class code "OBKOEM"): the server chooses the
// icon of each mail by its state.
class TKDatovaTridaZasilka : public TKDatovaTrida {
public:
    using TKDatovaTrida::TKDatovaTrida;

    // The mail's image index (the stored index is not used); the class's
    // own icon when the server has none for the mail.
    int DejCisloIkony(const QString& idObjct, int ikona) const override;
};

// Enters the class in the table of data-class types under "OBKOEM" (once;
// the program's registration calls it before the login builds the classes).
void RegistrujDatovouTriduZasilky();
