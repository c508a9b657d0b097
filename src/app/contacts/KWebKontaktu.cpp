/*
 * Builds the addresses of register, insolvency and map pages from templates and opens them in the
 * desktop's browser. TNastaveni joins a configured host with a fixed path or supplies the user's
 * own template; the Url functions then replace the marks between tildes with encoded values and
 * empty the marks they do not use. OtevriVProhlizeci is the last step and checks the finished
 * address before any opener sees it.
 */
#include "app/contacts/KWebKontaktu.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/CodePage.h"

#include <QDesktopServices>

namespace KWebKontaktu {

namespace {

const QString Sekce = QStringLiteral("LUMRAVIA");

const char* const CestaAres = "/cgi-bin/ares/ares_es.cgi?jazyk=cz&obch_jm=~naz~&ico=~ico~&cestina=cestina&obec=&k_fu="
                              "&maxpoc=200&ulice=&cis_or=&cis_po=&setrid=ZADNE&pr_for=&okec=&okec_h=&xml=1&filtr=0";
const char* const CestaObchodni =
    "/xqw/xervlet/insl/index?sysinf.@typ=or&sysinf.@strana=searchResults&hledani.@typ=subjekt"
    "&hledani.podminka.subjekt=~naz~&hledani.podminka.ico=~ico~&hledani.podminka.obec="
    "&hledani.podminka.spisZnacka.oddil=&hledani.podminka.spisZnacka.vlozk";
const char* const CestaInsolvence =
    "/isir/ueu/vysledek_lustrace.do?nazev_osoby=&jmeno_osoby=~jmoso~&ic=~ico~&datum_narozeni=&rc=~rodcis~&mesto="
    "&cislo_senatu=&bc_vec=&rocnik=&id_osoby_puvodce=&druh_stav_konkursu=&datum_stav_od=&datum_stav_do="
    "&aktualnost=AKTUALNI_I_UKONCENA&druh_kod_udalost=&datum_akce_od=&datum_akce_do=&nazev_osoby_f="
    "&nazev_osoby_spravce=&rowsAtOnce=50&spis_znacky_datum=&spis_znacky_obdobi=14DNI";
const char* const CestaMapy = "/#mm=ZP@sa=s@st=s@ssq=~poloha~";

// A setting that is missing or blank after trimming falls back to the built-in host.
QString Hodnota(TKSQLConnection& session, const char* promenna, const char* vychozi)
{
    const QString hodnota = session.DejPromennouStr(Sekce, QLatin1String(promenna)).trimmed();
    return hodnota.isEmpty() ? QLatin1String(vychozi) : hodnota;
}

bool JeNahrada(const QString& sablona, const char* znacka) { return sablona.contains(QLatin1String(znacka)); }

} // namespace

TNastaveni TNastaveni::Nacti(TKSQLConnection& session)
{
    TNastaveni n;
    n.HostAres = Hodnota(session, "URL_ARES", "https://wwwinfo.mfcr.cz");
    n.HostObchodni = Hodnota(session, "URL_OBCH_REJST", "https://or.justice.cz");
    n.HostInsolvencni = Hodnota(session, "URL_INSOLV_REJST", "https://isir.justice.cz");
    n.HostMapy = Hodnota(session, "URL_MAPY", "https://mapy.cz");
    n.VolbaRejstriku = session.DejPromennouStr(Sekce, QStringLiteral("OBCH_REJST_URL")).trimmed();
    // The same variable is read a second time, now for its text rather than its value, because the
    // own template is stored there.
    n.VlastniSablona = session.DejSQLStr(KDotazyKontaktu::SqlTextuNastaveni(), QString(),
                                         {SQLArgText(QStringLiteral("Sekce"), Sekce),
                                          SQLArgText(QStringLiteral("Promenna"), QStringLiteral("OBCH_REJST_URL"))});
    return n;
}

// "VLASTNI" counts only with a template that is not blank. Otherwise, and for any value but
// "ARES", the commercial register is the default, so an empty setting works too.
TRejstrik TNastaveni::VychoziRejstrik() const
{
    if (VolbaRejstriku == QLatin1String("VLASTNI") && !VlastniSablona.trimmed().isEmpty())
        return RejVlastni;
    return VolbaRejstriku == QLatin1String("ARES") ? RejAres : RejObchodni;
}

QString TNastaveni::SablonaRejstriku(TRejstrik rejstrik) const
{
    switch (rejstrik) {
    case RejAres:
        return HostAres + QLatin1String(CestaAres);
    case RejVlastni:
        return VlastniSablona.trimmed();
    case RejObchodni:
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        break;
    }
    return HostObchodni + QLatin1String(CestaObchodni);
}

QString TNastaveni::SablonaInsolvence() const { return HostInsolvencni + QLatin1String(CestaInsolvence); }

QString TNastaveni::SablonaMapy() const { return HostMapy + QLatin1String(CestaMapy); }

QString BezPrvniMezery(const QString& text) { return NahradPrvni(text, QStringLiteral(" "), QString()); }

QString NahradPrvni(const QString& text, const QString& co, const QString& cim)
{
    const qsizetype kde = text.indexOf(co);
    if (kde < 0)
        return text;
    QString vysledek = text;
    return vysledek.replace(kde, co.size(), cim);
}

// Percent encoding yields plain ASCII, so fromLatin1 loses nothing. The code page matters: "č"
// becomes "%E8" here but "%C4%8D" in ZakodujHodnotuUtf8, and a page expecting the other form would
// search for different text.
QString ZakodujHodnotu(const QString& hodnota) { return QString::fromLatin1(UnicodeToCp1250(hodnota).toPercentEncoding()); }

QString ZakodujHodnotuUtf8(const QString& hodnota) { return QString::fromLatin1(hodnota.toUtf8().toPercentEncoding()); }

// The mark not searched by is emptied, so no raw "~naz~" or "~ico~" reaches the page. With IČO
// "123" the ARES template gets "obch_jm=&ico=123"; a template without "~ico~" is filled by name
// even when the IČO is known.
QString UrlRejstriku(const QString& sablona, const THledani& hledani)
{
    if (!hledani.Ico.isEmpty() && JeNahrada(sablona, "~ico~"))
        return NahradPrvni(NahradPrvni(sablona, QStringLiteral("~ico~"), ZakodujHodnotu(hledani.Ico)),
                           QStringLiteral("~naz~"), QString());
    return NahradPrvni(NahradPrvni(sablona, QStringLiteral("~naz~"), ZakodujHodnotu(hledani.Jmeno)),
                       QStringLiteral("~ico~"), QString());
}

QString UrlInsolvence(const QString& sablona, const THledani& hledani)
{
    struct TZnacka {
        const char* Nazev;
        QString Hodnota;
    };
    const TZnacka znacky[] = {{"~ico~", hledani.Ico}, {"~rodcis~", hledani.RodneCislo}, {"~jmoso~", hledani.Jmeno}};
    // The first search value the template takes wins; the others go.
    int vybrana = 2;
    // Only the first two marks are tested; the name at index 2 is the fallback even when it is
    // empty. With no IČO but a birth number, the loop stops at 1, and the IČO and name marks are
    // then emptied.
    for (int i = 0; i < 2; ++i)
        if (!znacky[i].Hodnota.isEmpty() && JeNahrada(sablona, znacky[i].Nazev)) {
            vybrana = i;
            break;
        }
    QString url = sablona;
    for (int i = 0; i < 3; ++i)
        url = NahradPrvni(url, QLatin1String(znacky[i].Nazev), i == vybrana ? ZakodujHodnotu(znacky[i].Hodnota) : QString());
    return url;
}

// The separator is encoded with the rest, ", " as "%2C%20", and it stays even when the street is
// empty.
QString UrlMapy(const QString& sablona, const QString& ulice, const QString& misto)
{
    return NahradPrvni(sablona, QStringLiteral("~poloha~"), ZakodujHodnotuUtf8(ulice + QStringLiteral(", ") + misto));
}

bool JeWebovaStranka(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

// Returns a reference to the stored opener, so assigning to the result replaces it for all later
// calls.
TOtevriStranku& OtevriStranku()
{
    static TOtevriStranku otevri = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return otevri;
}

bool OtevriVProhlizeci(const QString& adresa)
{
    // Strict parsing makes a malformed address invalid instead of letting Qt repair it, and
    // JeWebovaStranka then refuses it. As && stops at the first false, the opener is not called
    // for a refused address.
    const QUrl url(adresa.trimmed(), QUrl::StrictMode);
    return JeWebovaStranka(url) && OtevriStranku()(url);
}

} // namespace KWebKontaktu
