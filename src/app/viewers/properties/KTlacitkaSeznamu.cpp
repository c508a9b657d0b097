/*
 * Builds two buttons as children of the list's parent widget, connects their clicks to the
 * caller's functions and returns plain pointers that Qt's parent owns.
 */
#include "app/viewers/properties/KTlacitkaSeznamu.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

TTlacitkaSeznamu PridejTlacitkaSeznamu(QBoxLayout* rozvrh, QListWidget* seznam, const std::function<void()>& pridat,
                                       const std::function<void(const QString& id)>& odebrat)
{
    // The list must already sit in a parent: it owns the buttons, and as the connections' context
    // it ends them when it is destroyed.
    QWidget* vlastnik = seznam->parentWidget();
    auto* radek = new QHBoxLayout;
    auto* btnPridat = new QPushButton(QStringLiteral("&Přidat..."), vlastnik);
    btnPridat->setObjectName(QStringLiteral("BtnPridat"));
    QObject::connect(btnPridat, &QPushButton::clicked, vlastnik, pridat);
    auto* btnOdebrat = new QPushButton(QStringLiteral("&Odebrat"), vlastnik);
    btnOdebrat->setObjectName(QStringLiteral("BtnOdebrat"));
    QObject::connect(btnOdebrat, &QPushButton::clicked, vlastnik, [seznam, odebrat] {
        if (QListWidgetItem* polozka = seznam->currentItem())
            odebrat(polozka->data(Qt::UserRole).toString());
    });
    radek->addWidget(btnPridat);
    radek->addWidget(btnOdebrat);
    radek->addStretch(1);
    rozvrh->addLayout(radek);
    return {btnPridat, btnOdebrat};
}
