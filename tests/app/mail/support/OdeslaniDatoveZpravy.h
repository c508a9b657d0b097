#pragma once

#include <QByteArray>
#include <QString>

// Stands in for the data-box program's sending until it comes: the
// CreateMessage request of a queued message, made from the XML its row
// keeps (DATA_EMAIL), envelope attributes and files as the service takes
// them.
QByteArray PozadavekCreateMessage(const QString& xmlZpravy);
