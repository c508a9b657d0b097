/*
 * Keeps the message both as text and as UTF-8, so what() returns a pointer without converting
 * anything.
 */
#include "platform/Exception.h"

Exception::Exception(const QString& message)
    : FMessage(message), FUtf8(message.toUtf8())
{
}

Exception::~Exception() = default;

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    FUtf8 = message.toUtf8();
}

void Abort()
{
    throw EAbort(QStringLiteral("Operace přerušena"));
}
