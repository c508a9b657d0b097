/*
 * Feeds files and released mails into the receiver's storing. Import definitions are turned into
 * file searches whose hits go to the class query, while EML and ZFO files are read whole and
 * handed to the mail or data message storing. Released spam takes the EML path too, by way of a
 * file written first. The work shares the receiver's connection, so lists are read to their end
 * before the steps that use it again.
 */
#include "mail/core/TKImportZasilek.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKPrijemIsds.h"
#include "mail/core/TKUserMailReceiver.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

// The receiver must have its connection by now, as the flag is queried here, once for the object's
// life.
TKImportZasilek::TKImportZasilek(TKUserMailReceiver& prijimac)
    : FPrijimac(prijimac)
    , FMaImporty(prijimac.Connection()->DejSQLBool(
          QStringLiteral("SET :Result = EXISTS (SELECT * FROM TDFIMP WHERE DRUH_DFIMP = 'A')"), false))
{
}

// No separator is added, so the folder text must end with one: "/data/" and 42 give
// "/data/Xspam-42.EML".
QString TKImportZasilek::SouborSpamu(const QString& slozka, qint64 id)
{
    return slozka + QStringLiteral("Xspam-%1.EML").arg(id);
}

void TKImportZasilek::ImportSouboru()
{
    if (!FMaImporty)
        return;
    FPrijimac.Zapis(QStringLiteral(".[Importy]"), true, cl_Okno);
    struct TDefinice {
        QString Maska, KodTridy, Matricni, Kod;
    };
    // Copied out so that the reader is closed before the first import works on the same
    // connection.
    std::vector<TDefinice> definice;
    {
        TKCteni cteni(FPrijimac.Connection(),
            QStringLiteral("SELECT FILE_NAME_MASK_DFIMP, KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP FROM TDFIMP "
                           "WHERE DRUH_DFIMP = 'A' ORDER BY ID_DFIMP"));
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            // Trimming turns a mask of blanks into an empty one, which ImportujDefinici skips.
            const auto pole = [&](int i) { return data.Fields()[i]->AsString().trimmed(); };
            definice.push_back({pole(0), pole(1), pole(2), pole(3)});
        }
    }
    for (const TDefinice& d : definice)
        ImportujDefinici(d.Maska, d.KodTridy, d.Matricni, d.Kod);
}

void TKImportZasilek::ImportujDefinici(const QString& maska, const QString& kodTridy, const QString& matricni,
    const QString& kod)
{
    const QFileInfo info(maska);
    if (maska.isEmpty() || info.fileName().isEmpty())
        return;
    const QDir slozka = info.dir();
    for (const QFileInfo& soubor : slozka.entryInfoList({info.fileName()}, QDir::Files, QDir::Name)) {
        FPrijimac.Zapis(QString(), false);
        FPrijimac.Zapis(QStringLiteral("Nalezen importní soubor: ") + soubor.fileName());
        // The import moves the file into "Archiv": the next definition
        // whose mask matches it does not find it any more.
        TKWQueryTrida trida;
        trida.SetConnection(FPrijimac.Connection());
        trida.SetKodTridy(kodTridy);
        QString idNovy;
        // The definition is named by three parts joined with semicolons, such as "A;B;C"; their
        // order matters.
        trida.ImportPodleDefinice(kodTridy + u';' + matricni + u';' + kod, soubor.absoluteFilePath(), idNovy, QString());
    }
}

// An exception from the storing is not caught here and reaches the caller; Importuj turns it into
// a log block and goes on with its next file.
bool TKImportZasilek::ImportujEML(const QString& soubor, qint64 idSlozky)
{
    QFile eml(soubor);
    if (!eml.exists() || !eml.open(QIODevice::ReadOnly)) {
        FPrijimac.Zapis(QStringLiteral("Import EML: soubor ") + soubor + QStringLiteral(" nenalezen"));
        return false;
    }
    TKPolozkaPrijmu polozka;
    // Only the recorded name is cut to 255 characters; the file was opened by its full one.
    polozka.Soubor = soubor.left(255);
    polozka.Druh = dz_Soubor;
    polozka.IdSlozky = idSlozky;
    polozka.Velikost = eml.size();
    // Any result but vu_Neprevzato counts as success, so a mail known already gives true as well.
    return FPrijimac.Ulozeni()->UlozZasilku(eml.readAll(), polozka, TKPop3Schranka()) != vu_Neprevzato;
}

bool TKImportZasilek::ImportujZFO(const QString& soubor)
{
    QFile zfo(soubor);
    if (!zfo.exists() || !zfo.open(QIODevice::ReadOnly)) {
        FPrijimac.Zapis(QStringLiteral("Import ZFO: soubor ") + soubor + QStringLiteral(" nenalezen!"));
        return false;
    }
    // The storing takes the message as Base64 text. An empty file gives an empty text and ends in
    // false without a log line.
    const QByteArray base64 = zfo.readAll().toBase64();
    if (base64.isEmpty())
        return false;
    try {
        // The data box's storing, also with the data box off.
        return TKPrijemIsds(FPrijimac).PrijmiDatovouZpravu(base64);
    } catch (const std::exception& e) {
        FPrijimac.BlokVyjimky(QStringLiteral("Import ZFO: soubor ") + soubor + QStringLiteral(" se nepodařilo uložit:"), e,
            QStringLiteral("    "));
        return false;
    }
}

void TKImportZasilek::ZpracujSpamy()
{
    TKSQLConnection* session = FPrijimac.Connection();
    const int pocet = session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TXSPAM WHERE "
                                                        "STAV_PRIJMU_XSPAM = 1 AND EML_DATA_XSPAM IS NOT NULL)"));
    if (pocet <= 0)
        return;
    FPrijimac.Zapis(QStringLiteral("Existují \"spamy\" označené pro legální vstup do systému v počtu %1").arg(pocet));
    // Held in memory, since the loop below stores mails and deletes rows on the same connection.
    std::vector<std::pair<qint64, QString>> spamy;
    {
        TKCteni cteni(session, QStringLiteral("SELECT ID_XSPAM, EML_DATA_XSPAM FROM TXSPAM WHERE STAV_PRIJMU_XSPAM = 1 "
                                              "AND EML_DATA_XSPAM IS NOT NULL ORDER BY TS_XSPAM, ID_XSPAM"));
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            spamy.emplace_back(data.Fields()[0]->AsLargeInt(), data.Fields()[1]->AsString());
    }
    const QString slozka = DejDatovouSlozku();
    for (const auto& [id, text] : spamy) {
        const QString jmeno = SouborSpamu(slozka, id);
        QFile soubor(jmeno);
        // Truncate replaces a file left by an earlier attempt at the same record. When writing
        // fails the row stays in TXSPAM and the next mail is tried.
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) || soubor.write(text.toUtf8()) < 0) {
            FPrijimac.ZacniChybovyBlok();
            FPrijimac.Zapis(QStringLiteral("Uvolněný spam nelze zapsat do souboru ") + jmeno);
            FPrijimac.UkonciChybovyBlok();
            continue;
        }
        // Closed before the import opens it by name, otherwise the end of the text could still sit
        // in the buffer and be missing from the mail.
        soubor.close();
        // Its record goes only once the mail is stored.
        if (ImportujEML(jmeno))
            session->ProvedSQL(QStringLiteral("DELETE FROM TXSPAM WHERE ID_XSPAM = :<Id"),
                {SQLArgInt(QStringLiteral("Id"), id)});
        else
            FPrijimac.Zapis(QStringLiteral("Uvolněný spam %1 nebyl přijat, zůstává k dalšímu pokusu").arg(id));
    }
}
