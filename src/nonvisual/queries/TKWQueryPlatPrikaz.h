#pragma once

#include "nonvisual/queries/TKWQuerySmlouva.h"

// The class query of payment orders (OBDMSMPL): a contract-family document
// kept under an own bank account (its parent), whose number series, name
// and bank it takes when the account is set. The account is required; the
// sending date shows only while the order is sent, and a sent order keeps
// its date and kind.
class TKWQueryPlatPrikaz : public TKWQuerySmlouva {
    Q_OBJECT
public:
    explicit TKWQueryPlatPrikaz(TComponent* owner = nullptr);
    ~TKWQueryPlatPrikaz() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBDMSMPL"); }
    static QString DejPrefixTridy() { return KodObsluhovaneTridy(); }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void OtecChange(TField* field) override;
    bool JeOdeslan() const;

    // What an account gives a new order (its ID bound as :<Id).
    static const QString SqlUdajeUctu;
    // The organisation of the account's bank (made on first use).
    static const QString SqlBankaUctu;

protected:
    void DoBeforePost() override;

private:
    TField* FldOdeslan = nullptr;
    TField* FldOdeslano = nullptr;
};
