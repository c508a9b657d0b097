/*
 * Shows fields of the system model in a grid, with a read-only form for the current one beside it.
 * The constructor hands the base view a list query and an object query, opens a small query of
 * data types for the lookup, then hides the linking controls and builds the form. The host next
 * calls SetCiselnik or SetIdTypu; both only compose an SQL condition, and Omez applies it and
 * loads the two queries. The form follows the object query through DsObjekt, while the type lookup
 * also draws on the view's own list source.
 */
#include "app/viewers/lists/FmeManyViewSMField.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/base/KSeznamyObjektu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KDBLookupComboBox.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QToolBar>

namespace {

const QString KodTridyFieldu = QStringLiteral("OBSMFL");

std::unique_ptr<TKWQuerySezDO> SeznamFieldu()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&Session());
    // Every column of the field's tables: the grid and the detail choose.
    seznam->SetSeznamKomplet(true);
    return seznam;
}

std::unique_ptr<TKWQuery> Field()
{
    auto field = std::make_unique<TKWQueryTrida>();
    field->setObjectName(QStringLiteral("QueObjekt"));
    field->SetConnection(&Session());
    return field;
}

} // namespace

TFmManyViewSMField::TFmManyViewSMField(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewSMField"), KodTridyFieldu, SeznamFieldu(), Field()),
      FQueDatTypy(std::make_unique<TKWQuery>()), FDsDatTypy(std::make_unique<TDataSource>())
{
    FQueDatTypy->setObjectName(QStringLiteral("QueDatTypy"));
    FQueDatTypy->SetConnection(&Session());
    // The connection and command have to be in place before Open below. The data source can be
    // tied to the query while it is still closed.
    FQueDatTypy->SetCommandText(QStringLiteral("select * from tsmdtt"));
    FDsDatTypy->SetDataSet(FQueDatTypy.get());
    // The data types only name the field's type: the list works without them.
    try {
        FQueDatTypy->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    // The fields are listed without a master: nothing to link or narrow by links.
    SetPovolitNovePropojeni(false);
    SetPovolitOdstraneniPropojeni(false);
    PanelPropojeni()->hide();
    KXToolBarComba()->hide();
    TKDBGrid* grid = DBGrid();
    // A model reset may bring in a new set of columns, so visibility is worked out again after
    // each one: columns outside SloupceMrizky are hidden, the rest shown. The grid is also the
    // context object, so the connection ends with it, and the lambda needs no pointer to the view.
    QObject::connect(grid->Model(), &QAbstractItemModel::modelReset, grid, [grid] {
        for (const QString& pole : grid->VsechnySloupce())
            grid->SetColumnVisible(pole, SloupceMrizky().contains(pole));
    });
    VytvorDetail();
}

TFmManyViewSMField::~TFmManyViewSMField()
{
    // The lookup is a child widget, deleted only by the base destructor, after this class's
    // members are gone. It therefore has to let go of the list source here, or it would keep a
    // pointer to a destroyed object.
    FDatovyTyp->SetDataSource(nullptr);
    FDatovyTyp->SetListSource(nullptr);
    FDsDatTypy->SetDataSet(nullptr);
    FQueDatTypy->Close();
}

const QStringList& TFmManyViewSMField::SloupceMrizky()
{
    static const QStringList sloupce{QStringLiteral("NAZEV_OBJCT"),      QStringLiteral("NAZEV_TECH_SMKOM"),
                                     QStringLiteral("PORADI_OBJCT"),     QStringLiteral("ID_OBJCT"),
                                     QStringLiteral("ID_SMENT_SMFLD"),   QStringLiteral("ID_TYPPOLE_SMFLD"),
                                     QStringLiteral("OTEC_OBJCT")};
    return sloupce;
}

void TFmManyViewSMField::VytvorDetail()
{
    auto* detail = new QWidget(PanelPlocha());
    detail->setObjectName(QStringLiteral("PanelDetail"));
    auto* formular = new QFormLayout(detail);
    // Each edit is named "DB" plus its column, and Edit finds it by that name, so the two must
    // change together.
    const auto edit = [&](const char* pole, const QString& popisek) {
        auto* prvek = new TKDBEdit(detail);
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(pole));
        prvek->SetDataSource(DsObjekt());
        prvek->SetDataField(QLatin1String(pole));
        prvek->SetReadOnly(true);
        formular->addRow(popisek, prvek);
    };
    edit("NAZEV_TECH_SMKOM", QStringLiteral("Technický název"));
    edit("NAZEV_OBJCT", QStringLiteral("Název"));
    // The stored TYP_SMFLD is matched against ID_SMDTT of the type list, and the matching row's
    // KOD_SMDTT is displayed in its place.
    FDatovyTyp = new TKDBLookupComboBox(detail);
    FDatovyTyp->setObjectName(QStringLiteral("DBLookupTYP_SMFLD"));
    FDatovyTyp->SetListSource(FDsDatTypy.get());
    FDatovyTyp->SetKeyField(QStringLiteral("ID_SMDTT"));
    FDatovyTyp->SetListField(QStringLiteral("KOD_SMDTT"));
    FDatovyTyp->SetDataSource(DsObjekt());
    FDatovyTyp->SetDataField(QStringLiteral("TYP_SMFLD"));
    FDatovyTyp->SetReadOnly(true);
    formular->addRow(QStringLiteral("Datový typ"), FDatovyTyp);
    edit("SIRKA_SMFLD", QStringLiteral("Šířka"));
    edit("MASKA_SMFLD", QStringLiteral("Maska"));
    edit("CISELNIK_SMFLD", QStringLiteral("Číselník"));
    edit("DEFAULT_VALUE_SMFLD", QStringLiteral("Implicitní hodnota"));
    PanelPlocha()->layout()->addWidget(detail);
}

TKDBEdit* TFmManyViewSMField::Edit(const QString& pole) const
{
    // Gives null for a column without an edit in the form. TYP_SMFLD is such a case: its control
    // is a lookup under another name, reached through DatovyTyp.
    return findChild<TKDBEdit*>(QStringLiteral("DB") + pole);
}

void TFmManyViewSMField::SetCiselnik(const QString& kodCiselniku)
{
    Omez(QStringLiteral("CISELNIK_SMFLD=") + QuotedSQLStr(kodCiselniku));
}

void TFmManyViewSMField::SetIdTypu(const QString& idTypu)
{
    // Going through a number keeps the condition numeric whatever the text holds: "42" gives
    // ID_TYPPOLE_SMFLD=42, while empty or non-numeric text gives 0.
    Omez(QStringLiteral("ID_TYPPOLE_SMFLD=") + QString::number(idTypu.toLongLong()));
}

// The filter must be set before the loop, because Refresh or Open is what loads rows under it. A
// second call passes a new condition to the same query and refreshes it.
void TFmManyViewSMField::Omez(const QString& podminka)
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    TKFilter filtr;
    filtr.SetVyraz(podminka);
    seznam->SetFilterKontext(&filtr);
    NastavSedouMrizku(*DBGrid(), false);
    // The cast gives both pointers one type, which the braced list needs. The list goes first and
    // the object query behind the form second.
    for (TKWQuery* query : {static_cast<TKWQuery*>(seznam), GetQueObjekt()}) {
        if (query->Active())
            query->Refresh();
        else
            query->Open();
    }
    // Comes last so that the actions are judged by the freshly loaded queries.
    RefrEnabAkce();
}
