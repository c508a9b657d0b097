/*
 * Registers the query for document folders and creates subfolders through the server function
 * CREATE_OBJCT. VytvorPodslozku takes parent and owner from the current record and reports
 * failures itself, so callers look only at the returned flag and ID.
 */
#include "nonvisual/datasets/TKWQuerySlozkaDokum.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

const TKWQueTridaClass TKWQuerySlozkaDokum::Trida_ = {
    "TKWQuerySlozkaDokum", &TKWQuerySlozkaDokum::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQuerySlozkaDokum(owner); }};

namespace {

const TRegistraceTridyDotazu RegistraceSlozkyDokumentu(&TKWQuerySlozkaDokum::Trida_);

} // namespace

TKWQuerySlozkaDokum::TKWQuerySlozkaDokum(TComponent* owner) : TKWQuerySlozka(owner) {}

bool TKWQuerySlozkaDokum::VytvorPodslozku(const QString& nazev, QString& idNovy)
{
    // Cleared before anything can fail, so no early exit leaves an ID from an earlier call.
    idNovy.clear();
    try {
        const QString otec = GetIdObjektu();
        // Thrown inside the try block so that a missing parent is reported by the same handler as
        // a server error.
        if (otec.isEmpty())
            throw ExceptLumravia(QStringLiteral("Podsložku nelze vytvořit, není zvolená složka."), {}, kve_Stredni,
                                 this, QStringLiteral("VytvorPodslozku"), QString());
        const qint64 id = KConnection(this)->DejSQLInt64(
            QStringLiteral("SET :Result = CREATE_OBJCT(\"OBSLDS\", :<Nazev, :<IdOwnUsr, , , :<IdOtec)"), 0,
            {SQLArgText(QStringLiteral("Nazev"), nazev),
             SQLArgIdNebNull(QStringLiteral("IdOwnUsr"), GetIdOwnUsr()), SQLArgId(QStringLiteral("IdOtec"), otec)});
        // Zero is also the default passed to the call; this exit returns false without reporting
        // anything.
        if (id <= 0)
            return false;
        idNovy = QString::number(id);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("VytvorPodslozku"), nazev);
        return false;
    }
}
