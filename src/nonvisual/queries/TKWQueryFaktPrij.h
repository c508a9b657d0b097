#pragma once

#include "nonvisual/queries/TKWQueryTridaDokla.h"

// Received invoices ("OBDODDNA"): the payable on the credit side of a
// purchase. The supplier is the document's counter-party and the branch
// that issued the invoice ("Odběrní místo") follows it; an organisational
// unit chosen as the issuer brings its organisation in as the supplier.
// Payment permission and approval are copied only from a template.
class TKWQueryFaktPrij : public TKWQueryTridaDokla {
    Q_OBJECT
public:
    explicit TKWQueryFaktPrij(TComponent* owner = nullptr);
    ~TKWQueryFaktPrij() override;

    static const TKWQueTridaClass Trida_;
    static QString DejPrefixTridy() { return QStringLiteral("OBDODDNA"); }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void ActorChange(TField* field) override;
    bool OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna) override;

    void VydejceChange(TField* field);

protected:
    void DoOnNewRecord() override;

private:
    TKSQLConnection& Relace() const;
    bool Inicializuje() const { return VNovemZaznamu || FInicializuje; }

    TField* FFldIdVydejce = nullptr;
    bool FInicializuje = false;
    bool FMeniProtistranu = false;
};
