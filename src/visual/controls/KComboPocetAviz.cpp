/*
 * Shows notice counts per class and keeps them current through an action link. SetUserLumra()
 * attaches the link to the user's action, finds the root class for the total, collects the classes
 * once and calls NactiPocty(). Later each TKEveActChngAviBase action reaches TKlient, which calls
 * NactiPocty() again with the flag for new notices. FUser is the switch: while it is null,
 * NactiPocty() does nothing and the total reads "?".
 */
#include "visual/controls/KComboPocetAviz.h"

#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKEveActChngAviBase.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/TComponent.h"

#include <QColor>

namespace {
constexpr int RoleTridy = Qt::UserRole + 1;
} // namespace

// The combo's hold on the notice-change action: each change is handed to it.
class TKComboPocetAviz::TKlient : public TComponent {
public:
    explicit TKlient(TKComboPocetAviz& combo) : FCombo(combo) {}
    bool ExecuteAction(TBasicAction* action) override
    {
        // Other actions keep the default handling. For a notice change, NovaAviza() becomes the
        // bold flag.
        if (!dynamic_cast<TKEveActChngAviBase*>(action))
            return TComponent::ExecuteAction(action);
        FCombo.NactiPocty(static_cast<TKEveActChngAviBase*>(action)->NovaAviza());
        return false;
    }

private:
    TKComboPocetAviz& FCombo;
};

TKComboPocetAviz::TKComboPocetAviz(QWidget* parent)
    : TLumraCustomComboBox(parent, csOwnerDrawFixed),
      FKlient(std::make_unique<TKlient>(*this)),
      FLink(std::make_unique<TEveActLink>(FKlient.get()))
{
    FLink->AssignClient(FKlient.get());
}

TKComboPocetAviz::~TKComboPocetAviz()
{
    // Detaches from the user's action while the client and the combo's members still exist.
    FLink->SetAction(nullptr);
}

void TKComboPocetAviz::SetStyle(TComboBoxStyle)
{
    TLumraCustomComboBox::SetStyle(csOwnerDrawFixed);
}

QString TKComboPocetAviz::TextCelkem(const QString& pocet)
{
    return QStringLiteral("Celkem avíz: %1").arg(pocet);
}

void TKComboPocetAviz::Loaded()
{
    // Items set by an earlier SetUserLumra() must not be replaced by the unknown total.
    if (count() > 0)
        return;
    addItem(TextCelkem(QStringLiteral("?")));
    VyberTise(0);
}

void TKComboPocetAviz::Neznamy()
{
    clear();
    addItem(TextCelkem(QStringLiteral("?")));
    VyberTise(0);
    // Cleared together with FUser, so no count is read from the previous user's root class.
    FTridaCelkem = nullptr;
    FUser = nullptr;
}

TKComboPocetAviz* TKComboPocetAviz::VytvorProModul(QWidget* parent, TKUserLumra* user)
{
    auto* combo = new TKComboPocetAviz(parent);
    combo->setObjectName(QStringLiteral("KCmbPocAviz"));
    combo->setFixedWidth(145);
    // Holds only until NaplnTridyAviz() sets the limit from the number of classes.
    combo->setMaxVisibleItems(14);
    if (user)
        try {
            combo->SetUserLumra(user);
        } catch (std::exception&) {
            // A user's registry without "OB": the total stays unknown.
        }
    return combo;
}

void TKComboPocetAviz::SetUserLumra(TKUserLumra* value)
{
    // FNenacteno lets the very first call through even for a null user, which equals the initial
    // FUser; without it the "?" item would not appear.
    if (value == FUser && !FNenacteno)
        return;
    Neznamy();
    FNenacteno = false;
    if (!value) {
        FLink->SetAction(nullptr);
        return;
    }
    FLink->SetAction(value->AkceAviz());
    // Raises for a registry without "OB": the caller learns it, the total
    // stays unknown.
    FTridaCelkem = value->DatoveTridy()->DejKorenovouTridu();
    // Set only after the root class is found. If that lookup raises, FUser stays null, actions
    // from the link already attached are ignored, and a repeated call with the same user tries
    // again.
    FUser = value;
    setItemData(0, QVariant::fromValue(static_cast<void*>(FTridaCelkem)), RoleTridy);
    if (FTridyAviz.isEmpty())
        NaplnTridyAviz();
    NactiPocty(false);
}

// The main kinds of objects (the classes of the second level, four
// letters) but communications, which come by their kinds (the third level
// below "OBKO"). Taken once; another user keeps them.
void TKComboPocetAviz::NaplnTridyAviz()
{
    const TKDatoveTridy* tridy = FUser->DatoveTridy();
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        TKDatovaTrida* trida = tridy->Trida(i);
        const QString kod = trida->KodTridy();
        // "OBKO" itself is left out, while "OBKO" plus two characters is taken, as is any other
        // code of four characters.
        if ((kod.size() == 4 && kod != QLatin1String("OBKO")) ||
            (kod.size() == 6 && kod.startsWith(QLatin1String("OBKO"))))
            FTridyAviz.append(trida);
    }
    // One more row for the total: 9 classes give 10 visible rows.
    setMaxVisibleItems(FTridyAviz.size() + 1);
}

void TKComboPocetAviz::NastavPolozku(int index, const QString& text, TKDatovaTrida* trida)
{
    // Rows are reused and one is appended only past the end, so callers must go up without gaps.
    if (index >= count())
        addItem(text);
    else
        setItemText(index, text);
    setItemData(index, QVariant::fromValue(static_cast<void*>(trida)), RoleTridy);
    // A class without notices greys, one that got new ones is red.
    const QVariant barva = trida->PocetAviz() == 0 ? QVariant(palette().color(QPalette::Disabled, QPalette::Text))
                           : trida->NoveAvizo()    ? QVariant(QColor(Qt::red))
                                                   : QVariant();
    // Written even when empty, because a reused row may still hold the colour of the class it
    // showed before. Zero notices win over new ones, and since NactiPocty() skips classes with
    // none, only the total can turn grey.
    setItemData(index, barva, Qt::ForegroundRole);
}

void TKComboPocetAviz::NactiPocty(bool tucne)
{
    if (!FUser)
        return;
    try {
        NastavPolozku(0, TextCelkem(QString::number(FTridaCelkem->PocetAviz())), FTridaCelkem);
        QFont pismo = font();
        pismo.setBold(tucne);
        setFont(pismo);
        int pozice = 1;
        // pozice moves only for classes with notices. Counts 3, 0 and 2 fill rows 1 and 2 and
        // leave pozice at 3.
        for (TKDatovaTrida* trida : std::as_const(FTridyAviz))
            if (trida->PocetAviz() > 0)
                NastavPolozku(pozice++, trida->Nazev() + QStringLiteral(": ") + QString::number(trida->PocetAviz()),
                              trida);
        // Drops rows left from a longer earlier list, from the end, so the rows just written keep
        // their indexes.
        while (count() > pozice)
            removeItem(count() - 1);
        VyberTise(0);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiPocty"));
    }
}

TKDatovaTrida* TKComboPocetAviz::DejAktTridu() const
{
    // The "?" item carries no class, so it gives null just as no selection does.
    return currentIndex() < 0 ? nullptr : static_cast<TKDatovaTrida*>(currentData(RoleTridy).value<void*>());
}

void TKComboPocetAviz::showPopup()
{
    TLumraCustomComboBox::showPopup();
    // Only the bold font is reset; red classes keep their colour until the next NactiPocty().
    QFont pismo = font();
    pismo.setBold(false);
    setFont(pismo);
}
