#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QListWidget;
class QPushButton;

// The "Přidat..." and "Odebrat" row under a list of users and groups.
struct TTlacitkaSeznamu {
    QPushButton* Pridat;
    QPushButton* Odebrat;
};

// Puts the row into the layout: "Přidat..." runs pridat, "Odebrat" hands
// odebrat the id (Qt::UserRole) of the list's current item, when there is one.
TTlacitkaSeznamu PridejTlacitkaSeznamu(QBoxLayout* rozvrh, QListWidget* seznam, const std::function<void()>& pridat,
                                       const std::function<void(const QString& id)>& odebrat);
