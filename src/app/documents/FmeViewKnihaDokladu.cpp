/*
 * Adds a tab with a list of documents to the generic viewer and fills it late. The list is made by
 * the function given to the constructor, the first time ObnovDoklady finds the tab current; from
 * then on a tab or object change either gives the list a new parent or refreshes it. DoClose saves
 * the list's settings and detaches it from the book before the base closes.
 */
#include "app/documents/FmeViewKnihaDokladu.h"

#include "app/documents/FmeManyChildDoklPokl.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFmViewKnihaDokladu::TFmViewKnihaDokladu(QWidget* owner, TVytvorSeznam vytvorSeznam)
    : TFmViewObjct(owner), FVytvorSeznam(std::move(vytvorSeznam))
{
    FTabShDoklady = new QWidget(PgCtrViewObjct());
    FTabShDoklady->setObjectName(QStringLiteral("TabShDoklady"));
    new QVBoxLayout(FTabShDoklady);
    FTabShDoklady->layout()->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(1, FTabShDoklady, QStringLiteral("D&oklady"));
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovDoklady();
    });
}

void TFmViewKnihaDokladu::Registruj()
{
    const std::pair<const char*, TVytvorSeznam> knihy[] = {
        {"OBSLDKPO", [](QWidget* rodic) -> TFmManyChild* { return new TFmManyChildDoklPokl(rodic); }},
    };
    for (const auto& [kod, vytvor] : knihy) {
        TKTridaOkna trida;
        // The factory is captured by value, as the local array is gone once Registruj returns.
        trida.Vytvor = [vytvor](QWidget* vlastnik) -> TKForm* { return new TFmViewKnihaDokladu(vlastnik, vytvor); };
        RegistrujProhlizec(QLatin1String(kod), QStringLiteral("TFmViewKnihaDokladu"),
                           QStringLiteral("Prohlížeč knihy dokladů"), trida, false, 0);
    }
}

void TFmViewKnihaDokladu::NactiDataPoZmeneObjektu()
{
    TFmViewObjct::NactiDataPoZmeneObjektu();
    ObnovDoklady();
}

void TFmViewKnihaDokladu::ObnovDoklady()
{
    if (PgCtrViewObjct()->currentWidget() != FTabShDoklady)
        return;
    if (!FSeznam) {
        FSeznam = FVytvorSeznam(FTabShDoklady);
        FTabShDoklady->layout()->addWidget(FSeznam);
        // The stored width of the quick view is taken from the list's own
        // width: the list gets it before it reads its settings.
        FSeznam->resize(FTabShDoklady->contentsRect().size());
        FSeznam->show();
        FSeznam->layout()->activate();
        FSeznam->NactiIni(GetFormProperty());
    }
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    // Ids are compared, not object pointers, so another object instance with the same id brings a
    // refresh and no new parent. No object counts as an empty id.
    if (id != FIdRodice) {
        FIdRodice = id;
        FSeznam->SetParentObjekt(objekt);
    } else {
        FSeznam->RefreshSeznam();
    }
}

void TFmViewKnihaDokladu::DoClose(TCloseAction& action)
{
    // When the tab was not opened there is no list, and the stored settings are left as they are.
    if (FSeznam) {
        FSeznam->UlozIni(GetFormProperty());
        FSeznam->SetParentObjekt(nullptr);
    }
    TFmViewObjct::DoClose(action);
}
