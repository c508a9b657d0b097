#include "app/accounting/EditorUctu.h"

#include "app/accounting/model/KUctyEditace.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

TEditorUctu::TEditorUctu(QWidget* parent, const QString& rod, const char* rutina)
    : QFrame(parent), FRod(rod), FRutina(rutina)
{
    FEdUcet = new QLineEdit(this);
    FEdNazev = new QLineEdit(this);
    FEdNazev->setMaxLength(100);
}

QAction* TEditorUctu::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

QAction* TEditorUctu::PridejAkci(QToolBar* lista, const char* jmeno, const QString& text,
                                 const std::function<void()>& obsluha)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    addAction(a);
    lista->addAction(a);
    connect(a, &QAction::triggered, this, [jmeno, obsluha] {
        try {
            obsluha();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QLatin1String(jmeno));
        }
    });
    return a;
}

void TEditorUctu::SetObdobi(int idiUcObd)
{
    FObdobi = idiUcObd;
    ObnovStav();
}

void TEditorUctu::ObnovStav()
{
    NastavStav();
    if (PoZmeneStavu)
        PoZmeneStavu();
}

void TEditorUctu::ZobrazenUcet(const QString& ucet)
{
    FUcet = ucet;
    FNovy = FEdituje = false;
    FEdUcet->setInputMask(QString());
}

void TEditorUctu::ZacniNovy(const QString& maska, const QString& predchozi)
{
    FPredchozi = predchozi;
    FNovy = FEdituje = true;
    FEdUcet->setInputMask(maska);
}

void TEditorUctu::Edituj()
{
    if (FUcet.isEmpty() || KUctyEditace::ObdobiUzavreno(FObdobi))
        return;
    FEdituje = true;
    ObnovStav();
    FEdNazev->setFocus();
}

bool TEditorUctu::Uloz()
{
    if (!FEdituje)
        return true;
    QString ucet;
    try {
        ucet = Zapis();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(FRutina));
        return false;
    }
    ZobrazenUcet(ucet);
    ObnovStav();
    if (PoZmene)
        PoZmene(FUcet);
    return true;
}

void TEditorUctu::Zrus()
{
    SetUcet(FNovy ? FPredchozi : FUcet);
}

void TEditorUctu::Smaz()
{
    if (FUcet.isEmpty()
        || TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat ") + FRod.toLower() + QStringLiteral(" účet ") +
                                         FUcet + QStringLiteral(" ?"))
               != mrYes)
        return;
    try {
        Vymaz();
    } catch (std::exception&) {
        TDbZakl::Current().UserLumra().MsgError(KUctyEditace::ZpravaNelzeSmazat(), {}, 0, kve_0, {});
        return;
    }
    SetUcet(QString());
    if (PoZmene)
        PoZmene(QString());
}

bool TEditorUctu::DataUlozena()
{
    if (!FEdituje)
        return true;
    switch (TDbZakl::Current().DotazAnoNeStorno(FRod + QStringLiteral(" účet - nejsou uložená data. Uložit?"))) {
    case mrYes:
        return Uloz();
    case mrNo:
        Zrus();
        return true;
    default:
        return false;
    }
}
