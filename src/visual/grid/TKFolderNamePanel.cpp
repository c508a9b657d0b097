/*
 * Keeps a strip of caption and text labels in step with the list query bound through a data link.
 * Dataset notifications reach the nested link class, which calls Obnov; that compares the query's
 * content stamp and the node caption with those last used, then rewrites the folder, class and
 * filter texts. A changed filter text also runs the layout again, because the filter's position
 * and caption depend on it. The folder's full path stays out of this flow and is fetched when the
 * tooltip is requested. DruhUzlu and NazevUzlu are plain fields without setters, so they must be
 * set before Obnov runs.
 */
#include "visual/grid/TKFolderNamePanel.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/trees/KPopiskyPosty.h"

#include <QEvent>
#include <QLabel>
#include <utility>

// Turns dataset notifications into panel refreshes. The panel owns the link through FLink, so the
// raw back pointer carries no ownership.
class TKFolderNamePanel::Link : public TDataLink {
public:
    explicit Link(TKFolderNamePanel* panel) : FPanel(panel) {}

protected:
    void ActiveChanged() override
    {
        // Without an active dataset the labels are greyed but keep their last texts, since Obnov
        // is skipped here.
        FPanel->setEnabled(Active());
        if (Active())
            FPanel->Obnov();
    }
    void DataSetChanged() override { FPanel->Obnov(); }
    // Moving to another record changes neither the folder nor the filters.
    void DataSetScrolled(int) override {}

private:
    TKFolderNamePanel* FPanel;
};

namespace {

constexpr int SirkaTextu = 250;
constexpr int VyskaTextu = 15;
// A y coordinate below the strip, which is at most 39 high; captions of parts that are switched
// off are parked there.
constexpr int Skryto = 40;

// The type-ahead narrows the list too: its condition (the field, ".=" or
// ".=." and the typed text, as the list grid writes it) in the user's words.
QString PopisHledani(const TKWQuerySezDO& query)
{
    if (query.FilterVybPole.isEmpty() || query.HledanyText.isEmpty())
        return {};
    // The condition is cut at single spaces: section 0 is the field, section 1 the operator.
    // "NAZEV .=. x" with the typed text "abc" gives the field's label, then obsahuje „abc“; any
    // operator other than ".=." reads as začíná. A field the query does not have is shown by its
    // raw name.
    const QString jmeno = query.FilterVybPole.section(QLatin1Char(' '), 0, 0);
    const TField* pole = query.FindField(jmeno);
    const bool obsahuje = query.FilterVybPole.section(QLatin1Char(' '), 1, 1) == QLatin1String(".=.");
    return (pole ? pole->DisplayLabel().trimmed() : jmeno) + (obsahuje ? QStringLiteral(" obsahuje „") : QStringLiteral(" začíná „"))
           + query.HledanyText + QStringLiteral("“");
}

// The own look of the user of the list's session.
bool VlastniVzhled(const TKWQuerySezDO& query)
{
    const TKSQLConnection* session = KConnection(&query);
    // No session, or a user of another class, counts as no own look.
    const auto* user = session ? dynamic_cast<const TKUserLumra*>(session->UserLumra()) : nullptr;
    return user && user->GetVlastniVzhled();
}

} // namespace

TKFolderNamePanel::TKFolderNamePanel(QWidget* parent)
    : QFrame(parent), FLink(std::make_unique<Link>(this)), FFolderPopisek(new QLabel(QStringLiteral("Složka: "), this)),
      FFiltrPopisek(new QLabel(QStringLiteral("Filtr: "), this)), FTridaPopisek(new QLabel(QStringLiteral("Druh: "), this)),
      FFolder(new QLabel(this)), FFiltr(new QLabel(this)), FTrida(new QLabel(this))
{
    setObjectName(QStringLiteral("KFolderNamePanel"));
    setFrameShape(QFrame::NoFrame);
    setLineWidth(2);
    QFont pismo = font();
    pismo.setPointSize(10);
    pismo.setBold(true);
    setFont(pismo);
    // Lets eventFilter see the label's tooltip event before the label itself handles it.
    FFolder->installEventFilter(this);
    FFiltr->setWordWrap(true);
    FFiltr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Comes after setFont, because the captions are sized from their text in the font they inherit
    // from the panel.
    Rozvrhni();
}

// Defined here because unique_ptr needs the complete Link type to delete it, and the header only
// declares that type.
TKFolderNamePanel::~TKFolderNamePanel() = default;

TDataSource* TKFolderNamePanel::DataSource() const
{
    return FLink->DataSource();
}

