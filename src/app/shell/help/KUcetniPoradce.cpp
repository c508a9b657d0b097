/*
 * Reads the path of an outside program from the machine's registry and starts it detached; a
 * failed lookup ends as an empty path, which the start turns into an exception.
 */
#include "app/shell/help/KUcetniPoradce.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/TRegistry.h"

#include <QProcess>

QString DejProgramUcetnihoPoradce()
{
    try {
        TRegistry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Zornetsoft\\Lumravia"))
            || !reg.ValueExists(QStringLiteral("UcetniPoradce")))
            return {};
        return reg.ReadString(QStringLiteral("UcetniPoradce")).trimmed();
    } catch (const Exception&) {
        // An unreadable registry gives the same answer as a missing key or value.
        return {};
    }
}

void SpustUcetnihoPoradce(const QString& text, const QString& program)
{
    if (program.isEmpty() || !QProcess::startDetached(program, {text}))
        throw ExceptLumravia(QStringLiteral("Účetní poradce není nainstalován."), {}, kve_Stredni, nullptr,
                             QStringLiteral("SpustUcetnihoPoradce"), QStringLiteral("*DLG*"));
}
