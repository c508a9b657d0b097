#pragma once

#include <QString>

class TFmView;
class TGlobAkce;

// Opens the viewer of the object (none more when the id is empty) and waits
// for it to be initialised, within ten seconds; the viewer, else raises
// ExceptLumravia with the text. The shots of the client and of the gallery
// picture viewers through it.
TFmView* OtevrenyProhlizec(TGlobAkce& globAkce, const QString& id, const QString& chyba);
