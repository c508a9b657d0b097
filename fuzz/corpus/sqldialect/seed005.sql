SELECT {DISTINCT} a -- c
 // x
 /* y */ FROM t