#pragma once

#include "GalleryPages.h"

// The mail settings of the demo branch: the settings window ("Konfigurace
// mail-systému") and the POP3 mailbox view of its mailboxes, not logged in.
TStrankaGalerie StrankaPosty();
// The attachment list over a received mail with four attachments, the
// sending dialog of a new mail and the preview of the forwarded one.
TStrankaGalerie StrankaPriloh();
// An HTML mail being written in the editor frame (a table and a link),
// the link dialog over the link and the spelling check of a Czech memo.
TStrankaGalerie StrankaHtmlPosty();
