#pragma once

#include "nonvisual/mail/KAntiSpam.h"

#include <QSet>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TKBaseUser;
class TKSQLConnection;

// "Odmítnuté zásilky (spamy)": the mails the filter rules refused, oldest
// first, with their addressees and text below. A mail administrator marks
// rows for deletion (the marks live in memory and go whenever the list is
// read), deletes them or the current row, and releases a mail for the
// receive program ("Prijmout"); anyone who sees a mail may give its
// sender's address to a contact ("Přiřadit adresu").
class TFrameSpamy : public QWidget {
    Q_OBJECT
public:
    TFrameSpamy(QWidget* owner, TKSQLConnection& session, TKBaseUser* uzivatel, bool spravcePosty);

    void Nacti();
    void OznacitSpam();
    void OznacitVse();
    void OdznacitVse();
    void SmazatOznacene();
    void SmazatSpam();
    void PriraditAdresu();
    void Prijmout();

    const std::vector<TKOdmitnutaZasilka>& Zasilky() const { return FZasilky; }
    const QSet<qint64>& Oznacene() const { return FOznacene; }
    int Aktualni() const;
    void SetAktualni(int radek);
    QTableWidget* Grid() const { return FGrid; }
    QPlainTextEdit* MemoAdresati() const { return FMemoAdresati; }
    QPushButton* BtnOznacit() const { return FBtnOznacit; }
    QPushButton* BtnPriradit() const { return FBtnPriradit; }

Q_SIGNALS:
    // A deletion left the list empty (the review closes then).
    void SeznamVyprazdnen();

private:
    void ZobrazRadek();
    void ZobrazZnacku(int radek);
    void ObnovAkce();

    TKSQLConnection& FSession;
    TKBaseUser* FUzivatel;
    bool FSpravce;
    std::vector<TKOdmitnutaZasilka> FZasilky;
    QSet<qint64> FOznacene;
    QTableWidget* FGrid = nullptr;
    QPlainTextEdit* FMemoAdresati = nullptr;
    QPlainTextEdit* FMemoText = nullptr;
    QPushButton* FBtnOznacit = nullptr;
    QPushButton* FBtnOznacitVse = nullptr;
    QPushButton* FBtnOdznacitVse = nullptr;
    QPushButton* FBtnSmazatOznacene = nullptr;
    QPushButton* FBtnSmazat = nullptr;
    QPushButton* FBtnPriradit = nullptr;
    QPushButton* FBtnPrijmout = nullptr;
};
