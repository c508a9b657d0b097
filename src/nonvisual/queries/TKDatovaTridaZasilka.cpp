/*
 * Lets the server pick the image of each mail and enters the class that asks for it in the table
 * of data-class types.
 */
#include "nonvisual/queries/TKDatovaTridaZasilka.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString KodZasilky = QStringLiteral("OBKOEM");

TKDatovaTrida* VytvorZasilku(TKSQLConnection* session)
{
    return new TKDatovaTridaZasilka(session);
}

} // namespace

void RegistrujDatovouTriduZasilky()
{
    using TVytvor = TKDatovaTrida* (*)(TKSQLConnection*);
    const TKTypDatoveTridy typ = DejTypDatoveTridy(KodZasilky);
    // The target is null unless the stored callable is a plain function of this type; a repeated
    // call finds VytvorZasilku here and enters nothing.
    const TVytvor* registrovany = typ.target<TVytvor>();
    if (!registrovany || *registrovany != &VytvorZasilku)
        RegistrujDatovouTridu(KodZasilky, &VytvorZasilku);
}

int TKDatovaTridaZasilka::DejCisloIkony(const QString& idObjct, int) const
{
    if (!Session() || !JePlatneId(idObjct))
        return IkonaObjektu();
    // A failed query is not reported.
    try {
        return Session()->DejSQLInt(QStringLiteral("SET :Result = GET_IMG_IND_OBKOEM(:<IdEmail)"), IkonaObjektu(),
                                    {SQLArgId(QStringLiteral("IdEmail"), idObjct)});
    } catch (const std::exception&) {
        // An icon is asked for while painting: the class's own one will do.
        return IkonaObjektu();
    }
}
