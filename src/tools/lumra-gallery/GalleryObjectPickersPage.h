#pragma once

class QWidget;
class TGalerie;

// The object pickers over the demo branch: an organisation and a person
// chosen by the beginning of their names (type three letters, then Up and
// Down), a contact edit bound to a record, and a document chosen by its
// number or variable symbol.
QWidget* StrankaVyberuObjektu(TGalerie& galerie);
