#include "app/accounting/EditorUctu.h"

#include "app/accounting/model/KUctyEditace.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"

#include <QAction>
#include <QToolBar>

namespace EditorUctu {

QAction* PridejAkci(QWidget* editor, QToolBar* lista, const char* jmeno, const QString& text,
                    const std::function<void()>& obsluha)
{
    auto* a = new QAction(text, editor);
    a->setObjectName(QLatin1String(jmeno));
    editor->addAction(a);
    lista->addAction(a);
    QObject::connect(a, &QAction::triggered, editor, [jmeno, obsluha] {
        try {
            obsluha();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QLatin1String(jmeno));
        }
    });
    return a;
}

bool DataUlozena(const QString& otazka, const std::function<bool()>& uloz, const std::function<void()>& zrus)
{
    switch (TDbZakl::Current().DotazAnoNeStorno(otazka)) {
    case mrYes:
        return uloz();
    case mrNo:
        zrus();
        return true;
    default:
        return false;
    }
}

bool Smaz(const QString& otazka, const std::function<void()>& smaz)
{
    if (TDbZakl::Current().DotazAnoNe(otazka) != mrYes)
        return false;
    try {
        smaz();
    } catch (std::exception&) {
        TDbZakl::Current().UserLumra().MsgError(KUctyEditace::ZpravaNelzeSmazat(), {}, 0, kve_0, {});
        return false;
    }
    return true;
}

} // namespace EditorUctu
