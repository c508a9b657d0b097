#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class TKEdit;
class TKEditMzdObdobi;
class TKEditTime;

// "Tester vizualnich komponent": the system's own edits, check box and memo
// without data, for trying them by hand. Beside each edit its value as the
// edit understands it is shown once the edit is left.
class TFormTestFormVizKomp : public TKForm {
    Q_OBJECT
public:
    explicit TFormTestFormVizKomp(QWidget* owner = nullptr);

    QTabWidget* Stranky() const { return FStranky; }
    TKEdit* EdCastka() const { return FEdCastka; }
    TKEdit* EdCislo() const { return FEdCislo; }
    TKEditTime* EdCas() const { return FEdCas; }
    TKEditMzdObdobi* EdMzdObdobi() const { return FEdMzdObdobi; }
    // The label with the value of the edit.
    QLabel* Hodnota(const QLineEdit* edit) const;

private:
    QWidget* StrankaEditaci();
    QWidget* StrankaOstatni();
    void PridejRadek(QFormLayout& formular, const QString& popis, QLineEdit* edit,
                     std::function<QString()> hodnota);

    QTabWidget* FStranky;
    TKEdit* FEdCastka = nullptr;
    TKEdit* FEdCislo = nullptr;
    TKEditTime* FEdCas = nullptr;
    TKEditMzdObdobi* FEdMzdObdobi = nullptr;
};
