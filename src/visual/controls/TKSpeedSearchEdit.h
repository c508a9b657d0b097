#pragma once

#include "visual/controls/KEdit.h"

#include <QStringList>

class TKDatovaTrida;

// The quick-search box of the main window and the module windows. A prefix
// of the text names the class searched in ("F " or "f:" issued invoices,
// "fl:" folders, "xy:" the class "OBXY"); without one the default class
// is searched. Up and Down walk through the history that the owner fills.
class TKSpeedSearchEdit : public TKEdit {
    Q_OBJECT
public:
    explicit TKSpeedSearchEdit(QWidget* parent = nullptr);

    // The class code named by the text's prefix; empty without a prefix.
    static QString KodTridyZTextu(const QString& text);

    // Looked up in the logged-in user's classes; null when unknown there.
    TKDatovaTrida* VychoziTrida() const;
    TKDatovaTrida* HledanaTrida() const;
    QStringList& Historie() { return FHistorie; }
    int HistorieIndex() const { return FHistorieIndex; }
    void SetHistorieIndex(int value) { FHistorieIndex = value; }
    // Empties the text and makes the class of the code the default one,
    // taking its colour; an unknown code raises.
    void NastavVychoziTridu(const QString& kodTridy);

protected:
    void Change() override;
    void NastavBarvu() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ObnovHint();
    void PosunHistorii(int krok);

    // Codes, not classes: the user's registry may go before the edit.
    QString FVychoziKod = QStringLiteral("OB");
    QString FHledanyKod = QStringLiteral("OB");
    QStringList FHistorie;
    int FHistorieIndex = -1;
};
