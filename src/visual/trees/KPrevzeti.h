#pragma once

// Copies the source into the target (an object or a relation that the
// holder owns), or clears the target when there is no source.
template <class T>
void PrevezmiNeboVymaz(T& cil, const T* zdroj)
{
    if (zdroj)
        cil.Assign(zdroj);
    else
        cil.Vymaz();
}
