/*
 * Shows two address edits and a list box over one shared list of addressees. The page reads up to
 * five contacts, loads an address for each, fills the list and only then hands it to the three
 * controls. The list is a plain object without a Qt parent, so the page's destroyed signal
 * detaches the controls and frees it.
 */
#include "GalleryAdresatiPage.h"

#include "GalleryPages.h"
#include "TGalerie.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/controls/TKEditElAdr.h"

#include <QFormLayout>
#include <QLabel>
#include <memory>

namespace {

QWidget* VytvorStrankuAdresatu(TGalerie& g)
{
    auto* stranka = new QWidget;
    // The list lives as long as the page that shows it.
    auto* seznam = new TSeznamAdresatu;
    auto* radky = new QFormLayout(stranka);
    auto* komu = new TKEditElAdr(stranka);
    komu->setObjectName(QStringLiteral("KEditKomu"));
    komu->SetConnection(&g.Session());
    auto* kopie = new TKEditElAdr(stranka);
    kopie->setObjectName(QStringLiteral("KEditKopie"));
    kopie->SetConnection(&g.Session());
    // Only this edit is switched to copies; the first one keeps its default kind.
    kopie->SetDruhKopieZasilky(k_dkCopy);
    auto* seznamRadku = new TKListBoxElAdr(stranka);
    seznamRadku->setObjectName(QStringLiteral("KListBoxKomu"));
    seznamRadku->SetEdit(komu);
    // The demo contacts with their default addresses, two as copies.
    TKCteni cteni(&g.Session(), QStringLiteral("SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBSUOS\" and "
                                               "DELETED_OBJCT = false ORDER BY ID_OBJCT"));
    QStringList kontakty;
    // The ids are collected first, so the addresses are not loaded in the middle of reading this
    // result.
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof() && kontakty.size() < 5; data.Next())
        kontakty << data.Fields()[0]->AsString();
    for (int i = 0; i < kontakty.size(); ++i) {
        TAdresatZasilky adresat;
        adresat.NactiDfltElAdr(&g.Session(), kontakty[i], QString(), QStringLiteral("E"));
        // A contact without an address is left out, so the list can end up shorter than the five
        // contacts, or empty.
        if (adresat.Adresa.isEmpty())
            continue;
        // The kind follows the contact's position, including those left out: of five contacts,
        // positions 1 and 3 are copies and 0, 2 and 4 are originals. If contact 1 has no address,
        // only one copy remains.
        adresat.DruhKopie = i % 2 ? k_dkCopy : k_dkOrig;
        seznam->AddAdresa(adresat);
    }
    komu->SetSeznamAdresatu(seznam);
    kopie->SetSeznamAdresatu(seznam);
    seznamRadku->SetSeznamAdresatu(seznam);
    // The page's controls are still there when it announces its end.
    QObject::connect(stranka, &QObject::destroyed, [komu, kopie, seznamRadku, seznam] {
        // All three controls drop the list before it is deleted, because they are destroyed after
        // this handler and would otherwise still point to it.
        komu->SetSeznamAdresatu(nullptr);
        kopie->SetSeznamAdresatu(nullptr);
        seznamRadku->SetSeznamAdresatu(nullptr);
        delete seznam;
    });
    radky->addRow(QStringLiteral("Komu:"), komu);
    radky->addRow(QStringLiteral("Kopie:"), kopie);
    radky->addRow(QStringLiteral("Adresáti:"), seznamRadku);
    radky->addRow(new QLabel(QStringLiteral("Psaní nabízí kontakty a adresy od dvou znaků; Enter adresáta přidá, "
                                            "Delete v seznamu ho odebere."),
                             stranka));
    return stranka;
}

} // namespace

TStrankaGalerie StrankaAdresatu()
{
    return {QStringLiteral("adresati"), QStringLiteral("Adresáti zásilky"), VytvorStrankuAdresatu, {}};
}
