/*
 * Supplies the main window to callers and a stand-alone null window that records calls as text
 * lines. DejHlavniOkno picks the registered window or falls back to the null one, kept in the
 * application context. The filter frame methods pass through the shared factories of
 * VyrobaFramuFiltru, which have to be filled in beforehand to yield a frame.
 */
#include "visual/forms/IMainWindow.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/forms/TKBoxAdresaAction.h"
#include "visual/forms/TKOnNewRecQueTridaAction.h"

#include <QWidget>

IMainWindow::~IMainWindow() = default;

// The one shared set of factories, created on the first call, so registration does not depend on
// the order of static initialisation.
TVyrobaFramuFiltru& VyrobaFramuFiltru()
{
    static TVyrobaFramuFiltru vyroba;
    return vyroba;
}

namespace {

// Calling an empty std::function would throw, so a factory not yet filled in answers null.
QWidget* Vyrob(const std::function<QWidget*(TKPanelFiltry*)>& vyroba, TKPanelFiltry* panel)
{
    return vyroba ? vyroba(panel) : nullptr;
}

} // namespace

QWidget* IMainWindow::DejFrameFiltrObecny(TKPanelFiltry* panel)
{
    return Vyrob(VyrobaFramuFiltru().Obecny, panel);
}

QWidget* IMainWindow::DejFrameFiltrStand(TKPanelFiltry* panel)
{
    return Vyrob(VyrobaFramuFiltru().Standardni, panel);
}

QWidget* IMainWindow::DejFrameFiltrUloz(TKPanelFiltry* panel)
{
    return Vyrob(VyrobaFramuFiltru().Ulozeny, panel);
}

// "ProhlObjct" with "1234" gives "ProhlObjct 1234"; an empty argument adds no trailing space.
void TKNullMainWindow::Zapis(const QString& volani, const QString& argument)
{
    FVolani << (argument.isEmpty() ? volani : volani + QLatin1Char(' ') + argument);
}

void TKNullMainWindow::CMWievExcept(const std::exception& e)
{
    Zapis(QStringLiteral("CMWievExcept"), DejTextVyjimky(e));
}

void TKNullMainWindow::CMWievInternalError(TObject* message)
{
    // For null or another message type the cast gives null, and only the call's name is noted.
    const auto* zprava = dynamic_cast<const TKEObj_MsgInternalError*>(message);
    Zapis(QStringLiteral("CMWievInternalError"), zprava ? DejTextInterniChyby(*zprava) : QString());
}

void TKNullMainWindow::CMOnNewRecObjct(TComponent* query)
{
    Zapis(QStringLiteral("CMOnNewRecObjct"));
    // The call is noted first, so its line stays even if the announcement throws.
    OznamNovyZaznam(query);
}

void TKNullMainWindow::CMRefrBoxAdresa(TComponent* query)
{
    Zapis(QStringLiteral("CMRefrBoxAdresa"));
    ObnovBoxyAdres(query);
}

void TKNullMainWindow::CloseLumra()
{
    Zapis(QStringLiteral("CloseLumra"));
}

void TKNullMainWindow::ZavriProgram()
{
    Zapis(QStringLiteral("ZavriProgram"));
}

void TKNullMainWindow::AutoInitObj(TKDatObjekt& objekt, TWbField*)
{
    Zapis(QStringLiteral("AutoInitObj"), objekt.KodTridy());
}

void TKNullMainWindow::SearchObjekt(TKDatObjekt& objekt)
{
    Zapis(QStringLiteral("SearchObjekt"), objekt.KodTridy());
}

std::vector<TAction*> TKNullMainWindow::DejActNastr()
{
    // Unlike the other calls, this query leaves no line in the record.
    return FAkce;
}

void TKNullMainWindow::ShowLumraWin()
{
    Zapis(QStringLiteral("ShowLumraWin"));
}

void TKNullMainWindow::ProhlZadost(TKBaseZadostOprohlizec&, QWidget*)
{
    Zapis(QStringLiteral("ProhlZadost"));
}

void TKNullMainWindow::ProhlObjct(const TKDatObjekt& objekt, QWidget*)
{
    Zapis(QStringLiteral("ProhlObjct"), objekt.GetId());
}

void TKNullMainWindow::ProhlUcet(QWidget* control)
{
    Zapis(QStringLiteral("ProhlUcet"), control ? control->objectName() : QString());
}

void TKNullMainWindow::SumRecords(TField* pole, int rezim)
{
    // Field CENA with range 2 gives "SumRecords CENA 2"; a null field leaves the name empty but
    // keeps the range.
    Zapis(QStringLiteral("SumRecords"), (pole ? pole->FieldName() : QString()) + QLatin1Char(' ') + QString::number(rezim));
}

void TKNullMainWindow::ExportOpisem(TDataSet* dataSet)
{
    Zapis(QStringLiteral("ExportOpisem"), dataSet ? dataSet->objectName() : QString());
}

void TKNullMainWindow::TiskMrizky(QWidget* grid)
{
    Zapis(QStringLiteral("TiskMrizky"), grid ? grid->objectName() : QString());
}

void TKNullMainWindow::TiskStitku(QWidget* grid)
{
    Zapis(QStringLiteral("TiskStitku"), grid ? grid->objectName() : QString());
}

IMainWindow& DejHlavniOkno()
{
    TAppContext& context = TAppContext::Current();
    // The cast fails both when no main window is registered and when the registered one does not
    // implement IMainWindow.
    if (auto* okno = dynamic_cast<IMainWindow*>(context.MainWindow()))
        return *okno;
    // The null window also hears what the lower layers send the main window.
    auto* nulove = context.Find<TKNullMainWindow>();
    // A null window already in the context is reused, so its recorded calls are kept.
    if (!nulove)
        nulove = &context.Set(std::make_unique<TKNullMainWindow>());
    // A registered window of another type keeps its place; the caller still gets the null window.
    if (!context.MainWindow())
        context.SetMainWindow(nulove);
    return *nulove;
}
