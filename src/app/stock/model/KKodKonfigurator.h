#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <vector>

// The product code of the configurator of one installation, without a
// window: up to 20 characters, area (1), shape (2-5, "?" padded), colour
// (6), "-", material (8), topology (9-10), trim (11), "-", logo (13-14),
// fixation elements (15, "F" or "N"), then in the long form the extra mark
// (16), "-", packing (18) and the variant (19-20); the short form ends at
// 15 or goes on with "-" and the variant (16-18).
class TKSQLConnection;

namespace KKodKonfigurator {

struct TVolby {
    QString Oblast, Tvar, Barva, Material, Topologie, Lem, Logo;
    bool FixacniPrvky = false;
    QString Lase, Folie, Varianta;
};

// The code from the choices over the code there was: a choice left empty
// keeps its positions.
QString Sloz(const QString& kod, const TVolby& volby, bool kratka);
// The choices of a code; an editable code shorter than its form is padded
// with "?" first, and the dashes are put in their places.
QString Doplnene(const QString& kod, bool kratka, bool lzeMenit);
TVolby Rozloz(const QString& kod, bool kratka);
// Why the code fits none of the areas, empty when it fits one.
QString Chyba(const QString& kod, const QStringList& oblasti);

// The value of the global setting "OBPD"/"GENERATOR_KODU" that switches
// the configurator on; any other value (none by default) keeps it off.
inline const QString NazevGeneratoru = QStringLiteral("KONFIGURATOR");

// One row of the installation's catalogue (TPRKON).
struct TPolozka {
    QString Druh, Oblast, Kod, Text, Param;
};
struct TKatalog {
    std::vector<TPolozka> Polozky;
    // The rows of a kind (of an area for the materials), in their order.
    std::vector<TPolozka> Druhu(const QString& druh, const QString& oblast = QString()) const;
    QStringList Oblasti() const;
    // The code prefix of the logo products of an area; empty without one.
    QString PrefixLoga(const QString& oblast) const;
    // Whether the configurator serves the template ("*" for none).
    bool JeProSablonu(const QString& idSablony) const;
    // Whether the template's codes have the short form ("*" is the default one).
    bool Kratka(const QString& idSablony) const;
    // The template that stands for none ("D"); empty without one.
    QString VychoziSablona() const;
};
extern const QString SqlKatalog;
// Items made from the shape-tool templates, not ended, with a serial number.
extern const QString SqlTvaruSablon;
// Products whose code begins with :Prefix, by name.
extern const QString SqlLoga;
// Whether the customer is classified as an OEM customer.
TKDotaz DotazOem(const QString& idOdberatele);
// The production price of a code and the comment on it, from the
// installation's procedure U_Kalkulace_zak_vyrobku.
struct TVyrobniCena {
    Currency Cena;
    QString Koment;
};
TVyrobniCena VyrobniCena(TKSQLConnection& session, const QString& kod);
// The first shape-tool item whose serial number is the shape code.
TKDotaz DotazNastrojTvaru(const QString& tvar);

// The shape's text from the tool item's name: upper case, without the
// leading words that name the kind of tool.
QString TextTvaruSablony(const QString& nazev);

// The shape sets: by application logic (D), OEM shapes (O), AFM shapes (A),
// made-to-order templates (Z).
enum class TSadaTvaru { D, O, A, Z };
// The set a stored shape belongs to; the customer's natural set (O for an
// OEM customer, Z otherwise) is D.
TSadaTvaru SadaStorenehoTvaru(bool vOem, bool vAfm, bool oem);
// Whether the template shapes are offered rather than a code list.
bool TvaryZeSablon(TSadaTvaru sada, const QString& oblast, bool oem);
// The areas whose codes have a production price and a shape menu.
bool OblastSCenou(const QString& oblast);
// The code list of the shapes when they come from one.
QString CiselnikTvaru(TSadaTvaru sada, bool oem);

} // namespace KKodKonfigurator
