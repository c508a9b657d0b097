#pragma once

#include <QByteArray>

// The service manager's notification (sd_notify): one datagram of
// "NAME=value" lines to the socket that NOTIFY_SOCKET names (a path, or
// "@" for an abstract name). False when no manager listens.
bool OznamSystemd(const QByteArray& zprava);
