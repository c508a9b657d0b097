/*
 * Sets up folder trees for dialogs and keeps the last chosen folder path in the form's ini data.
 * Both tree setups switch the tree off before changing its settings and leave it off, so the
 * caller activates it.
 */
#include "visual/dialogs/KVolbaSlozky.h"

#include "nonvisual/model/TKIniFile.h"
#include "visual/forms/TKForm.h"
#include "visual/trees/TKDBTreeFolders.h"

namespace {

const QString KlicCesty = QStringLiteral("FOLDER_PATH");

} // namespace

void NastavStromDialogu(TKDBTreeFolders& strom)
{
    strom.setObjectName(QStringLiteral("KDBTreeFolders"));
    strom.SetActive(false);
    strom.SetOptions(TKTreeSlozkyOptions(tsoDelatUzelInBox) | tsoDelatUzelKalen | tsoDelatUzelOdpad |
                     tsoVetevDelatVzdy);
    strom.SetTypStdVazby(0);
    strom.setDragDropMode(QAbstractItemView::DragDrop);
}

void NastavStromSlozekKontaktu(TKDBTreeFolders& strom, TKSQLConnection& session)
{
    strom.setObjectName(QStringLiteral("KDBTrViSlozky"));
    strom.SetActive(false);
    strom.SetDataBase(&session);
    TKFolderTypes druhy;
    for (TKFolderType druh : {2, 13, 14, 20})
        druhy.set(druh);
    strom.SetDruhyUzlu(druhy);
}

QString NactiCestuSlozky(TKForm& form, const QString& sekce)
{
    TKIniFile* ini = form.GetFormProperty();
    return ini ? ini->ReadString(sekce, KlicCesty, QString()) : QString();
}

void UlozCestuSlozky(TKForm& form, const QString& sekce, const QString& cesta)
{
    TKIniFile* ini = form.GetFormProperty();
    // Without ini data nothing is stored; reading then answers an empty path.
    if (!ini)
        return;
    ini->WriteString(sekce, KlicCesty, cesta);
    // The form's own storing mode is set aside for this one save and put back on both ways out, so
    // a failing SaveIniToField does not leave the form in k_ruUlozit.
    const quint8 rezim = form.RezimUkladani();
    form.SetRezimUkladani(k_ruUlozit);
    try {
        form.SaveIniToField();
    } catch (...) {
        form.SetRezimUkladani(rezim);
        throw;
    }
    form.SetRezimUkladani(rezim);
}
