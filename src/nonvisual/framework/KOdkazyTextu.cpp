#include "nonvisual/framework/KOdkazyTextu.h"

#include <QUrl>

namespace {

const QString ZavorkaPred = QStringLiteral("([{'");

bool KonciOdkaz(QChar c)
{
    return c.isSpace() || c == u'<' || c == u'>' || c == u'"';
}

// Where a link that starts at the position ends (exclusive), without the
// punctuation that closes a sentence around it.
int KonecOdkazu(const QString& radek, int zacatek)
{
    static const QString Interpunkce = QStringLiteral(".,;:!?)]}'");
    int konec = zacatek;
    while (konec < radek.size() && !KonciOdkaz(radek.at(konec)))
        ++konec;
    while (konec > zacatek && Interpunkce.contains(radek.at(konec - 1)))
        --konec;
    return konec;
}

// The length of the "scheme:" that starts a link at the position, 0 when
// none does.
int ZacatekSchematem(const QString& radek, int pozice)
{
    const QStringView zbytek = QStringView(radek).mid(pozice);
    for (const QString& druh : DruhyOdkazu()) {
        if (druh == u"e-mail")
            continue;
        if (zbytek.size() > druh.size() + 1 && zbytek.startsWith(druh, Qt::CaseInsensitive)
            && zbytek.at(druh.size()) == u':')
            return int(druh.size()) + 1;
    }
    return 0;
}

} // namespace

const QStringList& DruhyOdkazu()
{
    static const QStringList druhy{
        QStringLiteral("e-mail"), QStringLiteral("http"),     QStringLiteral("file"),   QStringLiteral("mailto"),
        QStringLiteral("ftp"),    QStringLiteral("https"),    QStringLiteral("gopher"), QStringLiteral("nntp"),
        QStringLiteral("prospero"), QStringLiteral("telnet"), QStringLiteral("news"),   QStringLiteral("wais"),
        QStringLiteral("lumra")};
    return druhy;
}

QList<TOdkazTextu> NajdiOdkazy(const QString& radek)
{
    QList<TOdkazTextu> odkazy;
    // Most lines hold none: a look for the marks first.
    if (!radek.contains(u':') && !radek.contains(u'@'))
        return odkazy;
    int pozice = 0;
    while (pozice < radek.size()) {
        // Blanks and the brackets or quotes that open a link in a sentence.
        while (pozice < radek.size() && (KonciOdkaz(radek.at(pozice)) || ZavorkaPred.contains(radek.at(pozice))))
            ++pozice;
        const int zacatek = pozice;
        const int konec = KonecOdkazu(radek, zacatek);
        const int schema = ZacatekSchematem(radek, zacatek);
        const bool adresa = QStringView(radek).mid(zacatek, konec - zacatek).contains(u'@');
        if ((schema > 0 && konec > zacatek + schema) || adresa)
            odkazy.append({zacatek, konec - zacatek});
        while (pozice < radek.size() && !KonciOdkaz(radek.at(pozice)))
            ++pozice;
    }
    return odkazy;
}

TRozlozenyOdkaz RozlozOdkaz(const QString& odkaz)
{
    const qsizetype dvojtecka = odkaz.indexOf(u':');
    if (dvojtecka < 0)
        return {QString(), odkaz};
    return {odkaz.left(dvojtecka).toUpper(), odkaz.mid(dvojtecka + 1)};
}

TNalozeniOdkazu NalozeniOdkazu(const QString& odkaz)
{
    if (odkaz.contains(u'@'))
        return TNalozeniOdkazu::NovyMail;
    const QUrl url(odkaz, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (url.isValid() && (schema == u"http" || schema == u"https") && !url.host().isEmpty())
        return TNalozeniOdkazu::Prohlizec;
    return TNalozeniOdkazu::PoDotazu;
}
