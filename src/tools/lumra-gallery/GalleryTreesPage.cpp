#include "GalleryTreesPage.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/TKTreePanel.h"
#include "visual/trees/TKDBTreeKontakty.h"
#include "visual/trees/TKDBTreeViewTrida.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QGroupBox* Ramecek(const QString& titulek, QWidget* obsah)
{
    auto* ramecek = new QGroupBox(titulek);
    auto* sloupec = new QVBoxLayout(ramecek);
    sloupec->addWidget(obsah);
    return ramecek;
}

// The document folders under the user's root, read a level at a time.
TKDBTreeView* SlozkyDokumentu(TKSQLConnection& session)
{
    auto* strom = new TKDBTreeView;
    auto* user = dynamic_cast<TKUserLumra*>(session.UserLumra());
    const TKDatovaTrida* trida =
        user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), QStringLiteral("OBSLDS"), false) : nullptr;
    strom->SetKorenID(trida ? trida->IdRootPrivate() : QString());
    strom->SetTableName(QStringLiteral("TOBJCT"));
    strom->SetNastaveni({QStringLiteral("OTEC_OBJCT"), QStringLiteral("ID_OBJCT"), QStringLiteral("NAZEV_OBJCT"),
                         QStringLiteral("TYP_OBJCT"), QStringLiteral("ID_OBJCT"), QString(), QStringLiteral("PORADI_OBJCT")});
    strom->SetFiltr(QStringLiteral("TRIDA_OBJCT = \"OBSLDS\""));
    strom->SetDataBase(&session);
    if (strom->TopCount() > 0)
        strom->TopItem(0)->setExpanded(true);
    return strom;
}

TKDBTreeViewTrida* SkupinyUzivatelu(TKSQLConnection& session)
{
    auto* strom = new TKDBTreeViewTrida;
    strom->SetBeginSelected(true);
    strom->SetDataBase(&session);
    strom->SetKodTridy(QStringLiteral("OBSUGR"));
    return strom;
}

// The members of the demo firm's group of all users with their e-mails,
// the first member open on its addresses.
TKTreePanel* KontaktySkupiny(TKSQLConnection& session)
{
    auto* panel = new TKTreePanel;
    auto* strom = new TKDBTreeKontakty(panel);
    strom->SetConnection(&session);
    strom->SetIdSlozky(session.DejSQLStr(QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) from TOBJCT "
                                                        "where TRIDA_OBJCT = \"OBSUGR\")")));
    strom->SetTypyEladr(QStringLiteral("ET"));
    strom->SetTreePanel(panel);
    strom->SetActive(true);
    if (strom->TopCount() > 0)
        strom->TopItem(0)->setExpanded(true);
    return panel;
}

} // namespace

QWidget* StrankaStromy(TKSQLConnection& session)
{
    auto* stranka = new QWidget;
    auto* radek = new QHBoxLayout(stranka);
    radek->addWidget(Ramecek(QStringLiteral("Složky dokumentů (strom tabulky)"), SlozkyDokumentu(session)));
    radek->addWidget(Ramecek(QStringLiteral("Skupiny uživatelů (strom objektů třídy)"), SkupinyUzivatelu(session)));
    radek->addWidget(Ramecek(QStringLiteral("Kontakty skupiny (strom kontaktů)"), KontaktySkupiny(session)));
    return stranka;
}
