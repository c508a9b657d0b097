/*
 * Registers the query for folder classes and narrows which fields of an existing folder can be
 * edited. NastavReadOnlyFieldu lets the base class set its locks first, then sets those of the
 * owner and of the accounting fields from the user's administrator rights. DejPoleSpravceUctu
 * supplies the accounting field names from the prefix of the class code.
 */
#include "nonvisual/datasets/TKWQuerySlozka.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"

const TKWQueTridaClass TKWQuerySlozka::Trida_ = {
    "TKWQuerySlozka", &TKWQuerySlozka::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQuerySlozka(owner); }};

namespace {

// Built during static initialisation. Trida_ has to stay above it in this file, so that the
// descriptor is ready when its address is handed over.
const TRegistraceTridyDotazu RegistraceSlozky(&TKWQuerySlozka::Trida_);

const QString KnihaDokladu = QStringLiteral("OBSLDK");

} // namespace

QStringList DejPoleSpravceUctu(const QString& kodTridy)
{
    // The code "OBSLDS" ends here with an empty list, while "OBSLDKBU" gets the two common fields
    // and two of its own, four in all.
    if (!kodTridy.startsWith(KnihaDokladu))
        return {};
    QStringList pole = {QStringLiteral("UCET_ZASOB_SLDKL"), QStringLiteral("METODA_OCENENI_SLDKL")};
    // Only the first prefix that matches adds its fields.
    if (kodTridy.startsWith(QLatin1String("OBSLDKSK")))
        pole << QStringLiteral("CRADA_PRIJEM_SLSKL") << QStringLiteral("CRADA_VYDEJ_SLSKL");
    else if (kodTridy.startsWith(QLatin1String("OBSLDKPO")))
        pole << QStringLiteral("CRADA_PRIJEM_SLPOK") << QStringLiteral("CRADA_VYDEJ_SLPOK")
             << QStringLiteral("DFLT_MENA_PRPEN_SLPOK") << QStringLiteral("ID_SABLO_PRODE_SLPOK")
             << QStringLiteral("ID_SABLO_SKDKV_SLPOK") << QStringLiteral("ID_SABLO_PRODI_SLPOK")
             << QStringLiteral("ID_SABLO_PODOK_SLPOK") << QStringLiteral("ID_SABLO_DLVYD_SLPOK");
    else if (kodTridy.startsWith(QLatin1String("OBSLDKBU")))
        pole << QStringLiteral("CRADA_BANVY_SLBUC") << QStringLiteral("CRADA_PLAPR_SLBUC");
    return pole;
}

TKWQuerySlozka::TKWQuerySlozka(TComponent* owner) : TKWQueryTrida(owner) {}

void TKWQuerySlozka::NastavReadOnlyFieldu(quint8 stav)
{
    TKWQueryTrida::NastavReadOnlyFieldu(stav);
    const QString kod = GetKodTridy();
    // A new record, or a class outside the books, keeps just the locks the base class has set.
    if (VNovemZaznamu || !kod.startsWith(KnihaDokladu))
        return;
    // Without a user all three rights are false and the user ID is empty, so the accounting fields
    // end up locked.
    const TKUserLumra* uzivatel = Uzivatel;
    const bool top = uzivatel && uzivatel->GetTopAdmin();
    const bool ucty = uzivatel && uzivatel->GetAccountAdmin();
    const bool skupiny = uzivatel && uzivatel->GetGrpUsrAdmin();
    const QString idUzivatele = uzivatel ? uzivatel->IdUzivatele() : QString();
    // The owner can be changed by the owner or by any of the three kinds of administrator.
    if (FldIdOwnUsrObjct)
        FldIdOwnUsrObjct->SetReadOnly(FldIdOwnUsrObjct->AsString() != idUzivatele && !top && !skupiny && !ucty);
    // A group administrator may change the owner but not these fields. Names the result set does
    // not hold are skipped.
    for (const QString& jmeno : DejPoleSpravceUctu(kod))
        if (TField* pole = FindField(jmeno))
            pole->SetReadOnly(!top && !ucty);
}

QString CelaCestaSlozky(TKSQLConnection& session, const QString& idSlozky)
{
    return session.DejSQLStr(QStringLiteral("SET :RESULT = Dej_celou_cestu(:Id, True)"), QString(),
                             {SQLArgId(QStringLiteral("Id"), idSlozky)});
}
