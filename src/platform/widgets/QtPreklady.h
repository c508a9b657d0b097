#pragma once

class QObject;

// Qt's own texts in Czech: the standard buttons, the edits' context menus,
// the file and print dialogs. Every windowed program calls it once, right
// after creating its application object, which then owns the translations
// (they are taken back when the owner ends). Qt's Czech translation comes from
// its translation folder (Debian's qt6-translations-l10n); the standard
// buttons read as the system's own message dialogs name them ("Storno",
// not Qt's "Zrušit"). False when Qt's Czech file is missing: the texts
// then stay English and the program runs on.
bool NactiPrekladyQt(QObject* vlastnik);
