/*
 * Checks whether a folder may take mails and runs a list of files through the receiver's import
 * object, picking the EML or ZFO import by extension. Importuj takes the folder number as given,
 * so OverSlozku is to be asked first.
 */
#include "mail/core/TKImportPrikaz.h"

#include "mail/core/TKImportZasilek.h"
#include "mail/core/TKUserMailReceiver.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QFileInfo>

TKImportPrikaz::TKImportPrikaz(TKUserMailReceiver& prijimac)
    : FPrijimac(prijimac)
{
}

QString TKImportPrikaz::OverSlozku(qint64 idSlozky)
{
    if (idSlozky == 0)
        return QString();
    TKCteni cteni(FPrijimac.Connection(),
        QStringLiteral("SELECT o.TRIDA_OBJCT, o.NAZEV_OBJCT, EXISTS (SELECT 1 FROM TSLVYH v WHERE v.ID_SLVYH = o.ID_OBJCT) "
                       "FROM TOBJCT o WHERE o.ID_OBJCT = :<Id"),
        {SQLArgInt(QStringLiteral("Id"), idSlozky)});
    TDataSet& data = cteni.Data();
    if (data.Eof())
        return QStringLiteral("Složka %1 neexistuje.").arg(idSlozky);
    // Asked before the class, so a search folder gets its own message.
    if (data.Fields()[2]->AsBoolean())
        return QStringLiteral("Do složky \"%1\" nelze zásilku propojit, složka je vyhledávací.")
            .arg(data.Fields()[1]->AsString());
    if (!data.Fields()[0]->AsString().startsWith(QLatin1String("OBSL")))
        return QStringLiteral("Do této složky nelze propojovat.");
    return QString();
}

bool TKImportPrikaz::Importuj(const QStringList& soubory, qint64 idSlozky)
{
    bool vse = true;
    for (const QString& soubor : soubory) {
        try {
            // The call stands left of && so that an earlier failure can't skip it: with results
            // false, true the second file still goes in and the answer is false. An empty list
            // gives true.
            vse = ImportujSoubor(soubor, idSlozky) && vse;
        } catch (const std::exception& e) {
            FPrijimac.BlokVyjimky(QStringLiteral("Při importování EML došlo k chybě"), e, QStringLiteral("     "));
            vse = false;
        }
    }
    return vse;
}

bool TKImportPrikaz::ImportujSoubor(const QString& soubor, qint64 idSlozky)
{
    // Only the part after the last dot counts, in either case: "a.b.eml" gives "EML".
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (pripona == QLatin1String("EML"))
        return FPrijimac.Importy()->ImportujEML(soubor, idSlozky);
    // The folder number is not used for a ZFO.
    if (pripona == QLatin1String("ZFO"))
        return FPrijimac.Importy()->ImportujZFO(soubor);
    FPrijimac.Zapis(QStringLiteral("Soubor \"%1\" má nepodporovanou příponu \"%2\". Vyberte jiný soubor.")
                        .arg(soubor, QLatin1Char('.') + QFileInfo(soubor).suffix()));
    return false;
}