void TKFolderNamePanel::SetDataSource(TDataSource* source)
{
    if (source == DataSource())
        return;
    TDataSet* dataSet = source ? source->DataSet() : nullptr;
    // A null source, or one without a dataset, passes and is bound. Query casts again at each use,
    // so a dataset of another type that turns up later gives null and Obnov then leaves the strip
    // alone.
    if (dataSet && !qobject_cast<TKWQuerySezDO*>(dataSet)) {
        ExceptLumravia chyba(QStringLiteral("Připojený dataset v datasource není správného typu!\r\n"
                                            "Dataset musí být odvozen od třídy TKWQuerySezDO!"));
        ZobrazVyjimkuObecne(chyba, nullptr, QStringLiteral("Chyba v nastavení: FolderNamePanel.SetDataSource"));
        // The source bound before stays bound.
        return;
    }
    FLink->SetDataSource(source);
}

TKWQuerySezDO* TKFolderNamePanel::Query() const
{
    return qobject_cast<TKWQuerySezDO*>(FLink->DataSet());
}

void TKFolderNamePanel::SetViewOptions(const TKFolderViewOptions& value)
{
    if (value == FViewOptions)
        return;
    FViewOptions = value;
    // Only moves and shows labels. The text of a part switched on here is read by the next Obnov
    // that gets past its stamp check.
    Rozvrhni();
}

// Reads the geometry of FTrida and FFolder, so Rozvrhni has to place both before calling it.
int TKFolderNamePanel::PoziceFiltru() const
{
    const bool folder = FViewOptions.contains(TKFolderViewOption::foFolder);
    const bool trida = FViewOptions.contains(TKFolderViewOption::foTrida);
    if (!folder && !trida)
        return 3;
    if (FFilterText.isEmpty())
        return 300;
    if (folder && trida)
        return FTrida->x() + std::max(FTrida->width(), FFolder->width()) + 30;
    // QRect::right() is x + width - 1, hence the + 1: a label at 56 with width 250 has its right
    // edge at 305, and the filter starts at 336.
    return (trida ? FTrida->geometry().right() : FFolder->geometry().right()) + 1 + 30;
}

void TKFolderNamePanel::Rozvrhni()
{
    const bool folder = FViewOptions.contains(TKFolderViewOption::foFolder);
    const bool trida = FViewOptions.contains(TKFolderViewOption::foTrida);
    const bool filtr = FViewOptions.contains(TKFolderViewOption::foFilter);
    // May resize the panel and so enter this method again through resizeEvent; the nested call
    // asks for the same height and goes no deeper.
    setFixedHeight(folder && trida ? 39 : 21);
    for (QLabel* popisek : {FFolderPopisek, FTridaPopisek, FFiltrPopisek})
        popisek->adjustSize();
    const int horniSlozky = trida ? 21 : 3;
    FFolderPopisek->move(3, folder ? horniSlozky : Skryto);
    // Both texts start behind the folder caption, even while that caption is parked, so the folder
    // and class texts share one left edge.
    const int vlevo = FFolderPopisek->width() + 6;
    FFolder->setGeometry(vlevo, horniSlozky, SirkaTextu, VyskaTextu);
    FTridaPopisek->move(3, trida ? 3 : Skryto);
    FTrida->setGeometry(vlevo, 3, SirkaTextu, VyskaTextu);
    const int poziceFiltru = PoziceFiltru();
    FFiltrPopisek->move(poziceFiltru, 3);
    const int textFiltru = poziceFiltru + FFiltrPopisek->width();
    // In a panel narrower than the filter's start the width becomes 0 instead of negative.
    FFiltr->setGeometry(textFiltru, 3, std::max(0, width() - textFiltru), 30);
    FFolderPopisek->setVisible(folder);
    FFolder->setVisible(folder);
    FTridaPopisek->setVisible(trida);
    FTrida->setVisible(trida);
    // A caption with nothing after it reads as a filter whose name is lost.
    FFiltrPopisek->setVisible(filtr && !FFilterText.isEmpty());
    FFiltr->setVisible(filtr);
    update();
}

void TKFolderNamePanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Rozvrhni();
}

void TKFolderNamePanel::SetFolderText(const QString& text)
{
    if (text == FFolderText)
        return;
    FFolderText = text;
    FFolder->setText(text);
    FFolder->setToolTip(text);
    // The pending path belonged to the previous folder. SetFolderId stores the new ID after this
    // call, since it would be cleared here otherwise.
    FSlozkaCesty.clear();
    if (InfoFromQuery && text.isEmpty())
        SetFilterText(QString());
}

void TKFolderNamePanel::SetFilterText(const QString& text)
{
    if (text == FFilterText)
        return;
    FFilterText = text;
    // FFilterText and the tooltip keep one filter per line, while the label joins them: "A\r\nB"
    // is shown as "A + B".
    FFiltr->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" + ")));
    FFiltr->setToolTip(text);
    Rozvrhni();
}

