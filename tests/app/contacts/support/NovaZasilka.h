#pragma once

// The mail a contacts' window started: the open viewer's new mail, whose row
// the viewer makes from the event loop.
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/base/FmeView.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QStringList>

// The new mail's addressees ("address id") once the expected address is
// among them, empty when no such mail came; the mail is cancelled.
inline QStringList AdresatiNoveZasilky(const QString& ocekavana)
{
    const auto obsahuje = [&](const TSeznamAdresatu& adresati) {
        for (int i = 0; i < adresati.Count(); ++i)
            if (adresati.Item(i).Adresa == ocekavana)
                return true;
        return false;
    };
    TKWQueryMail* zasilka = nullptr;
    test::WaitUntil(
        [&] {
            for (TTBXItemProhlizec* polozka : TGlobAkce::Current().PolozkyObjektu())
                if (auto* prohlizec = qobject_cast<TFmView*>(polozka->Okno()))
                    if (auto* mail = dynamic_cast<TKWQueryMail*>(prohlizec->QueObjekt());
                        mail && mail->State() == TDataSetState::dsInsert && obsahuje(mail->Adresati()))
                        zasilka = mail;
            return zasilka != nullptr;
        },
        5000);
    QStringList adresy;
    if (!zasilka)
        return adresy;
    for (int i = 0; i < zasilka->Adresati().Count(); ++i)
        adresy << zasilka->Adresati().Item(i).Adresa + u' ' + QString::number(zasilka->Adresati().Item(i).IdElAdr);
    zasilka->Cancel();
    return adresy;
}
