#pragma once

#include "nonvisual/queries/TKWQueryTridaDokla.h"

// Stock receipts and issues: the warehouse they are filed under gives them
// their number series and puts its stock account on the debit side of a
// receipt and on the credit side of an issue. Only account administrators
// and users who may un-issue documents let a document drive the stock
// below zero.
class TKWQueryTridaDoklSklad : public TKWQueryTridaDokla {
    Q_OBJECT
public:
    explicit TKWQueryTridaDoklSklad(TComponent* owner = nullptr);
    ~TKWQueryTridaDoklSklad() override;

    static const TKWQueTridaClass Trida_;
    static QString DejPrefixTridy() { return QStringLiteral("OBDOSK"); }

    void NastavReadOnlyFieldu(quint8 stav) override;
    void OtecChange(TField* field) override;

protected:
    void DoOnNewRecord() override;
    void DoBeforePost() override;

private:
    void PrevezmiZeSkladu(const QString& idSkladu);

    bool FInicializuje = false;
};
