#include "nonvisual/model/TSeznamAdresatu.h"

#include <QStringList>

QString TSeznamAdresatu::Text() const
{
    QStringList texty;
    for (const TAdresatZasilky& a : FAdresati)
        texty << a.Adresa;
    return texty.join(QStringLiteral("; "));
}
