#pragma once

class QString;

// The plain messages of the layer's units, through the process's user
// interaction: a message, and an information box with OK.
void Zprava(const QString& text);
void Informuj(const QString& text);
// A name in double quotes, as the messages name objects, branches and
// servers.
QString VUvozovkach(const QString& text);
