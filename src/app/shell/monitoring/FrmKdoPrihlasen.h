#pragma once

#include "app/shell/monitoring/KKdoPrihlasen.h"
#include "visual/forms/TKForm.h"

#include <functional>

class QGroupBox;
class QLabel;
class TKSQLConnection;

// "Lumravia - Kdo je přihlášen": who works in which branch and period, on
// which server and workstation, the two clocks side by side (in red when
// more than a minute apart) and, in the server box's hint, how long the
// database runs. Filled when activated; Esc closes it. Shown modally.
class TFormKdoPrihlasen : public TKForm {
    Q_OBJECT
public:
    TFormKdoPrihlasen(QWidget* owner, TKSQLConnection& spojeni);

    // Runs the window through the modal runner; its modal result.
    int Spust();
    // Reads the session and shows it (FormActivate).
    void FormActivate();
    // Shows what was read; the workstation's clock is the time given.
    void Zobraz(const TKInfoPrihlaseni& info, const QDateTime& casPocitace);

    QLabel* LblHodnota(const QString& jmeno) const;
    QGroupBox* GrpServer() const { return FGrpServer; }

    // The workstation's clock, replaceable by tests.
    std::function<QDateTime()> Hodiny = [] { return QDateTime::currentDateTime(); };

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* PridejRadek(QWidget* rodic, const QString& popis, const QString& jmeno);

    TKSQLConnection& FSpojeni;
    QGroupBox* FGrpServer = nullptr;
};
