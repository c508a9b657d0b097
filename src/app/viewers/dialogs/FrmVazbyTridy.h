#pragma once

#include "visual/forms/TKForm.h"

#include <QChar>

class QLabel;
class TFrameVazbyTridy;

// "Výběr přiřazení": the class link assignment in a dialog, with a help
// strip above it. The setters pass their values to the frame, which loads
// its lists when the dialog is shown.
class TFormVazbyTridy : public TKForm {
    Q_OBJECT
public:
    explicit TFormVazbyTridy(QWidget* owner);
    ~TFormVazbyTridy() override;

    TFrameVazbyTridy* FrameVazbyTridy() const { return FFrame; }
    QLabel* StTextNapoveda() const { return FNapoveda; }

    void StranaZaklad(QChar strana);
    void TabulkaProti(const QString& tabulka);
    void IdObjctZaklad(const QString& id);
    void IdTypVazby(int id);
    void SetNadpisDostupne(const QString& text);
    void SetNadpisPrirazene(const QString& text);
    void PodminkaDostupne(const QString& podminka);
    void Napoveda(const QString& text);
    void DotazVyrazeni(const QString& format);
    void DotazPrirazeni(const QString& format);

protected:
    void DoShow() override;

private:
    TFrameVazbyTridy* FFrame;
    QLabel* FNapoveda;
};
