/*
 * Supplies the parts of one SELECT INTO that answers three questions about an object in a single
 * round trip: its inputs, columns, targets and outputs, and the reading of the answers. The
 * columns and the targets pair up by position, so a new question needs its place in both, plus an
 * output of the same name.
 */
#include "nonvisual/model/KOtazkyOtevreni.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"

const QString VlastnikZamkuServeru = QStringLiteral("@LUMRAVIA");
const QString NazevZamkuServeru = QStringLiteral("OnlyOneStat");

TKSQLArgs VstupyOtazekOtevreni(const QString& idObjektu)
{
    // The kernel keeps a property's owner in upper case, its name in lower case.
    return {SQLArgId(QStringLiteral("IdObjct"), idObjektu), SQLArgText(QStringLiteral("Stanice"), DejJmenoPocitace()),
            SQLArgText(QStringLiteral("VlastnikZamku"), VlastnikZamkuServeru),
            SQLArgText(QStringLiteral("NazevZamku"), NazevZamkuServeru.toLower())};
}

QString SloupceOtazekOtevreni()
{
    return TKUserLumra::SqlKlientSmiPracovat() + QStringLiteral(", ") + TKDatObjekt::SqlLzeMenit()
           + QStringLiteral(", (SELECT value FROM _lumra_sys.properties WHERE owner = :<VlastnikZamku "
                            "AND name = :<NazevZamku AND idx = 0)");
}

QString CileOtazekOtevreni()
{
    return QStringLiteral(":>Smi, :>Dostupny, :>Zamek");
}

void PridejVystupyOtazekOtevreni(TKHostVars& vars)
{
    vars.AddOutput(QStringLiteral("Smi"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("Dostupny"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("Zamek"), KT_TEXT);
}

TKOdpovediOtevreni OdpovediOtazekOtevreni(const TKHostVars& vars, const QString& idObjektu)
{
    // Read by name, so the number of inputs does not matter. The steady clock lets the age of the
    // answers be measured unaffected by changes of the system time.
    return {idObjektu, vars.Value("Smi").toBool(), vars.Value("Dostupny").toBool(), vars.Value("Zamek").toString(),
            std::chrono::steady_clock::now()};
}
