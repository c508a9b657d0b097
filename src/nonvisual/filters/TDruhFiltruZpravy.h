#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of e-mails ("OBKOEM"): the business opportunity and who handles
// it, the sender and a recipient by address, size, attachments, internal
// recipients, approaching deletion, the body's format and the mail's type.
class TDruhFiltruZpravy {
public:
    static const TDruhFiltru& Druh();

    // The ID of the e-mail address row that holds exactly the address; 0
    // for an empty address, one no row holds, or a failed read (told).
    static qint64 DejIdEladr(const QString& adresa, TKSQLConnection* session);
    // The statement DejIdEladr asks.
    static QString DotazIdEladr(const QString& adresa);

private:
    // The kind's functions.
    static void Deklaruj(TKFilterParams& params);
    static QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby,
                         TKSQLConnection* session);
    static QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session);
    static QString Pole(const TKFilterParams& params, const QString& pole, const QString& kodTridy,
                        TKSQLConnection* session);
};
