#pragma once

#include "visual/forms/TKForm.h"

class QAction;
class TField;
class TFrameDialogStatMisto;

// "Státy, kraje, okresy, místa": the modal picker that writes the chosen
// state, region, district and postcode into up to four fields of a row
// being edited. It keeps no settings of its own.
class TFormStatyMista : public TKForm {
    Q_OBJECT
public:
    explicit TFormStatyMista(QWidget* owner = nullptr);

    // The fields the choice goes to (any may be null).
    void SetPole(TField* stat, TField* kraj, TField* okres, TField* psc);
    // Level 0 state, 1 region, 2 district, 3 place; true when the user
    // confirmed.
    bool Vyber(int uroven);
    // The place of the postcode chosen last; empty unless a place was.
    QString Misto() const { return FMisto; }
    TFrameDialogStatMisto* Frame() const { return FFrame; }

    void NactiFormProperty() override {}
    void UlozFormProperty() override {}

private:
    void Zapis(TField* pole, const QString& hodnota);

    TFrameDialogStatMisto* FFrame = nullptr;
    QAction* FVolba = nullptr;
    TField* FStat = nullptr;
    TField* FKraj = nullptr;
    TField* FOkres = nullptr;
    TField* FPsc = nullptr;
    QString FMisto;
};
