#pragma once

#include <QString>

class TKDatovaZprava;
namespace isds {
class TXsDateTime;
}

// The data-box viewer's rules without widgets: which side the "Naše" and
// "Vaše" references are, the delivery labels, the sender's box ID and the
// warnings of storing a message for sending.

// The own and the other side's references of the envelope: a received
// message's own side is its recipient, any other message's its sender.
struct TOdkazyDatZpravy {
    QString NaseCisJednaci;
    QString NaseSpisZnacka;
    QString VaseCisJednaci;
    QString VaseSpisZnacka;
};
TOdkazyDatZpravy OdkazyDatZpravy(const TKDatovaZprava& zprava, bool prijata);

// The delivery row: the moment delivered, the acceptance or the rejection
// with its caption, and the method's text (which raises for a method the
// service does not know).
struct TDoruceniDatZpravy {
    QString Dodano;
    QString PopisekDoruceni;
    QString Doruceno;
    QString ZpusobDoruceni;
};
TDoruceniDatZpravy DoruceniDatZpravy(const TKDatovaZprava& zprava);
// "dd.mm.yyyy hh:mm:ss"; empty for no moment.
QString TextOkamzikuDatZpravy(const isds::TXsDateTime& okamzik);

// The box ID of a sender written as a combo caption, "name    <ID>";
// an address without "<" stays as it is.
QString IdSchrankyOdesilatele(const QString& adresa);

// The warning for a code of storing a message for sending (taken modulo
// 128); empty for success and for the codes that warn of nothing.
QString VarovaniUlozeniDatZpravy(int kod);
