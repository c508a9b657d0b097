#pragma once

#include <QChar>
#include <QString>

class TKSQLConnection;

// The configuration of the accounting statements of a period: the
// statements, their rows, the accounts a row takes and the rows' order.
// Every value travels bound; the server's row security lets only the
// accounting administrators write.
namespace KKonfigVykazu {

// The statements of :PAR_OBD by name.
QString SqlHlavicek();
// The rows of :ID_UVYHL by row number.
QString SqlRadku();
// The accounts of the row :ID_UVYOB with "+" (ZN_PLUS) and "-" (ZN_MINUS)
// for the sides that point at it.
QString SqlUctuRadku();
// The analytic accounts of :PAR_OBD whose synthetic account is of the
// statement's (:PAR_VYKAZ) type (and, with hledat, whose number begins
// with :PAR_VYHLEDAT): not yet in the row :PAR_RADEK for both signs, or
// (veVykaze) in no row of the statement for a positive balance.
QString SqlNezarazenych(bool veVykaze, bool hledat);

struct THlavicka {
    qint64 Id = 0; // 0 a new statement
    int Obdobi = 0;
    QString Nazev;
    QString Typ;
    QString Sestava;
    QString RadekHv; // kept only for a balance statement ("R")
    QString KontrolniPrikaz;
};
// The statement's id.
qint64 UlozHlavicku(TKSQLConnection& session, const THlavicka& h);
void SmazHlavicku(TKSQLConnection& session, qint64 id);

struct TRadek {
    qint64 Id = 0; // 0 a new row
    qint64 IdVykazu = 0;
    QString Skupina;
    QString Nazev;
    QString Radek;
    QString Vlna = QStringLiteral("00");
    bool Otocit = false;
    QString VyrazPlus;
    QString VyrazMinus;
};
qint64 UlozRadek(TKSQLConnection& session, const TRadek& r);
void SmazRadek(TKSQLConnection& session, qint64 id);
struct TPoradi {
    qint64 Id = 0;
    int Poradi = 0;
};
// Swaps the order numbers of two rows (a row moved up or down); rows of
// the same number part by one.
void ProhodPoradi(TKSQLConnection& session, const TPoradi& a, const TPoradi& b);

// A row of a later wave sums rows; the first wave ("00") takes accounts.
bool JeSumacniRadek(const QString& vlna);
// The caption of the sign check box by the statement type.
QString TitulekZnamenka(const QString& typ);
// "SESTAVA (NAZEV)".
QString TextSestavy(const QString& sestava, const QString& nazev);

} // namespace KKonfigVykazu
