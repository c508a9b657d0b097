#pragma once

#include "nonvisual/queries/TKWQueryTridaDokla.h"

// Advance documents, received ("OBDOZLPR") and issued: outside the VAT
// agenda when made, paired on the debit side when received and on the
// credit side when issued. Payment permission and approval are copied only
// from the new document's own template.
class TKWQueryTridaDoklZL : public TKWQueryTridaDokla {
    Q_OBJECT
public:
    using TKWQueryTridaDokla::TKWQueryTridaDokla;

    static const TKWQueTridaClass Trida_;
    static QString DejPrefixTridy() { return QStringLiteral("OBDOZL"); }

    bool JeZalohaPrijata();

    bool OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna) override;
    // The partner (the received advance's supplier, the issued one's
    // customer) and the document's counter-party are the same contact.
    void ActorChange(TField* field) override;

protected:
    void DoOnNewRecord() override;
};
