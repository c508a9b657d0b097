/*
 * Shows and edits a document of class OBDMPL as a few labelled rows above a rich-text content. The
 * public constructor delegates to a protected one that takes the class code and object name, so a
 * descendant reuses the same query setup and layout and then adds its rows through Radky. The
 * content edit is built by a free function that other viewers can call too.
 */
#include "app/calendar/FmeViewPolitika.h"

#include "app/calendar/KTridaVeci.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QFormLayout>
#include <QVBoxLayout>

// The caller must put the returned edit into a layout; the parent widget owns it. It is bound to
// OBSAH_DOKUM of whatever data source is passed in.
TKDBRichEdit* VytvorObsahDokumentu(QWidget* rodic, TDataSource* zdroj)
{
    auto* obsah = new TKDBRichEdit(rodic);
    obsah->setObjectName(QStringLiteral("KDBRichEditObsah"));
    obsah->SetDataSource(zdroj);
    obsah->SetDataField(QStringLiteral("OBSAH_DOKUM"));
    obsah->setLocale(QLocale(QLocale::Czech));
    obsah->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    obsah->setTabChangesFocus(false);
    return obsah;
}

TFmViewPolitika::TFmViewPolitika(QWidget* owner) : TFmViewPolitika(owner, QStringLiteral("OBDMPL"), QStringLiteral("FmViewPolitika")) {}

TFmViewPolitika::TFmViewPolitika(QWidget* owner, const QString& kodTridy, const QString& jmeno)
    : TFmView(owner, kodTridy, false)
{
    setObjectName(jmeno);
    FQuery = new TKWQueryTrida(nullptr);
    PripravDotaz(*this, FQuery, kodTridy, "QueObjekt", FEdNazev);
    SetQueObjekt(FQuery);
    VytvorDetail();
    // Only enlarges: a window of 700 by 600 becomes 760 by 600, and one already larger keeps its
    // size.
    resize(size().expandedTo(QSize(760, 560)));
}

void TFmViewPolitika::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewPolitika(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDMPL"), QStringLiteral("TFmViewPolitika"), QStringLiteral("Prohlížeč metodiky"),
                       trida, false, 0);
}

void TFmViewPolitika::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    auto* rozvrh = new QVBoxLayout(detail);
    // Kept in a member because descendants append rows after the detail is built. Those rows still
    // appear above the content, since this layout goes into the column first.
    FRadky = new QFormLayout;
    FEdNazev = new TKDBEdit(detail);
    FEdNazev->setObjectName(QStringLiteral("DBEdNazev"));
    FEdNazev->SetDataSource(DsObjekt());
    FEdNazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    auto* rozsireni = new TKDBEdit(detail);
    rozsireni->setObjectName(QStringLiteral("DBEdNazevExt"));
    rozsireni->SetDataSource(DsObjekt());
    rozsireni->SetDataField(QStringLiteral("NAZEV_EXT_OBJCT"));
    FRadky->addRow(QStringLiteral("Název"), FEdNazev);
    FRadky->addRow(QString(), rozsireni);
    auto* autor = new TKDBTextOdkazem(detail);
    autor->setObjectName(QStringLiteral("KDBTextAutor"));
    autor->SetDataSource(DsObjekt());
    // The field holds an id; the next three settings name the table, the key column and the text
    // column from which the shown name comes.
    autor->SetDataField(QStringLiteral("ID_AUTOR_OBJCT"));
    autor->SetTabulkaNazvu(QStringLiteral("TOBJCT"));
    autor->SetSloupecId(QStringLiteral("ID_OBJCT"));
    autor->SetSloupecText(QStringLiteral("NAZEV_OBJCT"));
    FRadky->addRow(QStringLiteral("Autor"), autor);
    auto* zodpovida = new TKDBEditObjekt(detail);
    zodpovida->setObjectName(QStringLiteral("EdObjZodpovida"));
    zodpovida->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    zodpovida->SetPovinny(true);
    zodpovida->SetDataSource(DsObjekt());
    zodpovida->SetDataField(QStringLiteral("ID_OWNUSR_OBJCT"));
    FRadky->addRow(QStringLiteral("Zodpovídá"), zodpovida);
    rozvrh->addLayout(FRadky);
    FObsah = VytvorObsahDokumentu(detail, DsObjekt());
    // The stretch factor gives the content all spare height, while the rows keep theirs.
    rozvrh->addWidget(FObsah, 1);
    SetPrvniEdit(FEdNazev);
}

void TFmViewPolitika::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // Set after the inherited defaults; a query without this field is simply left as it is.
    if (TField* druh = FQuery->FindField(QStringLiteral("DRUH_DOKUM")))
        druh->SetAsInteger(0);
}