// The name read with the folder's layout serves the list's first showing;
// later showings read it anew (a folder renamed meanwhile).
void TKFolderNamePanel::SetFolderId(const QString& id)
{
    TKWQuerySezDO* query = Query();
    TKSQLConnection* session = KConnection(query);
    if (!session)
        return;
    // The exchange empties the query's prepared name even when its ID does not match, so it serves
    // one call at most; otherwise the session is asked for the name.
    const std::optional<std::pair<QString, QString>> precteny = std::exchange(query->NazevSlozky, std::nullopt);
    const QString nazev = precteny && precteny->first == id ? precteny->second : session->DejNazevObjektu(id);
    if (nazev == FFolderText)
        return;
    SetFolderText(nazev);
    ++FCteniSlozky;
    FSlozkaCesty = id;
}

// The folder's path is read when its hint is asked for, not at each switch:
// a folder's path costs the server its walk up the tree.
bool TKFolderNamePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FFolder && event->type() == QEvent::ToolTip && !FSlozkaCesty.isEmpty())
        DoplnCestu();
    // The base filter returns false, so the label goes on to show its tooltip, by now with the
    // path filled in.
    return QFrame::eventFilter(watched, event);
}

void TKFolderNamePanel::DoplnCestu()
{
    TKSQLConnection* session = KConnection(Query());
    // The ID is cleared before the read, so a failed read is not repeated at each hover and the
    // hint stays the plain name.
    const QString id = std::exchange(FSlozkaCesty, QString());
    if (!session)
        return;
    try {
        FFolder->setToolTip(CelaCestaSlozky(*session, id) + FFolderText);
    } catch (std::exception& e) {
        // Handled here because exceptions must not pass through Qt's event delivery.
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoplnCestu"));
    }
}

// Nothing is read while the query's content stamp stays the same.
void TKFolderNamePanel::Obnov()
{
    TKWQuerySezDO* query = Query();
    if (!query)
        return;
    const QDateTime cas = query->DejCasNacteni();
    // An invalid stamp never counts as unchanged, so a query without a load time is read at each
    // call. A new node caption also forces a reading.
    if (cas == FCasZmeny && FCasZmeny.isValid() && NazevUzlu == FUzelZmeny)
        return;
    FCasZmeny = cas;
    FUzelZmeny = NazevUzlu;
    // Cleared ahead of the checks below, so the old filter text also goes when InfoFromQuery is
    // off or the filter part is not shown.
    SetFilterText(QString());
    if (!InfoFromQuery)
        return;
    if (FViewOptions.contains(TKFolderViewOption::foFolder)) {
        switch (query->MasterTypVazby()) {
        case 4: SetFolderText(DruhUzlu == 7 ? QStringLiteral("Zásilky k odeslání") : QStringLiteral("Odeslané zásilky")); break;
        case 5: SetFolderText(DruhUzlu == 10 ? QStringLiteral("Spam") : QStringLiteral("Přijaté zásilky")); break;
        case 171: SetFolderText(PopisekInBoxu(VlastniVzhled(*query))); break;
        case 173: SetFolderText(QStringLiteral("Koncepty zásilek")); break;
        default:
            // Other binding types take the master object's name by its ID; without an ID the tree
            // node's caption stands in, and failing that a placeholder.
            if (!query->MasterIdObjct().isEmpty())
                SetFolderId(query->MasterIdObjct());
            else
                SetFolderText(NazevUzlu.isEmpty() ? QStringLiteral("<složka neurčena>") : NazevUzlu);
        }
    }
    if (FViewOptions.contains(TKFolderViewOption::foTrida))
        FTrida->setText(query->GetKodTridy() == QLatin1String("OB") ? QStringLiteral("<všechny druhy objektů>")
                                                                     : query->NazevTridy());
    if (!FViewOptions.contains(TKFolderViewOption::foFilter))
        return;
    QStringList popisy;
    if (query->FilterFullTxt && !query->FilterFullTxt->Popis().isEmpty())
        popisy << query->FilterFullTxt->Popis();
    // The order of this list is the order of the descriptions on the strip, after the full-text
    // filter and before the typed search.
    for (const auto* filtr : {query->FilterUziv.get(), query->FilterPanel.get(), query->FilterKontext.get(),
                              query->FilterDalsi.get(), query->FilterVyhlSlozky.get()})
        if (filtr && !filtr->Vyraz().isEmpty())
            popisy << filtr->Popis();
    if (const QString napsano = PopisHledani(*query); !napsano.isEmpty())
        popisy << napsano;
    // The line breaks become " + " in SetFilterText. Plain double quotes are dropped, but the
    // typographic ones around the typed text stay.
    SetFilterText(popisy.join(QStringLiteral("\r\n")).remove(QLatin1Char('"')));
}
