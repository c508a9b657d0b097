#pragma once

#include <QMap>
#include <QString>
#include <vector>

class TKGlobInfo;
class TKSQLConnection;

// The mail system's settings (section OBKOEM of TGLINF unless an item
// names another) and the firm's mail domain: read with their defaults,
// saved with the defaults of an empty port or interval filled in. The
// passwords are readable only by mail administrators (the server's rule).
class TKNastaveniPosty {
public:
    // Objekt holds an object's ID chosen in a picker of its class; Volba
    // the index of one of its choices.
    enum class TDruh { Text, Cislo, Ano, Radky, Objekt, Volba };
    struct TPolozka {
        const char* Klic;
        const char* Sekce;
        TDruh Druh;
        const char* Titulek;
        // Shown and saved for an empty value.
        const char* Vychozi;
        // A change asks for the POP3 or the SMTP connection test.
        bool Pop3;
        bool Smtp;
        bool Skryte;
        // Objekt: the picker's class; Volba: its choices, a line each.
        const char* Upresneni = "";
    };
    // The settings in the settings frame's order; the long value of a
    // key is its own item (the key with "#" behind it).
    static const std::vector<TPolozka>& Polozky();
    static const TPolozka* Polozka(const QString& klic);
    // The class of the fax recipient's picker by the recipient kind
    // (DRUH_PRIJEMCE): a user or a distribution list.
    static QString TridaPrijemceFaxu(int druh);

    void Nacti(TKGlobInfo& nastaveni, TKSQLConnection& session);
    void Uloz(TKGlobInfo& nastaveni, TKSQLConnection& session);

    QString Hodnota(const QString& klic) const { return FHodnoty.value(klic); }
    void SetHodnota(const QString& klic, const QString& hodnota) { FHodnoty[klic] = hodnota; }
    bool Ano(const QString& klic) const;
    QString Domena() const { return FDomena; }
    void SetDomena(const QString& domena) { FDomena = domena; }

private:
    QMap<QString, QString> FHodnoty;
    QString FDomena;
};

// The statement of the settings' printed rows (NAZEV_CFG, HODNOTA_CFG):
// each row's caption and value are bound as N<i> and H<i>, counted from 1.
QString SqlRadkuTiskuPosty(int pocetRadku);
// A further mailbox's line ("IpAddr;Port;LogName;Passw") as printed:
// without its password.
QString SchrankaBezHesla(const QString& radek);

// A user's automatic reply to mail (his TUZIVA row): the text and whether
// it is on. Every user may set his own (the server's rule).
struct TKAutOdpoved {
    QString Text;
    bool Zapnuta = false;
};
TKAutOdpoved NactiAutOdpoved(TKSQLConnection& session, const QString& idUzivatele);
void UlozAutOdpoved(TKSQLConnection& session, const QString& idUzivatele, const TKAutOdpoved& odpoved);

// The mail volume of every user (templates left out, by name): the live
// mails' and all mails' size in bytes, as the server lets the caller see
// them (a mail administrator every user's, others only their own).
struct TKObjemZasilek {
    QString Nazev;
    QString Login;
    qint64 Zive = 0;
    qint64 Vse = 0;
};
std::vector<TKObjemZasilek> NactiObjemZasilek(TKSQLConnection& session);
