/*
 * Lists the help folder once into a flat table and reads single pages from disk on demand.
 * DejTitulek searches that table, fetches the page through NactiProud and keeps the title in its
 * row, so NactiSoubor has to run first.
 */
#include "app/shell/help/TKCHMParser.h"

#include "platform/TTempFiles.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

TKCHMParser::TKCHMParser(TTempFiles* temp)
    : FTemp(temp)
{
}

void TKCHMParser::NactiSoubor(const QString& soubor)
{
    // The flag is needed because FSoubor starts empty: without it an empty path would pass for
    // loaded.
    if (FNacteno && soubor == FSoubor)
        return;
    FRadky.clear();
    FSoubor = soubor;
    FNacteno = true;
    if (FTemp)
        FTemp->SmazVse();
    TWaitCursor kurzor;
    Projdi(QString());
}

void TKCHMParser::Projdi(const QString& cesta)
{
    const QDir slozka(cesta.isEmpty() ? FSoubor : FSoubor + u'/' + cesta);
    for (const QFileInfo& prvek : slozka.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        FRadky.push_back({cesta, prvek.fileName(), QString()});
        // Links to folders are listed but not entered, so a link to a parent cannot make the
        // recursion endless.
        if (prvek.isDir() && !prvek.isSymLink())
            Projdi(cesta.isEmpty() ? prvek.fileName() : cesta + u'/' + prvek.fileName());
    }
}

QString TKCHMParser::DejTitulek(const QString& tema)
{
    const auto radek = std::find_if(FRadky.begin(), FRadky.end(),
                                    [&](const TCHMFileRow& r) { return r.Jmeno.contains(tema, Qt::CaseInsensitive); });
    if (radek == FRadky.end())
        return QString();
    if (!radek->Titulek.isEmpty())
        return radek->Titulek;
    const QString obsah = QString::fromUtf8(NactiProud(radek->Cesta.isEmpty() ? radek->Jmeno : radek->Cesta + u'/' + radek->Jmeno));
    const qsizetype zacatek = obsah.indexOf(QStringLiteral("<title>"), 0, Qt::CaseInsensitive);
    const qsizetype konec = obsah.indexOf(QStringLiteral("</title>"), 0, Qt::CaseInsensitive);
    // A missing end tag gives -1 and so fails here too. For "<title> Sklad</title>" the positions
    // are 0 and 13, and mid(7, 6) is trimmed to "Sklad".
    if (zacatek < 0 || konec < zacatek)
        return QString();
    radek->Titulek = obsah.mid(zacatek + 7, konec - zacatek - 7).trimmed();
    return radek->Titulek;
}

QByteArray TKCHMParser::NactiProud(const QString& cesta) const
{
    if (FSoubor.isEmpty())
        return QByteArray();
    const QString koren = QDir(FSoubor).canonicalPath();
    const QString stranka = QFileInfo(FSoubor + u'/' + cesta).canonicalFilePath();
    // Canonical paths resolve ".." and links before the comparison, and the added slash keeps a
    // sibling "help2" from matching "help". A page that does not exist has an empty canonical path
    // and fails as well.
    if (koren.isEmpty() || !stranka.startsWith(koren + u'/'))
        return QByteArray();
    QFile soubor(stranka);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}
