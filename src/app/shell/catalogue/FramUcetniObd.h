#pragma once

#include <QWidget>

class QPushButton;
class TFrameKfgTabulka;
class TKSQLConnection;

// The accounting periods (TUCOBD) with their names, the document-number
// mask and lengths and the clearing centre, edited in the list, and below
// them the part periods (months) of the current one. A new period is
// always the year after the last one, made with its months by the server.
// Administrators of accounting change them; the others read them.
class TFrameUcetniObd : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUcetniObd(QWidget* parent = nullptr);

    void Pripojit(TKSQLConnection& session);
    void Odpojit();
    bool DataUlozena();
    // Makes the next period after asking; false when it was not made.
    bool ZalozDalsiObdobi();

    TFrameKfgTabulka* Obdobi() const { return FObdobi; }
    TFrameKfgTabulka* DilciObdobi() const { return FDilci; }
    QPushButton* BtnDalsiObdobi() const { return FBtnDalsi; }

private:
    void ZobrazDilci(const QString& obdobi);

    TKSQLConnection* FSession = nullptr;
    TFrameKfgTabulka* FObdobi;
    TFrameKfgTabulka* FDilci;
    QPushButton* FBtnDalsi;
};
