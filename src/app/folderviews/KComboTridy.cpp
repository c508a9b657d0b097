/*
 * Fills a combo box with a subtree of classes, keeping the class code as each item's data and the
 * indented name as its text. Selecting and reading work through that code, never through the text.
 */
#include "app/folderviews/KComboTridy.h"

#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"

#include <algorithm>
#include <vector>

TKComboTridy::TKComboTridy(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("KCmbTreeTridy"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes only from the user's choice, so NastavKoren and SelectKodTridy do not call
    // OnChangeNode.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChangeNode && !KodTridy().isEmpty())
            OnChangeNode(KodTridy());
    });
}

void TKComboTridy::NastavKoren(const TKDatoveTridy* tridy, const QString& kodKorene)
{
    FKoren = kodKorene;
    clear();
    if (!tridy || kodKorene.isEmpty())
        return;
    std::vector<const TKDatovaTrida*> podstrom;
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        const TKDatovaTrida* trida = tridy->Trida(i);
        // The root is listed even when it is not available; the classes below it must be.
        if (trida->KodTridy().startsWith(kodKorene) && (trida->KodTridy() == kodKorene || trida->GetDostupna()))
            podstrom.push_back(trida);
    }
    // A class code is its parent's code and two characters more: by code,
    // every class comes right after its parent.
    std::sort(podstrom.begin(), podstrom.end(),
              [](const TKDatovaTrida* a, const TKDatovaTrida* b) { return a->KodTridy() < b->KodTridy(); });
    for (const TKDatovaTrida* trida : podstrom) {
        // Two characters make one level: under the root OB, OBDM is at depth 1 and gets 3 spaces,
        // OBDMBE at depth 2 gets 6.
        const int hloubka = std::max(0, int(trida->KodTridy().size() - kodKorene.size()) / 2);
        addItem(QString(hloubka * 3, u' ') + trida->Nazev(), trida->KodTridy());
    }
}

void TKComboTridy::SelectKodTridy(const QString& kod)
{
    setCurrentIndex(findData(kod));
}

QString TKComboTridy::KodTridy() const
{
    return currentData().toString();
}
