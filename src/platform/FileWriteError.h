#pragma once

#include <QFileDevice>
#include <QString>

// Why a file cannot be written, in the user's words (the file device's own
// text is English): the folder first, as that is what the user mends.
QString FileWriteReason(const QString& file, const QFileDevice& output);

// The whole message: "Soubor <file> nelze zapsat: <reason>".
QString FileWriteError(const QString& file, const QFileDevice& output);
