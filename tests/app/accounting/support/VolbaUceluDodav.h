#pragma once

#include "app/accounting/KDBComboUcelDodav.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// The combo's items, sorted: what it offers, whatever their order.
inline QStringList SerazenePolozky(const QComboBox& combo)
{
    QStringList texty;
    for (int i = 0; i < combo.count(); ++i)
        texty << combo.itemText(i);
    texty.sort();
    return texty;
}

// Chooses the first offered purpose other than `krome` as the user does
// (the item activated); its code, empty when the list has no other.
inline QString ZvolJinyUcel(TKDBComboUcelDodav& combo, const QString& krome)
{
    for (int i = 0; i < combo.count(); ++i) {
        combo.setCurrentIndex(i);
        if (combo.DejHodnotu().toString() != krome) {
            Q_EMIT combo.activated(i);
            return combo.DejHodnotu().toString();
        }
    }
    return QString();
}

// A row editor's actions over the row being edited and the purpose stored
// on the server.
struct TVolbaUceluRadku {
    std::function<void()> Odvolej;
    std::function<void()> Edituj;
    std::function<void()> Uloz;
    std::function<QString()> Ulozeny;
};

// On the edited row whose purpose is `puvodni`: a chosen purpose that is
// cancelled is neither stored nor shown any more, and one chosen again is
// stored by the save.
inline void OverVolbuUcelu(TKDBComboUcelDodav& combo, const TVolbaUceluRadku& radek, const QString& puvodni)
{
    ASSERT_TRUE(combo.JeEditovatelny());
    const QString zvoleny = ZvolJinyUcel(combo, puvodni);
    ASSERT_FALSE(zvoleny.isEmpty()) << "the row offers a purpose besides " << puvodni.toStdString();
    radek.Odvolej();
    EXPECT_EQ(radek.Ulozeny(), puvodni);
    EXPECT_EQ(combo.DejHodnotu().toString(), puvodni);
    radek.Edituj();
    ASSERT_EQ(ZvolJinyUcel(combo, puvodni), zvoleny);
    radek.Uloz();
    EXPECT_EQ(radek.Ulozeny(), zvoleny);
}
