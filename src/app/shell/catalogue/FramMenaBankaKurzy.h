#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class TFrameKurzMeny;
class TKSQLConnection;

// The rate history of one currency at one bank: the bank's rate list
// narrowed to the currency's rows, with what the list allows (adding and
// saving rates for who may change them). The window that shows it may
// close only when the frame has nothing unsaved (DataUlozena).
class TFrameMenaBankaKurzy : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMenaBankaKurzy(QWidget* parent = nullptr);

    void Pripojit(TKSQLConnection& session);
    void Odpojit();
    // The bank (its object ID; empty for the central bank without one).
    void SetBanka(const QString& idBanky, bool centralni);
    QString Mena() const { return FMena; }
    // Shows the currency's rates only; an empty currency shows them all.
    void SetMena(const QString& mena);
    // Nothing typed is waiting to be saved.
    bool DataUlozena() const;
    // The rows shown (the currency's).
    int PocetKurzu() const;

    TFrameKurzMeny* Kurzy() const { return FKurzy; }

private:
    void Zuz();

    QString FMena;
    QLabel* FLblMena;
    TFrameKurzMeny* FKurzy;
};
