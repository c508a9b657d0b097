#pragma once

#include "visual/actions/TKActCinnost.h"

#include <QString>

// What one stage of a fixed asset's life is: its flag in TMAJET (the
// activity's code, switched by "PAN_" + code), the states (of
// TKWQueryMajetek::DejStav) it may be run in, and its questions. A stage
// that an asset in accounting evidence reaches by its documents refuses
// the click with JenVecne's message.
struct TEtapaMajetku {
    QString Priznak;
    QString Caption;
    QString DotazZruseni;
    QString DotazStartu;
    QString JenVecne;
    QList<quint8> Stavy;
};

// Toggles a stage of the asset's life on the server after a question.
class TKActCinnostEtapaMajetku : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostEtapaMajetku(TComponent* owner, const TEtapaMajetku& etapa);
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
    const TEtapaMajetku& Etapa() const { return FEtapa; }

private:
    TEtapaMajetku FEtapa;
};

class TKActCinnostStartPorizMajet : public TKActCinnostEtapaMajetku {
    Q_OBJECT
public:
    explicit TKActCinnostStartPorizMajet(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

class TKActCinnostStartUzivMajet : public TKActCinnostEtapaMajetku {
    Q_OBJECT
public:
    explicit TKActCinnostStartUzivMajet(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

class TKActCinnostVyrazeniMajet : public TKActCinnostEtapaMajetku {
    Q_OBJECT
public:
    explicit TKActCinnostVyrazeniMajet(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};
