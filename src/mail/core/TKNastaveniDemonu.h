#pragma once

#include <QString>
#include <QStringList>

// The values of the mail programs' key in the settings store.
struct TKNastaveniDemonu {
    static const QString Klic; // "\Software\Zornetsoft\LumraMailDaemons" of the local machine

    QString Server;
    QString Aplikace;
    QString Login;
    QString Heslo;
    bool Fax = false;
    QString ProxyAdresa;
    QString ProxyUzivatel;
    QString ProxyHeslo;
    // "1": the POP3 login may go without TLS when a server offers none.
    bool PovolitNesifrovane = false;
    // Authorities trusted besides the system's: PEM files separated by ";".
    QStringList DuveryhodneCa;
    // The secret file of the mail user's password that "DEFAULT" stands for.
    QString SouborVychozihoHesla;
    // The data-box service's four hosts (TKIsdsHostitele::ZTextu), empty
    // for the build's; the folder of the data-box client certificates.
    QString IsdsHostitele;
    QString IsdsSlozkaCertifikatu;
    // Where the sender sends the support messages when the database names
    // no address (ElAdrTechPodpora of @LUMRAVIA).
    QString AdresaPodpory;

    static TKNastaveniDemonu Nacti();
};

// The password that "DEFAULT" stands for, from its secret file; raises
// when the installation has not written one.
QString VychoziHesloDemonu(const QString& soubor);

// The statement that takes the lock the one mail program of its name holds
// on a data branch while it runs (freed when its session ends): true for
// the first, false while another one holds it.
QString SqlZamkuDemonu(const QString& program, const QString& aplikace);
