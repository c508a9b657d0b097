#pragma once

#include "visual/controls/KEdit.h"

// A payroll period read from what a user types: "5 2007", "2007 5",
// "5/07", "05.2007", "start" (or any text beginning with S) and
// "neomezeno" (or N, or "*"). Chyba is set for anything else; Cislo is
// year × 100 + month, 0 for the start and 220012 for unlimited.
struct TKMzdObdobi {
    bool Chyba = false;
    int Cislo = 0;
    QString Text;
};

// An edit of a payroll period: loose input, always shown back as "05 / 2007",
// "Start" or "Neomezeno". An unreadable text stays as typed, without a
// message, and the period keeps its value.
class TKEditMzdObdobi : public TKEdit {
    Q_OBJECT
public:
    explicit TKEditMzdObdobi(QWidget* parent = nullptr);

    int NrmMzdObdobi() const { return FObdobi; }
    // Ignored while the edit is read-only.
    void SetNrmMzdObdobi(int value);
    QString DataFieldHelp() const { return FDataFieldHelp; }
    void SetDataFieldHelp(const QString& value) { FDataFieldHelp = value; }

    // Reads the text; a valid one is shown in the text form and held.
    bool PotvrdText();
    // A year written first must be followed by a month: "2007 13" is
    // refused rather than read as December 2013.
    static TKMzdObdobi RozeberText(const QString& text);

protected:
    bool DoExit() override;

private:
    int FObdobi = 0;
    QString FDataFieldHelp;
};

// The payroll-period edit bound to an integer field; the field's value is
// shown again whenever the edit is entered or left.
class TKDBEditMzdObdobi : public TKEditMzdObdobi {
    Q_OBJECT
public:
    explicit TKDBEditMzdObdobi(QWidget* parent = nullptr);

    // Result 1 with the dataset and the field.
    TKVazbaDat DejDataset() const override { return TKDataControl::DejDataset(); }

protected:
    void DoEnter() override;
    bool DoExit() override;
    void Change() override;

private:
    void NactiPole();
    void UlozPole();
    bool FNacitani = false;
    // The user typed since the field was last shown.
    bool FUpraveno = false;
};
