#pragma once

#include <QString>
#include <QStringList>

// The product code of the configurator of one installation, without a
// window: up to 20 characters, area (1), shape (2-5, "?" padded), colour
// (6), "-", material (8), topology (9-10), trim (11), "-", logo (13-14),
// fixation elements (15, "F" or "N"), then in the long form the extra mark
// (16), "-", packing (18) and the variant (19-20); the short form ends at
// 15 or goes on with "-" and the variant (16-18).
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

} // namespace KKodKonfigurator
