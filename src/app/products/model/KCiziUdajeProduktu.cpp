/*
 * Holds the statements for a contact's own product data and two checks on its content.
 * JePrazdnyRadek tells whether a row carries anything worth keeping, and OverCarovyKod reports a
 * wrong check digit by an exception. Neither changes the data it is given.
 */
#include "app/products/model/KCiziUdajeProduktu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace KCiziUdajeProduktu {

const QString SqlRadku =
    QStringLiteral("SELECT * FROM TPROCI WHERE ID_PRODU_PROCI =:IdProdu AND ID_SUBJC_PROCI =:IdSubjc");
const QString SqlSmazani =
    QStringLiteral("DELETE FROM TPROCI WHERE ID_PRODU_PROCI =:<IdProdu AND ID_SUBJC_PROCI =:<IdSubjc");

namespace {

bool Prazdne(const TDataSet& radek, const char* sloupec)
{
    // A column absent from the data set counts as empty, the same as a null.
    const TField* pole = radek.FindField(QLatin1String(sloupec));
    return !pole || pole->IsNull() || pole->AsString().trimmed().isEmpty();
}

// The GS1 check digit: from the right, the digits before it weigh 3 and 1
// in turn.
bool MaSpravnouKontrolniCislici(const QString& kod)
{
    int soucet = 0;
    // Starts just left of the check digit; 4 - vaha switches between 3 and 1. For 96385074 the sum
    // is 7*3 + 0 + 5*3 + 8 + 3*3 + 6 + 9*3 = 86.
    for (int i = kod.size() - 2, vaha = 3; i >= 0; --i, vaha = 4 - vaha)
        soucet += (kod.at(i).unicode() - u'0') * vaha;
    // A sum of 86 gives 10 - 6 = 4, the last digit of 96385074. The outer remainder turns 10 into
    // 0 when the sum is a multiple of ten.
    return (10 - soucet % 10) % 10 == kod.back().unicode() - u'0';
}

} // namespace

bool JePrazdnyRadek(const TDataSet& radek)
{
    for (const char* sloupec : {"NAZEV_PROCI", "IDENT_PROCI", "BAR_CODE_PROCI", "MIN_ODBER_PROCI", "MER_JED_PROCI"})
        if (!Prazdne(radek, sloupec))
            return false;
    const TField* termin = radek.FindField(QStringLiteral("TERMIN_PROCI"));
    return !termin || termin->IsNull() || termin->AsFloat() == 0;
}

void OverCarovyKod(const QString& kod)
{
    const QString text = kod.trimmed();
    // Length and digits are tested before the sum, which converts characters to numbers without
    // checking them.
    const bool delkaGtin = text.size() == 8 || text.size() == 12 || text.size() == 13 || text.size() == 14;
    if (!delkaGtin)
        return;
    for (QChar znak : text)
        if (znak < u'0' || znak > u'9')
            return;
    if (!MaSpravnouKontrolniCislici(text))
        throw ExceptLumravia(QStringLiteral("Čárový kód \"") + text +
                             QStringLiteral("\" nemá správnou kontrolní číslici."));
}

} // namespace KCiziUdajeProduktu
