#pragma once

#include <QStringList>
#include <QWidget>

class QTableWidget;

// The code list of the system's message texts: subsystem, code, language
// and text of every entry of the catalogue, or of the subsystems the
// filter names. The owner connects it when it is shown (Pripojit) and
// disconnects it before it is freed (Odpojit).
class TFrameCiselnikTextu : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCiselnikTextu(QWidget* parent = nullptr);

    QStringList Filtr() const { return FFiltr; }
    // The subsystem keys the list keeps to (empty: all); a connected
    // frame reads again.
    void NastavFiltr(const QStringList& subsystemy);
    bool Pripojeno() const { return FPripojeno; }
    void Pripojit();
    void Odpojit();
    QTableWidget* Seznam() const { return FSeznam; }

private:
    void Nacti();

    QStringList FFiltr;
    bool FPripojeno = false;
    QTableWidget* FSeznam;
};
