#pragma once

#include "app/shell/monitoring/KCiselnikTextu.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class TKForm;

// The code list of the system's message texts: subsystem, code, language
// and text of every entry of the catalogue, or of the subsystems the
// filter names. The owner connects it when it is shown (Pripojit) and
// disconnects it before it is freed (Odpojit). Who may change the
// catalogue adds, changes and removes texts there; the edits wait for
// "Uložit", and the frame answers its window's close query while some wait.
class TFrameCiselnikTextu : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCiselnikTextu(QWidget* parent = nullptr);

    QStringList Filtr() const { return FFiltr; }
    // The subsystem keys the list keeps to (empty: all); a connected
    // frame reads again.
    void NastavFiltr(const QStringList& subsystemy);
    bool Pripojeno() const { return FPripojeno; }
    // Reads the list and takes over the close query of its window.
    void Pripojit();
    void Odpojit();
    QTableWidget* Seznam() const { return FSeznam; }
    bool LzeMenit() const { return FLzeMenit; }

    // The edits as they wait (tests and the close query read them).
    TKZmenyTextu Zmeny() const;
    void NovyText();
    void OdeberText();
    // Stores the waiting edits; false (the user told why) leaves them waiting.
    bool Uloz();
    // Nothing waits, or the user stored or dropped it; false keeps the window.
    bool MuzeZavrit();

    QPushButton* BtnNovy() const { return FBtnNovy; }
    QPushButton* BtnOdebrat() const { return FBtnOdebrat; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }

private:
    void Nacti();
    void ObnovTlacitka();
    TKTextZpravy TextRadku(int radek) const;

    QStringList FFiltr;
    bool FPripojeno = false;
    bool FLzeMenit = false;
    std::vector<TKTextZpravy> FOdebrane;
    TKForm* FOkno = nullptr;
    QTableWidget* FSeznam;
    QPushButton* FBtnNovy;
    QPushButton* FBtnOdebrat;
    QPushButton* FBtnUlozit;
};
