#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// A mail sent over the fixture's SMTP server from a new mailbox to another
// and fetched back by POP3: zprava builds the message from the two
// addresses. The message as the recipient's mailbox gives it; empty when
// it did not arrive in 20 seconds.
QByteArray DorucPresServery(const QString& od, const QString& pro,
                            const std::function<QByteArray(const QString& od, const QString& pro)>& zprava);
