/*
 * Prepares a label print, from the choice offered to the user to the command that is run.
 * PolozkyVolbyStitku builds the items with keys from KlicVolbyStitku, and RozlozKlicVolbyStitku
 * takes the chosen key apart again. The resulting kind is what SouborStitku and PrikazTiskuStitku
 * put in for "%s".
 */
#include "app/shell/catalogue/KTiskStitkuProduktu.h"

#include "nonvisual/framework/KUtils.h"
#include "platform/Exception.h"
#include "visual/controls/KHlaseni.h"

#include <QDir>
#include <QProcess>

const QString NeurcenyDruhStitku = QStringLiteral("XXXX");
const QString ProgramPrenosuStitku = QStringLiteral("Prod_lbl_export_prg");
const QString ZdrojStitku = QStringLiteral("Q_prod_lbl_zdroj");

namespace {

// The key has no separator, only this fixed width. KlicVolbyStitku pads to it and
// RozlozKlicVolbyStitku cuts at it, so both must use the same constant.
constexpr int DelkaDruhu = 4;
constexpr int DelkaKontaktu = 20;


// A caption must not hold the bar that starts the item's key.
QString Popisek(const QString& text)
{
    return QString(text).replace(u'|', u'/');
}

} // namespace

QString ChybiNastaveniStitku(const QString& promenna)
{
    return QStringLiteral("V globální konfiguraci v sekci ") + VUvozovkach(QStringLiteral("OBPD"))
        + QStringLiteral(" není definovaná proměnná ") + VUvozovkach(promenna);
}

QString KlicVolbyStitku(const QString& druh, const QString& idKontaktu)
{
    // The final true cuts a longer kind: "ABCDE" becomes "ABCD". "AB" with contact "17" gives "AB
    // 17".
    return druh.leftJustified(DelkaDruhu, u' ', true) + idKontaktu;
}

TVolbaStitku RozlozKlicVolbyStitku(const QString& klic)
{
    // "AB  17" comes back as "AB" and "17". A key of four characters or fewer gives an empty
    // contact.
    return TVolbaStitku{klic.left(DelkaDruhu).trimmed(), klic.mid(DelkaDruhu, DelkaKontaktu).trimmed()};
}

QStringList PolozkyVolbyStitku(const QString& druh, const QString& nazevDruhu, const QString& idKontaktu,
    const std::vector<TDruhStitkuKontaktu>& druhyKontaktu)
{
    // The given kind is added unconditionally, so the list is never empty.
    QStringList polozky{Popisek(nazevDruhu) + u'|' + KlicVolbyStitku(druh, idKontaktu)};
    if (idKontaktu.isEmpty())
        for (const TDruhStitkuKontaktu& d : druhyKontaktu)
            polozky << Popisek(d.NazevKontaktu + QStringLiteral("; Druh štítku: ") + d.NazevDruhu) + u'|'
                    + KlicVolbyStitku(d.Druh, d.IdKontaktu);
    return polozky;
}

QString InfoVolbyStitku(int pocet, const QString& nazevKontaktu, const QString& nazevDruhu)
{
    const QString uvod = QStringLiteral("Provede se tisk štítků v počtu ") + QString::number(pocet);
    // Without a contact the text names no particular kind, because the choice may then offer
    // several.
    if (nazevKontaktu.isEmpty())
        return uvod + CrLf + QStringLiteral("podle zvoleného druhu (tiskové ") + VUvozovkach(QStringLiteral("předlohy"))
            + u')';
    return uvod + u',' + CrLf + QStringLiteral("pro kontakt ") + VUvozovkach(nazevKontaktu) + u',' + CrLf
        + QStringLiteral("podle předlohy ") + nazevDruhu;
}

QString SouborStitku(const QString& slozka, const QString& maska, const QString& druh)
{
    const QString nazev = QString(maska).replace(QLatin1String("%s"), druh);
    // The check is made on the finished name, since the kind as well as the mask can bring in a
    // separator. The mask "st_%s.txt" with "AB" passes as "st_AB.txt".
    if (nazev.trimmed().isEmpty() || nazev.contains(u'/') || nazev.contains(u'\\') || nazev == u"." || nazev == u"..")
        throw Exception(QStringLiteral("Soubor štítků %1 (maska %2, druh %3) nelze použít: musí to být "
                                       "jméno souboru bez oddělovače složek.")
                            .arg(VUvozovkach(nazev), VUvozovkach(maska), VUvozovkach(druh)));
    return QDir(slozka).filePath(nazev);
}

TPrikazAplikace PrikazTiskuStitku(const QString& program, const QString& parametry, const QString& druh)
{
    TPrikazAplikace prikaz{program.trimmed(), {}};
    // Split first, then replace, so a kind containing a space stays within its argument.
    for (const QString& argument : QProcess::splitCommand(parametry))
        prikaz.Argumenty << QString(argument).replace(QLatin1String("%s"), druh);
    return prikaz;
}
