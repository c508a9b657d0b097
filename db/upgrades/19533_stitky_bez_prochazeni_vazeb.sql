-- Štítky prohlížeče zásilky bez procházení celé tabulky vazeb: kde téměř
-- každá vazba vede k jednomu držiteli (avíza Inboxu několika uživatelům
-- firmy), držený plán bral dotaz na stranu B vazeb jako čtení celé tabulky
-- (při 100 000 zásilkách kolem 8 ms při každém otevření zásilky). Tytéž
-- odpovědi.
ALTER PROCEDURE Dej_Stitky_Zasilky(bigint, bigint, boolean, boolean, bigint, timestamp, text, text, boolean, boolean,
    integer, boolean, boolean, timestamp, text, boolean, boolean)
    SET enable_seqscan = off;
