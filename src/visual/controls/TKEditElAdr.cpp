#include "visual/controls/TKEditElAdr.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TSeznamAdresatu.h"

TKEditElAdr::TKEditElAdr(QWidget* parent) : TKEdit(parent)
{
}

void TKEditElAdr::SetSeznamAdresatu(TSeznamAdresatu* seznam)
{
    FSeznam = seznam;
    ObnovText();
}

void TKEditElAdr::ObnovText()
{
    setText(FSeznam ? FSeznam->Text() : QString());
}

bool TKEditElAdr::Prevezmi()
{
    if (!FSeznam || !FConnection)
        return false;
    if (text() == FSeznam->Text())
        return true;
    TSeznamAdresatu novy;
    for (const QString& cast : text().split(u';')) {
        const QString jmeno = cast.trimmed();
        if (jmeno.isEmpty())
            continue;
        const QString id = IdAdresata(*FConnection, jmeno);
        if (id.isEmpty()) {
            if (auto* user = dynamic_cast<TKUserLumra*>(FConnection->UserLumra()))
                user->MsgError(QStringLiteral("Adresát \"%1\" není uživatel ani distribuční seznam.").arg(jmeno),
                               QString(), 0, kve_0, QString());
            return false;
        }
        const bool seznam = FConnection->DejTriduObjektu(id).startsWith(QLatin1String("OBSUDL"));
        novy.Pridej({jmeno, seznam ? QString() : id, seznam ? id : QString()});
    }
    *FSeznam = novy;
    ObnovText();
    return true;
}

bool TKEditElAdr::DoExit()
{
    Prevezmi();
    return TKEdit::DoExit();
}
