#pragma once

#include "platform/Currency.h"

#include <QAction>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QFormLayout;
class QLayout;
class TBasicAction;
class TDataSource;
class TKDBDateTimePicker;
class TKDBEdit;
class TKDBGrid;
class TKDBTextOdkazem;
class TKDBTreeFolders;
class TKDatObjekt;
class TKWQueryProdukt;
class TKEdit;

// What the price lists' frames and dialogs share on the screen: the price
// edits, the typed price, the home currency, the frames' actions, the
// product folder tree and the product offer's window.
namespace KCenyNakupuOvladace {

// A fixed-point price edit, read-only until a price is entered.
TKEdit* NovaCena(QWidget* rodic, const char* jmeno, bool jenCteni);
// The typed price; none for an empty edit. A text that is no number stops
// the caller silently (the edit tells the user).
std::optional<Currency> CenaZEditu(TKEdit* edit);
QString DomaciMena();
// Writes the typed price of the product in the list from the moment: false
// (the net price focused, the user told) while the net price is empty or no
// number.
bool ZapisCenu(const QString& idCeniku, const QString& idProduktu, TKEdit* cista, TKEdit* doporucena,
               const QDateTime& od);
// A price list's number edit with the button of its number series beside
// it (none without the action), for the viewers' headers.
QLayout* CisloSRadou(QWidget* rodic, QWidget* cislo, QAction* rada);
// A data-aware control of a list viewer's header on its field, named "DB"
// and the field.
template <class TPrvek>
TPrvek* PoleHlavicky(TPrvek* prvek, TDataSource* zdroj, const char* jmeno)
{
    prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(jmeno));
    return prvek;
}
// The first rows of a list viewer's header: the name (returned), the
// extended name and the number with the button of its number series.
TKDBEdit* PridejNazevACislo(QFormLayout* formular, QWidget* hlavicka, TDataSource* zdroj, QAction* rada);
// The header's row of the list's validity; its start and end pickers.
std::pair<TKDBDateTimePicker*, TKDBDateTimePicker*> PridejPlatnost(QFormLayout* formular, QWidget* hlavicka,
                                                                   TDataSource* zdroj);
// The header's row of the list's author, by name.
void PridejAutora(QFormLayout* formular, QWidget* hlavicka, TDataSource* zdroj);
// A price in the home currency as the lists show it ("1 234,50 CZK").
QString TextDomaciCastky(Currency castka);

// One action of a frame: its name, caption, hint and handler.
template <class TRamec>
struct TAkceRamce {
    const char* Jmeno;
    const char* Titulek;
    const char* Napoveda;
    void (TRamec::*Provedeni)();
};

// Makes the frame's actions, found again by their names (AkceRamce).
template <class TRamec, std::size_t N>
void VytvorAkce(TRamec* ramec, const TAkceRamce<TRamec> (&akce)[N])
{
    for (const TAkceRamce<TRamec>& a : akce) {
        auto* polozka = new QAction(QString::fromUtf8(a.Titulek), ramec);
        polozka->setObjectName(QLatin1String(a.Jmeno));
        polozka->setToolTip(QString::fromUtf8(a.Napoveda));
        QObject::connect(polozka, &QAction::triggered, ramec, [ramec, p = a.Provedeni] { (ramec->*p)(); });
        ramec->addAction(polozka);
    }
}

QAction* AkceRamce(const QWidget* ramec, const char* jmeno);
// The product categories with their all-products node, for the products of
// a list; the first node chosen reads the products. Products dropped on a
// folder are linked or moved there as the user chooses, never copied.
void NastavStromProduktu(TKDBTreeFolders* strom);
// The product offer for the list in a modal window of its own: every
// product picked there goes to vyber while the window stays open (with
// the quantity asked for each when ptatSeMnozstvi).
void VyberProduktyDoCeniku(QWidget* vlastnik, const QString& titulek, const TKDatObjekt* cenik,
                           const std::function<void(TKWQueryProdukt*, const TKDatObjekt&, double)>& vyber,
                           bool ptatSeMnozstvi = false);
// The link label shows the name of the object whose id its field holds.
void UkazNazevObjektu(TKDBTextOdkazem* odkaz);
// A grid key's bridge to the frame's action: it runs only an enabled one,
// and lives as long as the grid.
TBasicAction* KlavesaAkce(TKDBGrid* grid, QAction* akce);

} // namespace KCenyNakupuOvladace
