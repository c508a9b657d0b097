/*
 * Gives object lists a common look and common reactions: grey grids, text colours by link state,
 * marking the surrounding tab for a reload, closing on Esc and recognising the user's own notices.
 * The helpers keep no state and work on what they are passed.
 */
#include "app/viewers/base/KSeznamyObjektu.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KPageControl.h"
#include "visual/grid/TKDBGrid.h"

#include <QKeyEvent>
#include <QStyleOptionViewItem>

namespace {

// The colour 14671839 of the system's grids without data.
const QColor BarvaBezMastera(0xDF, 0xDF, 0xDF);

QColor BarvaStavuVazby(int stav)
{
    switch (stav) {
    case 0:
        return Qt::red;
    case 1:
        return Qt::blue;
    case 3:
        return Qt::gray;
    default:
        return Qt::black;
    }
}

} // namespace

void NastavSedouMrizku(TKDBGrid& grid, bool seda)
{
    // Starting from an empty palette makes false take the grey away, together with any other
    // colour set on the grid's palette before.
    QPalette paleta;
    if (seda)
        paleta.setColor(QPalette::Base, BarvaBezMastera);
    grid.setPalette(paleta);
}

void ObarviBunkuDleVazby(const TKDBGrid& grid, const QModelIndex& index, QStyleOptionViewItem& volby, bool maMastera)
{
    if (index == grid.currentIndex() || !grid.Model())
        return;
    const TField* pole = grid.Model()->FieldOfColumn(index.column());
    if (!pole || pole->DataType() == TFieldType::ftBoolean || pole->FieldName() == QLatin1String("IMG_IND_OBJCT"))
        return;
    // Stays 2, thus black, without a master, without the state column in the grid or with a null
    // value. With a master, a value of 1 gives blue.
    int stav = 2;
    const int sloupec = grid.ColumnByFieldName(QStringLiteral("STAT_AKT_VAZBY"));
    if (maMastera && sloupec >= 0) {
        const QVariant hodnota = index.sibling(index.row(), sloupec).data(Qt::EditRole);
        if (!hodnota.isNull())
            stav = hodnota.toInt();
    }
    volby.palette.setColor(QPalette::Text, BarvaStavuVazby(stav));
}

void OznacRefreshZalozky(QWidget* ramec)
{
    // The search begins at the parent and stops at the nearest tab sheet; outer ones are not
    // marked, and without one nothing happens.
    for (QWidget* rodic = ramec ? ramec->parentWidget() : nullptr; rodic; rodic = rodic->parentWidget())
        if (auto* list = qobject_cast<TKTabSheet*>(rodic)) {
            list->SetRefreshObsahu(true);
            return;
        }
}

void ZavriOknoEsc(QWidget* odesilatel, QKeyEvent* event)
{
    if (!odesilatel || !event || event->key() != Qt::Key_Escape)
        return;
    try {
        if (QWidget* okno = odesilatel->window())
            okno->close();
    } catch (std::exception&) {
        // A host's Escape must never fail the key.
    }
}

bool JeMujInBox(const TKVazba* vazba)
{
    // The user's ID is asked for only once the type fits.
    return vazba && vazba->IdTypu() == TKTypVazby::RoleAviza && vazba->IdB() == TDbZakl::Current().UserLumra().IdUzivatele();
}
