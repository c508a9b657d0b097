/*
 * Sets up the documents module under the code DKL, adds the action for a new internal document,
 * and supplies the base class with a tree option and a replacement path.
 */
#include "app/documents/FrmModulDoklady.h"

#include "visual/trees/TKDBTreeFolders.h"

namespace {
constexpr TKFolderType DruhSlozekDokladu = 23;
}

TFormModulDoklady::TFormModulDoklady(QWidget* owner)
    : TFormModulAgendy(owner, QStringLiteral("DKL"), QStringLiteral("OBDO"))
{
    setObjectName(QStringLiteral("FormModulDoklady"));
    KDBTrViSlozky()->SetModulName(QStringLiteral("DKL"));
    FInsIntDokl = PridejAkciNovehoObjektu("KActQueInsIntDokl", QStringLiteral("Nový interní doklad"),
                                          QStringLiteral("OBDOIN"), k_InsSabl);
}

void TFormModulDoklady::NastavVolbyStromu(TKTreeSlozkyOptions& volby)
{
    volby |= tsoInBoxPosledni;
}

QString TFormModulDoklady::CestaPoZmeneKorenu(const QString& cesta, const TKFolderTypes& koreny)
{
    const QString slozky = CestaKorene(DruhSlozekDokladu);
    // Keeps everything after the first colon: "23:A:B" gives "A:B", text without a colon gives an
    // empty string.
    const QString idTridy = slozky.section(u':', 1);
    return NahradniCestaDokladu(cesta, koreny, idTridy);
}
