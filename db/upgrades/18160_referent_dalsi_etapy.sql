-- Referent následující etapy objektu v procesu (ID_REFET_NEXT_OBJCT).

ALTER TABLE TOBJCT ADD COLUMN IF NOT EXISTS ID_REFET_NEXT_OBJCT bigint;
SELECT Model_Pole('TOBJCT', 'ID_REFET_NEXT_OBJCT', 'Referent následující etapy');
