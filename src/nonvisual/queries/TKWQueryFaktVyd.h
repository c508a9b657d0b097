#pragma once

#include "nonvisual/queries/TKWQueryTridaDokla.h"

// Issued invoices ("OBDODDPR"): the receivable on the debit side of a sale.
// The customer is the document's counter-party; the recipient of the
// delivery follows it while it is given by reference, and an
// organisational unit chosen as the recipient brings its organisation in
// as the customer. A changed customer brings its default bank account and,
// without a recipient, the destination area of its address.
class TKWQueryFaktVyd : public TKWQueryTridaDokla {
    Q_OBJECT
public:
    explicit TKWQueryFaktVyd(TComponent* owner = nullptr);
    ~TKWQueryFaktVyd() override;

    static const TKWQueTridaClass Trida_;
    static QString DejPrefixTridy() { return QStringLiteral("OBDODDPR"); }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void ActorChange(TField* field) override;

    void PrijemceChange(TField* field);
    void PrijemceOdkazemChange(TField* field);

protected:
    void DoOnNewRecord() override;

private:
    TKSQLConnection& Relace() const;
    QString TextPole(TField* pole) const;
    bool Inicializuje() const { return VNovemZaznamu || FInicializuje; }
    void PrevezmiUcetOdberatele(const QString& idOdberatele);

    TField* FFldIdPrijemce = nullptr;
    TField* FFldPrijemceOdkazem = nullptr;
    bool FInicializuje = false;
    bool FMeniProtistranu = false;
};
