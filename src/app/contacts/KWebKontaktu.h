#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class TKSQLConnection;

// The web pages about a contact: public register lookups by IČO or name,
// the insolvency register, a map of an address. The hosts are global
// settings (section "LUMRAVIA"); the paths and queries are the pages' own.
// Every value put into an address is encoded whole: each byte of its text in
// the register's code page (windows-1250) that is not a letter, digit or one
// of "-._~" becomes "%XX", spaces included; the map takes UTF-8.
namespace KWebKontaktu {

// The register choice as OBCH_REJST_URL names it.
enum TRejstrik { RejAres, RejObchodni, RejVlastni };

// The global settings of the pages.
struct TNastaveni {
    QString HostAres;
    QString HostObchodni;
    QString HostInsolvencni;
    QString HostMapy;
    // OBCH_REJST_URL: its value chooses the register, its text is the own page.
    QString VolbaRejstriku;
    QString VlastniSablona;

    static TNastaveni Nacti(TKSQLConnection& session);
    // The register chosen when a viewer opens.
    TRejstrik VychoziRejstrik() const;
    QString SablonaRejstriku(TRejstrik rejstrik) const;
    QString SablonaInsolvence() const;
    QString SablonaMapy() const;
};

// What a search is made of: IČO and birth number with their first space
// removed, the name (a person's surname and first name) as typed.
struct THledani {
    QString Ico;
    QString RodneCislo;
    QString Jmeno;
    bool PodleCehoHledat() const { return !Ico.isEmpty() || !RodneCislo.isEmpty() || !Jmeno.isEmpty(); }
};

QString BezPrvniMezery(const QString& text);
// The first occurrence replaced; a second stays.
QString NahradPrvni(const QString& text, const QString& co, const QString& cim);
QString ZakodujHodnotu(const QString& hodnota);
QString ZakodujHodnotuUtf8(const QString& hodnota);

// The register page: by IČO when there is one and the template takes it,
// else by name.
QString UrlRejstriku(const QString& sablona, const THledani& hledani);
// The insolvency register: by IČO, else by birth number, else by name.
QString UrlInsolvence(const QString& sablona, const THledani& hledani);
QString UrlMapy(const QString& sablona, const QString& ulice, const QString& misto);

// Only an http or https address with a host is a page to open.
bool JeWebovaStranka(const QUrl& url);
// Opens a page in the desktop's browser: refuses anything but http and
// https; a test may put its own opener.
using TOtevriStranku = std::function<bool(const QUrl&)>;
TOtevriStranku& OtevriStranku();
bool OtevriVProhlizeci(const QString& adresa);

} // namespace KWebKontaktu
