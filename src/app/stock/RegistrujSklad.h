#pragma once

// Registers the stock agenda's frames: the item's summary frame.
void RegistrujSklad();
